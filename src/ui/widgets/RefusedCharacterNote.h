#pragma once
// The note a page shows for a few seconds when a typed or pasted character was refused because the current
// language's code page cannot hold it (CodePageValidator). Its text comes from the language file.

#include <QLabel>
#include <QTimer>

namespace qel::ui {

class CodePageValidator;

class RefusedCharacterNote : public QLabel
{
    Q_OBJECT
public:
    static constexpr int ShownMs = 6000;

    RefusedCharacterNote(const QString& objectName, CodePageValidator* validator, QWidget* parent = nullptr);

private:
    QTimer m_hide;
};

} // namespace qel::ui
