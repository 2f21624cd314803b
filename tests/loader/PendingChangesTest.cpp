// What a write would change: template lines against those the module was read as, and what a template would
// leave on a module, in a model of its own.
#include "PendingChanges.h"

#include "ConfigModel.h"
#include "TemplateFile.h"

#include <gtest/gtest.h>

using namespace qel;
using loader::PendingChange;
using loader::PendingChanges::between;

namespace {

// One table row: the lines the module was read as, the lines after editing, and the keys between()
// is expected to list; what labels the row when it fails.
struct Case
{
    const char* what;
    QList<QByteArray> held;
    QList<QByteArray> edited;
    QList<QByteArray> keys; // the changes listed, in order
};

// Keeps only each change's key, in the order between() returned them, so a row compares as a plain
// list.
QList<QByteArray> keysOf(const QList<PendingChange>& changes)
{
    QList<QByteArray> keys;
    for (const PendingChange& c : changes)
        keys << c.key;
    return keys;
}

// Renders a model to template lines in the English language, the form that afterTemplate() and
// between() take.
QList<QByteArray> modelLines(const config::ConfigModel& model)
{
    return config::TemplateFile::buildLines(model, "English");
}

} // namespace

TEST(PendingChangesTest, listsWhatAWriteChanges)
{
    // The rows cover no edit and reordered edits, where the listed order follows the edited side.
    // Language and Loader_Version differ yet are not listed. A key missing from the edited side is
    // not listed, a key only the edited side has is listed, and a value emptied to "Key=" is still
    // listed.
    const QList<Case> cases{
        {"nothing edited", {"APN=a", "PhoneNr0=1"}, {"APN=a", "PhoneNr0=1"}, {}},
        {"edited keys in the edited order", {"APN=a", "PhoneNr0=1"}, {"PhoneNr0=2", "APN=b"}, {"PhoneNr0", "APN"}},
        {"the file's own lines are no change",
         {"Language=English", "Loader_Version=1"},
         {"Language=Russian", "Loader_Version=2"},
         {}},
        {"a line the edited side lacks is not sent", {"APN=a", "SIM_PIN=1"}, {"APN=a"}, {}},
        {"a line only the edited side has", {"APN=a"}, {"APN=a", "OwnerName=x"}, {"OwnerName"}},
        {"emptied", {"OwnerName=x"}, {"OwnerName="}, {"OwnerName"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keysOf(between(c.held, c.edited)), c.keys) << c.what;
}

TEST(PendingChangesTest, namesValuesAndSecrets)
{
    // PhoneNr2 is named "user 3 number", so the readable name counts users from one; only the
    // AccessPIN change is marked secret.
    const QList<PendingChange> changes =
        between({"PhoneNr2=370", "AccessPIN=1234"}, {"PhoneNr2=371", "AccessPIN=4321"});
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes[0].name, QStringLiteral("user 3 number"));
    EXPECT_EQ(changes[0].held, QByteArray("370"));
    EXPECT_EQ(changes[0].value, QByteArray("371"));
    EXPECT_FALSE(changes[0].secret);
    EXPECT_EQ(changes[1].name, QStringLiteral("access PIN"));
    EXPECT_TRUE(changes[1].secret);
}

// A template applied over what the module holds changes exactly the template's different lines; the module's
// own model is left as it was.
TEST(PendingChangesTest, afterTemplateChangesOnlyTheTemplatesValues)
{
    config::ConfigModel module;
    module.context().setModule("QEL4M v.4005", 4005);
    module.setText(config::ConfigItem::Apn, "held.example");
    const QList<QByteArray> held = modelLines(module);

    config::ConfigModel prepared;
    prepared.context().setModule("QEL4M v.4005", 4005);
    // Applying the held lines first makes the prepared model start equal to the module, so only
    // the two setText calls below make it differ.
    config::TemplateFile::apply(held, prepared, {{"English"}, {}});
    prepared.setText(config::ConfigItem::Apn, "template.example");
    prepared.setText(config::ConfigItem::OwnerName, "Owner");

    // afterTemplate() gets the module's context, not the prepared model's, and returns the lines a
    // write would leave; the module model itself is only read, as the check on its APN below
    // shows.
    const loader::PendingChanges::TemplateOutcome after = loader::PendingChanges::afterTemplate(
        module.context(), held, modelLines(prepared), "English", {{"English"}, {}});
    ASSERT_TRUE(after.load.ok());
    const QList<PendingChange> changes = between(held, after.lines);
    EXPECT_EQ(keysOf(changes), (QList<QByteArray>{"APN", "OwnerName"}));
    EXPECT_EQ(changes.value(0).value, QByteArray("template.example"));
    EXPECT_EQ(module.text(config::ConfigItem::Apn), QByteArray("held.example"));
    // A template identical to the held lines must leave nothing to write.
    EXPECT_TRUE(
        between(held,
                loader::PendingChanges::afterTemplate(module.context(), held, held, "English", {{"English"}, {}}).lines)
            .isEmpty());
}
