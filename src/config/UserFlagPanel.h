#pragma once
// The flag panel of the users page: the check boxes of one selected user number, with the rules between
// them. Which boxes a rule unchecks decides what the user's flag bytes hold when the panel is stored back,
// so the rules live here, below the widgets: the page shows flags(), shown() and enabled() and forwards
// the user's clicks to setBox() and setSmartphoneApp().

#include "ConfigModel.h"
#include "RecordCodecs.h"

#include <QObject>

namespace qel::config {

class UserFlagPanel : public QObject
{
    Q_OBJECT
public:
    // The check boxes of the panel (bits 8 and 9 have none: they keep the value they came with).
    enum class Box {
        ArmingSms,
        DisarmingSms,
        CallOnAlarm,
        MandatoryCall,
        PeriodicSmsTest,
        AlarmSms,
        TroubleSms,
        ForwardUnknownSms,
        ChangeArmOnShortCall,
        SmsBackup,
        ProhibitModuleControl,
        PushNotifications,
    };
    static constexpr int BoxCount = int(Box::PushNotifications) + 1;

    explicit UserFlagPanel(ConfigModel* model, QObject* parent = nullptr);

    const UserFlags& flags() const { return m_flags; }
    // The user number (0 to 9) whose flags the panel shows; -1 before one was shown.
    int selectedUser() const { return m_selected; }

    // A user clicked a box: the box takes the value and the rules between the boxes run.
    void setBox(Box box, bool checked);
    bool box(Box box) const;
    // The smartphone type list: 0 "No", 1 "Android", 2 "iPhone".
    void setSmartphoneApp(int app);

    // Selecting a user: the user being edited is stored first (storePhonePanel), then the new one shown.
    void selectUser(int entry);
    // Shows a user without storing the previous one (the read-out and a template load replaced the entries).
    void showUser(int entry);
    // showPhoneEntry: the boxes from the entry's flags, each rule re-run as if its box had been clicked; a
    // box marked unavailable stays unchecked.
    void showPhoneEntry(int entry);
    // storePhonePanel: the entry's flags from the boxes; an empty number stores no flags. Entries above 9
    // are refused.
    bool storePhonePanel(int entry);
    // Takes the boxes into the selected user, if any (before sending and before saving a template).
    void storeSelected();

    // The flags as the rules between the boxes leave them: what a click can never leave checked is unchecked
    // (a box marked unavailable, "Call on Alarm" beside "Mandatory Call", what "SMS backup" hides, and
    // "Push notifications" without a smartphone type).
    UserFlags settled(UserFlags flags) const;
    // Applies those rules to the flags of every other user number that has a number (after a read-out, a
    // template load or a factory reset replaced the entries), then shows the selected user again from its
    // entry, settled in the boxes.
    void settleEntries();

    // A box that the module class or the work mode does not offer: hidden, held unchecked, never shown by a
    // rule. The rule that offers it again removes the mark.
    void setUnavailable(Box box, bool unavailable);
    bool unavailable(Box box) const;

    // What the page shows of a box (the rules' visibility and enabling).
    bool shown(Box box) const;
    bool enabled(Box box) const;
    // The periodic test days spin.
    bool periodicDaysEnabled() const;
    // The warning mark beside "SMS backup": checked with none of the six report boxes, or with channel 1
    // not used.
    bool smsBackupWarning() const;

signals:
    // The flags, a box's availability or the selected user changed.
    void changed();

private:
    void setFlags(const UserFlags& flags);
    bool& member(UserFlags& flags, Box box) const;

    ConfigModel* m_model;
    UserFlags m_flags;
    int m_selected = -1;
    std::array<bool, BoxCount> m_unavailable{};
};

} // namespace qel::config
