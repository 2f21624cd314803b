/*
 * Builds the six input panels and ties them to the model. attach hands each panel the model and
 * the shared validator, then routes model signals to the panels. Whole-model changes (update
 * finished, CID table changed, language, work mode) refill every panel through fillAll. Single
 * changes refresh only the panels concerned, and all of them are skipped while the model is
 * updating, because updateFinished refills everything afterwards.
 */
#include "InputsPage.h"

#include "CodePageValidator.h"
#include "ElementPicker.h"
#include "InputPanel.h"
#include "NamedWidgets.h"
#include "RefusedCharacterNote.h"

#include <QLabel>
#include <QVBoxLayout>

namespace qel::ui {

InputsPage::InputsPage(QWidget* parent)
    : ConfigPage(WizardPages[InputsPageIndex], parent), m_validator(new CodePageValidator(this)),
      m_refused(new RefusedCharacterNote(QStringLiteral("inputsRefusedLabel"), m_validator))
{
    contentLayout()->addWidget(named<QLabel>("inputFunctionLabel", "Function of the input:"));
    for (int i = 0; i < int(m_panels.size()); ++i) {
        // Each panel gets its zero-based input number, from which it takes its control names and
        // title.
        m_panels[i] = new InputPanel(i);
        contentLayout()->addWidget(m_panels[i]);
    }
    contentLayout()->addWidget(m_refused);
}

void InputsPage::attach(const PageContext& context)
{
    ConfigPage::attach(context);
    config::ConfigModel* model = context.model;
    for (InputPanel* panel : m_panels) {
        panel->attach(model, m_validator);
        // A click on any panel's warning leads to the users page and asks it to blink the alarm
        // SMS entry, each step only if the context provides it.
        connect(panel, &InputPanel::warningClicked, this, [this] {
            if (this->context().selectPage)
                this->context().selectPage(UsersPageIndex);
            if (this->context().blinkAlarmSms)
                this->context().blinkAlarmSms();
        });
    }
    // Many values at once (read-out, template, mode): one refresh at the end.
    connect(model, &config::ConfigModel::updateFinished, this, &InputsPage::fillAll);
    connect(model, &config::ConfigModel::cidDescriptionsChanged, this, &InputsPage::fillAll);
    connect(model, &config::ConfigModel::inputChanged, this, [this, model](int input) {
        // Input numbers outside 0..5 are ignored.
        if (!model->updating() && input >= 0 && input < int(m_panels.size()))
            m_panels[input]->refresh();
    });
    // A renamed element reaches every picker that shows it, with its input's preview.
    connect(model, &config::ConfigModel::nameChanged, this, [this, model](config::NameList list, int row) {
        if (model->updating())
            return;
        for (InputPanel* panel : m_panels) {
            // Only panels whose picker shows that list row are refreshed, which also redraws their
            // SMS preview.
            if (panel->picker()->shows(list, row))
                panel->refresh();
        }
    });
    connect(model, &config::ConfigModel::smsPhraseChanged, this, [this, model] {
        if (!model->updating())
            refreshAll();
    });
    connect(model, &config::ConfigModel::phoneEntryChanged, this, [this, model](int entry) {
        // Only the user number entries bear on the warnings. Entries at UserNumberCount or above
        // change nothing here, and only the marks are updated, not whole panels.
        if (model->updating() || entry >= config::ConfigModel::UserNumberCount)
            return;
        for (InputPanel* panel : m_panels)
            panel->updateWarning();
    });
    // Fills once at attach, since the model may already hold values before any signal arrives.
    fillAll();
}

void InputsPage::fillAll()
{
    for (InputPanel* panel : m_panels)
        panel->fillLists();
}

void InputsPage::refreshAll()
{
    for (InputPanel* panel : m_panels)
        panel->refresh();
}

void InputsPage::applyLanguage()
{
    for (InputPanel* panel : m_panels)
        panel->applyLanguage();
    fillAll();
}

void InputsPage::applyWorkMode(int)
{
    fillAll();
}

void InputsPage::pageEntered()
{
    for (InputPanel* panel : m_panels)
        panel->updateWarning();
}

} // namespace qel::ui
