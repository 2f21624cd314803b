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
    return (word >> first) & ((quint32(1) << width) - 1);
}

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
        return value == 1 ? bit(row.firstBit) : 0;
    case BitCoding::Number:
        return (quint32(value) & mask) << row.firstBit;
    case BitCoding::LessOne:
        return (quint32(value - 1) & mask) << row.firstBit;
    case BitCoding::Protocol:
        return (quint32(value + 1) & mask) << row.firstBit;
    case BitCoding::ReserveMode:
        return (value == 2 ? mask : quint32(value) & mask) << row.firstBit;
    case BitCoding::ModeBits:
        return value == 2 ? bit(row.firstBit) : value == 3 ? bit(row.firstBit + 1) : 0;
    case BitCoding::ReceivedFlag:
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
        return value == 0 || int(value) > protocolCount ? 0 : int(value) - 1;
    case BitCoding::ReserveMode:
        return value >= 2 ? 2 : int(value);
    case BitCoding::ModeBits:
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

} // namespace

quint32 encodeTcpcr(const TcpcrFields& f, bool pstnBoxesVisible, int firmwareVersion)
{
    const bool encryption = protocol::hasFeature(firmwareVersion, protocol::Feature::EncryptionReadBack);
    quint32 w = 0;
    for (const FieldItem<TcpcrFields>& row : OptionWordBits::tcpcr()) {
        if (row.group == OptionWordBits::Encryption && !encryption)
            continue;
        const bool forced = row.group == OptionWordBits::PutSameToPstn && !pstnBoxesVisible;
        w |= encodeField(row, forced ? 1 : valueOf(f, row));
    }
    return w;
}

TcpcrFields decodeTcpcr(quint32 w, int protocolCount)
{
    return decodeWord<TcpcrFields>(w, OptionWordBits::tcpcr(), protocolCount);
}

quint32 encodeQel2cr(const Qel2crFields& f)
{
    quint32 w = 0;
    for (const FieldItem<Qel2crFields>& row : OptionWordBits::qel2cr())
        w |= encodeField(row, valueOf(f, row));
    return w;
}

Qel2crFields decodeQel2cr(quint32 w)
{
    return decodeWord<Qel2crFields>(w, OptionWordBits::qel2cr());
}

quint32 encodeSmsPstn(const SmsPstnFields& f)
{
    quint32 w = 0;
    for (const FieldItem<SmsPstnFields>& row : OptionWordBits::smsPstn())
        w |= encodeField(row, valueOf(f, row));
    return w;
}

SmsPstnFields decodeSmsPstn(quint32 w)
{
    return decodeWord<SmsPstnFields>(w, OptionWordBits::smsPstn());
}

} // namespace qel::config::FlagWords
