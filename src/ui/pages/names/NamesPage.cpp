/*
 * Builds the names and phrases page: five name grids and the SMS phrase grid in a three-column
 * grid layout, two line edits for the additional SMS texts, and a "Set default" button. The
 * widgets exist before any configuration does. attach() binds each grid's TextListModel to the
 * ConfigModel through lambdas and routes the model's change signals to single-row refreshes.
 * Refusals from the code-page validators and from the grids all end in one error box.
 */
#include "NamesPage.h"

#include "CodePageValidator.h"
#include "ConfigModel.h"
#include "LanguageContext.h"
#include "MessageDialog.h"
#include "NamedWidgets.h"
#include "TextGrid.h"
#include "TextListModel.h"
#include "TypedText.h"
#include "protocol/NameLists.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qel::ui {

namespace {

using config::ConfigItem;
using config::ConfigModel;
using config::NameList;

// Used both as the binding's maximum length and as the character count fitColumns() sizes the text
// column for.
constexpr int NameLength = 16;      // what the module holds of a name
constexpr int SmsPhraseLength = 16; // and of an SMS phrase
// Rows every grid keeps visible. refreshAll() turns this into a minimum height from the row height
// that fitColumns() sets.
constexpr int GridRowsShown = 10;

// One name grid: its list, its row count, the object names of grid and label, and the design
// caption. The label sits at (row, column) and the grid at (row + 1, column).
struct NameGridInfo
{
    NameList list;
    int rows;
    const char* grid;
    const char* label;
    const char* caption;
    int row; // place on the page
    int column;
};

// Rows of the grids: the module's 32 users grow to 64 with newer firmware; the grid always has 64.
constexpr NameGridInfo NameGrids[] = {
    {NameList::Zones, 64, "StringGrid3", "zonesLabel", "Zones:", 0, 0},
    {NameList::Pgms, 16, "StringGrid8", "pgmsLabel", "PGMs:", 0, 1},
    {NameList::Users, 64, "StringGrid5", "usersLabel", "Users:", 0, 2},
    {NameList::Modules, 16, "StringGrid6", "modulesLabel", "Modules:", 2, 0},
    {NameList::Partitions, 8, "StringGrid4", "partitionsLabel", "Partitions:", 2, 1},
};

// One additional SMS text: the configuration item it edits, plus the object names and design
// caption of its edit and label.
struct AdditionalSmsInfo
{
    ConfigItem item;
    const char* edit;
    const char* label;
    const char* caption;
};

constexpr AdditionalSmsInfo AdditionalSms[] = {
    {ConfigItem::AdditionalSms0, "AdSMSEdit0", "adSmsLabel0", "GPRS communication failure:"},
    {ConfigItem::AdditionalSms1, "AdSMSEdit1", "adSmsLabel1", "GPRS communication statistics:"},
};

// "Z12": the first letter of the list's word and the row's number.
QString rowLabel(NameList list, int row)
{
    // The number is offset by the list's first number. For example, row 11 of a list starting at 1
    // gives 12. The letter comes from the current language's default name phrase, so labels change
    // with the language.
    const protocol::NameListInfo* info = protocol::nameList(int(list));
    return lang::widePhrase(info->defaultNamePhrase).left(1) + QString::number(row + info->firstNumber);
}

// Maps a phrase number to that phrase's bytes in the current language; setDefaults() hands this to
// the model.
config::PhraseSource phrases()
{
    return [](int n) { return lang::phraseBytes(n); };
}

} // namespace

// Layout cells: labels in rows 0 and 2, grids in rows 1 and 3. The SMS phrase grid takes column 2
// under the users grid, and the two grid rows get the vertical stretch.
NamesPage::NamesPage(QWidget* parent) : ConfigPage(WizardPages[PhrasesPageIndex], parent)
{
    auto* grids = new QGridLayout;
    grids->setHorizontalSpacing(16);
    for (const NameGridInfo& info : NameGrids) {
        grids->addWidget(named<QLabel>(info.label, info.caption), info.row, info.column);
        auto* grid = new TextGrid(info.grid);
        // The slot is the list's value minus FirstNameList, the same rule nameGrid() uses, so
        // lists must map to slots 0 to 4.
        m_nameGrids[int(info.list) - protocol::FirstNameList] = grid;
        grids->addWidget(grid, info.row + 1, info.column);
    }
    grids->addWidget(named<QLabel>("smsPhrasesLabel", "Additional phrases:"), 2, 2);
    m_smsPhrases = new TextGrid("StringGrid7");
    grids->addWidget(m_smsPhrases, 3, 2);
    // The grids share the page's width, and its height beyond the rows they show at least.
    for (int column = 0; column < 3; ++column)
        grids->setColumnStretch(column, 1);
    grids->setRowStretch(1, 1);
    grids->setRowStretch(3, 1);
    // An empty alignment lets the content layout fill its space, so the stretch factor 1 below
    // goes to the grids.
    contentLayout()->setAlignment(Qt::Alignment());
    contentLayout()->addLayout(grids, 1);

    auto* texts = new QFormLayout;
    for (int i = 0; i < 2; ++i) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QString::fromLatin1(AdditionalSms[i].edit));
        edit->setMaxLength(ConfigModel::MaxSmsTextLength);
        auto* validator = new CodePageValidator(edit);
        // Queued, so the message box waits until the keystroke that caused it is handled.
        connect(validator, &CodePageValidator::refused, this, &NamesPage::showRefusal, Qt::QueuedConnection);
        edit->setValidator(validator);
        // textEdited comes only from the user, not from setText(), so showAdditionalSms() never
        // writes back into the model.
        connect(edit, &QLineEdit::textEdited, this, [this, i](const QString& text) { additionalSmsEdited(i, text); });
        m_additionalSms[i] = edit;
        texts->addRow(named<QLabel>(AdditionalSms[i].label, AdditionalSms[i].caption), edit);
    }
    contentLayout()->addSpacing(8);
    contentLayout()->addLayout(texts);

    m_setDefault = named<QPushButton>("setDefaultButton", "Set default");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_setDefault);
    buttons->addStretch(1);
    contentLayout()->addLayout(buttons);
    connect(m_setDefault, &QPushButton::clicked, this, &NamesPage::setDefaults);

    for (TextGrid* grid : m_nameGrids)
        connect(grid, &TextGrid::refused, this, &NamesPage::showRefusal);
    connect(m_smsPhrases, &TextGrid::refused, this, &NamesPage::showRefusal);
}

