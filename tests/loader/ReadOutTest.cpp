// End to end: the loader's control reads a module (the in-process emulator behind the real link) into the
// configuration model.
#include "FlagWords.h"
#include "LanguageContext.h"
#include "ModuleCharMap.h"
#include "LoaderRig.h"
#include "ReadBackHandlers.h"
#include "ValueCodecs.h"

#include <gtest/gtest.h>

using namespace qel;
using config::ConfigItem;
using config::NameList;

namespace {

QByteArray padded(const QByteArray& text, int width, char fill = ' ')
{
    return text.leftJustified(width, fill, true);
}

QByteArray trimmed(QByteArray t)
{
    while (!t.isEmpty() && t.back() == ' ')
        t.chop(1);
    return t;
}

QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char(v >> (24 - 8 * i));
    return b;
}

quint32 word32(const QByteArray& b)
{
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v = v << 8 | quint8(b.at(i));
    return v;
}

// A module whose items all differ from the factory values.
void fillModule(emu::ModuleEmulator& e)
{
    e.setPayload(0x80, 0, 0, padded("10.1.2.3:5001", 50));
    e.setPayload(0x81, 0, 0, padded("internet.apn", 50));
    e.setPayload(0x82, 0, 0, padded("apnuser", 32));
    e.setPayload(0x83, 0, 0, padded("apnpass", 32));
    e.setPayload(0x84, 0, 0, be32(0x22000912)); // channel 1 used, E2..; channel 2 used
    e.setPayload(0x85, 0, 0, padded("backup.example:6000", 50));
    e.setPayload(0x87, 0, 0, padded("usbpw", 16));
    e.setPayload(0x88, 0, 0, QByteArray(1, 0) + "1234");
    e.setPayload(0x88, 1, 0, QByteArray(1, 1) + "5678");
    e.setPayload(0x89, 0, 0, padded("Owner", 16));
    e.setPayload(0x8A, 0, 0, be32(0x04025805)); // advanced mode, heartbeat 600, options
    for (int i = 0; i < 10; ++i)
        e.setPayload(0x8B, i, 0, QByteArray(1, char(i)) + char(i + 1) + padded("3706000000" + QByteArray::number(i), 15));
    e.setPayload(0x8C, 0, 0, be32(0x40090000));
    for (int i = 0; i < 19; ++i)
        e.setPayload(0x8D, i, 0, QByteArray(1, char(i)) + padded("Phrase" + QByteArray::number(i), 16));
    e.setPayload(0x8E, 0, 0, QByteArray(1, 0) + QByteArray(47, 'a'));
    e.setPayload(0x8E, 1, 0, QByteArray(1, 1) + QByteArray(47, 'b'));
    e.setPayload(0x8E, 2, 0, QByteArray(1, 2) + padded("end", 47));
    for (int i = 0; i < 6; ++i) {
        const QByteArray cid = QByteArray::fromHex("0611300101");
        e.setPayload(0x8F, i, 0, QByteArray(1, char(i)) + char(0x41) + char(1) + char(5 + i) + char(0) + char(10 + i) + cid);
        e.setPayload(0x93, i, 0, QByteArray(1, char(i)) + padded("Door " + QByteArray::number(i), 50));
    }
    for (int list = 1; list <= 5; ++list) {
        const int last = list == 1 || list == 3 ? 63 : list == 4 ? 7 : 15;
        for (int i = 0; i <= last; ++i)
            e.setPayload(0x90, list, i, QByteArray(1, char(list)) + char(i) + padded("N" + QByteArray::number(list * 100 + i), 16));
    }
    for (int i = 0; i < 32; ++i)
        e.setPayload(0x91, i, 0, QByteArray(1, char(i)) + char(0x80 >> (i % 4)) + padded("86" + QByteArray::number(i), 15));
    for (int o = 0; o < 4; ++o)
        e.setPayload(0x92, o, 0, QByteArray(1, char(o)) + char(0x08 | o) + char(0) + char(20 + o));
    e.setPayload(0x94, 0, 0, be32(0x2468FFFF));
    e.setPayload(0x96, 0, 0, QByteArray(1, 0) + padded("Extra zero", 50));
    e.setPayload(0x96, 1, 0, QByteArray(1, 1) + padded("Extra one", 50));
    e.setPayload(0x98, 0, 0, padded("1111", 8));
    e.setPayload(0x99, 0, 0, QByteArray::fromHex("8603"));
    for (int i = 0; i < 10; ++i)
        e.setPayload(0x9A, i, 0, QByteArray(1, char(i)) + char(i * 3));
    e.setPayload(0x9C, 0, 0, QByteArray(1, 0) + QByteArray::fromHex("00112233445566778899AABBCCDDEEFF"));
    e.setPayload(0x9C, 1, 0, QByteArray(1, 1) + QByteArray::fromHex("20202020202020202020202020202020"));
    for (int z = 0; z < 64; ++z)
        e.setPayload(0x9D, z, 0, QByteArray(1, char(z)) + QByteArray(1, char(z + 1)) + QByteArray(7, '\0'));
    e.setPayload(0x9E, 0, 0, QByteArray::fromHex("0898")); // 2200 -> 1.1 s
}

