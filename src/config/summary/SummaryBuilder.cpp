/*
 * Turns the configuration model into a summary document of sections, each a heading and a list of
 * label and value items. Builder walks the pages in a fixed order; each page method opens its own
 * section through section() and appends to the last section with add(), so every add must follow a
 * section call. Labels come from the captions source, falling back to the built-in default caption
 * when it gives none, and 8-bit module texts are converted with the options' code page. Secrets
 * are masked unless the options show them, and sections with nothing set or used are mostly left
 * out.
 */
#include "SummaryBuilder.h"

#include "ConfigModel.h"
#include "InputEditing.h"
#include "OutputCaptions.h"
#include "OutputEditing.h"
#include "PhraseNumbers.h"
#include "SmsPreview.h"
#include "UserFlagBits.h"

namespace qel::config {

namespace {

namespace P = lang::phrase;
using I = ConfigItem;
using Emphasis = SummaryItem::Emphasis;

// How a user flag is written: its check box's caption, unless a row here says otherwise; a smartphone
// type's bit as "Smartphone:" and the list's item.
enum class FlagText {
    Box,
    WithDays,    // the caption, the test period and the "days" label
    WithLimited, // the caption, and "Limited trouble SMS" in parentheses when that option is set
};

struct FlagTextRow
{
    // Pointer to a flag member, compared with a bit's flag to find its row.
    bool UserFlags::*flag;
    FlagText kind;
};

constexpr FlagTextRow FlagTexts[] = {
    {&UserFlags::periodicSmsTest, FlagText::WithDays},
    {&UserFlags::troubleSms, FlagText::WithLimited},
};

// Searches the two rows; any other flag is written as its box caption alone.
FlagText flagText(const UserFlagBit& bit)
{
    for (const FlagTextRow& row : FlagTexts)
        if (row.flag == bit.flag)
            return row.kind;
    return FlagText::Box;
}

// The check boxes of the output-control page, in output order.
constexpr const char* OutputControlBoxes[] = {"TntCheckBox2", "TntCheckBox4", "TntCheckBox11", "TntCheckBox14"};
// The work-mode radio buttons by mode number.
constexpr const char* WorkModeButtons[] = {"TntRadioButton10", "TntRadioButton9", "TntRadioButton11",
                                           "TntRadioButton12"};

class Builder
{
public:
    // Holds references to the model, captions and options, so all three must outlive build.
    Builder(const ConfigModel& model, const SummaryCaptions& captions, const SummaryOptions& options)
        : m_model(model), m_captions(captions), m_options(options)
    {
    }

    SummaryDocument build()
    {
        workMode();
        users();
        reporting();
        inputs();
        outputs();
        outputControl();
        security();
        modem();
        serverReporting();
        serverPrivacy();
        return m_document;
    }

private:
    // An empty caption from the source falls back to the default caption for that object name.
    QString caption(const char* name) const
    {
        const QString name16 = QString::fromLatin1(name);
        const QString text = m_captions.caption(name16);
        return text.isEmpty() ? defaultSummaryCaption(name16) : text;
    }
    QString item(const char* combo, int index) const
    {
        const QString name16 = QString::fromLatin1(combo);
        QStringList items = m_captions.items(name16);
        // When the source's items do not reach the index, the default items are used; if those
        // fall short too, the index itself is shown, so index 7 of a 3-item combo gives "7".
        if (index < 0 || index >= items.size())
            items = defaultSummaryCaption(name16).split(QLatin1Char('\t'));
        return index >= 0 && index < items.size() ? items.at(index) : QString::number(index);
    }
    QString phrase(int n) const { return m_captions.phrase(n); }
    QString yesNo(bool value) const { return phrase(value ? P::YesButton : P::NoButton); }
    QString onOff(bool value) const { return phrase(value ? P::On : P::Off); }
    // A function code that no phrase names is a value the module holds; it is named as its page names it.
    QString functionName(int firstPhrase, int count, int function) const
    {
        // With count 5, function 3 gives phrase firstPhrase + 3, while 9 gives the held-value
        // phrase followed by " 9".
        if (function >= 0 && function < count)
            return phrase(firstPhrase + function);
        return phrase(lang::phrase::HeldValueEntry) + QLatin1Char(' ') + QString::number(function);
    }
    QString text(const QByteArray& eightBit) const { return lang::toUnicode(eightBit, m_options.codePage); }
    QString secret(const QByteArray& value) const
    {
        // An empty secret is shown empty, so the mask never stands for a value that is not set.
        if (value.isEmpty() || m_options.showSecrets)
            return text(value);
        return QString::fromLatin1(SecretMask);
    }

