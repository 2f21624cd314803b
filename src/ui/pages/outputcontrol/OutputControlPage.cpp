/*
 * Builds the output-control page: a read-only table of the output-control entries and, below it,
 * an editor for the selected row. The editor has a digits-only number field and one check box per
 * output. Selecting or clicking a row loads the entry into the editor. Save and Delete go through
 * OutputControlList and report failures with the phrase for the result. Boxes are enabled only for
 * outputs whose mode is ManualMode, and only checked and enabled boxes count.
 */
#include "OutputControlPage.h"

#include "LanguageContext.h"
#include "LoaderController.h"
#include "MessageDialog.h"
#include "NamedWidgets.h"
#include "OutputCaptions.h"
#include "OutputControlGrid.h"
#include "OutputControlList.h"
#include "OutputEditing.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace qel::ui {

namespace {

using config::ConfigModel;

// Design names and texts of the output boxes; applyModuleClass() replaces the texts.
constexpr const char* OutputBoxNames[ConfigModel::OutputCount] = {"TntCheckBox2", "TntCheckBox4", "TntCheckBox11",
                                                                  "TntCheckBox14"};
constexpr const char* OutputBoxTexts[ConfigModel::OutputCount] = {"OC1 (1)", "OC2 (2)", "Relay 1 (3)", "Relay 2 (4)"};

} // namespace

OutputControlPage::OutputControlPage(QWidget* parent)
    : ConfigPage(WizardPages[OutputControlPageIndex], parent), m_grid(new QTableView), m_number(new QLineEdit),
      m_save(named<QPushButton>("controlSaveButton", "Save")),
      m_delete(named<QPushButton>("controlDeleteButton", "Delete"))
{
    auto* group =
        named<QGroupBox>("outputControlGroup", "Outputs controlling phone list (with function \"Manual\" only)");
    m_grid->setObjectName(QStringLiteral("StringGrid2"));
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->verticalHeader()->setDefaultSectionSize(20);
    m_grid->setMinimumHeight(260);

    m_number->setObjectName(QStringLiteral("controlNumberEdit"));
    m_number->setMaxLength(ConfigModel::MaxNumberLength);
    m_number->setFixedWidth(160);
    // Typed and pasted text keep their digits only.
    connect(m_number, &QLineEdit::textEdited, this, [this](const QString& text) {
        QString digits;
        for (QChar c : text) {
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                digits += c;
        }
        if (digits != text) {
            const int cursor = m_number->cursorPosition() - int(text.size() - digits.size());
            m_number->setText(digits);
            m_number->setCursorPosition(std::max(0, cursor));
        }
    });
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(named<QLabel>("controlNumberLabel", "Phone number:"));
    numberRow->addWidget(m_number);
    numberRow->addStretch(1);
    auto* outputsRow = new QHBoxLayout;
    outputsRow->addWidget(named<QLabel>("manualOutputsLabel", "Outputs with the function \"Manual\":"));
    for (int o = 0; o < ConfigModel::OutputCount; ++o) {
        m_outputs[o] = named<QCheckBox>(OutputBoxNames[o], OutputBoxTexts[o]);
        outputsRow->addWidget(m_outputs[o]);
    }
    outputsRow->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_save);
    buttons->addWidget(m_delete);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(group);
    layout->addWidget(m_grid, 1);
    layout->addLayout(numberRow);
    layout->addLayout(outputsRow);
    layout->addLayout(buttons);
    contentLayout()->addWidget(group);

    connect(m_save, &QPushButton::clicked, this, &OutputControlPage::save);
    connect(m_delete, &QPushButton::clicked, this, &OutputControlPage::remove);
}

