/*
 * Stacks one OutputPanel per output, with one code-page validator shared by all the name fields
 * and a note about refused characters. attach wires every panel to the model and controller. It
 * refreshes one panel when that output's state or name changes, and it refills all the function
 * lists after a model update and after a language or work-mode change. Single changes made during
 * a model update are skipped, because the refill at update end covers them.
 */
#include "OutputsPage.h"

#include "CodePageValidator.h"
#include "OutputEditing.h"
#include "OutputPanel.h"
#include "RefusedCharacterNote.h"

#include <QVBoxLayout>

namespace qel::ui {

OutputsPage::OutputsPage(QWidget* parent)
    : ConfigPage(WizardPages[OutputsPageIndex], parent), m_validator(new CodePageValidator(this))
{
    for (int o = 0; o < int(m_panels.size()); ++o) {
        m_panels[o] = new OutputPanel(o);
        contentLayout()->addWidget(m_panels[o]);
    }
    contentLayout()->addWidget(new RefusedCharacterNote(QStringLiteral("outputsRefusedLabel"), m_validator));
}

void OutputsPage::attach(const PageContext& context)
{
    ConfigPage::attach(context);
    config::ConfigModel* model = context.model;
    for (OutputPanel* panel : m_panels)
        panel->attach(model, context.controller, m_validator);
    connect(model, &config::ConfigModel::updateFinished, this, &OutputsPage::fillAll);
    connect(model, &config::ConfigModel::outputChanged, this, [this, model](int output) {
        if (!model->updating() && output >= 0 && output < int(m_panels.size()))
            m_panels[output]->refresh();
    });
    connect(model, &config::ConfigModel::nameChanged, this, [this, model](config::NameList list, int slot) {
        // Output names sit in the Partitions list from FirstOutputNameSlot on, so slot
        // FirstOutputNameSlot + 2 maps to output 2; any other slot gives an output outside the
        // panels and is ignored.
        const int output = slot - config::OutputEditing::FirstOutputNameSlot;
        if (!model->updating() && list == config::NameList::Partitions && output >= 0 && output < int(m_panels.size()))
            m_panels[output]->refresh();
    });
    fillAll();
}

void OutputsPage::fillAll()
{
    for (OutputPanel* panel : m_panels)
        panel->fillLists();
}

void OutputsPage::applyLanguage()
{
    for (OutputPanel* panel : m_panels)
        panel->applyLanguage();
    fillAll();
}

void OutputsPage::applyWorkMode(int)
{
    fillAll();
}

void OutputsPage::applyModuleClass()
{
    for (OutputPanel* panel : m_panels)
        panel->applyLanguage();
}

} // namespace qel::ui
