// End to end: write sequences from the loader's control through the real link into the emulator, each
// followed by the read-back that the sequence arms.
#include "CompleteConfiguration.h"
#include "EncryptedLineFile.h"
#include "LoaderRig.h"
#include "LoaderSettings.h"
#include "ModuleItems.h"
#include "ModuleRequests.h"
#include "PhraseNumbers.h"
#include "TemplateFile.h"
#include "protocol/NameLists.h"

#include <gtest/gtest.h>

using namespace qel;
using namespace moduleitems;
using config::ConfigItem;
using config::ConfigModel;
using config::NameList;

namespace {

// The loader's default name of a slot of this list: the list's phrase, then the slot's number.
QByteArray defaultNamePhrase(NameList list)
{
    // Looks the list up by its integer index and turns its default-name phrase into bytes. The
    // callers append the slot number themselves, so zone slot 5 gives the phrase plus "6" further
    // down.
    return lang::phraseBytes(protocol::nameList(int(list))->defaultNamePhrase);
}

QString product(int firmware)
{
    // Builds the product string that the emulator reports. The loader takes its firmware number
    // from this string, so 2030 gives "QEL4M v.2030" and selects the paths for 2030 and later.
    return QStringLiteral("QEL4M v.%1").arg(firmware);
}

QList<QByteArray> lines(const ConfigModel& m)
{
    // Serialises the whole model as English template lines. Two snapshots of these lines,
    // compared, show which items a write and its read-back changed.
    return config::TemplateFile::buildLines(m, "English");
}

// Keys whose values differ between two line lists.
QList<QByteArray> differingKeys(const QList<QByteArray>& a, const QList<QByteArray>& b)
{
    // Only compares up to the shorter list's length, so extra trailing lines in either list are
    // ignored. The key is the text before the first '='. A line without '=' gives indexOf -1, and
    // left(-1) then returns the whole line.
    QList<QByteArray> keys;
    for (qsizetype i = 0; i < qMin(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            keys << a[i].left(a[i].indexOf('='));
    return keys;
}

bool written(const emu::ModuleEmulator& e, quint8 command)
{
    // Checks byte 1 of each frame in the emulator's output log as the command byte. A single
    // matching frame is enough to count the command as written.
    for (const QByteArray& r : e.outputLog())
        if (quint8(r.at(1)) == command)
            return true;
    return false;
}

} // namespace

// Each firmware value in the instantiation below runs the whole write against an emulator that
// reports that version.
class LoaderFullWriteEndToEnd : public ::testing::TestWithParam<int>
{
};

TEST_P(LoaderFullWriteEndToEnd, ModuleHoldsExactlyTheModelsItemsAfterTheWrite)
{
    const int fw = GetParam();
    emu::EmulatorOptions o;
    o.product = product(fw);
    LoaderRig rig(o);
    // User number 7 stays empty in the model: the write leaves the module's own number.
    rig.emulator.setPayload(0x8B, 7, 0, QByteArray(1, 7) + char(0) + padded("37069990007", 15));
    // The model is filled only after the first read-out ends. That way the items written are the
    // ones fillModel and the panel set, not what the read-out brings in.
    ASSERT_TRUE(rig.waitReadOuts(1));
    fillModel(rig.model, &rig.controller->userPanel());
    rig.controller->markTemplateLoaded(); // so that the help text goes too
    // Returns true once the pre-send check passes and the sequence starts. The outcome comes
    // later, through waitSequences and the finished signal.
    ASSERT_TRUE(rig.controller->sendToModule());
    // Taken right after the write starts and before the read-back replaces the model's items.
    // Comparing it with the later snapshot lists exactly the items the module did not keep.
    const QList<QByteArray> before = lines(rig.model);
    EXPECT_TRUE(rig.ui.progressShown);
    EXPECT_EQ(rig.ui.progressKinds.back(), loader::ProgressKind::Writing);
    ASSERT_TRUE(rig.waitSequences(1));
    // The first argument of the first finished emission is the sequence's success flag.
    EXPECT_TRUE(rig.finished->front().at(0).toBool());
    // Sending clears the template mark set before the write.
    EXPECT_FALSE(rig.controller->templateLoaded());
    // The write armed the read-back: a fresh read-out shows what the module now holds.
    ASSERT_TRUE(rig.waitReadOuts(2));
    EXPECT_FALSE(rig.ui.progressShown);
    EXPECT_EQ(rig.emulator.counters().writesWhileBusy, 0);
    // The module refuses what its firmware does not know: CPCR before 1026, the keys from 2020 to 2029.
    EXPECT_EQ(rig.emulator.counters().refusedCommands, (fw < 1026 ? 1 : 0) + (fw >= 2020 && fw < 2030 ? 2 : 0));

    const QList<QByteArray> after = lines(rig.model);
    // Only this key may differ: the model held it empty, and the read-back brought in the number
    // the emulator was preloaded with.
    EXPECT_EQ(differingKeys(before, after), QList<QByteArray>{"PhoneNr7"});
    // Before 2030 the encryption bits of TCPCR are not written, so the channels read back unencrypted.
    EXPECT_EQ(rig.model.flag(ConfigItem::Channel1Encryption), fw >= 2030);
    EXPECT_EQ(rig.model.flag(ConfigItem::Channel2Encryption), fw >= 2030);
    // Bits 25 and 29 of the stored 32-bit word agree with the two model flags above. They are set
    // only from 2030.
    const quint32 tcpcr = word32(rig.emulator.payload(0x84));
    EXPECT_EQ(bool(tcpcr & (1u << 25)), fw >= 2030);
    EXPECT_EQ(bool(tcpcr & (1u << 29)), fw >= 2030);

    // Firmware thresholds as the module holds them.
    EXPECT_EQ(written(rig.emulator, 0x1A), fw > 1025) << "additional CR";
    EXPECT_EQ(written(rig.emulator, 0x19), fw > 1025) << "heartbeat event ID";
    EXPECT_EQ(written(rig.emulator, 0x1C), fw > 2019) << "keys";
    EXPECT_EQ(written(rig.emulator, 0x1E), fw > 4002) << "kiss-off";
    EXPECT_EQ(written(rig.emulator, 0x1D), fw > 4002) << "zone voice indexes";
    EXPECT_EQ(written(rig.emulator, 0x1F), fw > 4002) << "alarm settings";
    if (fw > 1025) {
        EXPECT_EQ(quint8(rig.emulator.payload(0x9A, 3).at(1)), 6);
    }
    if (fw >= 2030) {
        EXPECT_EQ(rig.emulator.payload(0x9C, 1).mid(1, 16).toHex().toUpper(), "FEDCBA9876543210FEDCBA9876543210");
    }
    // Slot 31 exists on every firmware tested. Slot 63 exists only from 4003, which the else
    // branch checks by expecting no payload there.
    EXPECT_EQ(trimmed(rig.emulator.payload(0x90, 3, 31).mid(2)), "Name3-31");
    if (fw > 4002) {
        EXPECT_EQ(trimmed(rig.emulator.payload(0x90, 3, 63).mid(2)), "Name3-63");
        // For newer firmware, zone 5's voice payload must equal the model's bytes exactly.
        EXPECT_EQ(rig.emulator.payload(0x9D, 5), rig.model.zoneVoiceData(5));
    } else {
        EXPECT_TRUE(rig.emulator.payload(0x90, 3, 63).isEmpty()) << "list 3 has 32 names before 4003";
    }
    EXPECT_EQ(trimmed(rig.emulator.payload(0x8B, 7).mid(2)), "37069990007")
        << "an empty user number is not sent: the module keeps its own";
    EXPECT_EQ(rig.model.phoneEntry(7).number, "37069990007");
    // Only the newest firmware gets the full item-by-item comparison of model and module.
    if (fw == 4005)
        expectModelHoldsModule(rig.model, rig.emulator);
}

// The values sit on both sides of each threshold checked above: 1025 and 2020 around 1026, 2020
// and 2030 around the key and encryption limits, and 4002 and 4003 around 4003.
INSTANTIATE_TEST_SUITE_P(Firmware, LoaderFullWriteEndToEnd, ::testing::Values(1025, 2020, 2030, 4002, 4003, 4005));

TEST(LoaderWriteEndToEnd, ReadBackAfterAWriteOrAResetShowsTheReadingLine)
{
    using K = loader::ProgressKind;
    LoaderRig rig;
    ASSERT_TRUE(rig.waitReadOuts(1));
    fillModel(rig.model, &rig.controller->userPanel());
    ASSERT_TRUE(rig.controller->sendToModule());
    ASSERT_TRUE(rig.waitReadOuts(2));
    // One Reading for the first read-out, then Writing for the write, then Reading for the
    // read-back it arms.
    EXPECT_EQ(rig.ui.progressKinds, (QList<K>{K::Reading, K::Writing, K::Reading}));
    ASSERT_TRUE(rig.controller->factoryReset(true));
    ASSERT_TRUE(rig.waitReadOuts(3));
    // mid(3) skips the three kinds already checked, so the reset must add exactly Writing and then
    // Reading.
    EXPECT_EQ(rig.ui.progressKinds.mid(3), (QList<K>{K::Writing, K::Reading}));
    EXPECT_FALSE(rig.ui.progressShown);
}

TEST(LoaderWriteEndToEnd, FailedCheckSendsNothing)
{
    LoaderRig rig;
    ASSERT_TRUE(rig.waitReadOuts(1));
    // Lets late frames of the read-out arrive before the log is cleared. An empty log afterwards
    // then proves the failed check sent nothing.
    spinFor(50);
    rig.emulator.clearOutputLog();
    // Three digits fail the PIN length check before any frame goes out.
    rig.model.setText(ConfigItem::AccessPin, "123");
    EXPECT_FALSE(rig.controller->sendToModule());
    spinFor(50);
    EXPECT_TRUE(rig.emulator.outputLog().isEmpty());
    ASSERT_FALSE(rig.ui.messages.isEmpty());
    EXPECT_EQ(rig.ui.messages.back().phrase, lang::phrase::AccessPinTooShort);
    EXPECT_EQ(rig.ui.messages.back().kind, loader::MessageKind::Error);
    // The wizard steps list holds only step 0.
    EXPECT_EQ(rig.ui.wizardSteps, QList<int>{0});
}

TEST(LoaderWriteEndToEnd, NonHexKeyStopsTheWriteWithItsMessageAndNoReadBack)
{
    LoaderRig rig;
    ASSERT_TRUE(rig.waitReadOuts(1));
    fillModel(rig.model, &rig.controller->userPanel());
    // "ZZ" passes the pre-send check, since sendToModule still returns true. The sequence fails
    // only when it reaches the keys.
    rig.model.setText(ConfigItem::Channel1Key, "ZZ");
    ASSERT_TRUE(rig.controller->sendToModule());
    ASSERT_TRUE(rig.waitSequences(1));
    EXPECT_FALSE(rig.finished->front().at(0).toBool());
    // The shown text carries the offending value after its fixed prefix.
    EXPECT_EQ(rig.ui.messages.back().text, "Ne HEX ZZ");
    EXPECT_FALSE(rig.ui.progressShown) << "the progress window does not stay up";
    spinFor(200);
    // The count still covers only the first read-out. The 200 ms wait shows no read-back starts
    // later.
    EXPECT_EQ(rig.completed->count(), 1) << "no read-back after a stopped write";
    // Together these three checks place the stop: 0x14 went out, while the key command and the
    // 0x0D after it never did.
    EXPECT_FALSE(written(rig.emulator, 0x1C));
    EXPECT_FALSE(written(rig.emulator, 0x0D)) << "nothing after the keys";
    EXPECT_TRUE(written(rig.emulator, 0x14)) << "the access PIN before the keys went out";
}

TEST(LoaderWriteEndToEnd, RemovalDuringAWriteEndsTheSequenceAndClosesTheProgressWindow)
{
    LoaderRig rig;
    ASSERT_TRUE(rig.waitReadOuts(1));
    fillModel(rig.model, &rig.controller->userPanel());
    // The emulator drops off after 100 reports, which is partway through the write.
    rig.emulator.removeAfterReports(100);
    ASSERT_TRUE(rig.controller->sendToModule());
    // The longer timeout allows for a sequence that ends on the lost link rather than on a reply.
    ASSERT_TRUE(rig.waitSequences(1, 5000));
    spinFor(100);
    EXPECT_FALSE(rig.link()->isConnected());
    EXPECT_FALSE(rig.ui.progressShown);
    EXPECT_TRUE(rig.emulator.isRemoved());
    EXPECT_FALSE(written(rig.emulator, 0x12)) << "the outputs come last and were never written";
    // No read-back follows, so the count covers only the first read-out.
    EXPECT_EQ(rig.completed->count(), 1);
}

TEST(LoaderWriteEndToEnd, LockedModuleKeepsItsChannelItemsAndNeverGetsTheUsbPassword)
{
    emu::EmulatorOptions o;
    o.lockPassword = "lockpw";
    LoaderRig rig(o);
    ASSERT_TRUE(rig.waitReadOuts(1));
    // The UI records pairs. A locked module gives (true, false). The next test shows (true, true)
    // after a wrong password and (false, false) after the right one.
    ASSERT_TRUE(spinUntil([&] { return !rig.ui.lockStates.isEmpty(); }, 2000));
    EXPECT_EQ(rig.ui.lockStates.back(), qMakePair(true, false));
    EXPECT_TRUE(rig.model.context().settingsLocked());
    // Snapshot of channel 1 as the module holds it. The write and the reset must leave it byte for
    // byte.
    const QByteArray channel1 = rig.emulator.payload(0x80);
    fillModel(rig.model, &rig.controller->userPanel());
    ASSERT_TRUE(rig.controller->sendToModule());
    ASSERT_TRUE(rig.waitReadOuts(2));
    EXPECT_FALSE(written(rig.emulator, 0x07));
    EXPECT_EQ(rig.emulator.payload(0x80), channel1);
    EXPECT_EQ(trimmed(rig.emulator.payload(0x89)), "Owner Name") << "unlocked items are written";

    // The factory reset keeps them too, in the model and in the module.
    rig.model.setText(ConfigItem::Channel1Address, "kept.address");
    ASSERT_TRUE(rig.controller->factoryReset(true));
    EXPECT_EQ(rig.model.text(ConfigItem::Channel1Address), "kept.address");
    ASSERT_TRUE(rig.waitReadOuts(3));
    EXPECT_FALSE(written(rig.emulator, 0x07));
    EXPECT_EQ(rig.emulator.payload(0x80), channel1);
}

TEST(LoaderWriteEndToEnd, UnlockWithWrongThenRightPassword)
{
    emu::EmulatorOptions o;
    o.lockPassword = "lockpw";
    LoaderRig rig(o);
    ASSERT_TRUE(rig.waitReadOuts(1));
    ASSERT_TRUE(spinUntil([&] { return !rig.ui.lockStates.isEmpty(); }, 2000));
    rig.controller->unlock("nope");
    // A wrong password keeps the module locked and sets the pair's second element.
    ASSERT_TRUE(spinUntil([&] { return rig.ui.lockStates.back() == qMakePair(true, true); }, 2000));
    rig.controller->unlock("lockpw");
    ASSERT_TRUE(spinUntil([&] { return rig.ui.lockStates.back() == qMakePair(false, false); }, 2000));
    EXPECT_FALSE(rig.model.context().settingsLocked());
    // The USB password item was read again and now shows.
    ASSERT_TRUE(spinUntil([&] { return rig.model.text(ConfigItem::UsbPassword) == "lockpw"; }, 2000));
}

TEST(LoaderWriteEndToEnd, FactoryResetWithNamesLeavesTheModuleInFactoryState)
{
    LoaderRig rig;
    // Gives the module non-default contents, so each check below proves the reset changed it.
    fillModule(rig.emulator);
    ASSERT_TRUE(rig.waitReadOuts(1));
    // Set so the test can show that the reset clears it.
    rig.controller->markTemplateLoaded();
    ASSERT_TRUE(rig.controller->factoryReset(true));
    ASSERT_TRUE(rig.waitSequences(1));
    EXPECT_FALSE(rig.controller->templateLoaded());
    ASSERT_TRUE(rig.waitReadOuts(2));
    const emu::ModuleEmulator& e = rig.emulator;
    EXPECT_EQ(trimmed(e.payload(0x80)), "");
    EXPECT_EQ(trimmed(e.payload(0x81)), "");
    EXPECT_EQ(e.payload(0x88, 0).mid(1), "0000");
    // The PIN sits in the word's upper 16 bits, and the model reads it back as "7394" further
    // down.
    EXPECT_EQ(word32(e.payload(0x94)), 0x7394FFFFu);
    for (int i = 0; i < 10; ++i) {
        // Each of the 10 user-number slots becomes a zero byte followed by 15 spaces.
        EXPECT_EQ(e.payload(0x8B, i).mid(1), QByteArray(1, 0) + QByteArray(15, ' ')) << i;
        EXPECT_EQ(quint8(e.payload(0x9A, i).at(1)), 0) << i;
    }
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(e.payload(0x8F, i).mid(1), QByteArray::fromHex("00000400000000000000")) << i;
        // Input names are the Input phrase followed by the 1-based index.
        EXPECT_EQ(trimmed(e.payload(0x93, i).mid(1)),
                  lang::phraseBytes(lang::phrase::Input) + QByteArray::number(i + 1));
    }
    for (int o = 0; o < 4; ++o)
        EXPECT_EQ(e.payload(0x92, o).mid(1), QByteArray::fromHex("080001"));
    for (int p = 0; p < 32; ++p)
        EXPECT_EQ(trimmed(e.payload(0x91, p).mid(2)), "");
    // Slot 5 is named with "6": default names count slots from 1.
    EXPECT_EQ(trimmed(e.payload(0x90, 1, 5).mid(2)), defaultNamePhrase(NameList::Zones) + "6");
    EXPECT_EQ(trimmed(e.payload(0x8D, 0).mid(1)), lang::phraseBytes(lang::phrase::SmsPhraseDefaults));
    EXPECT_EQ(trimmed(e.payload(0x96, 1).mid(1)), lang::phraseBytes(lang::phrase::AdditionalSmsText1));
    EXPECT_EQ(e.payload(0x9E), QByteArray::fromHex("0640")); // 0.8 s
    EXPECT_EQ(e.payload(0x9D, 9), QByteArray::fromHex("090000000000000000"));
    // The model reads back what it sent.
    EXPECT_EQ(rig.model.text(ConfigItem::AccessPin), "7394");
    EXPECT_EQ(rig.model.number(ConfigItem::WorkMode), 0);
    expectModelHoldsModule(rig.model, rig.emulator);
}

TEST(LoaderWriteEndToEnd, TestProgrammingAsksForTheNumberAndStoresIt)
{
    LoaderRig rig;
    fillModule(rig.emulator);
    // Stores a number before the run. The loader offers it as the proposal when it asks.
    config::LoaderSettings settings{config::SettingsFile(rig.dir.filePath("Settings.ini"))};
    ASSERT_TRUE(settings.setValue(config::Setting::PhoneNumber1, "37060000001"));
    ASSERT_TRUE(rig.waitReadOuts(1));
    // Queued answer that the UI returns when the loader asks for a number.
    rig.ui.texts = {QByteArray("37069999999")};
    // "short" is not an 11-character number, so the loader asks, proposing the stored number, and
    // then stores the answer.
    ASSERT_TRUE(rig.controller->testProgramming("short"));
    EXPECT_EQ(rig.ui.proposals, QList<QByteArray>{"37060000001"});
    ASSERT_TRUE(rig.waitSequences(1));
    EXPECT_FALSE(rig.ui.progressShown);
    EXPECT_EQ(rig.ui.messages.back().text, "Paruošimas testavimui baigtas");
    EXPECT_EQ(settings.value(config::Setting::PhoneNumber1), "37069999999");
    const emu::ModuleEmulator& e = rig.emulator;
    // Slot 0 holds a byte of value 67, then the number padded with spaces to 15 characters.
    EXPECT_EQ(e.payload(0x8B, 0).mid(1), QByteArray(1, char(67)) + "37069999999    ");
    EXPECT_EQ(trimmed(e.payload(0x8B, 1).mid(2)), "") << "the reset emptied the other numbers";
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(e.payload(0x8F, i).mid(1, 4), QByteArray::fromHex("02000400")) << i;
    EXPECT_EQ(trimmed(e.payload(0x90, 3, 1).mid(2)), defaultNamePhrase(NameList::Users) + "1");
    EXPECT_EQ(trimmed(e.payload(0x90, 4, 0).mid(2)), defaultNamePhrase(NameList::Partitions) + "1");
    EXPECT_EQ(trimmed(e.payload(0x90, 2, 1).mid(2)), defaultNamePhrase(NameList::Modules) + "1");
    // Zone slot 0 keeps fillModule's "N100", while users, partitions and modules show default
    // names.
    EXPECT_EQ(trimmed(e.payload(0x90, 1, 0).mid(2)), "N100") << "no names in the test programming's reset";
    EXPECT_TRUE(e.endExchangeSeen());

    // A combo text of 11 characters is used as it is and not stored.
    ASSERT_TRUE(rig.controller->testProgramming("37061111111"));
    ASSERT_TRUE(rig.waitSequences(2));
    // Still one proposal, so no question was asked this time.
    EXPECT_EQ(rig.ui.proposals.size(), 1);
    // The 11-character text is used for this run only, so the stored number stays the earlier
    // answer.
    EXPECT_EQ(settings.value(config::Setting::PhoneNumber1), "37069999999");
    EXPECT_EQ(e.payload(0x8B, 0).mid(2, 11), "37061111111");

    // Cancel closes the progress window after the reset.
    ASSERT_TRUE(rig.controller->testProgramming(""));
    ASSERT_TRUE(rig.waitSequences(3));
    EXPECT_FALSE(rig.finished->at(2).at(0).toBool());
    EXPECT_FALSE(rig.ui.progressShown);
}

TEST(LoaderWriteEndToEnd, SingleItemActions)
{
    LoaderRig rig;
    fillModule(rig.emulator);
    ASSERT_TRUE(rig.waitReadOuts(1));
    rig.model.setText(ConfigItem::AccessPin, "8642");
    // Writes only the PIN. The module updates asynchronously, so the check polls until 8642
    // appears as 0x8642FFFF.
    EXPECT_TRUE(rig.controller->saveNewPin());
    ASSERT_TRUE(spinUntil([&] { return word32(rig.emulator.payload(0x94)) == 0x8642FFFFu; }, 2000));
    // Empties slot 2 in the module and resets the model's entry to a default-constructed
    // PhoneEntry.
    EXPECT_TRUE(rig.controller->clearSelectedNumber(2));
    ASSERT_TRUE(spinUntil([&] { return trimmed(rig.emulator.payload(0x8B, 2).mid(2)).isEmpty(); }, 2000));
    EXPECT_EQ(rig.model.phoneEntry(2), config::PhoneEntry{});
    // Index 10 is refused, since the user numbers occupy slots 0 to 9.
    EXPECT_FALSE(rig.controller->clearSelectedNumber(10));
}
