// The SMS preview of a "Send CID" input: which phrases and element names, in which order, for each event.
#include "SmsPreview.h"
#include "CidDescriptionFile.h"
#include "ConfigModel.h"
#include "InputEditing.h"

#include <gtest/gtest.h>

using namespace qel::config;

namespace {

// Name, code, group category, item category, restore, 24H, phrase.
const QByteArray Events = "Medical\t1100\tpartition\tzone\t-1\t0\t-1\n"
                          "Fire\t1110\tpartition\tzone\t-1\t0\t-1\n"
                          "Panic\t1120\tpartition\tzone\t-1\t0\t-1\n"
                          "Duress\t1121\tpartition\tuser\t-1\t0\t-1\n"
                          "Perimeter\t1131\tpartition\tzone\t-1\t0\t-1\n"
                          "Tamper\t1145\tpartition\tzone\t-1\t0\t-1\n"
                          "Disarm\t1401\tpartition\tuser\t-1\t0\t-1\n"
                          "Arm\t3401\tpartition\tuser\t-1\t0\t-1\n"
                          "Burglary\t1130\tpartition\tzone\t-1\t0\t-1\n"
                          "No elements\t1100\tnull\tnull\t-1\t0\t-1\n"
                          "Unreadable\t11G0\tpartition\tzone\t-1\t0\t-1\n";

struct PreviewCase
{
    // Matched against CidDescription::name, not the code, so rows sharing a code such as 1100 are
    // still told apart.
    const char* event;
    // The whole preview, compared exactly; an empty value means the event yields no preview at
    // all.
    QByteArray expected;
};

// Fixture without members: each parameter row builds a fresh model, so no state carries over
// between rows.
class SmsPreviewTest : public ::testing::TestWithParam<PreviewCase>
{
};

// Every row gets the same names and phrases, so the rows differ only in the event chosen for input
// 2.
TEST_P(SmsPreviewTest, BuildsTheModulesTextFromPhrasesAndElements)
{
    ConfigModel model;
    model.setCidDescriptions(CidDescriptionFile::parse(Events).descriptions);
    // Phrases are filled from one ("P1", "P2", ...) while setSmsPhrase takes a zero-based row, so
    // "P7" in an expected string is the text stored at row 6.
    for (int row = 1; row <= ConfigModel::SmsPhraseCount; ++row)
        model.setSmsPhrase(row - 1, "P" + QByteArray::number(row));
    // Only partition 0, zone row 2 and user 0 are named, so "Home", "Hall" and "Anna" in an
    // expected text show which element list the event drew from.
    model.setName(NameList::Partitions, 0, "Home");
    model.setName(NameList::Zones, 2, "Hall");
    model.setName(NameList::Users, 0, "Anna");

    const int input = 2; // its zone slot starts at zone row 2
    const QList<CidDescription>& events = model.cidDescriptions();
    int index = -1;
    // The last match wins; the names in Events are all distinct, so each row finds exactly one
    // index.
    for (int i = 0; i < events.size(); ++i)
        if (events[i].name == GetParam().event)
            index = i;
    // Also shows that the parsed list keeps the "Unreadable" row, whose code 11G0 is not a
    // hexadecimal number.
    ASSERT_GE(index, 0);
    // The event is chosen through InputEditing rather than by writing eventIndex directly, as fill
    // does in the template tests.
    InputEditing::selectInputEvent(model, input, index);
    EXPECT_EQ(smsPreview(model, input), GetParam().expected);
}

// Rows such as Disarm and Arm show that a preview may start with an element name rather than a
// phrase; Burglary, No elements and Unreadable expect no preview.
INSTANTIATE_TEST_SUITE_P(Events, SmsPreviewTest,
                         ::testing::Values(PreviewCase{"Medical", "P1 P7 Hall"}, PreviewCase{"Fire", "P1 Hall"},
                                           PreviewCase{"Panic", "P1 P9 Hall"}, PreviewCase{"Duress", "P1 P10 Anna"},
                                           PreviewCase{"Perimeter", "P1 Hall"}, PreviewCase{"Tamper", "P1 P11 Hall"},
                                           PreviewCase{"Disarm", "Anna P3 Home"}, PreviewCase{"Arm", "Anna P2 Home"},
                                           PreviewCase{"Burglary", ""}, PreviewCase{"No elements", ""},
                                           PreviewCase{"Unreadable", ""}));

TEST(SmsPreview, NoEventChosenGivesNoPreview)
{
    // No phrases or names are set, so only the chosen event can make the preview empty or not.
    ConfigModel model;
    model.setCidDescriptions(CidDescriptionFile::parse(Events).descriptions);
    InputState state = model.inputState(0);
    // An index of -1 means that no event is chosen.
    state.eventIndex = -1;
    model.setInputState(0, state);
    EXPECT_TRUE(smsPreview(model, 0).isEmpty());
    // One past the last description, so it can't be read from the list.
    state.eventIndex = int(model.cidDescriptions().size()); // the custom event
    model.setInputState(0, state);
    EXPECT_TRUE(smsPreview(model, 0).isEmpty());
}

} // namespace
