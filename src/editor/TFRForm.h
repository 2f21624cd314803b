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
class TFormH;
class TNLForm;

class TFRForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFRForm(QWidget* parent = nullptr);
    ~TFRForm() override;

    // Reads the language file, completes every language from the first one and fills both lists. A file
    // that cannot be read is reported in an error box and leaves the lists empty.
    void openFile(const QString& path);
    // Writes the table to the file (atomically). A failure is reported and keeps Changed.
    bool save();

    bool isChanged() const { return changed_; }
    lang::FileMark fileMark() const { return fileMark_; }
    const lang::LanguageList& table() const { return table_; }
    QString filePath() const { return filePath_; }

    TNLForm* newLanguageDialog() const { return newLanguageDialog_; }
    TFormH* helpDialog() const { return helpDialog_; }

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
    void markChanged() { changed_ = true; }
    QString languageName(int language) const;

    lang::LanguageList table_;
    lang::FileMark fileMark_ = lang::FileMark::Qel2;
    bool changed_ = false;
    bool saveAllowed_ = true;
    QString filePath_;

    EntryListModel* sourceModel_;
    EntryListModel* destinationModel_;
    RowVisibilityProxy* sourceProxy_;
    RowVisibilityProxy* destinationProxy_;
    EntryListView* sourceView_;          // VST2
    EntryListView* destinationView_;     // VST1
    QComboBox* sourceCombo_;             // ComboBox1
    QComboBox* destinationCombo_;        // ComboBox3
    QLineEdit* sourceCharsetEdit_;       // Edit1
    QLineEdit* destinationCharsetEdit_;  // Edit2
    QLineEdit* sourceCodePageEdit_;      // Edit3
    QLineEdit* destinationCodePageEdit_; // Edit4
    QLineEdit* filterEdit_;              // Edit5
    QButtonGroup* filterBy_;             // RadioGroup1: 0 Source, 1 Destination
    QButtonGroup* compsFor_;             // RadioGroup3: 0 QEL2, 1 QEL3
    QPushButton* saveButton_;            // Button2
    TNLForm* newLanguageDialog_;
    TFormH* helpDialog_;
    bool syncing_ = false;       // partner selection in progress
    bool scrollSyncing_ = false; // partner scrolling in progress
};

} // namespace qel::editor
