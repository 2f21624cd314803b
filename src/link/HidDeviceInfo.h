#pragma once
// What a HID bus tells about one device before it is taken.

#include <QMetaType>
#include <QString>

namespace qel {

struct HidDeviceInfo
{
    QString id; // bus-specific handle used to take the device (hidraw path, "socket", "virtual")
    quint16 vendorId = 0;
    quint16 productId = 0;
    QString productString;
    QString serialString;

    bool operator==(const HidDeviceInfo&) const = default;
};

} // namespace qel

Q_DECLARE_METATYPE(qel::HidDeviceInfo)
