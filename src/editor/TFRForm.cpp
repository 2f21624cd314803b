/*
 * Builds the editor's main window around one language table that it owns: a source list and a
 * destination list, each an EntryListModel behind a RowVisibilityProxy, and only the destination
 * model is made editable. openFile loads the table, builds both row lists from the first and last
 * languages, fills both language combos and then runs each side's change handler. The filter takes
 * its visibility from one side and hands the same list to both proxies, so rows at the same
 * position stay partners, and the current row and scroll offset are mirrored between the views.
 * Destination edits, help edits and new languages set the changed flag, which closeEvent checks
 * before it asks to save.
 */
#include "TFRForm.h"

#include "CodePage.h"
#include "EditedText.h"
#include "EntryListModel.h"
#include "EntryListView.h"
#include "HelpText.h"
#include "LanguageCompletion.h"
#include "LanguageFileWriter.h"
#include "MessageBox.h"
#include "RowVisibilityProxy.h"
#include "TFormH.h"
#include "TNLForm.h"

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
    // The button group is parented to the box, so the group and its buttons go away with the box.
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    auto* layout = new QHBoxLayout(box);
    group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], box);
        button->setObjectName(name + QStringLiteral("Item") + QString::number(i));
        // Ids are the item positions, so checkedId() and idClicked report 0 for the first item and
        // 1 for the second.
        group->addButton(button, i);
        layout->addWidget(button);
    }
    // Needs at least one item, since button(0) has nothing to return for an empty list.
    group->button(0)->setChecked(true);
    return box;
}

} // namespace

