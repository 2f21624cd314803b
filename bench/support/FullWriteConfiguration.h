#pragma once
// A configuration whose full write sends every item: the write sends each item whatever its value, except
// empty user numbers and the help text without a template, which this fills.

#include "ConfigModel.h"

namespace bench {

inline void fillForFullWrite(qel::config::ConfigModel& m)
{
    using qel::config::ConfigItem;
    m.setText(ConfigItem::AccessPin, "1234");
    m.setNumber(ConfigItem::Channel1Used, 1);
    m.setText(ConfigItem::Channel1Address, "10.0.0.1");
    m.setText(ConfigItem::Channel1Port, "5000");
    m.setText(ConfigItem::Apn, "internet");
    m.setFlag(ConfigItem::SimPinOn, true);
    m.setText(ConfigItem::SimPin, "1111");
    m.setText(ConfigItem::HelpText, QByteArray(140, 'h'));
    for (int i = 0; i < qel::config::ConfigModel::UserNumberCount; ++i)
        m.setPhoneEntry(i, {"3706000000" + QByteArray::number(i), 0x41, 0x01});
}

} // namespace bench
