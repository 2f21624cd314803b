#pragma once
// The service page's test numbers: up to three numbers of exactly 11 characters kept in the settings file
// as PhoneNumber1 to PhoneNumber3.

#include "LoaderSettings.h"

#include <QByteArray>
#include <QList>

namespace qel::loader {

class TestNumbers
{
public:
    static constexpr int Length = 11;
    static constexpr int Count = 3;

    static bool isValid(const QByteArray& number) { return number.size() == Length; }
    // The values of PhoneNumber1 to 3 that have exactly 11 characters, in that order.
    static QList<QByteArray> load(const config::LoaderSettings& settings);
    // Combo entries 0 to 2 with 11 characters as PhoneNumber1 to 3; an entry of another length leaves its
    // key unchanged. False when a write failed.
    static bool store(const config::LoaderSettings& settings, const QList<QByteArray>& comboEntries,
                      QString* error = nullptr);
};

} // namespace qel::loader
