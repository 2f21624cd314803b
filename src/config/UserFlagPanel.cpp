/*
 * Holds one user's flag boxes and the rules between them. Each change passes through settled() and
 * then setFlags(), which emits changed() only when the flags differ. Flags move between the panel
 * and the model's phone entries through the record codec: showPhoneEntry decodes and settles an
 * entry, storePhonePanel encodes the boxes back, and selectUser stores the outgoing user before
 * showing the next.
 */
#include "UserFlagPanel.h"

namespace qel::config {

namespace {

using B = UserFlagPanel::Box;

// Indexed by int(Box), so this list must follow the enum order; pgmStateReports and bypassReports
// have no box here and pass through unchanged.
constexpr bool UserFlags::*BoxMembers[UserFlagPanel::BoxCount] = {
    &UserFlags::armingSms,     &UserFlags::disarmingSms,          &UserFlags::callOnAlarm,
    &UserFlags::mandatoryCall, &UserFlags::periodicSmsTest,       &UserFlags::alarmSms,
    &UserFlags::troubleSms,    &UserFlags::forwardUnknownSms,     &UserFlags::changeArmOnShortCall,
    &UserFlags::smsBackup,     &UserFlags::prohibitModuleControl, &UserFlags::pushNotifications,
};

// What "SMS backup" takes away: a user who gets the GPRS reports by SMS is not called and gets no tests.
constexpr B HiddenBySmsBackup[] = {B::CallOnAlarm, B::MandatoryCall, B::PeriodicSmsTest, B::ForwardUnknownSms,
                                   B::ChangeArmOnShortCall};

// The report boxes without which an SMS-backup user would receive nothing.
constexpr bool UserFlags::*ReportFlags[] = {&UserFlags::alarmSms,      &UserFlags::armingSms,
                                            &UserFlags::disarmingSms,  &UserFlags::pgmStateReports,
                                            &UserFlags::bypassReports, &UserFlags::troubleSms};

bool hiddenBySmsBackup(B box)
{
    for (B hidden : HiddenBySmsBackup) {
        if (hidden == box)
            return true;
    }
    return false;
}

} // namespace

UserFlagPanel::UserFlagPanel(ConfigModel* model, QObject* parent) : QObject(parent), m_model(model) {}

bool& UserFlagPanel::member(UserFlags& flags, Box box) const
{
    return flags.*BoxMembers[int(box)];
}

bool UserFlagPanel::box(Box box) const
{
    return m_flags.*BoxMembers[int(box)];
}

void UserFlagPanel::setFlags(const UserFlags& flags)
{
    // Equal flags emit nothing, so a click that the rules undo does not redraw the page.
    if (m_flags == flags)
        return;
    m_flags = flags;
    emit changed();
}

void UserFlagPanel::setBox(Box box, bool checked)
{
    if (m_unavailable[int(box)])
        return;
    UserFlags f = m_flags;
    member(f, box) = checked;
    setFlags(settled(f));
}

void UserFlagPanel::setSmartphoneApp(int app)
{
    UserFlags f = m_flags;
    f.smartphoneApp = app;
    setFlags(settled(f));
}

UserFlags UserFlagPanel::settled(UserFlags f) const
{
    // A box marked unavailable is hidden and held unchecked; the other rules leave it alone.
    for (int b = 0; b < BoxCount; ++b) {
        if (m_unavailable[b])
            member(f, Box(b)) = false;
    }
    // Mandatory call wins: with both checked, only mandatoryCall stays set.
    if (f.mandatoryCall)
        f.callOnAlarm = false;
    if (f.smsBackup) {
        for (B b : HiddenBySmsBackup)
            member(f, b) = false;
    } else {
        // Without SMS backup, prohibit module control cannot stay checked, as that box is shown
        // only under SMS backup.
        f.prohibitModuleControl = false;
    }
    if (f.smartphoneApp == 0)
        f.pushNotifications = false;
    return f;
}

void UserFlagPanel::settleEntries()
{
    for (int entry = 0; entry < ConfigModel::UserNumberCount; ++entry) {
        PhoneEntry e = m_model->phoneEntry(entry);
        // The selected user's flags live in the boxes, which show them settled and are taken into the entry
        // before a send or a save; an empty number is never sent and loses its flags when the user is left.
        if (entry == m_selected || e.number.isEmpty())
            continue;
        // Example: an entry whose bytes hold both callOnAlarm and mandatoryCall settles with
        // callOnAlarm false, and is re-encoded and written back; an entry that settles unchanged
        // is not written.
        const UserFlags flags = RecordCodecs::decodeUserFlags(e.cr, e.addCr);
        const UserFlags kept = settled(flags);
        if (kept == flags)
            continue;
        const RecordCodecs::UserCr cr = RecordCodecs::encodeUserFlags(kept);
        e.cr = cr.cr;
        e.addCr = cr.addCr;
        m_model->setPhoneEntry(entry, e);
    }
    // The selected entry was skipped above, so it is settled here into the boxes and not into its
    // stored bytes.
    if (m_selected >= 0)
        showPhoneEntry(m_selected);
}

void UserFlagPanel::showPhoneEntry(int entry)
{
    if (entry < 0 || entry >= ConfigModel::UserNumberCount)
        return;
    const PhoneEntry& e = m_model->phoneEntry(entry);
    setFlags(settled(RecordCodecs::decodeUserFlags(e.cr, e.addCr)));
}

bool UserFlagPanel::storePhonePanel(int entry)
{
    if (entry < 0 || entry >= ConfigModel::UserNumberCount)
        return false;
    PhoneEntry e = m_model->phoneEntry(entry);
    // An empty number gets zero flag bytes, so the boxes of a user without a number are dropped on
    // store.
    if (e.number.isEmpty()) {
        e.cr = 0;
        e.addCr = 0;
    } else {
        const RecordCodecs::UserCr cr = RecordCodecs::encodeUserFlags(m_flags);
        e.cr = cr.cr;
        e.addCr = cr.addCr;
    }
    m_model->setPhoneEntry(entry, e);
    return true;
}

void UserFlagPanel::storeSelected()
{
    if (m_selected >= 0)
        storePhonePanel(m_selected);
}

void UserFlagPanel::selectUser(int entry)
{
    if (entry < 0 || entry >= ConfigModel::UserNumberCount)
        return;
    // Only a move to another user stores the outgoing one; selecting the same user again shows its
    // entry as stored.
    if (m_selected >= 0 && m_selected != entry)
        storePhonePanel(m_selected);
    showUser(entry);
}

void UserFlagPanel::showUser(int entry)
{
    if (entry < 0 || entry >= ConfigModel::UserNumberCount)
        return;
    const bool moved = m_selected != entry;
    m_selected = entry;
    showPhoneEntry(entry);
    // The page follows the selection even when the new user's flags equal the previous one's.
    if (moved)
        emit changed();
}

void UserFlagPanel::setUnavailable(Box box, bool unavailable)
{
    if (m_unavailable[int(box)] == unavailable)
        return;
    m_unavailable[int(box)] = unavailable;
    // Marking a box unavailable clears it directly, without running settled; removing the mark
    // leaves it unchecked until a click or a new entry sets it.
    if (unavailable)
        member(m_flags, box) = false;
    emit changed();
}

bool UserFlagPanel::unavailable(Box box) const
{
    return m_unavailable[int(box)];
}

bool UserFlagPanel::shown(Box box) const
{
    if (m_unavailable[int(box)])
        return false;
    // Boxes hidden by SMS backup show only without it, prohibit module control only with it, and
    // push notifications only with a smartphone type.
    if (hiddenBySmsBackup(box))
        return !m_flags.smsBackup;
    if (box == B::ProhibitModuleControl)
        return m_flags.smsBackup;
    if (box == B::PushNotifications)
        return m_flags.smartphoneApp != 0;
    return true;
}

bool UserFlagPanel::enabled(Box box) const
{
    return box != B::CallOnAlarm || !m_flags.mandatoryCall;
}

bool UserFlagPanel::periodicDaysEnabled() const
{
    return m_flags.periodicSmsTest;
}

bool UserFlagPanel::smsBackupWarning() const
{
    if (!m_flags.smsBackup)
        return false;
    bool anyReport = false;
    for (bool UserFlags::*report : ReportFlags)
        anyReport = anyReport || m_flags.*report;
    // The warning also shows when the model's Channel1Used number is 0, even if some report box is
    // checked.
    return !anyReport || m_model->number(ConfigItem::Channel1Used) == 0;
}

} // namespace qel::config