    SummarySection& section(const QString& heading)
    {
        // Appends an empty section that the following add calls fill.
        m_document.sections.append(SummarySection{heading, {}});
        return m_document.sections.last();
    }
    // A label that stands before its value ends with a colon, whether its caption is a label's ("Duration:")
    // or a check box's ("Inversion"), so that the lines read alike.
    void add(const QString& label, const QString& value, Emphasis emphasis = Emphasis::Plain)
    {
        // With label "Inversion" and value "On" the label becomes "Inversion:"; Title and Number
        // items, an empty label or value, and a label already ending in a colon are kept as they
        // stand.
        const bool needsColon =
            emphasis == Emphasis::Plain && !label.isEmpty() && !value.isEmpty() && !label.endsWith(QLatin1Char(':'));
        m_document.sections.last().items.append(
            SummaryItem{needsColon ? label + QLatin1Char(':') : label, value, emphasis});
    }

    void workMode()
    {
        const int mode = m_model.number(I::WorkMode);
        // The Alarm System mode and any number outside the four radio buttons give no section.
        if (mode == AlarmSystem || mode < 0 || mode >= int(std::size(WorkModeButtons)))
            return;
        section({});
        add(caption("qelTypeGroup"), caption(WorkModeButtons[mode]));
    }

    QString userFlagText(const UserFlagBit& bit) const
    {
        // A bit with no flag member is the smartphone type: the label, then the item of the bit's
        // own combo at its app index.
        if (!bit.flag)
            return caption("smartphoneLabel") + QLatin1Char(' ') + item(bit.control, bit.smartphoneApp);
        switch (flagText(bit)) {
        case FlagText::Box:
            return caption(bit.control);
        case FlagText::WithDays:
            // With an interval of 7 this reads the caption, then " 7 ", then the days label.
            return caption(bit.control) + QLatin1Char(' ') +
                   QString::number(m_model.number(I::PeriodicSmsTestInterval)) + QLatin1Char(' ') +
                   caption("daysLabel");
        case FlagText::WithLimited:
            return m_model.flag(I::LimitedTroubleSms)
                       ? caption(bit.control) + QStringLiteral(" (") + caption("TntCheckBox27") + QLatin1Char(')')
                       : caption(bit.control);
        }
        return {};
    }

    void users()
    {
        bool any = false;
        // The heading appears only when at least one user number is set.
        for (int i = 0; i < ConfigModel::UserNumberCount; ++i)
            any = any || !m_model.phoneEntry(i).number.isEmpty();
        if (!any)
            return;
        section(phrase(P::UserListHeading));
        for (int i = 0; i < ConfigModel::UserNumberCount; ++i) {
            const PhoneEntry& entry = m_model.phoneEntry(i);
            if (entry.number.isEmpty())
                continue;
            QString label = text(entry.number);
            bool first = true;
            for (const UserFlagBit& bit : UserFlagBits) {
                // Each bit is tested in the byte it names, cr or addCr; for bit 3 that means the
                // byte & 8 is non-zero.
                if (!((bit.byte == UserFlagByte::Cr ? entry.cr : entry.addCr) & 1 << bit.bit))
                    continue;
                // The number labels only the first flag line of a user and later lines get an
                // empty label; a user with no flags gets the number alone.
                add(first ? label : QString(), userFlagText(bit) + QLatin1Char(';'), Emphasis::Number);
                first = false;
            }
            if (first)
                add(label, {}, Emphasis::Number);
        }
        // Written once after all users, masked unless secrets are shown.
        add(caption("accessPinLabel"), secret(m_model.text(I::AccessPin)));
    }

