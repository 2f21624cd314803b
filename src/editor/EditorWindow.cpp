/*
 * Builds the editor's main window and keeps one shared language table behind two entry lists: the
 * left list is read only and the right list edits the chosen destination language. Each list is an
 * EntryListModel over that table, wrapped in a RowVisibilityProxy for the filter and shown in an
 * EntryListView, and the two views mirror each other's current row and scroll position. openFile
 * loads the table, fills the models and the language combos, and must run before the lists show
 * anything. Text edits, help edits and new languages set the changed flag, which save clears and
 * closeEvent checks.
 */
#include "EditorWindow.h"

#include "CodePage.h"
#include "EditedText.h"
#include "EntryListModel.h"
#include "EntryListView.h"
#include "HelpEditor.h"
#include "HelpText.h"
#include "LanguageCompletion.h"
#include "LanguageFileWriter.h"
#include "MessageBox.h"
#include "NewLanguageDialog.h"
#include "RowVisibilityProxy.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

namespace qel::editor {

namespace {

const QString WindowTitle = QStringLiteral("Language editor v1.34");
const QString CloseQuestion = QStringLiteral("Language file has been changed. Do you wish to save changes?");

// A radio group: a titled box with one button per item, the first checked.
QGroupBox* radioGroup(QWidget* parent, const QString& name, const QString& title, const QStringList& items,
                      QButtonGroup*& group)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    auto* layout = new QHBoxLayout(box);
    // Button ids equal item positions, so checkedId() and idClicked report an index into items;
    // the caller's group pointer is set here through the reference.
    group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], box);
        button->setObjectName(name + QStringLiteral("Item") + QString::number(i));
        group->addButton(button, i);
        layout->addWidget(button);
    }
    // Needs at least one item, since button 0 is looked up and checked without a null test.
    group->button(0)->setChecked(true);
    return box;
}

} // namespace

