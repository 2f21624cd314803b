// The reporting rules below the page: when a channel counts as used, protocols a module does not list,
// the heart-beat event ID's reset, the SMS-backup users, and the country table of the APN search.

#include "ReportingRules.h"
#include "ApnList.h"
#include "NationIds.h"
#include "RecordCodecs.h"
#include "UserFlagPanel.h"

#include <gtest/gtest.h>

using namespace qel::config;
using I = ConfigItem;
namespace Rules = ReportingRules;

namespace {

struct UseCase
{
    int channel1;
    int channel2;
    bool firstUsed;
    bool secondUsed;
    bool apn;
};

class ChannelUse : public ::testing::TestWithParam<UseCase>
{
};

TEST_P(ChannelUse, countsUsedAndReserveAsUsed)
{
    const UseCase c = GetParam();
    ConfigModel m;
    m.setNumber(I::Channel1Used, c.channel1);
    m.setNumber(I::Channel2Mode, c.channel2);
    EXPECT_EQ(Rules::channelUsed(m, Channel::First), c.firstUsed);
    EXPECT_EQ(Rules::channelUsed(m, Channel::Second), c.secondUsed);
    EXPECT_EQ(Rules::apnRequired(m), c.apn);
}

INSTANTIATE_TEST_SUITE_P(Uses, ChannelUse,
                         ::testing::Values(UseCase{0, 0, false, false, false}, UseCase{1, 0, true, false, true},
                                           UseCase{0, 1, false, true, true}, UseCase{0, 2, false, true, true},
                                           UseCase{1, 2, true, true, true}));

TEST(ReportingRules, aProtocolTheModuleDoesNotListBecomesTheFirst)
{
    ConfigModel m;
    // Before any connect the window lists five protocols.
    m.setNumber(I::Channel1Protocol, 4);
    m.setNumber(I::Channel2Protocol, 1);
    Rules::fitProtocols(m);
    EXPECT_EQ(m.number(I::Channel1Protocol), 4);

    m.context().setFirmwareVersion(2029); // "E2" and "CSV IP"
    Rules::fitProtocols(m);
    EXPECT_EQ(m.number(I::Channel1Protocol), 0);
    EXPECT_EQ(m.number(I::Channel2Protocol), 1);

    m.setNumber(I::Channel2Protocol, 2);
    m.context().setFirmwareVersion(2030); // "Fibro" too
    Rules::fitProtocols(m);
    EXPECT_EQ(m.number(I::Channel2Protocol), 2);
}

TEST(ReportingRules, uncheckingTheHeartBeatEventRestoresItsDefault)
{
    ConfigModel m;
    Rules::setHeartbeatEventIdOn(m, true);
    m.setText(I::HeartbeatEventId, "123");
    Rules::setHeartbeatEventIdOn(m, true);
    EXPECT_EQ(m.text(I::HeartbeatEventId), "123");
    Rules::setHeartbeatEventIdOn(m, false);
    EXPECT_FALSE(m.flag(I::HeartbeatEventIdOn));
    EXPECT_EQ(m.text(I::HeartbeatEventId), "602");
}

PhoneEntry user(const QByteArray& number, bool smsBackup)
{
    UserFlags flags;
    flags.alarmSms = true;
    flags.smsBackup = smsBackup;
    const RecordCodecs::UserCr cr = RecordCodecs::encodeUserFlags(flags);
    return {number, cr.cr, cr.addCr};
}

TEST(ReportingRules, smsBackupNumbersInUserOrderWithTheShownUsersBoxes)
{
    ConfigModel m;
    m.setPhoneEntry(4, user("555", true));
    m.setPhoneEntry(1, user("222", true));
    m.setPhoneEntry(2, user("333", false));
    // An empty number with the flag bits set is no user.
    PhoneEntry empty = user("", true);
    m.setPhoneEntry(3, empty);
    EXPECT_EQ(Rules::smsBackupNumbers(m), (QByteArrayList{"222", "555"}));

    // The user on the panel counts as the boxes show him, before the boxes are stored.
    UserFlagPanel panel(&m);
    panel.showUser(2);
    panel.setBox(UserFlagPanel::Box::SmsBackup, true);
    EXPECT_EQ(Rules::smsBackupNumbers(m, &panel), (QByteArrayList{"222", "333", "555"}));
    panel.showUser(1);
    panel.setBox(UserFlagPanel::Box::SmsBackup, false);
    EXPECT_EQ(Rules::smsBackupNumbers(m, &panel), (QByteArrayList{"555"}));
}

// The country table agrees with the nation identifiers of the shipped APN list.
TEST(NationIds, territoriesMatchTheShippedApnList)
{
    const QList<TAPNItem> locations = ApnList::load(QStringLiteral(QEL_DATA_SOURCE_DIR "/APN.txt"));
    ASSERT_FALSE(locations.isEmpty());
    const struct
    {
        QLocale::Territory territory;
        const char* location;
    } cases[] = {
        {QLocale::Lithuania, "Lithuania"},    {QLocale::Latvia, "Latvia"},
        {QLocale::Estonia, "Estonia"},        {QLocale::Poland, "Poland"},
        {QLocale::Germany, "Germany"},        {QLocale::Russia, "Russia"},
        {QLocale::Ukraine, "Ukraine"},        {QLocale::UnitedKingdom, "United Kingdom"},
        {QLocale::Czechia, "Czech Republic"},
    };
    for (const auto& c : cases) {
        const qsizetype index = ApnList::indexOfGeoId(locations, NationIds::ofTerritory(c.territory));
        ASSERT_GE(index, 0) << c.location;
        EXPECT_EQ(locations.at(index).name, QString::fromLatin1(c.location));
    }
    // Every location of the list is reachable from some territory.
    for (const TAPNItem& location : locations) {
        bool found = false;
        for (int t = 0; t <= int(QLocale::LastTerritory) && !found; ++t)
            found = NationIds::ofTerritory(QLocale::Territory(t)) == location.geoId;
        EXPECT_TRUE(found) << location.name.toStdString();
    }
    EXPECT_EQ(NationIds::ofTerritory(QLocale::Japan), 0);
    EXPECT_EQ(NationIds::ofTerritory(QLocale::AnyTerritory), 0);
}

} // namespace
