// The users page's flag panel: the rules between its boxes decide the flag bytes stored back.
#include "UserFlagPanel.h"
#include "ModuleClassRules.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qel::config;
using Box = UserFlagPanel::Box;

namespace {

// CR and AddCR bits of the boxes (bits 8 and 9 of the word are AddCR 0 and 1).
constexpr quint8 CallOnAlarm = 1 << 2, MandatoryCall = 1 << 4, PeriodicTest = 1 << 5, AlarmSms = 1 << 6;
// The AddCR flag bits. The summary test numbers them 8 to 15 in a combined word, so ForwardUnknown
// (AddCR bit 2) is flag 10 there.
constexpr quint8 PgmReports = 1 << 1, ForwardUnknown = 1 << 2, ChangeArm = 1 << 3, SmsBackup = 1 << 4,
                 Prohibit = 1 << 5, IPhone = 1 << 6, Push = 1 << 7;

// A fresh model with a panel bound to it. Each case and test builds its own, so no box state or
// stored entry carries over from one to the next.
struct Panel
{
    ConfigModel model;
    // Members are built in declaration order, so the model already exists when the panel receives
    // its address.
    UserFlagPanel panel{&model};

    // User `entry` with a number and these flags, shown on the panel.
    void show(int entry, quint8 cr, quint8 addCr)
    {
        // The number gets the entry index appended, so entry 3 gets "37060000003". It is therefore
        // never empty, and the panel keeps the flags instead of clearing them as it does for an
        // emptied user.
        model.setPhoneEntry(entry, {"3706000000" + QByteArray::number(entry), cr, addCr});
        panel.showUser(entry);
    }
    // Writes the boxes back through storePhonePanel before reading the entry. The result is the
    // flag bytes after the panel's rules, not the bytes passed to show.
    PhoneEntry stored(int entry)
    {
        panel.storePhonePanel(entry);
        return model.phoneEntry(entry);
    }
};

} // namespace

// Each case shows a user, clicks one box and stores. The stored bytes show which other bits the
// click cleared and which it left alone.
TEST(UserFlagPanel, ClicksRunTheRulesBetweenTheBoxes)
{
    struct Case
    {
        const char* name;
        quint8 cr, addCr;
        Box box;
        bool checked;
        quint8 storedCr, storedAddCr;
    };
    // For the first case, CR 0x64 (call on alarm, periodic test, alarm SMS) and AddCR 0x04
    // (forward unknown) go in. Checking SMS backup drops every bit but alarm SMS, so 0x40 and 0x10
    // are stored. The last case shows that PgmReports, which has no box, passes through unchanged.
    const Case cases[] = {
        {"SMS backup clears calls, the periodic test and forwarding", CallOnAlarm | PeriodicTest | AlarmSms,
         ForwardUnknown, Box::SmsBackup, true, AlarmSms, SmsBackup},
        {"SMS backup off clears the prohibition", AlarmSms, SmsBackup | Prohibit, Box::SmsBackup, false, AlarmSms, 0},
        {"mandatory call clears call on alarm", CallOnAlarm, 0, Box::MandatoryCall, true, MandatoryCall, 0},
        {"call on alarm alone stays", 0, 0, Box::CallOnAlarm, true, CallOnAlarm, 0},
        {"bits without a box keep their value", AlarmSms, PgmReports, Box::AlarmSms, false, 0, PgmReports},
    };
    // A new Panel per case keeps an earlier case's rules out of the next one.
    for (const Case& c : cases) {
        Panel p;
        p.show(3, c.cr, c.addCr);
        // setBox acts like a user's click, so it runs the same rules a click would.
        p.panel.setBox(c.box, c.checked);
        const PhoneEntry e = p.stored(3);
        EXPECT_EQ(e.cr, c.storedCr) << c.name;
        EXPECT_EQ(e.addCr, c.storedAddCr) << c.name;
    }
}

