// The protocol's tables against the module's documented behaviour and against each other: firmware
// features at their boundaries, the walk each firmware reads, and every read code's row agreeing with
// its event binding, its decoding and the emulator's factory value.

#include "FactoryDefaults.h"
#include "ResponseDecoder.h"
#include "TQEL2.h"
#include "protocol/ReadOutWalk.h"

#include <QMetaMethod>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

using namespace qel::protocol;

namespace {

// Collects a firmware's walk in the order forEachWalkItem visits it, so counts and successors can
// be checked against the plain list.
std::vector<WalkItem> walkOf(int firmware)
{
    std::vector<WalkItem> items;
    forEachWalkItem(firmware, [&items](WalkItem item) { items.push_back(item); });
    return items;
}

// Prints an optional walk item as "code first second" with the code in hex, or "end" when there is
// none, so two optional items compare by their printed form and a failure shows both.
std::string describe(const std::optional<WalkItem>& item)
{
    if (!item)
        return "end";
    // For example code 0x8B with indexes 3 and 0 prints as "8b 3 0"; a code is padded to width 2
    // with a space, not a zero.
    return QStringLiteral("%1 %2 %3").arg(item->code, 2, 16).arg(item->first).arg(item->second).toStdString();
}

} // namespace

TEST(FirmwareFeatures, EachStartsAtItsFirstFirmware)
{
    struct Case
    {
        int firmware;
        Feature feature;
        bool expected;
    };
    // Each feature is checked at the firmware just below the one where it starts and at that
    // firmware, for example ModemData is off at 1021 and on at 1022.
    const Case cases[] = {
        {1021, Feature::ModemData, false},
        {1022, Feature::ModemData, true},
        {1023, Feature::SimPin, false},
        {1024, Feature::SimPin, true},
        {1025, Feature::AdditionalFlagsAndHeartbeat, false},
        {1026, Feature::AdditionalFlagsAndHeartbeat, true},
        {1025, Feature::InputsShownAtReadOutEnd, false},
        {1026, Feature::InputsShownAtReadOutEnd, true},
        {2019, Feature::EncryptionKeysSent, false},
        {2020, Feature::EncryptionKeysSent, true},
        {2029, Feature::EncryptionReadBack, false},
        {2030, Feature::EncryptionReadBack, true},
        {2029, Feature::FibroProtocol, false},
        {2030, Feature::FibroProtocol, true},
        {2999, Feature::RelaylessQel4m, false},
        {3000, Feature::RelaylessQel4m, true},
        {3999, Feature::AdvancedCommunicator, false},
        {4000, Feature::AdvancedCommunicator, true},
        {4002, Feature::SixtyFourUserNames, false},
        {4003, Feature::SixtyFourUserNames, true},
        {4002, Feature::KissOffAndZoneVoice, false},
        {4003, Feature::KissOffAndZoneVoice, true},
        {4004, Feature::VoiceLanguageName, false},
        {4005, Feature::VoiceLanguageName, true},
        // A product string without a version reads as 1133.
        {DefaultFirmwareVersion, Feature::AdditionalFlagsAndHeartbeat, true},
        {DefaultFirmwareVersion, Feature::EncryptionKeysSent, false},
    };
    // A failure names the firmware and the feature row's description, so the failing boundary is
    // clear from the message alone.
    for (const Case& c : cases)
        EXPECT_EQ(hasFeature(c.firmware, c.feature), c.expected)
            << c.firmware << " " << featureRow(c.feature).description;
}

TEST(FirmwareFeatures, LastReadCodeFollowsFirmware)
{
    // Pairs bracket each change of the last code, for example 1025 still ends at 0x98 while 1026
    // ends at 0x9B; 0 and 9999 check below the first and above the last known firmware.
    const std::map<int, int> lastCode = {
        {0, 0x96},    {1021, 0x96}, {1022, 0x97}, {1023, 0x97}, {1024, 0x98}, {1025, 0x98}, {1026, 0x9B},
        {2029, 0x9B}, {2030, 0x9C}, {4002, 0x9C}, {4003, 0x9F}, {4004, 0x9F}, {4005, 0xA0}, {9999, 0xA0},
    };
    for (const auto& [firmware, code] : lastCode)
        EXPECT_EQ(lastReadCode(firmware), code) << firmware;
}

