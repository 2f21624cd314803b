#include "FactoryDefaults.h"

#include "protocol/ItemTable.h"

#include <array>

namespace qel::emu {

namespace {

// After the item's index bytes: fixed bytes (hex), then a text padded with spaces to the item's length,
// or zero bytes when there is no text. "%1" in a text is the item's number counted from 1.
struct DefaultRow
{
    quint8 code;
    const char* fixedHex;
    const char* text;
};

constexpr std::array<DefaultRow, 33> DefaultRows{{
    {0x80, "", ""},
    {0x81, "", "internet"},
    {0x82, "", ""},
    {0x83, "", ""},
    {0x84, "00000000", nullptr},
    {0x85, "", ""},
    {0x86, "", "193.219.12.1:9000"},
    {0x87, "", ""},
    {0x88, "", "0000"},
    {0x89, "", ""},
    {0x8A, "00000000", nullptr},
    {0x8B, "00", ""},
    {0x8C, "00000000", nullptr},
    {0x8D, "", "SMS phrase %1"},
    {0x8E, "", ""},
    {0x8F, "0000040000", nullptr}, // CR, violations, sensitivity 4, no-sense interval; CID zero
    {0x90, "", nullptr},           // names: see ItemNames
    {0x91, "00", ""},
    {0x92, "080001", nullptr}, // CR 8, impulse length 1
    {0x93, "", "Input %1 alarm"},
    {0x94, "7394FFFF", nullptr}, // access PIN 7394
    {0x95, "", ""},
    {0x96, "", ""},
    {0x97, "", "MC55i REVISION 01.201"},
    {0x98, "", ""},
    {0x99, "0602", nullptr}, // heart-beat event 602, disabled
    {0x9A, "00", nullptr},
    {0x9B, "00000000", nullptr},
    {0x9C, "", nullptr},
    {0x9D, "", nullptr},
    {0x9E, "0000", nullptr},
    {0x9F, "", nullptr},
    {0xA0, "07", "English"}, // count, then the name
}};

// Name lists of item 0x90, by list number (FDNr) 1..5.
constexpr std::array<const char*, 5> ItemNames{{"Zone %1", "Module %1", "User %1", "Partition %1", "PGM %1"}};

const DefaultRow* defaultRow(quint8 code)
{
    for (const auto& row : DefaultRows)
        if (row.code == code)
            return &row;
    return nullptr;
}

} // namespace

QByteArray FactoryDefaults::payload(quint8 code, quint8 firstIndex, quint8 secondIndex)
{
    const protocol::ItemLayout* layout = protocol::itemLayout(code);
    const DefaultRow* row = defaultRow(code);
    if (!layout || !row)
        return {};

    QByteArray result;
    if (layout->indexBytes >= 1)
        result.append(char(firstIndex));
    if (layout->indexBytes >= 2)
        result.append(char(secondIndex));
    result.append(QByteArray::fromHex(row->fixedHex));

    const quint8 itemIndex = layout->indexBytes >= 2 ? secondIndex : firstIndex;
    const char* text = row->text;
    if (code == 0x90 && firstIndex >= 1 && firstIndex <= ItemNames.size())
        text = ItemNames[firstIndex - 1];
    if (text) {
        QByteArray t(text);
        t.replace("%1", QByteArray::number(itemIndex + 1));
        result.append(t);
        if (result.size() < layout->payloadLength)
            result.append(QByteArray(layout->payloadLength - result.size(), ' '));
    }
    if (result.size() < layout->payloadLength)
        result.append(QByteArray(layout->payloadLength - result.size(), '\0'));
    result.truncate(layout->payloadLength);
    return result;
}

} // namespace qel::emu
