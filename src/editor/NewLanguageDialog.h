#pragma once
// The new-language dialog: a name, a module code page and a charset for a copy of the source language.
// Not modal; its owner disables its own controls while it is shown.

#include "LanguageTable.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;

namespace qel::editor {

class NewLanguageDialog : public QDialog
{
    Q_OBJECT
public:
    // sourceLanguage tells which language the new one copies (the main window's source choice).
    NewLanguageDialog(lang::LanguageList* table, std::function<int()> sourceLanguage, QWidget* parent = nullptr);

signals:
    void languageAdded();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void tryAdd();

    lang::LanguageList* m_table;
    std::function<int()> m_sourceLanguage;
    QLineEdit* m_nameEdit;
    QComboBox* m_codePageCombo;
    QComboBox* m_charsetCombo;
};

} // namespace qel::editor
