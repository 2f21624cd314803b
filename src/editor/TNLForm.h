#pragma once
// The new-language dialog: a name, a module code page and a charset for a copy of the source language.
// Not modal; its owner disables its own controls while it is shown.

#include "LanguageTable.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;

namespace qel::editor {

class TNLForm : public QDialog
{
    Q_OBJECT
public:
    // sourceLanguage tells which language the new one copies (the main window's source choice).
    TNLForm(lang::LanguageList* table, std::function<int()> sourceLanguage, QWidget* parent = nullptr);

signals:
    void languageAdded();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void tryAdd();

    lang::LanguageList* table_;
    std::function<int()> sourceLanguage_;
    QLineEdit* nameEdit_;
    QComboBox* codePageCombo_;
    QComboBox* charsetCombo_;
};

} // namespace qel::editor