// Showing a user runs each box's rule on the loaded bytes, so forbidden combinations read from a
// module are mended before anything is stored.
TEST(UserFlagPanel, ShowingAUserReappliesTheRulesAsIfEachBoxWereClicked)
{
    Panel p;
    // A module may hold combinations the page never lets arise: they are mended when the user is stored.
    p.show(0, CallOnAlarm | MandatoryCall | PeriodicTest, SmsBackup | ForwardUnknown | Push);
    // SMS backup is set, so the two call boxes and the periodic test are unchecked. Push is
    // dropped because neither smartphone bit is set. Storing then writes CR 0 and only the
    // SMS-backup bit in AddCR.
    EXPECT_FALSE(p.panel.box(Box::CallOnAlarm));
    EXPECT_FALSE(p.panel.box(Box::MandatoryCall));
    EXPECT_FALSE(p.panel.box(Box::PeriodicSmsTest));
    EXPECT_FALSE(p.panel.box(Box::PushNotifications)) << "no smartphone: no push notifications";
    const PhoneEntry e = p.stored(0);
    EXPECT_EQ(e.cr, 0);
    EXPECT_EQ(e.addCr, SmsBackup);

    // Both the Android bit in CR and the iPhone bit in AddCR are set. Since a smartphone is then
    // chosen, the push box becomes visible.
    p.show(1, 1 << 3 /* Android */, IPhone | Push);
    EXPECT_EQ(p.panel.flags().smartphoneApp, 2) << "iPhone wins when both bits are set";
    EXPECT_TRUE(p.panel.shown(Box::PushNotifications));
}

TEST(UserFlagPanel, WhatTheRulesShowAndEnable)
{
    Panel p;
    // Mandatory call disables call on alarm, and the periodic test enables the days input.
    // Prohibit module control stays hidden until SMS backup is checked, and push stays hidden
    // without a smartphone.
    p.show(0, MandatoryCall | PeriodicTest, 0);
    EXPECT_FALSE(p.panel.enabled(Box::CallOnAlarm));
    EXPECT_TRUE(p.panel.periodicDaysEnabled());
    EXPECT_FALSE(p.panel.shown(Box::ProhibitModuleControl));
    EXPECT_FALSE(p.panel.shown(Box::PushNotifications));
    // Checking SMS backup hides five boxes and reveals the prohibition box instead.
    p.panel.setBox(Box::SmsBackup, true);
    for (Box hidden : {Box::CallOnAlarm, Box::MandatoryCall, Box::PeriodicSmsTest, Box::ForwardUnknownSms,
                       Box::ChangeArmOnShortCall})
        EXPECT_FALSE(p.panel.shown(hidden)) << int(hidden);
    EXPECT_TRUE(p.panel.shown(Box::ProhibitModuleControl));
    // Unchecking SMS backup reveals the boxes again but leaves them as the rule cleared them; the
    // earlier checks are not restored.
    p.panel.setBox(Box::SmsBackup, false);
    EXPECT_TRUE(p.panel.shown(Box::CallOnAlarm));
    EXPECT_FALSE(p.panel.box(Box::CallOnAlarm)) << "shown again, unchecked";
}

TEST(UserFlagPanel, UnavailableBoxesStayHiddenAndUnchecked)
{
    Panel p;
    // A compact module class marks both call boxes unavailable. It is applied before the user is
    // shown, so the loaded call bits meet those marks.
    ModuleClass compact;
    compact.compactModule = true;
    ModuleClassRules::apply(compact, p.panel);
    p.show(2, CallOnAlarm | MandatoryCall | AlarmSms, 0);
    p.panel.setBox(Box::SmsBackup, true);
    // Toggling SMS backup on and off would normally reveal the call boxes. The unavailable mark
    // keeps them hidden anyway.
    p.panel.setBox(Box::SmsBackup, false);
    EXPECT_FALSE(p.panel.shown(Box::CallOnAlarm)) << "the SMS-backup rule does not bring them back";
    EXPECT_FALSE(p.panel.shown(Box::MandatoryCall));
    // A click on an unavailable box has no effect. Of the loaded CR 0x54, only alarm SMS (0x40) is
    // stored.
    p.panel.setBox(Box::CallOnAlarm, true);
    EXPECT_EQ(p.stored(2).cr, AlarmSms) << "a compact module offers neither call";

    // A default module class lifts the marks, so the same click now reaches the stored byte.
    ModuleClassRules::apply(ModuleClass{}, p.panel);
    p.panel.setBox(Box::CallOnAlarm, true);
    EXPECT_EQ(p.stored(2).cr, AlarmSms | CallOnAlarm);

    // Marking the box unavailable by hand before showing user 4 means ChangeArm, although loaded,
    // is stored as 0.
    p.panel.setUnavailable(Box::ChangeArmOnShortCall, true);
    p.show(4, 0, ChangeArm);
    EXPECT_EQ(p.stored(4).addCr, 0) << "outside the Alarm System mode the box is cleared when stored";
}

