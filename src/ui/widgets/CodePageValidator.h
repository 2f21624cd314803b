#pragma once
// Keeps a line editor to what the current language's code page can hold: a typed or pasted text with a
// character outside it is not taken, and refused() tells why (lang::encodeTypedText), so that the page can
// show the message once the keystroke is over.

#include <QValidator>

namespace qel::ui {

class CodePageValidator : public QValidator
{
    Q_OBJECT
public:
    explicit CodePageValidator(QObject* parent = nullptr) : QValidator(parent) {}
    State validate(QString& input, int& pos) const override;

signals:
    void refused(const QString& message) const;
};

} // namespace qel::ui