// Every item the emulator holds, compared with what the model now says.
void expectModelHoldsModule(const config::ConfigModel& m, const emu::ModuleEmulator& e)
{
    const auto text = [&](quint8 code, int width, int i1 = 0, int i2 = 0, int from = 0) {
        return trimmed(e.payload(code, i1, i2).mid(from, width));
    };
    EXPECT_EQ(m.connectionString(1), text(0x80, 50));
    EXPECT_EQ(m.text(ConfigItem::Apn), text(0x81, 50));
    EXPECT_EQ(m.text(ConfigItem::ApnUserName), text(0x82, 32));
    EXPECT_EQ(m.text(ConfigItem::ApnPassword), text(0x83, 32));
    const config::TcpcrFields tcp = config::FlagWords::decodeTcpcr(word32(e.payload(0x84)), m.protocolCount());
    EXPECT_EQ(m.number(ConfigItem::Channel1Used), tcp.channel1Used);
    EXPECT_EQ(m.number(ConfigItem::Channel2Mode), tcp.channel2Mode);
    EXPECT_EQ(m.number(ConfigItem::Channel1Protocol), tcp.channel1Protocol);
    EXPECT_EQ(m.connectionString(2), text(0x85, 50));
    EXPECT_EQ(m.text(ConfigItem::UsbPassword), text(0x87, 16));
    EXPECT_EQ(m.text(ConfigItem::Channel1Account), e.payload(0x88, 0, 0).mid(1, 4));
    EXPECT_EQ(m.text(ConfigItem::Channel2Account), e.payload(0x88, 1, 0).mid(1, 4));
    EXPECT_EQ(m.text(ConfigItem::OwnerName), text(0x89, 16));
    EXPECT_EQ(m.qel2crFields(), config::FlagWords::decodeQel2cr(word32(e.payload(0x8A))));
    for (int i = 0; i < 10; ++i) {
        const QByteArray p = e.payload(0x8B, i, 0);
        EXPECT_EQ(m.phoneEntry(i).Number, trimmed(p.mid(2, 15))) << i;
        EXPECT_EQ(m.phoneEntry(i).CR, quint8(p.at(1))) << i;
        EXPECT_EQ(m.phoneEntry(i).AddCR, quint8(e.payload(0x9A, i, 0).at(1))) << i;
    }
    EXPECT_EQ(m.encodeSmsPstn() & 0x401F0000u, word32(e.payload(0x8C)) & 0x401F0000u);
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(m.smsPhrase(i), lang::FromModuleText(text(0x8D, 16, i, 0, 1))) << i;
    EXPECT_EQ(m.text(ConfigItem::HelpText),
              trimmed(e.payload(0x8E, 0, 0).mid(1, 47) + e.payload(0x8E, 1, 0).mid(1, 47) +
                      e.payload(0x8E, 2, 0).mid(1, 46)));
    for (int i = 0; i < 6; ++i) {
        const QByteArray p = e.payload(0x8F, i, 0);
        const config::InputRecord& r = m.inputRecord(i);
        EXPECT_EQ(r.CR, quint8(p.at(1)));
        EXPECT_EQ(r.Violations, quint8(p.at(2)));
        EXPECT_EQ(r.Sensivity, quint8(p.at(3)));
        EXPECT_EQ(r.NoSenseInterval, quint16(quint8(p.at(4)) << 8 | quint8(p.at(5))));
        EXPECT_EQ(r.CID, p.mid(6, 5));
        EXPECT_EQ(r.SMSText, lang::FromModuleText(text(0x93, 50, i, 0, 1)));
    }
    for (int list = 1; list <= 5; ++list) {
        const int last = list == 1 || list == 3 ? 63 : list == 4 ? 7 : 15;
        for (int i = 0; i <= last; ++i)
            EXPECT_EQ(m.name(NameList(list), i), lang::FromModuleText(text(0x90, 16, list, i, 2))) << list << " " << i;
    }
    for (int i = 0; i < 32; ++i) {
        const QByteArray p = e.payload(0x91, i, 0);
        EXPECT_EQ(m.phoneEntry(10 + i).Number, trimmed(p.mid(2, 15)));
        EXPECT_EQ(m.phoneEntry(10 + i).CR, quint8(p.at(1)));
    }
    for (int o = 0; o < 4; ++o) {
        const QByteArray p = e.payload(0x92, o, 0);
        const quint8 cr = quint8(p.at(1));
        EXPECT_EQ(m.outputRecord(o).CR, cr);
        EXPECT_EQ(int(m.outputRecord(o).ImpLength),
                  config::ValueCodecs::impulseLengthFromModule(quint8(p.at(2)) << 8 | quint8(p.at(3)), cr & 7));
    }
    EXPECT_EQ(m.text(ConfigItem::AccessPin), config::ValueCodecs::decodeAccessPin(word32(e.payload(0x94))));
    EXPECT_EQ(m.text(ConfigItem::AdditionalSms0), lang::FromModuleText(text(0x96, 50, 0, 0, 1)));
    EXPECT_EQ(m.text(ConfigItem::AdditionalSms1), lang::FromModuleText(text(0x96, 50, 1, 0, 1)));
    EXPECT_EQ(m.text(ConfigItem::SimPin), text(0x98, 8));
    EXPECT_EQ(m.encodeHeartbeatEventId(), quint16(quint8(e.payload(0x99).at(0)) << 8 | quint8(e.payload(0x99).at(1))));
    EXPECT_EQ(m.text(ConfigItem::Channel1Key), e.payload(0x9C, 0, 0).mid(1, 16).toHex().toUpper());
    EXPECT_EQ(m.text(ConfigItem::Channel2Key), e.payload(0x9C, 1, 0).mid(1, 16).toHex().toUpper());
    for (int z = 0; z < 64; ++z)
        EXPECT_EQ(m.zoneVoiceData(z), e.payload(0x9D, z, 0)) << z;
    EXPECT_EQ(m.encodeKissOff(), quint16(quint8(e.payload(0x9E).at(0)) << 8 | quint8(e.payload(0x9E).at(1))));
    EXPECT_EQ(m.alarmSettingsBlock(), e.payload(0x9F));
}

} // namespace

