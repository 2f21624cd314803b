// The summary's sections, their conditions and their items, built from configurations as a table.
#include "SummaryBuilder.h"
#include "LanguageFileCaptions.h"
#include "PhraseNumbers.h"
#include "SummaryConfiguration.h"
#include "SummaryPlainText.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qel::config;
using summarytest::DefaultCaptions;
using I = ConfigItem;

// PrintTo is placed in Qt's namespace so that gtest finds it through argument-dependent lookup for
// QString. Failures then print quoted text instead of raw bytes.
QT_BEGIN_NAMESPACE
// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// Collects the headings in document order. The work-mode section has an empty heading, so it shows
// up as "".
QStringList headings(const SummaryDocument& document)
{
    QStringList list;
    for (const SummarySection& section : document.sections)
        list << section.heading;
    return list;
}

// Returns the first section with that heading, or nullptr. The pointer refers into the document,
// which must outlive its use.
const SummarySection* sectionOf(const SummaryDocument& document, const QString& heading)
{
    for (const SummarySection& section : document.sections) {
        if (section.heading == heading)
            return &section;
    }
    return nullptr;
}

// Joins label and value with '|', so an item with an empty label becomes "|value". A null section
// gives an empty list, so a missing section equals an empty expectation.
QStringList lines(const SummarySection* section)
{
    QStringList list;
    if (section) {
        for (const SummaryItem& item : section->items)
            list << item.label + QLatin1Char('|') + item.value;
    }
    return list;
}

// Starts from the start-up configuration, applies the case's change to it and builds with the
// default captions. The model is local, so each call starts afresh.
SummaryDocument build(const std::function<void(ConfigModel&)>& change, const SummaryOptions& options = {})
{
    ConfigModel model;
    summarytest::startUp(model);
    change(model);
    return buildSummary(model, DefaultCaptions(), options);
}

// --- sections and their conditions ---

struct SectionCase
{
    const char* name;
    std::function<void(ConfigModel&)> change;
    QStringList expected;
};

// The last three sections appear in every configuration below, so they are kept as constants.
const QString Modem = QStringLiteral("GSM Modem Settings");
const QString Reporting = QStringLiteral("Alarm server reporting");
const QString Privacy = QStringLiteral("Alarm server privacy");

class SummarySections : public ::testing::TestWithParam<SectionCase>
{
};

// Compares the whole ordered heading list, so an extra, missing or reordered section fails the
// test.
TEST_P(SummarySections, AreWrittenInOrderWhenTheirConditionHolds)
{
    EXPECT_EQ(headings(build(GetParam().change)), GetParam().expected);
}

