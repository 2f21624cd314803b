#pragma once
// A configuration whose full write sends every item: the write sends each item whatever its value, except
// empty user numbers and the help text without a template, which this fills. And the protocol floor of that
// write: 4 ms pacing per report plus the pauses the write sequence specifies.

#include "BenchSupport.h"
#include "ConfigModel.h"
#include "UserFlagPanel.h"
#include "WriteSequences.h"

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

struct WriteFloor
{
    int reports = 0;
    int pauseMs = 0;
    double seconds() const { return reports * PacingSeconds + pauseMs / 1000.0; }
};

// The full write the loader's controller builds for this configuration on a module of the firmware, built on a
// model of its own.
inline WriteFloor fullWriteFloor(int firmware)
{
    qel::config::ConfigModel model;
    model.context().setFirmwareVersion(firmware);
    fillForFullWrite(model);
    qel::config::UserFlagPanel panel(&model);
    panel.showUser(0);
    qel::loader::WriteSequences::prepareFullWrite(model, panel);
    qel::loader::WriteContext context;
    context.templateLoaded = true;
    WriteFloor floor;
    for (const qel::SendStep& s : qel::loader::WriteSequences::fullWrite(model, context).steps) {
        if (s.kind == qel::SendStep::Kind::Report)
            ++floor.reports;
        else if (s.kind == qel::SendStep::Kind::Pause)
            floor.pauseMs += s.pauseMs;
    }
    return floor;
}

} // namespace bench