TEST(LoaderReadOut, FillsTheModelWithExactlyTheModulesItems)
{
    LoaderRig rig;
    fillModule(rig.emulator);
    ASSERT_TRUE(rig.waitReadOuts(1));
    EXPECT_TRUE(rig.emulator.lastHour().has_value());
    EXPECT_EQ(rig.model.firmwareVersion(), 4005);
    EXPECT_EQ(rig.emulator.counters().readRequests, 348);
    expectModelHoldsModule(rig.model, rig.emulator);
    EXPECT_EQ(rig.controller->readBack()->droppedAnswers(), 0);
    EXPECT_EQ(rig.model.text(ConfigItem::Channel1Key), "00112233445566778899AABBCCDDEEFF");
    EXPECT_EQ(rig.model.real(ConfigItem::KissOff), 1.1);
    // The end of the read-out closed the busy window and applied the work mode.
    EXPECT_FALSE(rig.ui.progressShown);
    ASSERT_FALSE(rig.ui.progressKinds.isEmpty());
    EXPECT_EQ(rig.ui.progressKinds.front(), loader::ProgressKind::Reading);
    EXPECT_EQ(rig.ui.workModeApplied, 1);
    EXPECT_TRUE(spinUntil([&] { return rig.emulator.endExchangeSeen(); }, 1000));
    EXPECT_EQ(rig.controller->moduleClass().advancedCapableModule, true);
}

TEST(LoaderReadOut, NamesAndTextsAreMappedBackFromTheModulesAlphabet)
{
    auto& languages = lang::LanguageContext::instance();
    ASSERT_NE(languages.selectLanguage(QByteArray("Lithuanian")), nullptr);
    const int page = languages.moduleCodePage();
    LoaderRig rig;
    // A Lithuanian letter in the language's code page and its module character.
    const QByteArray word = QByteArray("Zon") + char(0xE0); // 'ą' in windows-1257
    const QByteArray onModule = lang::ToModuleText(word, page);
    ASSERT_NE(onModule, word) << "the Lithuanian table maps this letter";
    rig.emulator.setPayload(0x90, 1, 0, QByteArray(1, 1) + char(0) + padded(onModule, 16));
    rig.emulator.setPayload(0x8D, 0, 0, QByteArray(1, 0) + padded(onModule, 16));
    rig.emulator.setPayload(0x87, 0, 0, padded(onModule, 16));
    const bool read = rig.waitReadOuts(1);
    languages.selectLanguage(QByteArray("English"));
    ASSERT_TRUE(read);
    EXPECT_EQ(rig.model.name(NameList::Zones, 0), word);
    EXPECT_EQ(rig.model.smsPhrase(0), word);
    // Passwords are stored as received.
    EXPECT_EQ(rig.model.text(ConfigItem::UsbPassword), onModule);
}