    struct Channel
    {
        const char* group;
        const char* useCombo;
        I use, address, port, protocol, account;
        const char* protocolCombo;
        const char* protocolLabel;
        const char* accountLabel;
    };

    void reporting()
    {
        // Both channels share one layout; channel 2's use value is its mode item.
        const Channel channels[] = {
            {"channel1Group", "ComboBox4", I::Channel1Used, I::Channel1Address, I::Channel1Port, I::Channel1Protocol,
             I::Channel1Account, "ComboBox1", "channel1ProtocolLabel", "channel1AccountLabel"},
            {"channel2Group", "ComboBox2", I::Channel2Mode, I::Channel2Address, I::Channel2Port, I::Channel2Protocol,
             I::Channel2Account, "ComboBox3", "channel2ProtocolLabel", "channel2AccountLabel"},
        };
        bool anyUsed = false;
        for (const Channel& channel : channels)
            anyUsed = anyUsed || m_model.number(channel.use) != 0;
        if (!anyUsed)
            return;
        section(phrase(P::ReportingPageTitle));
        // With settings locked, only each channel's group and account are listed, for both
        // channels whether used or not.
        if (m_model.context().settingsLocked()) {
            for (const Channel& channel : channels) {
                add(caption(channel.group), {});
                add(caption(channel.accountLabel), text(m_model.text(channel.account)));
            }
            return;
        }
        for (const Channel& channel : channels) {
            const int use = m_model.number(channel.use);
            if (use == 0)
                continue;
            add(caption(channel.group), item(channel.useCombo, use));
            // Address and port always form one value, joined by a colon.
            add(phrase(P::AddressLabel), text(m_model.text(channel.address) + ':' + m_model.text(channel.port)));
            add(caption(channel.protocolLabel), item(channel.protocolCombo, m_model.number(channel.protocol)));
            add(caption(channel.accountLabel), text(m_model.text(channel.account)));
            // Each used channel reaches its receiver over the same GPRS access and heart beat.
            add(caption("apnLabel"), text(m_model.text(I::Apn)));
            add(caption("apnUserNameLabel"), text(m_model.text(I::ApnUserName)));
            add(caption("apnPasswordLabel"), secret(m_model.text(I::ApnPassword)));
            // The heart beat period and event id are listed only when their boxes are checked.
            if (m_model.flag(I::HeartbeatCheck))
                add(caption("TntCheckBox13"), QString::number(m_model.number(I::HeartbeatPeriod)) + QLatin1Char(' ') +
                                                  caption("heartBeatSecLabel"));
            if (m_model.flag(I::HeartbeatEventIdOn))
                add(caption("TntCheckBox33"), text(m_model.text(I::HeartbeatEventId)));
        }
    }

    void inputs()
    {
        // The section is left out when every input's function is 0.
        bool any = false;
        for (int i = 0; i < ConfigModel::InputCount; ++i)
            any = any || m_model.inputState(i).flags.function != 0;
        if (!any)
            return;
        section(phrase(P::InputsPageTitle));
        const QList<CidDescription>& events = m_model.cidDescriptions();
        for (int i = 0; i < ConfigModel::InputCount; ++i) {
            const InputState& state = m_model.inputState(i);
            const int function = state.flags.function;
            if (function == 0)
                continue;
            // The group name is built from the 1-based input number, so input 0 uses
            // "input1Group".
            const QByteArray group = "input" + QByteArray::number(i + 1) + "Group";
            add(caption(group.constData()),
                QStringLiteral(" - ") + functionName(P::FirstInputFunction, P::InputFunctionCount, function),
                Emphasis::Title);
            // Function 1 is described through its CID event and function 2 through its SMS text
            // when that is set; only these two get the parameter lines, which reuse input 1's
            // captions for every input.
            if (function == 1)
                cidInput(i, state, events);
            else if (function == 2 && !m_model.inputRecord(i).smsText.isEmpty())
                add(caption("input1SmsLabel"), text(m_model.inputRecord(i).smsText));
            if (function != 1 && function != 2)
                continue;
            add(phrase(P::ParametersLabel), {});
            add(caption("input1TypeLabel"), item("ComboBox12", state.flags.normallyClosed ? 1 : 0));
            add(caption("input1SensitivityLabel"),
                QString::number(state.sensitivityMs) + QLatin1Char(' ') + caption("input1MsLabel"));
            add(caption("input1NoReactionLabel"), durationText(state.noReactionSeconds, m_captions));
        }
    }

