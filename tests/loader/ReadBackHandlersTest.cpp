// The read-back handlers on their own: what each answer stores, and answers outside their arrays.
#include "ReadBackHandlers.h"
#include "CompositeValues.h"
#include "ModuleClass.h"
#include "UserFlagPanel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace qel;
using config::ConfigItem;
using config::ConfigModel;
using loader::ReadBackHandlers;
using protocol::Channel;

namespace {

struct Handlers
{
    // Firmware defaults to 4005; some handlers branch on it, as
    // InputTextsShowTheInputOnlyOnOldFirmware shows.
    Handlers(int firmware = 4005)
    {
        model.context().setFirmwareVersion(firmware);
        loader::LoaderText t = loader::LoaderText::plain();
        // This lowercasing fromModule shows which handlers pass text through it: a lowercase
        // result went through it, an uppercase one was stored as received.
        t.fromModule = [](const QByteArray& s) { return s.toLower(); };
        handlers = std::make_unique<ReadBackHandlers>(&model, &panel, t);
    }
    ConfigModel model;
    // The panel works over the same model, and the handlers drive its user selection.
    config::UserFlagPanel panel{&model};
    std::unique_ptr<ReadBackHandlers> handlers;
};

} // namespace

TEST(LoaderReadBack, ConnectionStringSplitsIntoAddressAndPort)
{
    struct Case
    {
        QByteArray received, address, port;
    };
    // Each row splits at the colon. A port that is not all digits is stored unchanged, and a
    // string without a colon leaves the port empty.
    const Case cases[] = {
        {"host.example:5001", "host.example", "5001"},
        {"10.0.0.1:50a1", "10.0.0.1", "50a1"}, // kept as the module holds it; the field marks it
        {"no-colon", "no-colon", ""},
    };
    for (const Case& c : cases) {
        Handlers h;
        // The port is preset to 999, so each row also proves the old port is replaced, even by an
        // empty one.
        h.model.setText(ConfigItem::Channel2Port, "999");
        h.handlers->connectionString(Channel::Second, c.received);
        EXPECT_EQ(h.model.text(ConfigItem::Channel2Address), c.address) << c.received.constData();
        EXPECT_EQ(h.model.text(ConfigItem::Channel2Port), c.port) << c.received.constData();
    }
}

TEST(LoaderReadBack, ValueDisplays)
{
    Handlers h;
    // 0x1234FFFF is expected to show as "1234", while 0x01234567 keeps all eight digits, leading
    // zero included.
    h.handlers->accessPin(0x1234FFFF);
    EXPECT_EQ(h.model.text(ConfigItem::AccessPin), "1234");
    h.handlers->accessPin(0x01234567);
    EXPECT_EQ(h.model.text(ConfigItem::AccessPin), "01234567");
    // AES keys are stored as uppercase hex of all 16 bytes, whatever the bytes are, spaces
    // included.
    h.handlers->aesKey(0, QByteArray::fromHex("0020FF0000000000000000000000000A"));
    EXPECT_EQ(h.model.text(ConfigItem::Channel1Key), "0020FF0000000000000000000000000A");
    h.handlers->aesKey(1, QByteArray(16, ' '));
    EXPECT_EQ(h.model.text(ConfigItem::Channel2Key), QByteArray(16, ' ').toHex().toUpper());
    h.handlers->reserveAccount(1, "77");
    EXPECT_EQ(h.model.text(ConfigItem::Channel2Account), "77");
    h.handlers->reserveAccount(0, "1234");
    EXPECT_EQ(h.model.text(ConfigItem::Channel1Account), "1234");
    // Output 1 with arguments 5 and 21 is expected to hold an impulse length of 10, and a kiss-off
    // of 1600 reads back as 0.8.
    h.handlers->outputSetting(1, 5, 21);
    EXPECT_EQ(h.model.outputRecord(1).impulseLength, 10);
    h.handlers->kissOff(1600);
    EXPECT_DOUBLE_EQ(h.model.real(ConfigItem::KissOff), 0.8);
    // The 9 received bytes hold a 0x01 inside and a 0xFF at the end; the stored name keeps only
    // the letters.
    h.handlers->voiceLanguageName(QByteArray("Eng\x01lish\xFF", 9));
    EXPECT_EQ(h.model.text(ConfigItem::VoiceLanguageName), "English");
    // 0x8603 is expected to turn the heartbeat flag on and leave the text "603".
    h.handlers->heartbeatEventId(0x8603);
    EXPECT_TRUE(h.model.flag(ConfigItem::HeartbeatEventIdOn));
    EXPECT_EQ(h.model.text(ConfigItem::HeartbeatEventId), "603");
}