EditorWindow::EditorWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TFRForm")); // the form's name in the language file
    setWindowTitle(WindowTitle);
    setMinimumSize(879, 400);

    // Both models read the same table through a pointer, so a change stored through one is seen by
    // the other after refresh(); only the destination model accepts edits.
    m_sourceModel = new EntryListModel(&m_table, this);
    m_destinationModel = new EntryListModel(&m_table, this);
    m_destinationModel->setEditable(true);
    m_sourceProxy = new RowVisibilityProxy(this);
    m_sourceProxy->setSourceModel(m_sourceModel);
    m_destinationProxy = new RowVisibilityProxy(this);
    m_destinationProxy->setSourceModel(m_destinationModel);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(central);

    auto* sourceSide = new QWidget(central);
    m_sourceView = new EntryListView(sourceSide);
    m_sourceView->setObjectName(QStringLiteral("VST2"));
    m_sourceView->setModel(m_sourceProxy);
    auto* sourceLayout = new QVBoxLayout(sourceSide);
    sourceLayout->setContentsMargins(0, 0, 0, 0);
    sourceLayout->addWidget(buildLanguageBar(QStringLiteral("Source"), m_sourceCombo, m_sourceCharsetEdit,
                                             m_sourceCodePageEdit, QStringLiteral("ComboBox1"), QStringLiteral("Edit1"),
                                             QStringLiteral("Edit3")));
    sourceLayout->addWidget(m_sourceView);

    auto* destinationSide = new QWidget(central);
    m_destinationView = new EntryListView(destinationSide);
    m_destinationView->setObjectName(QStringLiteral("VST1"));
    m_destinationView->setModel(m_destinationProxy);
    auto* destinationLayout = new QVBoxLayout(destinationSide);
    destinationLayout->setContentsMargins(0, 0, 0, 0);
    destinationLayout->addWidget(buildLanguageBar(
        QStringLiteral("Destination"), m_destinationCombo, m_destinationCharsetEdit, m_destinationCodePageEdit,
        QStringLiteral("ComboBox3"), QStringLiteral("Edit2"), QStringLiteral("Edit4")));
    destinationLayout->addWidget(m_destinationView);

    auto* splitter = new QSplitter(Qt::Horizontal, central);
    splitter->addWidget(sourceSide);
    splitter->addWidget(destinationSide);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(splitter, 1);
    // buildBottomBar creates the filter edit, both button groups and the save button, so it must
    // run before the connections below and before openFile uses them.
    layout->addWidget(buildBottomBar());

    // A user's pick reaches sourceChanged/destinationChanged; fillLanguageLists blocks these
    // signals, so code that refills the combos calls the handlers itself.
    connect(m_sourceCombo, &QComboBox::currentIndexChanged, this, &EditorWindow::sourceChanged);
    connect(m_destinationCombo, &QComboBox::currentIndexChanged, this, &EditorWindow::destinationChanged);
    connect(m_filterEdit, &QLineEdit::textChanged, this, &EditorWindow::applyFilter);
    // Switching the Filter by choice only repaints both views; row visibility is recomputed by
    // applyFilter when the filter text changes.
    connect(m_filterBy, &QButtonGroup::idClicked, this, [this] {
        m_sourceView->viewport()->update();
        m_destinationView->viewport()->update();
    });
    // Id 1 gives QEL3 and any other id QEL2, matching the order of the Comps for items.
    connect(m_compsFor, &QButtonGroup::idClicked, this,
            [this](int id) { setFileMark(id == 1 ? lang::FileMark::Qel3 : lang::FileMark::Qel2); });

    // Partner rows: the current row and the scroll offset follow the other list.
    const auto follow = [this](EntryListView* from, EntryListView* to) {
        // selectionModel() must be taken after setModel, which replaces it, and the views got
        // their proxies above. m_syncing stops the partner's own currentChanged from echoing back
        // here. Rows pass as model rows, so a row hidden in the partner's proxy leaves the
        // partner's current row unchanged.
        connect(from->selectionModel(), &QItemSelectionModel::currentChanged, this, [this, from, to] {
            if (m_syncing)
                return;
            m_syncing = true;
            to->setCurrentSourceRow(from->currentSourceRow());
            m_syncing = false;
        });
        // The list that scrolls leads: a shorter partner stops at its own end, and that must not pull the
        // leader back.
        connect(from->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, to](int value) {
            // m_scrollSyncing keeps the partner's valueChanged from calling back into this view
            // while its value is being set.
            if (m_scrollSyncing)
                return;
            m_scrollSyncing = true;
            to->verticalScrollBar()->setValue(value);
            m_scrollSyncing = false;
        });
    };
    // Wired both ways, so either list can lead.
    follow(m_sourceView, m_destinationView);
    follow(m_destinationView, m_sourceView);

    connect(m_destinationView, &EntryListView::helpRequested, this, &EditorWindow::editHelp);
    // A click in the Step column opens the help editor; the proxy index is mapped to the model row
    // that editHelp expects.
    connect(m_destinationView, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == EntryListModel::StepColumn)
            editHelp(m_destinationProxy->mapToSource(index).row());
    });
    // The source model is refreshed because it may show the same language, whose text just changed
    // in the shared table.
    connect(m_destinationModel, &EntryListModel::textStored, this, [this] {
        markChanged();
        m_sourceModel->refresh();
    });
    // Shown after the edit box has closed, not from inside the view's commit.
    connect(
        m_destinationModel, &EntryListModel::editRefused, this,
        [this](const QString& message) { MessageBox::critical(this, message); }, Qt::QueuedConnection);

    // The dialog gets the shared table and a callback that reads the source combo index when it is
    // called, not a value taken now.
    m_newLanguageDialog = new NewLanguageDialog(
        &m_table, [this] { return m_sourceCombo->currentIndex(); }, this);
    // Undoes the disabling done in showNewLanguageDialog, whichever way the dialog ends.
    connect(m_newLanguageDialog, &QDialog::finished, this, [this] { centralWidget()->setEnabled(true); });
    connect(m_newLanguageDialog, &NewLanguageDialog::languageAdded, this, &EditorWindow::languageAdded);
    m_helpDialog = new HelpEditor(this);
}

EditorWindow::~EditorWindow() = default;