void OutputControlPage::attach(const PageContext& context)
{
    ConfigPage::attach(context);
    ConfigModel* model = context.model;
    // The table model needs the configuration, so it is created here; m_rows stays null until
    // attach().
    m_rows = new OutputControlGrid(model, this);
    m_grid->setModel(m_rows);
    m_grid->setColumnWidth(OutputControlGrid::RowNumberColumn, 40);
    m_grid->setColumnWidth(OutputControlGrid::NumberColumn, 180);
    // currentRowChanged's arguments are dropped; loadSelectedRow() reads the current index itself.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &OutputControlPage::loadSelectedRow);
    // A click on the selected row loads it again (after an unsaved edit).
    connect(m_grid, &QTableView::clicked, this, &OutputControlPage::loadSelectedRow);
    // Only a change to the entry of the selected row reloads the editor, and not while a read-out
    // is updating the model.
    connect(model, &ConfigModel::phoneEntryChanged, this, [this, model](int entry) {
        if (!model->updating() && entry - ConfigModel::UserNumberCount == selectedRow())
            loadSelectedRow();
    });
    connect(model, &ConfigModel::outputChanged, this, [this, model] {
        if (!model->updating())
            enableOutputBoxes();
    });
    connect(model, &ConfigModel::updateFinished, this, &OutputControlPage::enableOutputBoxes);
    // Selecting row 0 loads it with the boxes' old enabled states. enableOutputBoxes() then loads
    // it again with the current ones.
    m_grid->selectRow(0);
    enableOutputBoxes();
}

// Entering the page shows the stored entry again, dropping edits that were not saved.
void OutputControlPage::pageEntered()
{
    loadSelectedRow();
}

void OutputControlPage::applyLanguage()
{
    // Before attach() there is no table model to update.
    if (m_rows)
        m_rows->applyLanguage();
    applyModuleClass();
}

void OutputControlPage::applyModuleClass()
{
    // Without a model, the captions use a default ModuleClass.
    const config::ModuleClass moduleClass =
        context().model ? context().model->context().moduleClass() : config::ModuleClass{};
    for (int o = 0; o < ConfigModel::OutputCount; ++o)
        m_outputs[o]->setText(config::outputCheckCaption(o, moduleClass.qel3Family, lang::widePhrase));
}

int OutputControlPage::selectedRow() const
{
    // -1 when no row is current; every editor action then does nothing.
    return m_grid->currentIndex().isValid() ? m_grid->currentIndex().row() : -1;
}

void OutputControlPage::enableOutputBoxes()
{
    const ConfigModel* model = context().model;
    for (int o = 0; o < ConfigModel::OutputCount; ++o)
        m_outputs[o]->setEnabled(model->outputState(o).flags.mode == config::OutputEditing::ManualMode);
    loadSelectedRow();
}

void OutputControlPage::loadSelectedRow()
{
    const ConfigModel* model = context().model;
    const int row = selectedRow();
    if (!model || row < 0)
        return;
    const config::PhoneEntry& e = model->phoneEntry(ConfigModel::UserNumberCount + row);
    m_number->setText(QString::fromLatin1(config::OutputControlList::normalizedNumber(e.number)));
    const config::PgmOutputs outputs = model->pgmOutputs(row);
    for (int o = 0; o < ConfigModel::OutputCount; ++o)
        m_outputs[o]->setChecked(outputs[o] && m_outputs[o]->isEnabled());
    // A row chosen on the page puts the keyboard on its number; a read-out filling the hidden page does not
    // take the focus from where the installer is.
    if (isVisible())
        m_number->setFocus();
}

// Disabled boxes are saved as not permitted. Any result other than Saved shows its phrase in an
// error box.
void OutputControlPage::save()
{
    ConfigModel* model = context().model;
    const int row = selectedRow();
    if (!model || row < 0)
        return;
    config::PgmOutputs outputs{};
    for (int o = 0; o < ConfigModel::OutputCount; ++o)
        outputs[o] = m_outputs[o]->isChecked() && m_outputs[o]->isEnabled();
    // Without a controller, service mode counts as off.
    const bool serviceMode = context().controller && context().controller->options().serviceMode;
    const auto result = config::OutputControlList::save(*model, row, m_number->text().toLatin1(), outputs, serviceMode);
    if (result == config::OutputControlList::SaveResult::Saved)
        return;
    MessageDialog::show(context().window, lang::widePhrase(config::OutputControlList::phraseOf(result)),
                        MessageDialog::Error, MessageDialog::Ok);
    // After a duplicate number, the field is focused and selected so it can be retyped at once.
    if (result == config::OutputControlList::SaveResult::DuplicateNumber) {
        m_number->setFocus();
        m_number->selectAll();
    }
}

// The row is cleared through OutputControlList, and the editor then reloads to show the result.
void OutputControlPage::remove()
{
    ConfigModel* model = context().model;
    const int row = selectedRow();
    if (!model || row < 0)
        return;
    config::OutputControlList::remove(*model, row);
    // An entry that was empty already changes nothing in the model, but the row shows it again.
    loadSelectedRow();
}

} // namespace qel::ui