TEST(UserFlagPanel, SelectingAUserStoresTheOneBeingEdited)
{
    Panel p;
    p.show(1, 0, 0);
    // The check lives only in the boxes until user 1 is stored.
    p.panel.setBox(Box::AlarmSms, true);
    p.model.setPhoneEntry(2, {"37060000002", 0, 0});
    // selectUser first stores the user being left, then shows the new one and records it as
    // selected.
    p.panel.selectUser(2);
    EXPECT_EQ(p.model.phoneEntry(1).cr, AlarmSms) << "taken from the boxes on leaving";
    EXPECT_EQ(p.panel.selectedUser(), 2);

    p.panel.setBox(Box::ArmingSms, true);
    // The model's entry 2 is overwritten with an empty number behind the panel's back. Leaving it
    // then resets the whole entry to a default PhoneEntry, so the ArmingSms check is dropped too.
    p.model.setPhoneEntry(2, {"", 0x41, 0}); // the number was emptied
    p.panel.selectUser(1);
    EXPECT_EQ(p.model.phoneEntry(2), PhoneEntry{}) << "an emptied user loses its flags when left";

    p.panel.setBox(Box::TroubleSms, true);
    // Unlike selectUser, showUser writes nothing back, so the TroubleSms check on user 1 is lost
    // and the entry keeps only AlarmSms.
    p.panel.showUser(3);
    EXPECT_EQ(p.model.phoneEntry(1).cr, AlarmSms) << "showing (read-out, template) stores nothing";
}

// Every case has SMS backup set. By these cases, the mark appears when channel 1 is unused, or
// when neither alarm SMS nor trouble SMS is set; it stays off when either SMS is set and the
// channel is used.
TEST(UserFlagPanel, SmsBackupWarningMark)
{
    struct Case
    {
        quint8 cr;
        int channel1Use;
        bool warning;
    };
    const Case cases[] = {
        {AlarmSms, 1, false},
        {AlarmSms, 0, true},
        {0, 1, true},
        {1 << 7 /* trouble SMS */, 1, false},
    };
    for (const Case& c : cases) {
        Panel p;
        p.model.setNumber(ConfigItem::Channel1Used, c.channel1Use);
        p.show(0, c.cr, SmsBackup);
        EXPECT_EQ(p.panel.smsBackupWarning(), c.warning) << int(c.cr) << " " << c.channel1Use;
    }
    // A separate panel without the SMS-backup bit checks the one case the table leaves out.
    Panel p;
    p.show(0, AlarmSms, 0);
    EXPECT_FALSE(p.panel.smsBackupWarning()) << "no SMS backup, no mark";
}

// Setting a box to the value it already has is not a change, so two identical clicks give one
// signal.
TEST(UserFlagPanel, ChangesAreSignalledOnce)
{
    Panel p;
    p.show(0, 0, 0);
    QSignalSpy changed(&p.panel, &UserFlagPanel::changed);
    p.panel.setBox(Box::AlarmSms, true);
    p.panel.setBox(Box::AlarmSms, true);
    EXPECT_EQ(changed.size(), 1);
}
