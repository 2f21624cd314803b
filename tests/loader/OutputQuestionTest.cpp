// The question whether the numbers that switch an output keep it once the output is no longer "Manual": it
// comes from the user's own choice of a function, names the output and its numbers, and never comes from a
// connect, a read-out or a template, nor for an output the module does not offer.
#include "ConfigItem.h"
#include "LanguageContext.h"
#include "LoaderRig.h"
#include "PhraseNumbers.h"

#include <gtest/gtest.h>

using namespace qel;
using config::ConfigModel;

namespace {

constexpr quint8 PulseArm = 0x09; // "Pulse", function "Arm"
constexpr quint8 SwitchesOc2 = 0x40;
constexpr quint8 SwitchesRelay1 = 0x20;
constexpr quint8 SwitchesRelay2 = 0x10;

QByteArray pgmNumber(int index, quint8 outputs, const QByteArray& number)
{
    return QByteArray(1, char(index)) + char(outputs) + number.leftJustified(15, ' ');
}

// A module that holds OC 2 and both relays at "Arm", each switched by one number, as a module set up
// elsewhere may.
void holdNonManualOutputsWithNumbers(emu::ModuleEmulator& e)
{
    for (int o = 1; o < ConfigModel::OutputCount; ++o)
        e.setPayload(0x92, o, 0, QByteArray(1, char(o)) + char(PulseArm) + char(0) + char(5));
    e.setPayload(0x91, 0, 0, pgmNumber(0, SwitchesOc2, "37060000001"));
    e.setPayload(0x91, 1, 0, pgmNumber(1, SwitchesRelay1, "37060000002"));
    e.setPayload(0x91, 2, 0, pgmNumber(2, SwitchesRelay2, "37060000003"));
}

QByteArray pgmNumberOf(const ConfigModel& m, int p)
{
    return m.phoneEntry(ConfigModel::UserNumberCount + p).number;
}

emu::EmulatorOptions product(const char* name)
{
    emu::EmulatorOptions o;
    o.product = QString::fromLatin1(name);
    return o;
}

} // namespace

TEST(OutputQuestion, AReadOutAndATemplateShowWhatTheyBroughtWithoutAsking)
{
    LoaderRig rig(product("QEL4M v.4005"));
    holdNonManualOutputsWithNumbers(rig.emulator);
    ASSERT_TRUE(rig.waitReadOuts(1));
    // The output panels' rules run once more shortly after the last output arrived.
    ASSERT_TRUE(spinUntil([&] { return rig.ui.outputPanelRefreshes >= 1; }, 5000));
    const int refreshes = rig.ui.outputPanelRefreshes;
    rig.controller->markTemplateLoaded();
    ASSERT_TRUE(spinUntil([&] { return rig.ui.outputPanelRefreshes > refreshes; }, 5000));

    EXPECT_TRUE(rig.ui.questions.isEmpty());
    EXPECT_EQ(rig.model.outputState(1).flags.mode, 1);
    EXPECT_EQ(pgmNumberOf(rig.model, 0), "37060000001");
    EXPECT_EQ(pgmNumberOf(rig.model, 1), "37060000002");
    EXPECT_EQ(pgmNumberOf(rig.model, 2), "37060000003");
}

TEST(OutputQuestion, TheUsersChoiceAsksAboutAnOfferedOutputByItsCaption)
{
    struct Case
    {
        const char* product;
        int workMode;
        int output;
        QString caption; // empty: the module does not offer the output, nothing is asked
        QByteArray number;
    };
    const auto phrase = [](int n) { return lang::widePhrase(n); };
    const Case cases[] = {
        {"QEL4M v.4005", config::Communicator, 1, phrase(lang::phrase::OpenCollectorOutput) + " 2", "37060000001"},
        {"QEL4M v.4005", config::Communicator, 2, {}, "37060000002"}, // no relays
        {"QEL4M v.4005", config::AdvancedCommunicator, 1, {}, "37060000001"},
        {"QEL3 v.2031", config::Communicator, 2, phrase(lang::phrase::RelayOutput) + " 1", "37060000002"},
        {"QEL3 v.2031", config::Communicator, 3, phrase(lang::phrase::RelayOutput) + " 2", "37060000003"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.product) + " output " + std::to_string(c.output));
        LoaderRig rig(product(c.product));
        holdNonManualOutputsWithNumbers(rig.emulator);
        ASSERT_TRUE(rig.waitReadOuts(1));
        rig.controller->applyWorkMode(c.workMode);
        ASSERT_TRUE(rig.ui.questions.isEmpty()) << "the mode change resets the outputs without asking";

        rig.ui.answerYes = true;
        rig.controller->changeOutputFunction(c.output, 2); // "Disarm"
        EXPECT_EQ(rig.model.outputState(c.output).flags.mode, 2);
        if (c.caption.isEmpty()) {
            EXPECT_TRUE(rig.ui.questions.isEmpty());
            EXPECT_EQ(pgmNumberOf(rig.model, c.output - 1), c.number);
            continue;
        }
        ASSERT_EQ(rig.ui.questions.size(), 1);
        EXPECT_EQ(rig.ui.questions[0].phrase, lang::phrase::OutputControlQuestion);
        EXPECT_EQ(rig.ui.questions[0].text, phrase(lang::phrase::OutputControlQuestion) + "\n\n" + c.caption + ": " +
                                                QString::fromLatin1(c.number));
        EXPECT_EQ(pgmNumberOf(rig.model, c.output - 1), QByteArray()) << "Yes takes the output and its only number";
    }
}