TEST(LoaderReadBack, SmsBackupWithAZeroFirstByteClearsTheNumber)
{
    Handlers h;
    // A nonzero first argument turns SMS backup on with the number; zero turns it off and also
    // clears the number it held.
    h.handlers->smsBackupPhoneNumber(1, "37060000000");
    EXPECT_TRUE(h.model.flag(ConfigItem::SmsBackupOn));
    EXPECT_EQ(h.model.text(ConfigItem::SmsBackupNumber), "37060000000");
    h.handlers->smsBackupPhoneNumber(0, "37060000000");
    EXPECT_FALSE(h.model.flag(ConfigItem::SmsBackupOn));
    EXPECT_EQ(h.model.text(ConfigItem::SmsBackupNumber), "");
}

TEST(LoaderReadBack, HelpTextPieces)
{
    Handlers h;
    // Three pieces of 47 bytes join in order into the help text. The 0x01 in piece 1 becomes '.',
    // and the trailing spaces of piece 2 are dropped.
    h.handlers->helpText(0, QByteArray(47, 'a'));
    h.handlers->helpText(1, QByteArray("b\x01") + QByteArray(45, 'b'));
    h.handlers->helpText(2, "end" + QByteArray(44, ' '));
    EXPECT_EQ(h.model.text(ConfigItem::HelpText), QByteArray(47, 'a') + "b." + QByteArray(45, 'b') + "end");
    // A piece 1 alone is appended to what the help text holds.
    h.handlers->helpText(1, "more");
    EXPECT_TRUE(h.model.text(ConfigItem::HelpText).endsWith("endmore"));
}

TEST(LoaderReadBack, NamesAndSmsTextsAreMappedBackOtherTextsAreNot)
{
    Handlers h;
    // Item names, SMS phrases, input SMS texts and additional SMS texts come back lowercase
    // through fromModule; plainText keeps "OWNER" as sent.
    h.handlers->itemName(1, 3, "ZONE");
    h.handlers->smsPhrase(2, "PHRASE");
    h.handlers->inputSmsText(4, "INPUT");
    h.handlers->additionalSmsText(1, "EXTRA");
    h.handlers->plainText(ConfigItem::OwnerName, "OWNER");
    EXPECT_EQ(h.model.name(config::NameList::Zones, 3), "zone");
    EXPECT_EQ(h.model.smsPhrase(2), "phrase");
    EXPECT_EQ(h.model.inputRecord(4).smsText, "input");
    EXPECT_EQ(h.model.text(ConfigItem::AdditionalSms1), "extra");
    EXPECT_EQ(h.model.text(ConfigItem::OwnerName), "OWNER");
}

