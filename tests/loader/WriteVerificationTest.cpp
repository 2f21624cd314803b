// The write's verification as a unit: a configuration as sent against a module's read-back, each a model.
#include "WriteVerification.h"
#include "CompleteConfiguration.h"
#include "TemplateFile.h"
#include "WriteSequences.h"

#include <gtest/gtest.h>

using namespace qel;
using config::ConfigItem;
using config::ConfigModel;
using loader::WriteVerification;

namespace {

// One row of the table: the sent edits go to both models and the held edits then go to the held
// model only, so the two differ by the held edits alone; the three lists are the keys and user
// numbers the comparison must report.
struct Case
{
    const char* name;
    std::function<void(ConfigModel&)> sent; // the configuration written
    std::function<void(ConfigModel&)> held; // what the module then holds
    // Keys expected in the verification's differences, in the order the comparison lists them,
    // since EXPECT_EQ on QList also compares order.
    QList<QByteArray> differences;
    QList<QByteArray> kept;
    QList<int> staleUsers;
};

// Keeps only each item's key, in the same order, so a result can be compared with a plain list of
// keys.
QList<QByteArray> keysOf(const QList<loader::ItemDifference>& items)
{
    QList<QByteArray> keys;
    for (const auto& d : items)
        keys << d.key;
    return keys;
}

// The form of a full write: the template lines plus the steps that fullWrite produces with the
// template marked as loaded.
loader::ConfigForm sentForm(const ConfigModel& m)
{
    loader::WriteContext context;
    context.templateLoaded = true;
    return {config::TemplateFile::buildLines(m, "English"), loader::WriteSequences::fullWrite(m, context).steps};
}

// The same template lines paired with the module's own form of the model, in plain loader text, as
// a read-back would give it.
loader::ConfigForm heldForm(const ConfigModel& m)
{
    return {config::TemplateFile::buildLines(m, "English"),
            WriteVerification::moduleForm(m, loader::LoaderText::plain())};
}

} // namespace

TEST(WriteVerification, ComparesWhatWasSentAndListsWhatTheModuleKept)
{
    const auto nothing = [](ConfigModel&) {};
    const Case cases[] = {
        {"the same", nothing, nothing, {}, {}, {}},
        {"an empty key goes out as zeros",
         [](ConfigModel& m) { m.setText(ConfigItem::Channel1Key, ""); },
         [](ConfigModel& m) { m.setText(ConfigItem::Channel1Key, QByteArray(32, '0')); },
         {},
         {},
         {}},
        {"a key the module did not take",
         nothing,
         [](ConfigModel& m) { m.setText(ConfigItem::Channel1Key, QByteArray(32, '0')); },
         {"EncryptionKey1"},
         {},
         {}},
        {"no SIM PIN while it is off",
         [](ConfigModel& m) {
             // The PIN is switched off but text is set, and the held PIN is empty: the expected
             // result lists SIM_PIN as kept, not as a difference.
             m.setFlag(ConfigItem::SimPinOn, false);
             m.setText(ConfigItem::SimPin, "1234");
         },
         [](ConfigModel& m) {
             m.setFlag(ConfigItem::SimPinOn, false);
             m.setText(ConfigItem::SimPin, "");
         },
         {},
         {"SIM_PIN"},
         {}},
        {"a SIM PIN sent and not held",
         nothing,
         [](ConfigModel& m) { m.setText(ConfigItem::SimPin, "1111"); },
         {"SIM_PIN"},
         {},
         {}},
        {"a number the module kept",
         [](ConfigModel& m) { m.setPhoneEntry(2, {}); },
         [](ConfigModel& m) {
             // Entry 2 is empty in the sent model but filled in the held one: its two keys are
             // expected as kept, and user 2 as stale.
             m.setPhoneEntry(2, {"37069999999", 0x44, 0});
         },
         {},
         {"PnCR2", "PhoneNr2"},
         {2}},
        {"an owner name",
         nothing,
         [](ConfigModel& m) { m.setText(ConfigItem::OwnerName, "Other"); },
         {"OwnerName"},
         {},
         {}},
        {"an SMS phrase", nothing, [](ConfigModel& m) { m.setSmsPhrase(4, "other"); }, {"SMSPhrase4"}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigModel sent;
        ConfigModel held;
        // Both models start from the same firmware and the same fill, so the cases' edits are the
        // only source of differences.
        for (ConfigModel* m : {&sent, &held}) {
            m->context().setFirmwareVersion(4005);
            fillModel(*m);
        }
        c.sent(sent);
        // The sent edits are applied to the held model too, as a module that took the write would
        // hold them.
        c.sent(held);
        c.held(held);
        const loader::Verification v = WriteVerification::compare(sentForm(sent), heldForm(held));
        EXPECT_EQ(keysOf(v.differences), c.differences);
        EXPECT_EQ(keysOf(v.kept), c.kept);
        EXPECT_EQ(v.staleUsers, c.staleUsers);
        // Over 300 compared items shows that the whole form was compared, not an empty one, so
        // empty result lists above prove agreement.
        EXPECT_GT(v.compared, 300);
    }
}

// Below the firmware that takes encryption keys the write sends none: a key the module holds is kept.
TEST(WriteVerification, KeysBelowTheirFirmwareAreKept)
{
    ConfigModel sent;
    ConfigModel held;
    for (ConfigModel* m : {&sent, &held}) {
        // A firmware lower than the 4005 used above, with the same fill.
        m->context().setFirmwareVersion(1025);
        fillModel(*m);
    }
    sent.setText(ConfigItem::Channel1Key, "11112222333344445555666677778888");
    held.setText(ConfigItem::Channel1Key, QByteArray(32, '0'));
    const loader::Verification v = WriteVerification::compare(sentForm(sent), heldForm(held));
    EXPECT_TRUE(v.ok());
    EXPECT_FALSE(keysOf(v.differences).contains("EncryptionKey1"));
}

TEST(WriteVerification, ItemNamesCountFromOne)
{
    // The number in a key counts from zero, so PhoneNr5 names user 6; a key with no known name
    // comes back unchanged.
    EXPECT_EQ(WriteVerification::itemName("PhoneNr5"), "user 6 number");
    EXPECT_EQ(WriteVerification::itemName("Zone12"), "zone 13 name");
    EXPECT_EQ(WriteVerification::itemName("UserName"), "APN user name");
    EXPECT_EQ(WriteVerification::itemName("Unknown7"), "Unknown7");
}