TEST(LoaderReadOut, PasswordPromptWrongPasswordAndRightOne)
{
    emu::EmulatorOptions o;
    o.usbPassword = "secret";
    LoaderRig rig(o);
    rig.ui.passwords = {QByteArray("wrong"), QByteArray("secret")};
    ASSERT_TRUE(rig.waitReadOuts(1));
    EXPECT_EQ(rig.ui.passwordPrompts, 2);
    EXPECT_EQ(rig.emulator.counters().passwordAttempts, 2);
    EXPECT_FALSE(rig.emulator.passwordRequired());
    EXPECT_EQ(rig.model.text(ConfigItem::UsbPassword), "secret");
}

TEST(LoaderReadOut, CancelledPasswordPromptEndsTheProgramWithoutReading)
{
    emu::EmulatorOptions o;
    o.usbPassword = "secret";
    LoaderRig rig(o);
    QSignalSpy quit(rig.controller.get(), &loader::LoaderController::quitRequested);
    ASSERT_TRUE(spinUntil([&] { return quit.count() == 1; }, 3000));
    spinFor(100);
    EXPECT_EQ(rig.ui.passwordPrompts, 1);
    EXPECT_EQ(rig.emulator.counters().readRequests, 0);
    EXPECT_EQ(rig.emulator.counters().passwordAttempts, 0);
}

TEST(LoaderReadOut, RemovalDuringTheReadOutClosesTheBusyWindowAtOnceAndReportsPhrase39)
{
    LoaderRig rig;
    rig.link()->setWatchdogInterval(300);
    rig.link()->setFirstAnswerInterval(100);
    // The module goes away in the middle of the item names.
    rig.emulator.removeAfterReports(60);
    QSignalSpy removed(rig.controller.get(), &loader::LoaderController::disconnected);
    ASSERT_TRUE(spinUntil([&] { return rig.ui.progressShown; }, 3000));
    ASSERT_TRUE(spinUntil([&] { return removed.count() == 1; }, 3000));
    EXPECT_FALSE(rig.ui.progressShown);
    EXPECT_FALSE(rig.ui.hasPhrase(39));
    ASSERT_TRUE(spinUntil([&] { return rig.failed->count() == 1; }, 3000));
    EXPECT_TRUE(rig.ui.hasPhrase(39));
    EXPECT_EQ(rig.ui.messages.back().kind, loader::MessageKind::Error);
    EXPECT_FALSE(rig.ui.messages.back().text.isEmpty());
    EXPECT_TRUE(QFile::exists(rig.dir.filePath("Debug/Debug.txt")));
    EXPECT_EQ(rig.completed->count(), 0);
}

TEST(LoaderReadOut, SilentItemFailsTheReadOutAndKeepsWhatWasRead)
{
    LoaderRig rig;
    rig.link()->setWatchdogInterval(200);
    fillModule(rig.emulator);
    rig.emulator.setSilentItem(emu::ItemMatch{0x8F, 0, -1});
    ASSERT_TRUE(spinUntil([&] { return rig.failed->count() == 1; }, 5000));
    EXPECT_EQ(rig.model.smsPhrase(3), "Phrase3");
    EXPECT_EQ(rig.model.name(NameList::Zones, 0), config::ConfigModel::defaultName(NameList::Zones, 0, {}))
        << "names come after the silent item";
    EXPECT_FALSE(rig.ui.progressShown);
}

TEST(LoaderReadOut, OutOfRangeIndexIsDroppedNotWritten)
{
    LoaderRig rig;
    fillModule(rig.emulator);
    // Phone number 3 answers as index 200: the answer is dropped; the walk goes on from its own indexes.
    rig.emulator.setIndexOverride(emu::IndexOverride{emu::ItemMatch{0x8B, 3, -1}, 200, -1});
    rig.link()->setWatchdogInterval(200);
    spinUntil([&] { return rig.failed->count() + rig.completed->count() > 0; }, 5000);
    EXPECT_GE(rig.controller->readBack()->droppedAnswers(), 1);
    EXPECT_EQ(rig.model.phoneEntry(3).Number, QByteArray()) << "nothing stored for the dropped answer";
    EXPECT_EQ(rig.model.phoneEntry(2).Number, "37060000002");
}
