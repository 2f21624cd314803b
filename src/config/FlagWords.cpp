/*
 * Encodes and decodes the three option words from the per-field rows of OptionWordBits. encodeWord
 * ORs together each row's bits, with a per-row rule that can skip the row or force a 1. decodeWord
 * reads each row's bits back and stores the value as a bool or an int. encodeField and decodeField
 * hold the BitCoding cases. Only TCPCR uses a rule other than taking every row as it is.
 */
#include "FlagWords.h"

#include "OptionWordBits.h"
#include "protocol/FirmwareFeatures.h"

namespace qel::config::FlagWords {

namespace {

constexpr quint32 bit(int n)
{
    return quint32(1) << n;
}

bool has(quint32 word, int n)
{
    return (word & bit(n)) != 0;
}

quint32 field(quint32 word, int first, int width)
{
    // width must stay below 32: shifting quint32(1) by 32 is undefined in C++.
    return (word >> first) & ((quint32(1) << width) - 1);
}

// What a word's encoder does with a row.
enum class RowRule { Value, Forced, Skip };

// A field's value as its bits code it.
template <typename Fields> int valueOf(const Fields& f, const FieldItem<Fields>& row)
{
    if (const auto flag = std::get_if<bool Fields::*>(&row.field))
        return f.**flag ? 1 : 0;
    return f.*std::get<int Fields::*>(row.field);
}

template <typename Fields> void store(Fields& f, const FieldItem<Fields>& row, int value)
{
    if (const auto flag = std::get_if<bool Fields::*>(&row.field))
        f.** flag = value != 0;
    else
        f.*std::get<int Fields::*>(row.field) = value;
}

template <typename Fields> quint32 encodeField(const FieldItem<Fields>& row, int value)
{
    const quint32 mask = (quint32(1) << row.width) - 1;
    switch (row.coding) {
    case BitCoding::Flag:
        // A flag sets its bit only for exactly 1; any other value leaves it clear.
        return value == 1 ? bit(row.firstBit) : 0;
    case BitCoding::Number:
        return (quint32(value) & mask) << row.firstBit;
    case BitCoding::LessOne:
        // A period of 1 is stored as 0, so a 3-bit field holds 1 to 8; a value of 0 wraps to all
        // ones after masking and reads back as 8.
        return (quint32(value - 1) & mask) << row.firstBit;
    case BitCoding::Protocol:
        // Combo index 0 is written as 1 and index 2 as 3, which decodeField undoes.
        return (quint32(value + 1) & mask) << row.firstBit;
    case BitCoding::ReserveMode:
        // Reserve (2) fills the whole field, e.g. 3 in a 2-bit field; 0 and 1 are written as they
        // are.
        return (value == 2 ? mask : quint32(value) & mask) << row.firstBit;
    case BitCoding::ModeBits:
        // Values 2 and 3 each set one of two bits. 0 and 1 set none, so a 1 reads back as 0.
        return value == 2 ? bit(row.firstBit) : value == 3 ? bit(row.firstBit + 1) : 0;
    case BitCoding::ReceivedFlag:
        // ReceivedFlag rows contribute nothing, so the host's word keeps those bits 0.
        break;
    }
    return 0;
}

template <typename Fields> int decodeField(quint32 w, const FieldItem<Fields>& row, int protocolCount)
{
    const quint32 value = field(w, row.firstBit, row.width);
    switch (row.coding) {
    case BitCoding::Flag:
    case BitCoding::ReceivedFlag:
    case BitCoding::Number:
        return int(value);
    case BitCoding::LessOne:
        return int(value) + 1;
    case BitCoding::Protocol:
        // Example with protocolCount 3: bits 1 to 3 give indexes 0 to 2, while 0 or anything above
        // 3 gives 0.
        return value == 0 || int(value) > protocolCount ? 0 : int(value) - 1;
    case BitCoding::ReserveMode:
        return value >= 2 ? 2 : int(value);
    case BitCoding::ModeBits:
        // The higher bit wins when both are set, so 3 takes priority over 2.
        return has(w, row.firstBit + 1) ? 3 : has(w, row.firstBit) ? 2 : 0;
    }
    return 0;
}

// Every field from its bits.
template <typename Fields> Fields decodeWord(quint32 w, std::span<const FieldItem<Fields>> rows, int protocolCount = 0)
{
    Fields f;
    for (const FieldItem<Fields>& row : rows)
        store(f, row, decodeField(w, row, protocolCount));
    return f;
}

// Every field into its bits; a row the filter refuses is left out, one it forces is written as 1.
template <typename Fields, typename Rule>
quint32 encodeWord(const Fields& f, std::span<const FieldItem<Fields>> rows, Rule rule)
{
    quint32 w = 0;
    for (const FieldItem<Fields>& row : rows) {
        const RowRule r = rule(row);
        if (r != RowRule::Skip)
            w |= encodeField(row, r == RowRule::Forced ? 1 : valueOf(f, row));
    }
    return w;
}

template <typename Fields> RowRule asItIs(const FieldItem<Fields>&)
{
    return RowRule::Value;
}

} // namespace

quint32 encodeTcpcr(const TcpcrFields& f, bool pstnBoxesVisible, int firmwareVersion)
{
    const bool encryption = protocol::hasFeature(firmwareVersion, protocol::Feature::EncryptionReadBack);
    return encodeWord<TcpcrFields>(f, OptionWordBits::tcpcr(), [&](const FieldItem<TcpcrFields>& row) {
        // Encryption bits stay 0 on firmware without EncryptionReadBack, and the PSTN bits are
        // written as 1 while their boxes are hidden.
        if (row.group == OptionWordBits::Encryption && !encryption)
            return RowRule::Skip;
        if (row.group == OptionWordBits::PutSameToPstn && !pstnBoxesVisible)
            return RowRule::Forced;
        return RowRule::Value;
    });
}

TcpcrFields decodeTcpcr(quint32 w, int protocolCount)
{
    return decodeWord<TcpcrFields>(w, OptionWordBits::tcpcr(), protocolCount);
}

quint32 encodeQel2cr(const Qel2crFields& f)
{
    // asItIs returns Value for every row, so no row is skipped or forced.
    return encodeWord<Qel2crFields>(f, OptionWordBits::qel2cr(), asItIs<Qel2crFields>);
}

Qel2crFields decodeQel2cr(quint32 w)
{
    return decodeWord<Qel2crFields>(w, OptionWordBits::qel2cr());
}

quint32 encodeSmsPstn(const SmsPstnFields& f)
{
    return encodeWord<SmsPstnFields>(f, OptionWordBits::smsPstn(), asItIs<SmsPstnFields>);
}

SmsPstnFields decodeSmsPstn(quint32 w)
{
    return decodeWord<SmsPstnFields>(w, OptionWordBits::smsPstn());
}

} // namespace qel::config::FlagWords