TFRForm::TFRForm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TFRForm"));
    setWindowTitle(WindowTitle);
    setMinimumSize(879, 400);

    // Both models read the same table_, so a change stored through one is in the table the other
    // shows. Each model sits behind its own proxy so that rows can be hidden while their source
    // row numbers stay unchanged.
    sourceModel_ = new EntryListModel(&table_, this);
    destinationModel_ = new EntryListModel(&table_, this);
    destinationModel_->setEditable(true);
    sourceProxy_ = new RowVisibilityProxy(this);
    sourceProxy_->setSourceModel(sourceModel_);
    destinationProxy_ = new RowVisibilityProxy(this);
    destinationProxy_->setSourceModel(destinationModel_);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(central);

    auto* sourceSide = new QWidget(central);
    sourceView_ = new EntryListView(sourceSide);
    sourceView_->setObjectName(QStringLiteral("VST2"));
    sourceView_->setModel(sourceProxy_);
    auto* sourceLayout = new QVBoxLayout(sourceSide);
    sourceLayout->setContentsMargins(0, 0, 0, 0);
    sourceLayout->addWidget(buildLanguageBar(QStringLiteral("Source"), sourceCombo_, sourceCharsetEdit_,
                                             sourceCodePageEdit_, QStringLiteral("ComboBox1"), QStringLiteral("Edit1"),
                                             QStringLiteral("Edit3")));
    sourceLayout->addWidget(sourceView_);

    auto* destinationSide = new QWidget(central);
    destinationView_ = new EntryListView(destinationSide);
    destinationView_->setObjectName(QStringLiteral("VST1"));
    destinationView_->setModel(destinationProxy_);
    auto* destinationLayout = new QVBoxLayout(destinationSide);
    destinationLayout->setContentsMargins(0, 0, 0, 0);
    destinationLayout->addWidget(buildLanguageBar(
        QStringLiteral("Destination"), destinationCombo_, destinationCharsetEdit_, destinationCodePageEdit_,
        QStringLiteral("ComboBox3"), QStringLiteral("Edit2"), QStringLiteral("Edit4")));
    destinationLayout->addWidget(destinationView_);

    auto* splitter = new QSplitter(Qt::Horizontal, central);
    splitter->addWidget(sourceSide);
    splitter->addWidget(destinationSide);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(splitter, 1);
    layout->addWidget(buildBottomBar());

    // fillLanguageLists blocks these signals while it refills the combos, so openFile and
    // languageAdded call the handlers themselves.
    connect(sourceCombo_, &QComboBox::currentIndexChanged, this, &TFRForm::sourceChanged);
    connect(destinationCombo_, &QComboBox::currentIndexChanged, this, &TFRForm::destinationChanged);
    connect(filterEdit_, &QLineEdit::textChanged, this, &TFRForm::applyFilter);
    // A change of filter side only repaints both views here and does not recompute which rows are
    // visible.
    connect(filterBy_, &QButtonGroup::idClicked, this, [this] {
        sourceView_->viewport()->update();
        destinationView_->viewport()->update();
    });
    // Id 1 is the QEL3 button and id 0 is QEL2, in the order buildBottomBar creates them;
    // setFileMark passes the mark on to both models.
    connect(compsFor_, &QButtonGroup::idClicked, this,
            [this](int id) { setFileMark(id == 1 ? lang::FileMark::Qel3 : lang::FileMark::Qel2); });

    // Partner rows: the current row and the scroll offset follow the other list.
    const auto follow = [this](EntryListView* from, EntryListView* to) {
        connect(from->selectionModel(), &QItemSelectionModel::currentChanged, this, [this, from, to] {
            // Setting the partner's current row fires the partner's currentChanged, which would
            // call this handler in the other direction. The flag makes that inner call return, so
            // the selection does not bounce back and forth.
            if (syncing_)
                return;
            syncing_ = true;
            to->setCurrentSourceRow(from->currentSourceRow());
            syncing_ = false;
        });
        // The list that scrolls leads: a shorter partner stops at its own end, and that must not pull the
        // leader back.
        connect(from->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, to](int value) {
            // The partner's valueChanged fires from inside setValue. With the flag set, the
            // partner's handler returns at once, so a value the partner clamps is never written
            // back to this bar.
            if (scrollSyncing_)
                return;
            scrollSyncing_ = true;
            to->verticalScrollBar()->setValue(value);
            scrollSyncing_ = false;
        });
    };
    // Connected in both directions, so whichever list the user moves leads.
    follow(sourceView_, destinationView_);
    follow(destinationView_, sourceView_);

    connect(destinationView_, &EntryListView::helpRequested, this, &TFRForm::editHelp);
    // The clicked index belongs to the proxy; it is mapped to the source row because editHelp and
    // destinationModel_->row count rows in the whole list.
    connect(destinationView_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == EntryListModel::StepColumn)
            editHelp(destinationProxy_->mapToSource(index).row());
    });
    // The source list is refreshed because it reads the same table, for example when both combos
    // pick the same language.
    connect(destinationModel_, &EntryListModel::textStored, this, [this] {
        markChanged();
        sourceModel_->refresh();
    });
    // Shown after the edit box has closed, not from inside the view's commit.
    connect(
        destinationModel_, &EntryListModel::editRefused, this,
        [this](const QString& message) { MessageBox::critical(this, message); }, Qt::QueuedConnection);

    // The callback reads the source combo when OK is pressed, not when the dialog is built.
    newLanguageDialog_ = new TNLForm(
        &table_, [this] { return sourceCombo_->currentIndex(); }, this);
    // finished comes on both accept and reject, and it re-enables the controls that
    // showNewLanguageDialog disabled.
    connect(newLanguageDialog_, &QDialog::finished, this, [this] { centralWidget()->setEnabled(true); });
    connect(newLanguageDialog_, &TNLForm::languageAdded, this, &TFRForm::languageAdded);
    // One help dialog is built here and reused for every row that editHelp opens.
    helpDialog_ = new TFormH(this);
}

TFRForm::~TFRForm() = default;

QWidget* TFRForm::buildLanguageBar(const QString& prefix, QComboBox*& combo, QLineEdit*& charsetEdit,
                                   QLineEdit*& codePageEdit, const QString& comboName, const QString& charsetName,
                                   const QString& codePageName)
{
    // The bar has no parent until the caller adds it to a layout. The combo and both edits are
    // returned through the reference parameters.
    auto* bar = new QWidget;
    combo = new QComboBox(bar);
    combo->setObjectName(comboName);
    combo->setMinimumContentsLength(14);
    charsetEdit = new QLineEdit(bar);
    charsetEdit->setObjectName(charsetName);
    // Read only; sourceChanged and destinationChanged fill these with the chosen language's
    // charset and code page name.
    charsetEdit->setReadOnly(true);
    charsetEdit->setMaximumWidth(50);
    codePageEdit = new QLineEdit(bar);
    codePageEdit->setObjectName(codePageName);
    codePageEdit->setReadOnly(true);
    codePageEdit->setMaximumWidth(100);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(prefix, bar));
    layout->addWidget(combo, 1);
    layout->addWidget(new QLabel(QStringLiteral("Charset"), bar));
    layout->addWidget(charsetEdit);
    layout->addWidget(new QLabel(QStringLiteral("Codepage"), bar));
    layout->addWidget(codePageEdit);
    return bar;
}