TextGrid* NamesPage::nameGrid(NameList list) const
{
    return m_nameGrids[int(list) - protocol::FirstNameList];
}

// Each binding reads and writes the model row by row. The SMS phrases get no label function, so
// that grid has its text column alone. Single-row change signals refresh one row; updateFinished
// and the final call redraw everything.
void NamesPage::attach(const PageContext& context)
{
    ConfigPage::attach(context);
    ConfigModel* model = context.model;
    for (const NameGridInfo& info : NameGrids) {
        const NameList list = info.list;
        nameGrid(list)->textModel()->setBinding(
            {info.rows, NameLength, [model, list](int row) { return model->name(list, row); },
             [model, list](int row, const QByteArray& text) { model->setName(list, row, text); },
             [list](int row) { return rowLabel(list, row); }});
    }
    m_smsPhrases->textModel()->setBinding({ConfigModel::SmsPhraseCount,
                                           SmsPhraseLength,
                                           [model](int row) { return model->smsPhrase(row); },
                                           [model](int row, const QByteArray& text) { model->setSmsPhrase(row, text); },
                                           {}});
    connect(model, &ConfigModel::nameChanged, this,
            [this](NameList list, int slot) { nameGrid(list)->textModel()->refresh(slot); });
    connect(model, &ConfigModel::smsPhraseChanged, this,
            [this](int index) { m_smsPhrases->textModel()->refresh(index); });
    // itemChanged covers every item; only the two additional SMS items are shown here.
    connect(model, &ConfigModel::itemChanged, this, [this](ConfigItem item) {
        for (int i = 0; i < 2; ++i) {
            if (AdditionalSms[i].item == item)
                showAdditionalSms(i);
        }
    });
    connect(model, &ConfigModel::updateFinished, this, &NamesPage::refreshAll);
    refreshAll();
}

void NamesPage::applyLanguage()
{
    // Row labels take the new words; the stored bytes are shown in the new code page.
    refreshAll();
}

// fitColumns() runs first because it sets the row height the minimum height is built from. For
// example, 20-pixel rows and a 1-pixel frame give 10 * 20 + 2 = 202.
void NamesPage::refreshAll()
{
    for (TextGrid* grid : m_nameGrids) {
        grid->textModel()->refresh();
        grid->fitColumns(NameLength);
        grid->setMinimumHeight(grid->verticalHeader()->defaultSectionSize() * GridRowsShown + 2 * grid->frameWidth());
    }
    m_smsPhrases->textModel()->refresh();
    m_smsPhrases->fitColumns(SmsPhraseLength);
    m_smsPhrases->setMinimumHeight(m_smsPhrases->verticalHeader()->defaultSectionSize() * GridRowsShown +
                                   2 * m_smsPhrases->frameWidth());
    for (int i = 0; i < 2; ++i)
        showAdditionalSms(i);
}

void NamesPage::showAdditionalSms(int index)
{
    // Before attach() there is no model to read.
    if (!context().model)
        return;
    const QString text = lang::decodeTypedText(context().model->text(AdditionalSms[index].item));
    // Writing an unchanged text is skipped, so the echo of the user's own edit through itemChanged
    // leaves the cursor where it is.
    if (m_additionalSms[index]->text() != text)
        m_additionalSms[index]->setText(text);
}

// If encoding yields no bytes, nothing is stored and the model keeps its previous text.
void NamesPage::additionalSmsEdited(int index, const QString& text)
{
    // The validator let only texts of the code page through.
    if (const lang::TypedText typed = lang::encodeTypedText(text); typed.bytes)
        context().model->setText(AdditionalSms[index].item, *typed.bytes);
}

void NamesPage::showRefusal(const QString& message)
{
    MessageDialog::show(context().window, message, MessageDialog::Error, MessageDialog::Ok);
}

// Both names and SMS phrases are filled from the current language's phrases.
void NamesPage::setDefaults()
{
    ConfigModel* model = context().model;
    const config::PhraseSource source = phrases();
    model->setDefaultNames(source);
    model->setDefaultPhrases(source);
}

} // namespace qel::ui