// At start-up only the work-mode line (empty heading), the outputs and the last three sections
// appear. Each case then adds or drops exactly one section, and its name becomes the test's name
// through the last lambda.
INSTANTIATE_TEST_SUITE_P(
    Configurations, SummarySections,
    ::testing::Values(SectionCase{"StartUp", [](ConfigModel&) {}, {"", "Outputs", Modem, Reporting, Privacy}},
                      SectionCase{"AlarmSystemHasNoWorkModeLine",
                                  [](ConfigModel& m) { m.setNumber(I::WorkMode, AlarmSystem); },
                                  {"Outputs", Modem, Reporting, Privacy}},
                      SectionCase{"CompactModuleHasNoOutputs",
                                  [](ConfigModel& m) { m.context().setModule("QEL3M v.1133", 1133); },
                                  {"", Modem, Reporting, Privacy}},
                      SectionCase{"OneUser",
                                  [](ConfigModel& m) {
                                      // One user with any non-empty number is enough to add the
                                      // user section.
                                      m.setPhoneEntry(9, {"123", 0, 0});
                                  },
                                  {"", "User phone numbers", "Outputs", Modem, Reporting, Privacy}},
                      SectionCase{"ChannelTwoInReserve",
                                  [](ConfigModel& m) { m.setNumber(I::Channel2Mode, 2); },
                                  {"", "GPRS Reporting", "Outputs", Modem, Reporting, Privacy}},
                      SectionCase{"OneInputUsed",
                                  [](ConfigModel& m) { summarytest::setInputFunction(m, 5, 2); },
                                  {"", "Inputs", "Outputs", Modem, Reporting, Privacy}},
                      SectionCase{"LastOutputControlNumber",
                                  [](ConfigModel& m) {
                                      // Entry 59, the last one used for output control, is enough
                                      // to add the control-number section.
                                      m.setPhoneEntry(59, {"5", 0x80, 0});
                                  },
                                  {"", "Outputs", "Phone numbers controlling the outputs", Modem, Reporting, Privacy}},
                      SectionCase{"OwnerName",
                                  [](ConfigModel& m) { m.setText(I::OwnerName, "Owner"); },
                                  {"", "Outputs", "Security settings", Modem, Reporting, Privacy}},
                      SectionCase{"PasswordOption",
                                  [](ConfigModel& m) { m.setFlag(I::ProtectGprsSettings, true); },
                                  {"", "Outputs", "Security settings", Modem, Reporting, Privacy}},
                      SectionCase{"LockedSettingsHideSecurity",
                                  [](ConfigModel& m) {
                                      m.setText(I::OwnerName, "Owner");
                                      // Locked settings drop the security section even though the
                                      // owner name would bring it in.
                                      m.context().setSettingsLocked(true);
                                  },
                                  {"", "Outputs", Modem, Reporting, Privacy}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- items ---

TEST(SummaryItems, WorkModeLineNamesTheSelectedMode)
{
    const SummaryDocument document = build([](ConfigModel& m) { m.setNumber(I::WorkMode, Magellan); });
    // The first section holds one item: the work-mode caption with its colon and the selected
    // mode's name.
    EXPECT_EQ(lines(&document.sections.first()), QStringList{"QEL Type:|Magellan"});
}

struct FlagCase
{
    // Bits 0 to 7 address CR and bits 8 to 15 address AddCR, shifted down by 8.
    int bit; // of CR, then AddCR from 8
    QString text;
};

class SummaryUserFlags : public ::testing::TestWithParam<FlagCase>
{
};

TEST_P(SummaryUserFlags, EachSetFlagIsWrittenWithItsCaption)
{
    const int bit = GetParam().bit;
    const SummaryDocument document = build([bit](ConfigModel& m) {
        // For bit 10, CR is 0 and AddCR is 1 << 2 (0x04). The interval 4 feeds the periodic-test
        // text "4 days".
        m.setPhoneEntry(2, {"37000000003", quint8(bit < 8 ? 1 << bit : 0), quint8(bit >= 8 ? 1 << (bit - 8) : 0)});
        m.setNumber(I::PeriodicSmsTestInterval, 4);
    });
    // One line with the number and the flag's caption ended by ';', then the PIN line, whose value
    // is empty because no PIN is set.
    EXPECT_EQ(lines(sectionOf(document, "User phone numbers")),
              (QStringList{"37000000003|" + GetParam().text + ";", "QEL3 access PIN for all users:|"}));
}

INSTANTIATE_TEST_SUITE_P(Bits, SummaryUserFlags,
                         ::testing::Values(FlagCase{0, "Arming SMS"}, FlagCase{1, "Disarming SMS"},
                                           FlagCase{2, "Call on Alarm"}, FlagCase{3, "Smartphone: Android"},
                                           FlagCase{4, "Mandatory Call"}, FlagCase{5, "Periodic SMS test 4 days"},
                                           FlagCase{6, "Alarm SMS"},
                                           // "Limited trouble SMS" is set from start-up on.
                                           FlagCase{7, "Trouble SMS (Limited trouble SMS)"},
                                           FlagCase{8, "Bypass reports"}, FlagCase{9, "PGM state reports"},
                                           FlagCase{10, "Forward unknown SMS"},
                                           FlagCase{11, "Change arm state on short call"}, FlagCase{12, "SMS backup"},
                                           FlagCase{13, "Prohibit module control"}, FlagCase{14, "Smartphone: iPhone"},
                                           FlagCase{15, "Push notifications"}),
                         [](const auto& info) { return "Bit" + std::to_string(info.param.bit); });

TEST(SummaryItems, FurtherFlagsOfAUserStandOnLinesOfTheirOwnAndEmptyNumbersAreLeftOut)
{
    const SummaryDocument document = build([](ConfigModel& m) {
        // Entry 0 has every flag set but an empty number, so it is left out. Entry 1's two flags
        // take two lines, the second with an empty label. Entry 2 has no flags, so its value is
        // empty.
        m.setPhoneEntry(0, {"", 0xFF, 0xFF});
        m.setPhoneEntry(1, {"111", 0x03, 0});
        m.setPhoneEntry(2, {"222", 0, 0});
        // With limited trouble SMS off, no parenthesized addition would appear, and a set PIN is
        // printed masked.
        m.setFlag(I::LimitedTroubleSms, false);
        m.setText(I::AccessPin, "1234");
    });
    EXPECT_EQ(lines(sectionOf(document, "User phone numbers")),
              (QStringList{"111|Arming SMS;", "|Disarming SMS;", "222|", "QEL3 access PIN for all users:|********"}));
}

TEST(SummaryItems, LockedSettingsShowOnlyTheChannelsAndTheirAccounts)
{
    // Locked settings keep only each channel's header and account. The address and the APN
    // password set here are left out.
    const SummaryDocument document = build([](ConfigModel& m) {
        m.setNumber(I::Channel1Used, 1);
        m.setText(I::Channel1Address, "host");
        m.setText(I::Channel1Account, "1111");
        m.setText(I::Channel2Account, "2222");
        m.setText(I::ApnPassword, "secret");
        m.context().setSettingsLocked(true);
    });
    EXPECT_EQ(lines(sectionOf(document, "GPRS Reporting")),
              (QStringList{"Channel 1|", "Account:|1111", "Channel 2|", "Account:|2222"}));
}

struct InputCase
{
    const char* name;
    std::function<void(ConfigModel&)> change;
    QStringList expected; // the lines of the inputs section
};

class SummaryInputs : public ::testing::TestWithParam<InputCase>
{
};

TEST_P(SummaryInputs, WriteTheFunctionAndItsSettings)
{
    EXPECT_EQ(lines(sectionOf(build(GetParam().change), "Inputs")), GetParam().expected);
}

// The parameter lines of an input at default settings, appended to the cases whose function has
// parameters.
const QStringList DefaultParameters = {"Parameters:|", "Type:|NO", "Sensitivity:|400 ms", "No reaction:|0 sec"};

INSTANTIATE_TEST_SUITE_P(
    Functions, SummaryInputs,
    ::testing::Values(InputCase{"SendCidWithPreviewAndRestore",
                                [](ConfigModel& m) {
                                    // Index 2 is written as "Input 3", so the summary numbers
                                    // inputs from 1.
                                    summarytest::setInputFunction(m, 2, 1);
                                    // The event is chosen by its code through the helper, so the
                                    // case does not depend on the description list's order.
                                    InputEditing::selectInputEvent(m, 2, summarytest::eventIndex(m, "1120"));
                                    InputState s = m.inputState(2);
                                    s.flags.restore = true;
                                    m.setInputState(2, s);
                                },
                                QStringList{"Input 3| - Send CID", "CID:|Panic alarm (with restore)",
                                            "SMS:|Alarm Panic Zone3"} +
                                    DefaultParameters},
                      InputCase{"SendCidWithoutPreview",
                                [](ConfigModel& m) {
                                    summarytest::setInputFunction(m, 0, 1);
                                    InputEditing::selectInputEvent(m, 0, summarytest::eventIndex(m, "1130"));
                                },
                                QStringList{"Input 1| - Send CID", "CID:|Burglary"} + DefaultParameters},
                      InputCase{"CustomEventInTheAlarmSystemMode",
                                [](ConfigModel& m) {
                                    m.setNumber(I::WorkMode, AlarmSystem);
                                    summarytest::setInputFunction(m, 0, 1);
                                    InputState s = m.inputState(0);
                                    // An index one past the last description selects the custom
                                    // event. Its code, group and zone come from the custom fields.
                                    s.eventIndex = int(m.cidDescriptions().size());
                                    s.customRestore = true;
                                    s.customEventCode = "401";
                                    s.customGroup = 2;
                                    s.customZone = 17;
                                    s.flags.is24Hour = true;
                                    // 65535 seconds is 18 h (64800 s) plus 735 s, which is 12 min
                                    // 15 s.
                                    s.noReactionSeconds = 65535;
                                    m.setInputState(0, s);
                                },
                                QStringList{"Input 1| - Send CID", "CID:|Custom event", "Event ID:|3 401", "Group:|2",
                                            "Zone:|17", "24H:|Yes", "Parameters:|", "Type:|NO", "Sensitivity:|400 ms",
                                            "No reaction:|18 hour 12 min 15 sec"}},
                      InputCase{"SendSmsWithText",
                                [](ConfigModel& m) {
                                    summarytest::setInputFunction(m, 4, 2);
                                    InputRecord r = m.inputRecord(4);
                                    r.smsText = "Window";
                                    m.setInputRecord(4, r);
                                },
                                QStringList{"Input 5| - Send SMS", "SMS:|Window"} + DefaultParameters},
                      InputCase{"SendSmsWithoutText",
                                [](ConfigModel& m) {
                                    summarytest::setInputFunction(m, 4, 2);
                                    InputRecord r = m.inputRecord(4);
                                    // Without text, the SMS line is left out and only the function
                                    // title and parameters remain.
                                    r.smsText.clear();
                                    m.setInputRecord(4, r);
                                },
                                QStringList{"Input 5| - Send SMS"} + DefaultParameters},
                      InputCase{"FourthFunctionOfInputSix",
                                [](ConfigModel& m) {
                                    m.setNumber(I::WorkMode, AlarmSystem);
                                    // In the Alarm System mode, function 3 of input 6 is
                                    // Arm/Disarm, which writes a title but no parameter lines.
                                    summarytest::setInputFunction(m, 5, 3);
                                },
                                QStringList{"Input 6| - Arm/Disarm"}},
                      InputCase{"NotUsed", [](ConfigModel&) {}, QStringList{}}),
    [](const auto& info) { return std::string(info.param.name); });

struct OutputCase
{
    const char* name;
    std::function<void(ConfigModel&)> change;
    QStringList titles; // the title lines of the outputs section
};

class SummaryOutputs : public ::testing::TestWithParam<OutputCase>
{
};

TEST_P(SummaryOutputs, ShowTheOutputsTheModuleAndModeOffer)
{
    // A title is its label plus its value, as in "OC 1" and " - Manual". Other items of the
    // section are skipped.
    QStringList titles;
    const SummaryDocument document = build(GetParam().change);
    if (const SummarySection* section = sectionOf(document, "Outputs")) {
        for (const SummaryItem& item : section->items) {
            if (item.emphasis == SummaryItem::Emphasis::Title)
                titles << item.label + item.value;
        }
    }
    EXPECT_EQ(titles, GetParam().titles);
}

// Which outputs appear and what they are named depends on the module (relays on QEL3, none on a
// compact module) and on the work mode.
INSTANTIATE_TEST_SUITE_P(
    Modules, SummaryOutputs,
    ::testing::Values(
        OutputCase{
            "AllFour", [](ConfigModel&) {}, {"OC 1 - Manual", "OC 2 - Manual", "OC 3 - Manual", "OC 4 - Manual"}},
        OutputCase{"Qel3RelaysAreNamedAsRelays",
                   [](ConfigModel& m) { m.context().setModule("QEL3 v.2031", 2031); },
                   {"OC 1 - Manual", "OC 2 - Manual", "Relay 1 - Manual", "Relay 2 - Manual"}},
        OutputCase{"NoRelayModule",
                   [](ConfigModel& m) { m.context().setModule("QEL4M v.4005", 4005); },
                   {"OC 1 - Manual", "OC 2 - Manual"}},
        OutputCase{"AdvancedCommunicatorOnlyTheFirst",
                   [](ConfigModel& m) { m.setNumber(I::WorkMode, AdvancedCommunicator); },
                   {"OC 1 - Manual"}},
        OutputCase{"CompactModule", [](ConfigModel& m) { m.context().setModule("QEL3M v.1133", 1133); }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SummaryItems, AnOutputShowsItsNameTimingAndBoxesAsItsFunctionOffersThem)
{
    // Output 0 uses function 4 with a name, siren confirmation and 61 s. Output 1 loses its pulse
    // bit.
    const SummaryDocument document = build([](ConfigModel& m) {
        m.setNumber(I::WorkMode, AlarmSystem);
        OutputEditing::setOutputName(m, 0, "Siren");
        OutputState s = m.outputState(0);
        s.flags.mode = 4;
        s.flags.sirenConfirmation = true;
        s.durationSeconds = 61;
        m.setOutputState(0, s);
        s = m.outputState(1);
        s.flags.pulse = false;
        m.setOutputState(1, s);
    });
    const QStringList all = lines(sectionOf(document, "Outputs"));
    // Output 1 writes six lines, including duration and siren confirmation. Output 2, toggling,
    // writes only four: no duration or confirmation line follows "Toggle".
    EXPECT_EQ(all.mid(0, 6), (QStringList{"OC 1| - Siren", "Output name:|Siren", "Parameters:|Pulse",
                                          "Duration:|1 min 1 sec", "Siren confirmation:|On", "Inversion:|Off"}));
    EXPECT_EQ(all.mid(6, 4),
              (QStringList{"OC 2| - Manual", "Output name:|Partition6", "Parameters:|Toggle", "Inversion:|Off"}));
}

TEST(SummaryItems, OutputControlNumbersListTheirOutputsAllFiftyOfThem)
{
    // Entry 10 controls all four outputs and entry 59 one. Each output is listed by name with its
    // number from 1 to 4.
    const SummaryDocument document = build([](ConfigModel& m) {
        m.setPhoneEntry(10, {"100", 0xF0, 0});
        m.setPhoneEntry(59, {"159", 0x20, 0});
    });
    EXPECT_EQ(lines(sectionOf(document, "Phone numbers controlling the outputs")),
              (QStringList{"100|OC1 (1); OC2 (2); Relay 1 (3); Relay 2 (4);", "159|Relay 1 (3);"}));
}

TEST(SummaryItems, ModemAndAlarmServerSections)
{
    const SummaryDocument document = build([](ConfigModel& m) {
        m.setFlag(I::SimPinOn, true);
        m.setText(I::SimPin, "1234");
        m.setNumber(I::ModemRestartPeriod, 3);
        m.setFlag(I::TcpStatistics, true);
        m.setFlag(I::AlarmEveryEvent, true);
        m.setNumber(I::AlarmMotionDetectionPeriod, 4);
        m.setFlag(I::AlarmSaveEventLog, true);
    });
    // With SIM PIN on, only the mask is printed. Because "Every event" is on, the reporting
    // section has no event-log line.
    EXPECT_EQ(lines(sectionOf(document, Modem)),
              (QStringList{"Use SIM PIN:|********", "Modem restart every (hour):|3", "Show TCP statistics:|Yes"}));
    // "Event log:" only while "Every event" is off.
    EXPECT_EQ(lines(sectionOf(document, Reporting)), (QStringList{"Every event:|On", "Motion detection:|Every week"}));
    EXPECT_EQ(lines(sectionOf(document, Privacy)),
              (QStringList{"Report user names:|Off", "Report zone names:|Off", "Save event log:|On"}));
}

TEST(SummaryItems, DurationText)
{
    const DefaultCaptions captions;
    // Seconds are always written, while hours and minutes only when they are not zero: 3600 gives
    // "1 hour 0 sec" with no minutes.
    EXPECT_EQ(durationText(0, captions), "0 sec");
    EXPECT_EQ(durationText(65, captions), "1 min 5 sec");
    EXPECT_EQ(durationText(3600, captions), "1 hour 0 sec");
    EXPECT_EQ(durationText(3725, captions), "1 hour 2 min 5 sec");
}

// --- secrets ---

TEST(SummarySecrets, AreMaskedUnlessAskedFor)
{
    ConfigModel model;
    // The fixed configuration holds every secret. Protecting the GPRS settings adds the password
    // lines that are counted below.
    summarytest::fixedConfiguration(model);
    model.setFlag(I::ProtectGprsSettings, true);
    const QString masked = summaryPlainText(buildSummary(model, DefaultCaptions()));
    SummaryOptions show;
    show.showSecrets = true;
    const QString shown = summaryPlainText(buildSummary(model, DefaultCaptions(), show));
    // Each secret must be absent from the masked text and present in full when showSecrets is set.
    for (const char* secret : summarytest::Secrets) {
        EXPECT_FALSE(masked.contains(QLatin1String(secret))) << secret;
        EXPECT_TRUE(shown.contains(QLatin1String(secret))) << secret;
    }
    // PIN, the APN password under each of the two used channels, the password twice, SIM PIN.
    EXPECT_EQ(masked.count(QLatin1String(SecretMask)), 6);
}

// --- captions from the language file ---

TEST(SummaryCaptionsTest, ComeFromTheLanguageFileWithEnglishDefaultsForControlsItDoesNotName)
{
    // Looks the language up by name in the shared table. If two entries shared the name, the last
    // would be used.
    auto& languages = qel::lang::LanguageContext::instance();
    const qel::lang::Language* russian = nullptr;
    for (const qel::lang::Language& language : languages.table()) {
        if (language.name == "Russian")
            russian = &language;
    }
    ASSERT_NE(russian, nullptr);
    // The code page is derived from the language's charset, so the captions are decoded in that
    // encoding.
    const LanguageFileCaptions captions(russian, qel::lang::codePageOfCharset(russian->charset));
    ConfigModel model;
    summarytest::startUp(model);
    const SummaryDocument document = buildSummary(model, captions);
    ASSERT_FALSE(document.sections.isEmpty());
    // The work-mode group and button are main-window components of the language file.
    const SummaryItem line = document.sections.first().items.first();
    EXPECT_EQ(line.label, captions.caption("qelTypeGroup") + ":");
    EXPECT_FALSE(line.label.contains(QLatin1String("QEL Type")));
    EXPECT_EQ(line.value, captions.caption("TntRadioButton10"));
    EXPECT_EQ(document.sections[1].heading, captions.phrase(qel::lang::phrase::OutputsPageTitle));
    // The heading must differ from the English word, or the translation would not be proven to
    // come from the language file.
    EXPECT_NE(captions.phrase(qel::lang::phrase::OutputsPageTitle), QStringLiteral("Outputs"));

    // A caption no language line names falls back to English.
    EXPECT_TRUE(captions.caption("noSuchControl").isEmpty());
    // Without the language file, the built-in English table supplies the caption.
    EXPECT_EQ(defaultSummaryCaption("TntCheckBox53"), "Every event");
    // Without a language, the phrases are empty.
    EXPECT_TRUE(LanguageFileCaptions(nullptr, 1257).phrase(qel::lang::phrase::OutputsPageTitle).isEmpty());
}

// The defaults stand in for the language file's English lines: the two must say the same, so that a caption
// mended in one place ("Sensitivity") is not printed with the old words from the other.
TEST(SummaryCaptionsTest, TheDefaultsAreTheLanguageFilesEnglishLines)
{
    // The comparison takes the first table entry as the English language, so the test first
    // asserts that it is.
    const qel::lang::LanguageList& table = qel::lang::LanguageContext::instance().table();
    ASSERT_FALSE(table.isEmpty());
    ASSERT_EQ(table.first().name, QByteArray("English"));
    const LanguageFileCaptions english(&table.first(), qel::lang::codePageOfCharset(table.first().charset));
    for (const SummaryCaptionDefault& row : summaryCaptionDefaults()) {
        const QString name = QLatin1String(row.objectName);
        const QStringList items = english.items(name);
        // Controls with several items are compared as one tab-joined line; the others by their
        // caption.
        const QString line = items.size() > 1 ? items.join(QLatin1Char('\t')) : english.caption(name);
        if (line.isEmpty()) // a text the window sets at run time (protocols, output names by module class)
            continue;
        EXPECT_EQ(line, QString::fromUtf8(row.english)) << row.objectName;
    }
}

// Each control appears once with a non-empty English text, so a lookup by name finds a single
// defined default.
TEST(SummaryCaptionsTest, TheDefaultTableNamesEachControlOnce)
{
    QStringList names;
    for (const SummaryCaptionDefault& row : summaryCaptionDefaults()) {
        EXPECT_FALSE(names.contains(QLatin1String(row.objectName))) << row.objectName;
        EXPECT_FALSE(QString::fromUtf8(row.english).isEmpty()) << row.objectName;
        names << QLatin1String(row.objectName);
    }
}

} // namespace