TEST(LoaderReadBack, AnswersOutsideTheirArraysAreDropped)
{
    Handlers h;
    // An untouched model is the reference: no dropped answer may leave a trace in any phone entry,
    // input or output.
    const ConfigModel fresh;
    // Thirteen answers, each past an array's end or before its start: phone 10, additional CR 200,
    // PGM number 50, input 6, input text -1, output 4, name lists 0 and 6, name 64, SMS phrase 19,
    // additional SMS 2, help piece 3 and voice zone 64.
    h.handlers->phoneNumber(10, 1, "123");
    h.handlers->phoneNumberAdditionalCr(200, 1);
    h.handlers->pgmPhoneNumber(50, 1, "456");
    h.handlers->inputSetting(6, 1, 1, 1, 1, QByteArray(5, '\1'));
    h.handlers->inputSmsText(-1, "x");
    h.handlers->outputSetting(4, 1, 1);
    h.handlers->itemName(0, 0, "x");
    h.handlers->itemName(6, 0, "x");
    h.handlers->itemName(1, 64, "x");
    h.handlers->smsPhrase(19, "x");
    h.handlers->additionalSmsText(2, "x");
    h.handlers->helpText(3, "x");
    h.handlers->zoneVoiceIndex(QByteArray::fromHex("400000000000000000")); // zone 64
    EXPECT_EQ(h.handlers->droppedAnswers(), 13);
    for (int e = 0; e < ConfigModel::PhoneEntryCount; ++e)
        EXPECT_EQ(h.model.phoneEntry(e), fresh.phoneEntry(e));
    for (int i = 0; i < ConfigModel::InputCount; ++i)
        EXPECT_EQ(h.model.inputRecord(i), fresh.inputRecord(i));
    for (int o = 0; o < ConfigModel::OutputCount; ++o)
        EXPECT_EQ(h.model.outputRecord(o), fresh.outputRecord(o));
    EXPECT_EQ(h.model.text(ConfigItem::HelpText), "");
    // The last items of each array are taken.
    h.handlers->phoneNumber(9, 1, "999");
    h.handlers->pgmPhoneNumber(49, 1, "456  ");
    h.handlers->itemName(5, 63, "LAST");
    EXPECT_EQ(h.model.phoneEntry(9).number, "999");
    EXPECT_EQ(h.model.phoneEntry(59).number, "456");
    EXPECT_EQ(h.model.name(config::NameList::Pgms, 63), "last");
    EXPECT_EQ(h.handlers->droppedAnswers(), 13);
}

TEST(LoaderReadBack, PanelsAndGridsFollowTheOrderOfArrival)
{
    Handlers h;
    QSignalSpy outputs(h.handlers.get(), &ReadBackHandlers::lastOutputArrived);
    QSignalSpy grids(h.handlers.get(), &ReadBackHandlers::nameGridsRefresh);
    // User selection waits for the last phone number: index 0 leaves the panel unselected, and
    // index 9 selects user 0 and shows the flags of the first entry.
    h.handlers->phoneNumber(0, 0x41, "1");
    EXPECT_EQ(h.panel.selectedUser(), -1);
    h.handlers->phoneNumber(9, 0, "9");
    EXPECT_EQ(h.panel.selectedUser(), 0);
    EXPECT_TRUE(h.panel.flags().armingSms && h.panel.flags().alarmSms);
    // lastOutputArrived fires only on output 3, and nameGridsRefresh only on name 15 of list 5, so
    // earlier answers never trigger a refresh.
    h.handlers->outputSetting(2, 8, 1);
    EXPECT_EQ(outputs.count(), 0);
    h.handlers->outputSetting(3, 8, 1);
    EXPECT_EQ(outputs.count(), 1);
    h.handlers->itemName(5, 14, "x");
    EXPECT_EQ(grids.count(), 0);
    h.handlers->itemName(5, 15, "x");
    EXPECT_EQ(grids.count(), 1);
}

TEST(LoaderReadBack, InputTextsShowTheInputOnlyOnOldFirmware)
{
    for (int firmware : {1025, 1026}) {
        Handlers h(firmware);
        config::InputRecord r;
        // With this CR set, an arriving input text sets the input's function to 2 on firmware 1025
        // and leaves it 0 on 1026.
        r.cr = 2; // send SMS
        h.model.setInputRecord(0, r);
        h.handlers->inputSmsText(0, "T");
        EXPECT_EQ(h.model.inputState(0).flags.function, firmware < 1026 ? 2 : 0) << firmware;
    }
}

TEST(LoaderModuleClass, ProductStringsAndFirmware)
{
    struct Case
    {
        const char* product;
        int firmware;
        config::ModuleClass expected;
    };
    // Each case gives the four flags expected for a product string and firmware; a product the
    // classifier does not know gives all four false.
    const Case cases[] = {
        {"QEL3M v.1133", 1133, {true, true, false, false}},  {"QEL3 v.2000", 2000, {false, true, false, false}},
        {"QEL4M v.2999", 2999, {true, false, false, false}}, {"QEL4M v.3000", 3000, {false, false, true, false}},
        {"QEL4M v.4000", 4000, {false, false, true, true}},  {"QEL5 v.1000", 1000, {false, false, true, true}},
        {"Other", 4005, {false, false, false, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(config::ModuleClass::fromProduct(c.product, c.firmware), c.expected) << c.product;
}