QWidget* TFRForm::buildBottomBar()
{
    auto* bar = new QWidget;
    QGroupBox* filterBy = radioGroup(bar, QStringLiteral("RadioGroup1"), QStringLiteral("Filter by"),
                                     {QStringLiteral("Source"), QStringLiteral("Destination")}, filterBy_);
    filterEdit_ = new QLineEdit(bar);
    filterEdit_->setObjectName(QStringLiteral("Edit5"));
    filterEdit_->setClearButtonEnabled(false);
    auto* clearFilter = new QPushButton(QStringLiteral("<"), bar);
    clearFilter->setObjectName(QStringLiteral("clearFilterButton"));
    clearFilter->setMaximumWidth(30);
    // Clearing the edit emits textChanged only when it held text, and that runs applyFilter, which
    // shows every row again.
    connect(clearFilter, &QPushButton::clicked, filterEdit_, &QLineEdit::clear);
    QGroupBox* compsFor = radioGroup(bar, QStringLiteral("RadioGroup3"), QStringLiteral("Comps for"),
                                     {QStringLiteral("QEL2"), QStringLiteral("QEL3")}, compsFor_);
    auto* newButton = new QPushButton(QStringLiteral("New.."), bar);
    newButton->setObjectName(QStringLiteral("Button1"));
    connect(newButton, &QPushButton::clicked, this, &TFRForm::showNewLanguageDialog);
    saveButton_ = new QPushButton(QStringLiteral("&Save"), bar);
    saveButton_->setObjectName(QStringLiteral("Button2"));
    connect(saveButton_, &QPushButton::clicked, this, &TFRForm::save);

    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(filterBy);
    layout->addWidget(filterEdit_, 1);
    layout->addWidget(clearFilter);
    layout->addWidget(compsFor);
    layout->addStretch();
    layout->addWidget(newButton);
    layout->addWidget(saveButton_);
    return bar;
}

void TFRForm::openFile(const QString& path)
{
    // The flag is reset before loading, so a later CompleteLanguages result alone decides whether
    // the opened file counts as changed.
    changed_ = false;
    filePath_ = path;
    // Emptied first because the loader fills table_ itself.
    table_.clear();
    const lang::LanguageLoadResult result = lang::LoadLanguageFile(path, table_, lang::ReaderVariant::Editor);
    // A file that exists but could not be read must not be overwritten by the empty table.
    saveAllowed_ = result.ok || !QFileInfo::exists(path);
    saveButton_->setEnabled(saveAllowed_);
    if (!result.ok) {
        // Cleared again so the lists start empty whatever the reader left in the table. On failure
        // fileMark_ keeps its previous value.
        table_.clear();
        MessageBox::critical(this, result.error);
    } else {
        fileMark_ = result.fileMark;
    }
    // setChecked does not emit idClicked, so the models are given the mark directly on the next
    // lines.
    compsFor_->button(fileMark_ == lang::FileMark::Qel3 ? 1 : 0)->setChecked(true);
    sourceModel_->setFileMark(fileMark_);
    destinationModel_->setFileMark(fileMark_);

    // A true result means completion changed the table, so the table no longer matches the file
    // and closing will ask to save.
    if (CompleteLanguages(table_))
        markChanged();

    // This is -1 for an empty table. For three languages, the source combo selects 0 and the
    // destination selects 2, the same languages the two row lists are built from.
    const int last = int(table_.size()) - 1;
    sourceModel_->setRows(table_.isEmpty() ? QList<EntryRow>() : BuildEntryList(table_.first()));
    destinationModel_->setRows(table_.isEmpty() ? QList<EntryRow>() : BuildEntryList(table_.last()));
    // clear emits nothing when the edit was already empty, so applyFilter is called explicitly to
    // size the proxies for the new rows.
    filterEdit_->clear();
    applyFilter();
    fillLanguageLists(0, last);
    // The combo signals were blocked while filling, so both handlers are called here for the
    // indices that were selected.
    sourceChanged(sourceCombo_->currentIndex());
    destinationChanged(destinationCombo_->currentIndex());
}

