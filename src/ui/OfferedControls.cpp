#include "OfferedControls.h"

#include "ConfigItem.h"
#include "OutputCaptions.h"
#include "WizardPages.h"
#include "protocol/FirmwareFeatures.h"

namespace qel::ui {

namespace {

enum class Condition {
    CompactModule,
    NotAdvancedCapable,
    AdvancedCommunicatorMode,
    AlarmSystemMode,
    NotCommunicatorMode,
    NoAlarmServerMode, // neither Advanced communicator nor Magellan
    NoSimPin,          // firmware before the SIM PIN item
    NotAlarmSystemMode,
    NotMagellanMode,
};

enum Effect { Hide = 1, Disable = 2 };

struct OfferRule
{
    const char* control; // objectName
    Condition notOfferedWhen;
    int effect;
};

// Pages are listed by index below; these are the other controls.
constexpr OfferRule ControlRules[] = {
    {"TntRadioButton11", Condition::NotAdvancedCapable, Hide},
    // The two modes nobody picks here are shown once the module has been in one of them, so that it shows
    // its mode, a change away from it is a choice, and the choice can be taken back.
    {"TntRadioButton9", Condition::NotAlarmSystemMode, Hide},
    {"TntRadioButton12", Condition::NotMagellanMode, Hide},
    {"accessPinPanel", Condition::NotCommunicatorMode, Hide}, // the users page's access PIN
    {"serverPrivacyGroup", Condition::NoAlarmServerMode, Hide},
    {"serverReportingGroup", Condition::NoAlarmServerMode, Hide},
    {"simPinGroup", Condition::NoSimPin, Hide},
    {"input5Group", Condition::AdvancedCommunicatorMode, Hide},
    {"input6Group", Condition::AdvancedCommunicatorMode, Hide},
    // The Alarm System keeps these names itself; only the PGM names stay editable.
    {"StringGrid3", Condition::AlarmSystemMode, Disable}, // zones
    {"StringGrid5", Condition::AlarmSystemMode, Disable}, // users
    {"StringGrid6", Condition::AlarmSystemMode, Disable}, // modules
    {"StringGrid4", Condition::AlarmSystemMode, Disable}, // partitions
};

// Each output's group on the outputs page and its box on the output-control page, shown where the module
// offers the output (config::isOutputOffered).
constexpr const char* OutputControls[][2] = {
    {"output1Group", "TntCheckBox2"},
    {"output2Group", "TntCheckBox4"},
    {"output3Group", "TntCheckBox11"},
    {"output4Group", "TntCheckBox14"},
};

struct PageRule
{
    int page;
    Condition notOfferedWhen;
};

constexpr PageRule PageRules[] = {
    {OutputsPageIndex, Condition::CompactModule},
    {OutputControlPageIndex, Condition::CompactModule},
    {InputsPageIndex, Condition::AdvancedCommunicatorMode},
    {PhrasesPageIndex, Condition::AlarmSystemMode},
};

bool holds(Condition condition, const OfferContext& c)
{
    switch (condition) {
    case Condition::CompactModule:
        return c.moduleClass.compactModule;
    case Condition::NotAdvancedCapable:
        return !c.moduleClass.advancedCapableModule;
    case Condition::AdvancedCommunicatorMode:
        return c.workMode == config::AdvancedCommunicator;
    case Condition::AlarmSystemMode:
        return c.workMode == config::AlarmSystem;
    case Condition::NotCommunicatorMode:
        return c.workMode != config::Communicator;
    case Condition::NoAlarmServerMode:
        return c.workMode != config::AdvancedCommunicator && c.workMode != config::Magellan;
    case Condition::NotAlarmSystemMode:
        return c.workMode != config::AlarmSystem && !(c.modesSeen & (1 << config::AlarmSystem));
    case Condition::NotMagellanMode:
        return c.workMode != config::Magellan && !(c.modesSeen & (1 << config::Magellan));
    case Condition::NoSimPin:
        return !protocol::hasFeature(c.firmwareVersion, protocol::Feature::SimPin);
    }
    return false;
}

} // namespace

void applyOfferedControls(QWidget* root, const OfferContext& context)
{
    for (const OfferRule& rule : ControlRules) {
        auto* control = root->findChild<QWidget*>(QString::fromLatin1(rule.control));
        if (!control)
            continue;
        const bool offered = !holds(rule.notOfferedWhen, context);
        if (rule.effect & Hide)
            control->setVisible(offered);
        if (rule.effect & Disable)
            control->setEnabled(offered);
    }
    for (int output = 0; output < int(std::size(OutputControls)); ++output) {
        const bool offered = config::isOutputOffered(context.moduleClass, context.workMode, output);
        for (const char* name : OutputControls[output]) {
            if (auto* control = root->findChild<QWidget*>(QString::fromLatin1(name)))
                control->setVisible(offered);
        }
    }
}

bool pageOffered(int pageIndex, const OfferContext& context)
{
    for (const PageRule& rule : PageRules) {
        if (rule.page == pageIndex && holds(rule.notOfferedWhen, context))
            return false;
    }
    return true;
}

} // namespace qel::ui