    void cidInput(int input, const InputState& state, const QList<CidDescription>& events)
    {
        // A custom event lists its own code, group, zone and 24-hour flag; otherwise the list's
        // event name is shown, empty when the index is outside the list.
        const bool custom = InputEditing::customEventChosen(m_model, input);
        QString event = custom ? phrase(P::CustomEvent)
                        : state.eventIndex >= 0 && state.eventIndex < events.size()
                            ? text(events.at(state.eventIndex).name)
                            : QString();
        if (state.flags.restore)
            event += QLatin1Char(' ') + phrase(P::WithRestore);
        add(caption("input1CidLabel"), event);
        if (custom) {
            add(caption("input1EventIdLabel"),
                QLatin1String(state.customRestore ? "3 " : "1 ") + text(state.customEventCode));
            add(caption("input1GroupLabel"), QString::number(state.customGroup));
            add(caption("input1ZoneLabel"), QString::number(state.customZone));
            add(caption("TntCheckBox44"), yesNo(state.flags.is24Hour));
            return;
        }
        // For a listed event, the SMS preview is shown when it is not empty.
        const QByteArray preview = smsPreview(m_model, input);
        if (!preview.isEmpty())
            add(caption("input1SmsLabel"), text(preview));
    }

    void outputs()
    {
        const ModuleClass& module = m_model.context().moduleClass();
        // A compact module gets no outputs section at all.
        if (module.compactModule)
            return;
        section(phrase(P::OutputsPageTitle));
        const int mode = m_model.number(I::WorkMode);
        for (int i = 0; i < ConfigModel::OutputCount; ++i) {
            // Outputs that the work mode does not offer are skipped.
            if (!isOutputOffered(module, mode, i))
                continue;
            const OutputState& state = m_model.outputState(i);
            add(outputCaption(i, module.qel3Family, [&](int n) { return m_captions.phrase(n); }),
                QStringLiteral(" - ") + functionName(P::FirstOutputFunction, P::OutputFunctionCount, state.flags.mode),
                Emphasis::Title);
            // Output names are listed in the Alarm System mode only.
            if (mode == AlarmSystem)
                add(caption("output1NameLabel"), text(OutputEditing::outputName(m_model, i)));
            // A pulse output shows the pulse caption and its duration; otherwise only the biswitch
            // caption is shown.
            if (state.flags.pulse) {
                add(phrase(P::ParametersLabel), caption("output1PulseButton"));
                add(caption("output1DurationLabel"), durationText(state.durationSeconds, m_captions));
            } else {
                add(phrase(P::ParametersLabel), caption("output1BiswitchButton"));
            }
            // "Siren confirmation" is shown for the function "Siren" only; "Inversion" always.
            if (state.flags.mode == 4)
                add(caption("output1SirenBox"), onOff(state.flags.sirenConfirmation));
            add(caption("output1InversionBox"), onOff(state.flags.inversion));
        }
    }