QString TFRForm::languageName(int language) const
{
    // For -1 or any index past the end the result is an empty string; otherwise the stored name is
    // decoded with that language's own code page.
    if (language < 0 || language >= table_.size())
        return {};
    return lang::ConvertToUnicode(table_[language].Name, table_[language].CodePage);
}

void TFRForm::fillLanguageLists(int source, int destination)
{
    // Clearing and adding items would fire currentIndexChanged at every step. The blockers hold
    // these signals until the function returns, so callers decide when the handlers run.
    const QSignalBlocker blockSource(sourceCombo_);
    const QSignalBlocker blockDestination(destinationCombo_);
    sourceCombo_->clear();
    destinationCombo_->clear();
    for (int l = 0; l < table_.size(); ++l) {
        sourceCombo_->addItem(languageName(l));
        destinationCombo_->addItem(languageName(l));
    }
    sourceCombo_->setCurrentIndex(source);
    destinationCombo_->setCurrentIndex(destination);
}

void TFRForm::sourceChanged(int language)
{
    // With no valid selection, including -1 from an empty table, the charset and code page fields
    // are cleared, and the index is still passed to the model.
    const bool valid = language >= 0 && language < table_.size();
    sourceCharsetEdit_->setText(valid ? QString::number(table_[language].Charset) : QString());
    sourceCodePageEdit_->setText(valid ? QString::fromLatin1(table_[language].CodePageName) : QString());
    sourceModel_->setLanguage(language);
    // Runs after setLanguage so that the count belongs to the language just chosen.
    reportMissingEntries(*sourceModel_);
}

void TFRForm::destinationChanged(int language)
{
    const bool valid = language >= 0 && language < table_.size();
    destinationCharsetEdit_->setText(valid ? QString::number(table_[language].Charset) : QString());
    destinationCodePageEdit_->setText(valid ? QString::fromLatin1(table_[language].CodePageName) : QString());
    destinationModel_->setLanguage(language);
    // Same order as sourceChanged: the model gets the language first, then its missing rows are
    // counted.
    reportMissingEntries(*destinationModel_);
}

void TFRForm::reportMissingEntries(const EntryListModel& model)
{
    // The rows were built from another language; entries this one lacks are shown empty and cannot be
    // edited, and the program goes on so that no edit is lost.
    const int missing = model.missingRows();
    if (missing == 0)
        return;
    MessageBox::warning(this, QStringLiteral("%1 file is corrupt: the language %2 lacks %3 entries of this list. "
                                             "They are shown empty and cannot be edited.")
                                  .arg(QFileInfo(filePath_).fileName(), languageName(model.language()))
                                  .arg(missing));
}

void TFRForm::applyFilter()
{
    const QString text = filterEdit_->text();
    const bool bySource = filterBy_->checkedId() == 0;
    // One visibility list, taken from the side chosen in the Filter by group, is given to both
    // proxies.
    const QList<bool> visible = (bySource ? sourceModel_ : destinationModel_)->matchRows(text);
    // The partner list shows the rows at the same positions; with a filter, rows beyond the filtered
    // list have nothing to match and stay hidden.
    sourceProxy_->setVisibleRows(visible, text.isEmpty());
    destinationProxy_->setVisibleRows(visible, text.isEmpty());
}

void TFRForm::setFileMark(lang::FileMark mark)
{
    // save writes fileMark_, so a choice made here takes effect on the next save.
    fileMark_ = mark;
    sourceModel_->setFileMark(mark);
    destinationModel_->setFileMark(mark);
}

