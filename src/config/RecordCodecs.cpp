/*
 * Packs and unpacks the flag bytes of input, output, user and output-control records. has reads
 * one bit and flag sets one. The user codec walks the UserFlagBits table, whose rows map each
 * flag, or one smartphone-app choice, to a byte and a bit, so encoding and decoding share one
 * layout.
 */
#include "RecordCodecs.h"

#include "UserFlagBits.h"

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
    // Worked example: function 2, normally closed and restore give 2 | 8 | 64 = 74. Bits 4 and 7
    // are never set.
    return quint8((f.function & 7) | flag(f.normallyClosed, 3) | flag(f.is24Hour, 5) | flag(f.restore, 6));
}

InputFlags decodeInputCr(quint8 cr)
{
    return {cr & 7, has(cr, 3), has(cr, 5), has(cr, 6)};
}

quint8 encodeOutputCr(const OutputFlags& f)
{
    // With mode 3 and sirenConfirmation true, bit 4 is still written as 0, so decoding gives
    // false.
    return quint8((f.mode & 7) | flag(f.pulse, 3) | flag(f.sirenConfirmation && f.mode == 4, 4) | flag(f.inversion, 5));
}

OutputFlags decodeOutputCr(quint8 cr)
{
    return {cr & 7, has(cr, 3), has(cr, 4), has(cr, 5)};
}

UserCr encodeUserFlags(const UserFlags& f)
{
    UserCr r;
    for (const UserFlagBit& row : UserFlagBits) {
        // A row with no member pointer stands for an app choice. Its bit is set only when
        // smartphoneApp equals that row's value.
        const bool on = row.flag ? f.*row.flag : f.smartphoneApp == row.smartphoneApp;
        (row.byte == UserFlagByte::Cr ? r.cr : r.addCr) |= flag(on, row.bit);
    }
    return r;
}

UserFlags decodeUserFlags(quint8 cr, quint8 addCr)
{
    UserFlags f;
    // In bit order, so an iPhone bit (AddCR 6) wins over an Android bit (CR 3).
    for (const UserFlagBit& row : UserFlagBits) {
        const bool on = has(row.byte == UserFlagByte::Cr ? cr : addCr, row.bit);
        if (row.flag)
            f.*row.flag = on;
        else if (on)
            f.smartphoneApp = row.smartphoneApp;
    }
    return f;
}

quint8 encodePgmOutputs(const PgmOutputs& o)
{
    return flag(o[0], 7) | flag(o[1], 6) | flag(o[2], 5) | flag(o[3], 4);
}

PgmOutputs decodePgmOutputs(quint8 cr)
{
    // Mirrors the encoder: array index 0 comes from bit 7 and index 3 from bit 4. The low four
    // bits are ignored.
    return {has(cr, 7), has(cr, 6), has(cr, 5), has(cr, 4)};
}

} // namespace qel::config::RecordCodecs
