#pragma once
// A table that pairs the fields of a decoded word or block with the items that hold them, so that reading
// the items into the fields and applying the fields to the items is written once per word.

#include "ConfigModel.h"

#include <span>
#include <variant>

namespace qel::config {

// How a field sits in a 32-bit word (rows of a block's fields leave it at the default).
enum class BitCoding : quint8 {
    Flag,         // one bit: the field is true, or 1
    Number,       // width bits: the field's value
    LessOne,      // width bits: the field's value minus 1 (a period that starts at 1)
    Protocol,     // width bits: the combo index plus 1; 0 and unknown values read as the first protocol
    ReserveMode,  // width bits: "Reserve" (2) is written 3; 2 and 3 read as "Reserve"
    ModeBits,     // the work mode: 2 sets the first bit, 3 the next one
    ReceivedFlag, // one bit the module reports and the host never writes
};

template <typename Fields> struct FieldItem
{
    std::variant<bool Fields::*, int Fields::*> field;
    ConfigItem item;
    int group = 0; // which rows a caller applies (0: always)
    int firstBit = 0;
    int width = 1;
    BitCoding coding = BitCoding::Flag;
};

template <typename Fields> Fields readFields(const ConfigModel& m, std::span<const FieldItem<Fields>> rows)
{
    Fields f;
    for (const FieldItem<Fields>& row : rows) {
        if (const auto flag = std::get_if<bool Fields::*>(&row.field))
            f.** flag = m.flag(row.item);
        else
            f.*std::get<int Fields::*>(row.field) = m.number(row.item);
    }
    return f;
}

// Applies the rows whose group the filter accepts.
template <typename Fields, typename Filter>
void applyFields(ConfigModel& m, const Fields& f, std::span<const FieldItem<Fields>> rows, Filter accept)
{
    for (const FieldItem<Fields>& row : rows) {
        if (!accept(row.group))
            continue;
        if (const auto flag = std::get_if<bool Fields::*>(&row.field))
            m.setFlag(row.item, f.**flag);
        else
            m.setNumber(row.item, f.*std::get<int Fields::*>(row.field));
    }
}

} // namespace qel::config
