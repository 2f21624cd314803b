/*
 * Maps a Qt locale territory to the nation identifier that APN.txt uses, by searching a fixed
 * table; ofSystem passes in the territory of the system locale.
 */
#include "NationIds.h"

namespace qel::config::NationIds {

namespace {

// One table entry is a territory and its nation identifier, and each territory appears once, so
// the first match is the only one.
struct NationRow
{
    QLocale::Territory territory;
    int geoId;
};

// The countries of the shipped APN list and their neighbours.
constexpr NationRow Nations[] = {
    {QLocale::Albania, 6},        {QLocale::Armenia, 7},
    {QLocale::Australia, 12},     {QLocale::Austria, 14},
    {QLocale::Azerbaijan, 5},     {QLocale::Belarus, 29},
    {QLocale::Belgium, 21},       {QLocale::BosniaAndHerzegovina, 25},
    {QLocale::Bulgaria, 35},      {QLocale::Canada, 39},
    {QLocale::Croatia, 108},      {QLocale::Cyprus, 59},
    {QLocale::Czechia, 75},       {QLocale::Denmark, 61},
    {QLocale::Estonia, 70},       {QLocale::Finland, 77},
    {QLocale::France, 84},        {QLocale::Georgia, 88},
    {QLocale::Germany, 94},       {QLocale::Greece, 98},
    {QLocale::Hungary, 109},      {QLocale::Iceland, 110},
    {QLocale::Ireland, 68},       {QLocale::Israel, 117},
    {QLocale::Italy, 118},        {QLocale::Kazakhstan, 137},
    {QLocale::Latvia, 140},       {QLocale::Lithuania, 141},
    {QLocale::Luxembourg, 147},   {QLocale::Malta, 163},
    {QLocale::Moldova, 152},      {QLocale::Netherlands, 176},
    {QLocale::Norway, 177},       {QLocale::Poland, 191},
    {QLocale::Portugal, 193},     {QLocale::Romania, 200},
    {QLocale::Russia, 203},       {QLocale::Serbia, 271},
    {QLocale::Slovakia, 143},     {QLocale::Slovenia, 212},
    {QLocale::Spain, 217},        {QLocale::Sweden, 221},
    {QLocale::Switzerland, 223},  {QLocale::Turkey, 235},
    {QLocale::Ukraine, 241},      {QLocale::UnitedKingdom, 242},
    {QLocale::UnitedStates, 244},
};

} // namespace

// Scans the table in order and returns the identifier of the first row whose territory matches; a
// territory the table lacks, QLocale::AnyTerritory included, gives 0.
int ofTerritory(QLocale::Territory territory)
{
    for (const NationRow& row : Nations) {
        if (row.territory == territory)
            return row.geoId;
    }
    return 0;
}

int ofSystem()
{
    // A system locale whose territory is not in the table also gives 0.
    return ofTerritory(QLocale::system().territory());
}

} // namespace qel::config::NationIds