bool TFRForm::save()
{
    // saveAllowed_ is false only after a file that exists failed to load, which keeps the save
    // from replacing it with the empty table.
    if (!saveAllowed_) {
        MessageBox::critical(
            this,
            QStringLiteral("%1 could not be read, so it is not overwritten.").arg(QFileInfo(filePath_).fileName()));
        return false;
    }
    const lang::LanguageSaveResult result = lang::SaveLanguageFile(filePath_, table_, fileMark_);
    if (!result.ok) {
        MessageBox::critical(this, result.error + QStringLiteral("\nThe previous file was kept unchanged."));
        return false;
    }
    // Cleared only after a successful write. closeEvent uses the result to decide whether the
    // window may close.
    changed_ = false;
    return true;
}

void TFRForm::closeEvent(QCloseEvent* event)
{
    bool closes = true;
    if (changed_) {
        // Yes closes only when the save succeeds, No closes and drops the edits, and any other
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
    if (newLanguageDialog_->isVisible())
        newLanguageDialog_->reject();
    // Rejecting the dialog emits finished, which re-enables the central widget just before the
    // window closes.
    event->accept();
}

void TFRForm::showNewLanguageDialog()
{
    // Disabled while the dialog is open, because the dialog adds to the same table_. The finished
    // connection in the constructor enables it again.
    centralWidget()->setEnabled(false);
    // Shown without blocking. raise and activateWindow bring the dialog to the front even when it
    // is already open behind the window.
    newLanguageDialog_->show();
    newLanguageDialog_->raise();
    newLanguageDialog_->activateWindow();
}

void TFRForm::languageAdded()
{
    markChanged();
    // The source choice is kept and the last language is made the destination. Signals are blocked
    // while the combos refill, so destinationChanged is called explicitly.
    fillLanguageLists(sourceCombo_->currentIndex(), int(table_.size()) - 1);
    destinationChanged(destinationCombo_->currentIndex());
}

void TFRForm::editHelp(int row)
{
    const int destination = destinationModel_->language();
    const int source = sourceModel_->language();
    // The row is a source row of the destination model. Nothing opens without a valid row and a
    // valid destination language.
    if (row < 0 || row >= destinationModel_->rowCount() || destination < 0 || destination >= table_.size())
        return;
    const EntryRow entry = destinationModel_->row(row);
    // Rows without the help mark, or that IsHelpRow rejects, have nothing to edit.
    if (!entry.hasHelpMark || !IsHelpRow(entry))
        return;
    const auto destinationHelp = HelpText(table_[destination], entry);
    if (!destinationHelp)
        return; // the language lacks the entry: nothing to edit
    const bool hasSource = source >= 0 && source < table_.size();
    // With no valid source language, the source text is empty and the help dialog hides its source
    // pane.
    const auto sourceHelp = hasSource ? HelpText(table_[source], entry) : std::nullopt;

    const int destinationCodePage = table_[destination].CodePage;
    // Each text is decoded with its own language's code page before it is shown.
    helpDialog_->setTexts(languageName(destination), lang::ConvertToUnicode(*destinationHelp, destinationCodePage),
                          languageName(source),
                          sourceHelp ? lang::ConvertToUnicode(*sourceHelp, table_[source].CodePage) : QString());
    // The handler captures the destination index and a copy of the row, not the current selection,
    // so it stores into the row that was opened.
    helpDialog_->setSaveHandler([this, destination, entry](const QString& text) {
        // Returning true closes the dialog without storing anything when the table no longer has
        // that language.
        if (destination >= table_.size())
            return true;
        lang::Language& language = table_[destination];
        const EncodedText encoded = EncodeForLanguage(FlattenHelpText(text, language, entry), language);
        if (!encoded.bytes) {
            MessageBox::critical(helpDialog_, encoded.error);
            // Returning false keeps the dialog open with the typed text, so the user can correct
            // it.
            return false;
        }
        // Changed flags and refreshes happen only when StoreHelpText reports a store. Both lists
        // are refreshed because either one may show this language.
        if (StoreHelpText(language, entry, *encoded.bytes)) {
            markChanged();
            sourceModel_->refresh();
            destinationModel_->refresh();
        }
        return true;
    });
    // open() shows the dialog window-modally and returns at once; the handler above runs when the
    // user saves.
    helpDialog_->open();
}

} // namespace qel::editor
