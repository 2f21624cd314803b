#include "UserNumberEdit.h"

namespace qel::config::UserNumberEdit {

QByteArray digitsOf(const QString& typed)
{
    QByteArray digits;
    for (const QChar c : typed) {
        if (c >= u'0' && c <= u'9')
            digits += char(c.unicode());
    }
    return digits.left(ConfigModel::MaxNumberLength);
}

Result accept(ConfigModel& model, int entry, const QString& typed)
{
    if (entry < 0 || entry >= ConfigModel::UserNumberCount)
        return Result::Refused;
    // Compared as stored: two numbers that differ only beyond the 15th digit would reach the same phone.
    const QByteArray number = digitsOf(typed);
    for (int other = 0; other < ConfigModel::UserNumberCount; ++other) {
        if (other != entry && !number.isEmpty() && model.phoneEntry(other).number == number)
            return Result::Duplicate;
    }
    PhoneEntry e = model.phoneEntry(entry);
    e.number = number;
    model.setPhoneEntry(entry, e);
    return Result::Stored;
}

} // namespace qel::config::UserNumberEdit