// Builds a bar with a label, the language combo and two read-only fields, handing the combo and
// fields back through the reference parameters; the bar has no parent until the caller adds it to
// a layout.
QWidget* EditorWindow::buildLanguageBar(const QString& prefix, QComboBox*& combo, QLineEdit*& charsetEdit,
                                        QLineEdit*& codePageEdit, const QString& comboName, const QString& charsetName,
                                        const QString& codePageName)
{
    auto* bar = new QWidget;
    combo = new QComboBox(bar);
    combo->setObjectName(comboName);
    combo->setMinimumContentsLength(14);
    charsetEdit = new QLineEdit(bar);
    charsetEdit->setObjectName(charsetName);
    charsetEdit->setReadOnly(true);
    charsetEdit->setMaximumWidth(50);
    codePageEdit = new QLineEdit(bar);
    codePageEdit->setObjectName(codePageName);
    codePageEdit->setReadOnly(true);
    codePageEdit->setMaximumWidth(100);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(prefix, bar));
    // Stretch 1 gives the combo the spare width, while the fields are capped at 50 and 100 pixels.
    layout->addWidget(combo, 1);
    layout->addWidget(new QLabel(QStringLiteral("Charset"), bar));
    layout->addWidget(charsetEdit);
    layout->addWidget(new QLabel(QStringLiteral("Codepage"), bar));
    layout->addWidget(codePageEdit);
    return bar;
}

// Assigns m_filterBy, m_filterEdit, m_compsFor and m_saveButton, which the constructor's
// connections and openFile use later.
QWidget* EditorWindow::buildBottomBar()
{
    auto* bar = new QWidget;
    // Id 0 is Source and 1 Destination; applyFilter reads id 0 as filtering by the source list.
    QGroupBox* filterBy = radioGroup(bar, QStringLiteral("RadioGroup1"), QStringLiteral("Filter by"),
                                     {QStringLiteral("Source"), QStringLiteral("Destination")}, m_filterBy);
    m_filterEdit = new QLineEdit(bar);
    m_filterEdit->setObjectName(QStringLiteral("Edit5"));
    m_filterEdit->setClearButtonEnabled(false);
    auto* clearFilter = new QPushButton(QStringLiteral("<"), bar);
    clearFilter->setObjectName(QStringLiteral("clearFilterButton"));
    clearFilter->setMaximumWidth(30);
    // Clearing the text emits textChanged, which re-runs applyFilter.
    connect(clearFilter, &QPushButton::clicked, m_filterEdit, &QLineEdit::clear);
    QGroupBox* compsFor = radioGroup(bar, QStringLiteral("RadioGroup3"), QStringLiteral("Comps for"),
                                     {QStringLiteral("QEL2"), QStringLiteral("QEL3")}, m_compsFor);
    auto* newButton = new QPushButton(QStringLiteral("New.."), bar);
    newButton->setObjectName(QStringLiteral("Button1"));
    connect(newButton, &QPushButton::clicked, this, &EditorWindow::showNewLanguageDialog);
    m_saveButton = new QPushButton(QStringLiteral("&Save"), bar);
    m_saveButton->setObjectName(QStringLiteral("Button2"));
    connect(m_saveButton, &QPushButton::clicked, this, &EditorWindow::save);

    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(filterBy);
    layout->addWidget(m_filterEdit, 1);
    layout->addWidget(clearFilter);
    layout->addWidget(compsFor);
    layout->addStretch();
    layout->addWidget(newButton);
    layout->addWidget(m_saveButton);
    return bar;
}

void EditorWindow::openFile(const QString& path)
{
    // Starts from a clean state; the table is emptied before loading so nothing from an earlier
    // file remains.
    m_changed = false;
    m_filePath = path;
    m_table.clear();
    const lang::LanguageLoadResult result = lang::loadLanguageFile(path, m_table, lang::ReaderVariant::Editor);
    // A file that exists but could not be read must not be overwritten by the empty table.
    m_saveAllowed = result.ok || !QFileInfo::exists(path);
    m_saveButton->setEnabled(m_saveAllowed);
    // On failure the table is cleared again, dropping anything read before the error, and the
    // previous file mark is kept.
    if (!result.ok) {
        m_table.clear();
        MessageBox::critical(this, result.error);
    } else {
        m_fileMark = result.fileMark;
    }
    // setChecked does not emit idClicked, so the models get the mark directly below.
    m_compsFor->button(m_fileMark == lang::FileMark::Qel3 ? 1 : 0)->setChecked(true);
    m_sourceModel->setFileMark(m_fileMark);
    m_destinationModel->setFileMark(m_fileMark);

    // completeLanguages reports whether it altered the table, and such a change counts as an
    // unsaved edit.
    if (completeLanguages(m_table))
        markChanged();

    // With an empty table last is -1, so both combos end with no current item and both models with
    // no language.
    const int last = int(m_table.size()) - 1;
    // Source rows come from the first language and destination rows from the last; each model then
    // shows its chosen language's text in those rows.
    m_sourceModel->setRows(m_table.isEmpty() ? QList<EntryRow>() : buildEntryList(m_table.first()));
    m_destinationModel->setRows(m_table.isEmpty() ? QList<EntryRow>() : buildEntryList(m_table.last()));
    // Clearing emits textChanged only when there was text, so applyFilter is also called directly.
    m_filterEdit->clear();
    applyFilter();
    // Signals are blocked while the combos are filled, so both handlers are called explicitly to
    // set the models' languages and the charset and code page fields.
    fillLanguageLists(0, last);
    sourceChanged(m_sourceCombo->currentIndex());
    destinationChanged(m_destinationCombo->currentIndex());
}

