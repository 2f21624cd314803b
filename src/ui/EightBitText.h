#pragma once
// Names and SMS texts are 8-bit texts in the current language's code page. Controls show them converted
// and take an edit only when every character has a byte in that code page: a character it cannot hold is
// refused as it is typed or pasted (the validator), so nothing is ever stored as "?".

#include <QByteArray>
#include <QString>
#include <QValidator>

#include <functional>
#include <optional>

namespace qel::ui {

// The stored text as a control shows it.
QString shownText(const QByteArray& text);
// An edited text in the code page; nothing when a character has no byte there.
std::optional<QByteArray> storedText(const QString& text);

// Refuses a text with a character that the current code page cannot hold and tells whoever listens.
class EightBitValidator : public QValidator
{
    Q_OBJECT
public:
    explicit EightBitValidator(QObject* parent = nullptr) : QValidator(parent) {}
    State validate(QString& input, int& pos) const override;

signals:
    void refused();
};

} // namespace qel::ui
