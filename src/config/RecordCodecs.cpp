#include "RecordCodecs.h"

namespace qel::config::RecordCodecs {

namespace {

bool has(quint8 v, int bit)
{
    return (v >> bit) & 1;
}

quint8 flag(bool on, int bit)
{
    return on ? quint8(1 << bit) : 0;
}

} // namespace

quint8 encodeInputCr(const InputFlags& f)
{
    return quint8((f.function & 7) | flag(f.normallyClosed, 3) | flag(f.is24Hour, 5) | flag(f.restore, 6));
}

InputFlags decodeInputCr(quint8 cr)
{
    return {cr & 7, has(cr, 3), has(cr, 5), has(cr, 6)};
}

quint8 encodeOutputCr(const OutputFlags& f)
{
    return quint8((f.mode & 7) | flag(f.pulse, 3) | flag(f.sirenConfirmation && f.mode == 4, 4) | flag(f.inversion, 5));
}

OutputFlags decodeOutputCr(quint8 cr)
{
    return {cr & 7, has(cr, 3), has(cr, 4), has(cr, 5)};
}

UserCr encodeUserFlags(const UserFlags& f)
{
    UserCr r;
    r.cr = flag(f.armingSms, 0) | flag(f.disarmingSms, 1) | flag(f.callOnAlarm, 2) | flag(f.smartphoneApp == 1, 3) |
           flag(f.mandatoryCall, 4) | flag(f.periodicSmsTest, 5) | flag(f.alarmSms, 6) | flag(f.troubleSms, 7);
    r.addCr = flag(f.bypassReports, 0) | flag(f.pgmStateReports, 1) | flag(f.forwardUnknownSms, 2) |
              flag(f.changeArmOnShortCall, 3) | flag(f.smsBackup, 4) | flag(f.prohibitModuleControl, 5) |
              flag(f.smartphoneApp == 2, 6) | flag(f.pushNotifications, 7);
    return r;
}

UserFlags decodeUserFlags(quint8 cr, quint8 addCr)
{
    UserFlags f;
    f.armingSms = has(cr, 0);
    f.disarmingSms = has(cr, 1);
    f.callOnAlarm = has(cr, 2);
    f.mandatoryCall = has(cr, 4);
    f.periodicSmsTest = has(cr, 5);
    f.alarmSms = has(cr, 6);
    f.troubleSms = has(cr, 7);
    f.bypassReports = has(addCr, 0);
    f.pgmStateReports = has(addCr, 1);
    f.forwardUnknownSms = has(addCr, 2);
    f.changeArmOnShortCall = has(addCr, 3);
    f.smsBackup = has(addCr, 4);
    f.prohibitModuleControl = has(addCr, 5);
    f.pushNotifications = has(addCr, 7);
    f.smartphoneApp = 0;
    if (has(cr, 3))
        f.smartphoneApp = 1;
    if (has(addCr, 6))
        f.smartphoneApp = 2;
    return f;
}

quint8 encodePgmOutputs(const PgmOutputs& o)
{
    return flag(o[0], 7) | flag(o[1], 6) | flag(o[2], 5) | flag(o[3], 4);
}

PgmOutputs decodePgmOutputs(quint8 cr)
{
    return {has(cr, 7), has(cr, 6), has(cr, 5), has(cr, 4)};
}

} // namespace qel::config::RecordCodecs
