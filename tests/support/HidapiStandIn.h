#pragma once
// A stand-in for the hidapi library, linked into the test programs that take HidapiBus through its paces:
// hid_enumerate, hid_open_path, hid_write, hid_read_timeout and hid_close serve simulated devices (the
// emulator's modules) instead of the machine's hidraw devices. A test plugs a device at a path, pulls it
// (an open handle's read then fails, as a real unplugged hidraw node does), or denies opening it (as a
// missing udev rule does).

#include <QString>

namespace qel::protocol {
class VirtualHidDevice;
}

namespace hidapistandin {

// The device must outlive its plugging.
void plug(const QString& path, qel::protocol::VirtualHidDevice* device);
void unplug(const QString& path);
// hid_open_path fails for the path with EACCES.
void denyOpen(const QString& path);
// Every device unplugged, every denial lifted.
void reset();
// Handles open now.
int openHandles();

} // namespace hidapistandin
