#pragma once
// The editor's main window: the source language (left, read only) and the destination language (right,
// edited) side by side, with the filter, the file mark, saving, and the two dialogs.

#include "EntryRow.h"
#include "LanguageFileReader.h"
#include "LanguageTable.h"

#include <QMainWindow>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace qel::editor {

class EntryListModel;
class EntryListView;
class RowVisibilityProxy;
class HelpEditor;
class NewLanguageDialog;

class EditorWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit EditorWindow(QWidget* parent = nullptr);
    ~EditorWindow() override;

    // Reads the language file, completes every language from the first one and fills both lists. A file
    // that cannot be read is reported in an error box and leaves the lists empty.
    void openFile(const QString& path);
    // Writes the table to the file (atomically). A failure is reported and keeps Changed.
    bool save();

    bool isChanged() const { return m_changed; }
    lang::FileMark fileMark() const { return m_fileMark; }
    const lang::LanguageList& table() const { return m_table; }
    QString filePath() const { return m_filePath; }

    NewLanguageDialog* newLanguageDialog() const { return m_newLanguageDialog; }
    HelpEditor* helpDialog() const { return m_helpDialog; }

    // Opens the help and hint editor for a destination row with the help mark (nothing for other rows).
    void editHelp(int row);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildLanguageBar(const QString& prefix, QComboBox*& combo, QLineEdit*& charsetEdit,
                              QLineEdit*& codePageEdit, const QString& comboName, const QString& charsetName,
                              const QString& codePageName);
    QWidget* buildBottomBar();
    void fillLanguageLists(int source, int destination);
    void sourceChanged(int language);
    void destinationChanged(int language);
    void reportMissingEntries(const EntryListModel& model);
    void applyFilter();
    void setFileMark(lang::FileMark mark);
    void showNewLanguageDialog();
    void languageAdded();
    void markChanged() { m_changed = true; }
    QString languageName(int language) const;

    lang::LanguageList m_table;
    lang::FileMark m_fileMark = lang::FileMark::Qel2;
    bool m_changed = false;
    bool m_saveAllowed = true;
    QString m_filePath;

    EntryListModel* m_sourceModel;
    EntryListModel* m_destinationModel;
    RowVisibilityProxy* m_sourceProxy;
    RowVisibilityProxy* m_destinationProxy;
    EntryListView* m_sourceView;          // VST2
    EntryListView* m_destinationView;     // VST1
    QComboBox* m_sourceCombo;             // ComboBox1
    QComboBox* m_destinationCombo;        // ComboBox3
    QLineEdit* m_sourceCharsetEdit;       // Edit1
    QLineEdit* m_destinationCharsetEdit;  // Edit2
    QLineEdit* m_sourceCodePageEdit;      // Edit3
    QLineEdit* m_destinationCodePageEdit; // Edit4
    QLineEdit* m_filterEdit;              // Edit5
    QButtonGroup* m_filterBy;             // RadioGroup1: 0 Source, 1 Destination
    QButtonGroup* m_compsFor;             // RadioGroup3: 0 QEL2, 1 QEL3
    QPushButton* m_saveButton;            // Button2
    NewLanguageDialog* m_newLanguageDialog;
    HelpEditor* m_helpDialog;
    bool m_syncing = false;       // partner selection in progress
    bool m_scrollSyncing = false; // partner scrolling in progress
};

} // namespace qel::editor