QString EditorWindow::languageName(int language) const
{
    // Returns an empty string for an index outside the table, for example -1 when no language is
    // chosen.
    if (language < 0 || language >= m_table.size())
        return {};
    return lang::toUnicode(m_table[language].name, m_table[language].codePage);
}

void EditorWindow::fillLanguageLists(int source, int destination)
{
    // The blockers stop clear, addItem and setCurrentIndex from reaching
    // sourceChanged/destinationChanged, and they unblock on return.
    const QSignalBlocker blockSource(m_sourceCombo);
    const QSignalBlocker blockDestination(m_destinationCombo);
    m_sourceCombo->clear();
    m_destinationCombo->clear();
    // Both combos list every language in table order, so a combo index is a table index.
    for (int l = 0; l < m_table.size(); ++l) {
        m_sourceCombo->addItem(languageName(l));
        m_destinationCombo->addItem(languageName(l));
    }
    m_sourceCombo->setCurrentIndex(source);
    m_destinationCombo->setCurrentIndex(destination);
}

void EditorWindow::sourceChanged(int language)
{
    // Shows the language's charset number and code page name, or empties both for an invalid
    // index, then switches the model and warns about entries the language lacks.
    const bool valid = language >= 0 && language < m_table.size();
    m_sourceCharsetEdit->setText(valid ? QString::number(m_table[language].charset) : QString());
    m_sourceCodePageEdit->setText(valid ? QString::fromLatin1(m_table[language].codePageName) : QString());
    m_sourceModel->setLanguage(language);
    reportMissingEntries(*m_sourceModel);
}

void EditorWindow::destinationChanged(int language)
{
    // Same steps as sourceChanged, for the editable list.
    const bool valid = language >= 0 && language < m_table.size();
    m_destinationCharsetEdit->setText(valid ? QString::number(m_table[language].charset) : QString());
    m_destinationCodePageEdit->setText(valid ? QString::fromLatin1(m_table[language].codePageName) : QString());
    m_destinationModel->setLanguage(language);
    reportMissingEntries(*m_destinationModel);
}

void EditorWindow::reportMissingEntries(const EntryListModel& model)
{
    // The rows were built from another language; entries this one lacks are shown empty and cannot be
    // edited, and the program goes on so that no edit is lost.
    const int missing = model.missingRows();
    // Example: with three rows lacking an entry, the warning names the file, the language and 3.
    if (missing == 0)
        return;
    MessageBox::warning(this, QStringLiteral("%1 file is corrupt: the language %2 lacks %3 entries of this list. "
                                             "They are shown empty and cannot be edited.")
                                  .arg(QFileInfo(m_filePath).fileName(), languageName(model.language()))
                                  .arg(missing));
}

void EditorWindow::applyFilter()
{
    const QString text = m_filterEdit->text();
    // Id 0 of the Filter by group takes the source list's texts; any other checked id uses the
    // destination texts.
    const bool bySource = m_filterBy->checkedId() == 0;
    const QList<bool> visible = (bySource ? m_sourceModel : m_destinationModel)->matchRows(text);
    // The partner list shows the rows at the same positions; with a filter, rows beyond the filtered
    // list have nothing to match and stay hidden.
    m_sourceProxy->setVisibleRows(visible, text.isEmpty());
    m_destinationProxy->setVisibleRows(visible, text.isEmpty());
}

void EditorWindow::setFileMark(lang::FileMark mark)
{
    // Only the models are updated here; the radio group already shows the chosen button because
    // this runs from its click.
    m_fileMark = mark;
    m_sourceModel->setFileMark(mark);
    m_destinationModel->setFileMark(mark);
}