    void outputControl()
    {
        // Output-control numbers follow the user numbers in the phone list, so entry first + i is
        // control number i.
        const int first = ConfigModel::UserNumberCount;
        bool any = false;
        for (int i = 0; i < ConfigModel::PgmNumberCount; ++i)
            any = any || !m_model.phoneEntry(first + i).number.isEmpty();
        if (!any)
            return;
        section(phrase(P::OutputControlListHeading));
        for (int i = 0; i < ConfigModel::PgmNumberCount; ++i) {
            const PhoneEntry& entry = m_model.phoneEntry(first + i);
            if (entry.number.isEmpty())
                continue;
            const PgmOutputs outputs = m_model.pgmOutputs(i);
            QString controlled;
            // Each controlled output adds its box caption and "; "; trimming drops only the final
            // space, so the value reads like "A; B;".
            for (int k = 0; k < ConfigModel::OutputCount; ++k) {
                if (outputs[k])
                    controlled += caption(OutputControlBoxes[k]) + QStringLiteral("; ");
            }
            add(text(entry.number), controlled.trimmed(), Emphasis::Number);
        }
    }

    void security()
    {
        const bool usb = m_model.flag(I::UsbPasswordOn);
        const bool gprs = m_model.flag(I::ProtectGprsSettings);
        // Locked settings hide the section, as does an empty owner name with both protection
        // options off.
        if (m_model.context().settingsLocked() || (m_model.text(I::OwnerName).isEmpty() && !usb && !gprs))
            return;
        section(phrase(P::SecurityPageTitle));
        add(caption("ownerNameLabel"), text(m_model.text(I::OwnerName)));
        // One password serves both options.
        if (usb)
            add(caption("TntCheckBox3"), secret(m_model.text(I::UsbPassword)));
        if (gprs)
            add(caption("TntCheckBox41"), secret(m_model.text(I::UsbPassword)));
    }

    void modem()
    {
        // The modem section and both server sections are always written, whatever their values.
        section(phrase(P::ModemPageTitle));
        if (m_model.flag(I::SimPinOn))
            add(caption("TntCheckBox28"), secret(m_model.text(I::SimPin)));
        add(caption("modemRestartLabel"), QString::number(m_model.number(I::ModemRestartPeriod)));
        add(caption("TntCheckBox40"), yesNo(m_model.flag(I::TcpStatistics)));
    }

    void serverReporting()
    {
        section(caption("serverReportingGroup"));
        const bool everyEvent = m_model.flag(I::AlarmEveryEvent);
        add(caption("TntCheckBox53"), onOff(everyEvent));
        // The event log period is listed only when the every-event box is off.
        if (!everyEvent)
            add(caption("eventLogLabel"), item("TntComboBox15", m_model.number(I::AlarmEventLogPeriod)));
        add(caption("motionDetectionLabel"), item("TntComboBox16", m_model.number(I::AlarmMotionDetectionPeriod)));
    }

    void serverPrivacy()
    {
        section(caption("serverPrivacyGroup"));
        add(caption("TntCheckBox50"), onOff(m_model.flag(I::AlarmReportUserNames)));
        add(caption("TntCheckBox51"), onOff(m_model.flag(I::AlarmReportZoneNames)));
        add(caption("TntCheckBox52"), onOff(m_model.flag(I::AlarmSaveEventLog)));
    }

    const ConfigModel& m_model;
    const SummaryCaptions& m_captions;
    const SummaryOptions& m_options;
    SummaryDocument m_document;
};

} // namespace

// Each call builds a new Builder, so two documents never share sections.
SummaryDocument buildSummary(const ConfigModel& model, const SummaryCaptions& captions, const SummaryOptions& options)
{
    return Builder(model, captions, options).build();
}

QString durationText(int seconds, const SummaryCaptions& captions)
{
    // 3725 seconds gives 1 hour, 2 minutes and 5 seconds; the seconds are always written, even
    // when 0, while zero hours and zero minutes are left out.
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 % 60;
    QStringList parts;
    if (hours > 0)
        parts << QString::number(hours) + QLatin1Char(' ') + captions.phrase(P::Hours);
    if (minutes > 0)
        parts << QString::number(minutes) + QLatin1Char(' ') + captions.phrase(P::Minutes);
    parts << QString::number(seconds % 60) + QLatin1Char(' ') + captions.phrase(P::Seconds);
    return parts.join(QLatin1Char(' '));
}

} // namespace qel::config
