#pragma once
// The computer's country as APN.txt names a location's country: by the Windows nation identifier (GeoId).
// On other systems the country comes from the locale's territory; this table translates it.

#include <QLocale>

namespace qel::config::NationIds {

// The nation identifier of a territory; 0 when the table does not know the territory.
int ofTerritory(QLocale::Territory territory);
// The territory of the system's locale, translated.
int ofSystem();

} // namespace qel::config::NationIds
