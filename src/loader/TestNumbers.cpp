/*
 * Reads and writes the test numbers kept under the PhoneNumber1 to PhoneNumber3 settings keys. A
 * value is accepted only when isValid finds its length exactly Length.
 */
#include "TestNumbers.h"

namespace qel::loader {

namespace {

constexpr config::Setting Keys[TestNumbers::Count] = {config::Setting::PhoneNumber1, config::Setting::PhoneNumber2,
                                                      config::Setting::PhoneNumber3};

} // namespace

QList<QByteArray> TestNumbers::load(const config::LoaderSettings& settings)
{
    QList<QByteArray> numbers;
    for (config::Setting key : Keys) {
        const QByteArray value = settings.value(key);
        if (isValid(value))
            numbers << value;
    }
    return numbers;
}

bool TestNumbers::store(const config::LoaderSettings& settings, const QList<QByteArray>& comboEntries, QString* error)
{
    // The loop stops at Count or at the end of the list, so extra combo entries are ignored and a
    // short list leaves the later keys unchanged.
    for (int i = 0; i < Count && i < comboEntries.size(); ++i) {
        if (isValid(comboEntries.at(i)) && !settings.setValue(Keys[i], comboEntries.at(i), error))
            return false;
    }
    return true;
}

} // namespace qel::loader