bool EditorWindow::save()
{
    // Cleared by openFile when an existing file failed to load; writing then would replace it with
    // an empty table.
    if (!m_saveAllowed) {
        MessageBox::critical(
            this,
            QStringLiteral("%1 could not be read, so it is not overwritten.").arg(QFileInfo(m_filePath).fileName()));
        return false;
    }
    const lang::LanguageSaveResult result = lang::saveLanguageFile(m_filePath, m_table, m_fileMark);
    if (!result.ok) {
        MessageBox::critical(this, result.error + QStringLiteral("\nThe previous file was kept unchanged."));
        return false;
    }
    // Only a successful write clears the flag, so a failed save still prompts at close.
    m_changed = false;
    return true;
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    bool closes = true;
    if (m_changed) {
        // Yes closes only if the save succeeds, No closes and drops the edits, and any other
        // answer keeps the window open.
        switch (MessageBox::question(this, CloseQuestion)) {
        case QMessageBox::Yes:
            closes = save(); // nothing was written: keep the window and the edits
            break;
        case QMessageBox::No:
            break;
        default:
            closes = false;
            break;
        }
    }
    if (!closes) {
        event->ignore();
        return;
    }
    // The new-language dialog is not modal; it must not keep the program running alone.
    if (m_newLanguageDialog->isVisible())
        m_newLanguageDialog->reject();
    event->accept();
}

void EditorWindow::showNewLanguageDialog()
{
    // The central widget stays disabled until the dialog's finished signal re-enables it.
    centralWidget()->setEnabled(false);
    m_newLanguageDialog->show();
    m_newLanguageDialog->raise();
    m_newLanguageDialog->activateWindow();
}

void EditorWindow::languageAdded()
{
    markChanged();
    // The new language is appended last, so the destination combo selects the last index while the
    // source keeps its choice; the handler is called by hand because filling blocks the combo
    // signals.
    fillLanguageLists(m_sourceCombo->currentIndex(), int(m_table.size()) - 1);
    destinationChanged(m_destinationCombo->currentIndex());
}

void EditorWindow::editHelp(int row)
{
    const int destination = m_destinationModel->language();
    const int source = m_sourceModel->language();
    // Returns silently for a row outside the destination list or when no valid destination
    // language is chosen.
    if (row < 0 || row >= m_destinationModel->rowCount() || destination < 0 || destination >= m_table.size())
        return;
    const EntryRow entry = m_destinationModel->row(row);
    // Only rows with the help mark that isHelpRow accepts have help text to edit.
    if (!entry.hasHelpMark || !isHelpRow(entry))
        return;
    const auto destinationHelp = helpText(m_table[destination], entry);
    if (!destinationHelp)
        return; // the language lacks the entry: nothing to edit
    // The source is optional: without a valid source language its side is shown empty.
    const bool hasSource = source >= 0 && source < m_table.size();
    const auto sourceHelp = hasSource ? helpText(m_table[source], entry) : std::nullopt;

    // Each text is converted with its own language's code page.
    const int destinationCodePage = m_table[destination].codePage;
    m_helpDialog->setTexts(languageName(destination), lang::toUnicode(*destinationHelp, destinationCodePage),
                           languageName(source),
                           sourceHelp ? lang::toUnicode(*sourceHelp, m_table[source].codePage) : QString());
    // The handler keeps the destination index and a copy of the row; it returns false only when
    // the text cannot be encoded for the language, after showing why.
    m_helpDialog->setSaveHandler([this, destination, entry](const QString& text) {
        // Guards against a table reloaded with fewer languages while the dialog was open; the text
        // is then dropped.
        if (destination >= m_table.size())
            return true;
        lang::Language& language = m_table[destination];
        const EncodedText encoded = encodeForLanguage(flattenHelpText(text, language, entry), language);
        if (!encoded.bytes) {
            MessageBox::critical(m_helpDialog, encoded.error);
            return false;
        }
        // Only a stored change marks the file changed; both models refresh because either may show
        // this language and the Step column depends on the help text.
        if (storeHelpText(language, entry, *encoded.bytes)) {
            markChanged();
            m_sourceModel->refresh();
            m_destinationModel->refresh();
        }
        return true;
    });
    m_helpDialog->open();
}

} // namespace qel::editor