TEST(NameLists, SlotCountsFollowFirmware)
{
    struct Case
    {
        int fdnr;
        int firmware;
        int count;
    };
    // Each case is a list number, a firmware and its slot count: list 3 grows from 32 to 64 at
    // 4003, and lists 0 and 6 lie outside the known lists and give no slots.
    const Case cases[] = {
        {1, 1021, 64}, {2, 1021, 16}, {3, 4002, 32}, {3, 4003, 64},
        {4, 4005, 8},  {5, 4005, 16}, {0, 4005, 0},  {6, 4005, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nameSlotCount(c.fdnr, c.firmware), c.count) << "list " << c.fdnr << " firmware " << c.firmware;
}

TEST(ReadOutWalk, ItemCountPerFirmware)
{
    // The largest step is 4002 to 4003, from 249 to 347 items, where list 3 reads 64 names instead
    // of 32.
    const std::map<int, int> items = {
        {1021, 233}, {1022, 234}, {1024, 235}, {1026, 247}, {2030, 249}, {4002, 249}, {4003, 347}, {4005, 348},
    };
    for (const auto& [firmware, count] : items) {
        // The count the table reports and the items the walk actually visits must agree.
        EXPECT_EQ(walkItemCount(firmware), count) << firmware;
        EXPECT_EQ(int(walkOf(firmware).size()), count) << firmware;
    }
}

TEST(ReadOutWalk, NameListsFromListOneAtTheirLengths)
{
    // For the last firmware before and the first after the change, counts the 0x90 name items the
    // walk reads in each list; only list 3 may differ.
    for (const auto& [firmware, users] : std::map<int, int>{{4002, 32}, {4003, 64}}) {
        std::map<int, int> names; // list -> names read
        for (const WalkItem& item : walkOf(firmware)) {
            if (item.code == 0x90)
                ++names[item.first];
        }
        const std::map<int, int> expected = {{1, 64}, {2, 16}, {3, users}, {4, 8}, {5, 16}};
        EXPECT_EQ(names, expected) << firmware;
    }
    // firstWalkItem takes no firmware, so every walk is expected to open with code 0x80 and both
    // indexes zero.
    EXPECT_EQ(firstWalkItem(), (WalkItem{0x80, 0, 0}));
}

TEST(ReadOutWalk, NextRequestFollowsTheAnswersIndexes)
{
    struct Case
    {
        const char* what;
        int firmware;
        WalkItem answered;
        std::optional<WalkItem> next;
    };
    // Cases trace the rules of nextWalkItem, for example 0x8B steps its first index up to 9 and
    // then moves to 0x8C, and a list number outside 1..5 keeps stepping by the row's own limit.
    const Case cases[] = {
        {"single item to the next code", 4005, {0x80, 0, 0}, WalkItem{0x81, 0, 0}},
        {"next first index", 4005, {0x8B, 3, 0}, WalkItem{0x8B, 4, 0}},
        {"after the last phone number", 4005, {0x8B, 9, 0}, WalkItem{0x8C, 0, 0}},
        {"inputs to the first name list", 4005, {0x8F, 5, 0}, WalkItem{0x90, 1, 0}},
        {"within a name list", 4005, {0x90, 1, 5}, WalkItem{0x90, 1, 6}},
        {"end of list 1", 4005, {0x90, 1, 63}, WalkItem{0x90, 2, 0}},
        {"32 users before 4003", 4002, {0x90, 3, 31}, WalkItem{0x90, 4, 0}},
        {"64 users from 4003", 4003, {0x90, 3, 31}, WalkItem{0x90, 3, 32}},
        {"after the last list", 4005, {0x90, 5, 15}, WalkItem{0x91, 0, 0}},
        {"unknown list keeps the row's limit", 4005, {0x90, 0, 40}, WalkItem{0x90, 0, 41}},
        {"unknown list past the last list", 4005, {0x90, 6, 63}, WalkItem{0x91, 0, 0}},
        {"last item of 1021", 1021, {0x96, 1, 0}, std::nullopt},
        {"last item of 1026", 1026, {0x9B, 0, 0}, std::nullopt},
        {"last item of 4003", 4003, {0x9F, 0, 0}, std::nullopt},
        {"last item of the table", 4005, {0xA0, 0, 0}, std::nullopt},
        // An answer beyond the firmware's last code still walks its own range before the walk ends.
        {"beyond the last code, within its range", 2030, {0x9D, 3, 0}, WalkItem{0x9D, 4, 0}},
        {"beyond the last code, end of its range", 2030, {0x9D, 63, 0}, std::nullopt},
        {"not a read code", 4005, {0x7F, 0, 0}, std::nullopt},
    };
    // Compared through describe so a mismatch prints both items, including an expected end of
    // walk.
    for (const Case& c : cases)
        EXPECT_EQ(describe(nextWalkItem(c.answered, c.firmware)), describe(c.next)) << c.what;
}

// Each row's layout, acknowledgement and walk range describe the same item.
TEST(ItemTable, LayoutAckAndWalkAgree)
{
    for (const ReadItem& item : ItemTable) {
        SCOPED_TRACE(item.event);
        // A row has two index bytes exactly when it is acknowledged with both indexes and walked
        // over a name list; the two checks below tie the three fields together.
        const bool twoIndexes = item.payload.indexBytes == 2;
        EXPECT_EQ(item.ack == AckIndexes::FirstAndSecond, twoIndexes);
        EXPECT_EQ(item.walk.overNameList, twoIndexes);
        // Any acknowledgement needs at least one index byte in the payload to echo back.
        if (item.ack != AckIndexes::None) {
            EXPECT_GE(item.payload.indexBytes, 1);
        }
        // An item read at several first indexes must carry its index to be acknowledged with it.
        if (item.walk.lastFirst > 0) {
            EXPECT_NE(item.ack, AckIndexes::None);
        }
        // When a row declares a text, the text fills the whole payload length.
        if (item.text.length > 0) {
            EXPECT_EQ(item.text.length, item.payload.length);
        }
    }
}

// The link's signal for each code is the row's event, with the arguments its decoding gives.
TEST(ItemTable, EveryRowHasItsEventBinding)
{
    // Expected signal parameter count for each response shape; at() throws for a shape missing
    // from this map, so a new shape fails the test until it is listed here.
    const std::map<ResponseShape, int> arguments = {
        {ResponseShape::Text, 1},         {ResponseShape::CountedText, 1},   {ResponseShape::IndexedText, 2},
        {ResponseShape::Phrase, 2},       {ResponseShape::PhoneNumber, 3},   {ResponseShape::ItemName, 3},
        {ResponseShape::InputSetting, 6}, {ResponseShape::OutputSetting, 3}, {ResponseShape::DWord, 1},
        {ResponseShape::Word, 1},         {ResponseShape::Block, 1},
    };
    for (const ReadItem& item : ItemTable) {
        const QMetaMethod signal = qel::TQEL2::answerSignal(item.code);
        // ASSERT stops the test at the first code without a signal, since the checks below would
        // read an invalid method.
        ASSERT_TRUE(signal.isValid()) << item.event;
        EXPECT_EQ(signal.methodType(), QMetaMethod::Signal);
        EXPECT_EQ(signal.name().toStdString(), item.event);
        EXPECT_EQ(signal.parameterCount(), arguments.at(item.shape)) << item.event;
    }
    // The codes just either side of the item table must have no signal.
    EXPECT_FALSE(qel::TQEL2::answerSignal(0x7F).isValid());
    EXPECT_FALSE(qel::TQEL2::answerSignal(0xA1).isValid());
}

// The emulator's factory value of every item, answered and decoded, is acknowledged with indexes that
// lead the walk to the item after it.
TEST(ItemTable, FactoryAnswersWalkOnToTheNextItem)
{
    // Four firmware chosen across the feature changes, each walked from its first item to its
    // last.
    for (int firmware : {1021, 2030, 4002, 4005}) {
        const std::vector<WalkItem> walk = walkOf(firmware);
        for (size_t i = 0; i < walk.size(); ++i) {
            const WalkItem& w = walk[i];
            const QByteArray payload = qel::emu::FactoryDefaults::payload(w.code, w.first, w.second);
            // The factory payload must have exactly the row's payload length, or the decoded
            // fields would shift.
            ASSERT_EQ(payload.size(), readItem(w.code)->payload.length) << describe(w);
            // Builds a 63-byte answer body by hand: byte 0 stays zero, byte 1 is the code, then
            // the payload and zero padding.
            QByteArray body(2, '\0');
            body[1] = char(w.code);
            body.append(payload);
            body.append(63 - body.size(), '\0');
            const auto decoded = qel::ResponseDecoder::decode(body);
            ASSERT_TRUE(decoded) << describe(w);
            // Feeds the decoded code and acknowledgement indexes back into the walk, as the link
            // does after each answer.
            const auto next = nextWalkItem({decoded->code, decoded->ackFirst, decoded->ackSecond}, firmware);
            // After the last item of the walk the next request must be the end.
            const std::optional<WalkItem> expected =
                i + 1 < walk.size() ? std::optional<WalkItem>(walk[i + 1]) : std::nullopt;
            ASSERT_EQ(describe(next), describe(expected)) << firmware << " after " << describe(w);
        }
    }
}
