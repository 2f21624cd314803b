#pragma once
// Framing constants of the module's USB HID protocol. Shared by the link (host side) and the
// emulator (device side); nothing here depends on Qt beyond integer types.

#include <QtGlobal>

namespace qel::protocol {

inline constexpr quint16 VendorId = 0x6B72;
inline constexpr quint16 ProductId = 0x4756;

// An output report is the report ID 0x00 followed by a 63-byte body whose first byte is the command.
inline constexpr int ReportIdSize = 1;
inline constexpr int ReportBodySize = 63;
inline constexpr int OutputReportSize = ReportIdSize + ReportBodySize;

// Bits of the status byte, body[0] of every input report.
namespace Status {
inline constexpr quint8 Busy = 0x80;
inline constexpr quint8 Error = 0x40;
inline constexpr quint8 Monitoring = 0x20;
inline constexpr quint8 PasswordRequired = 0x10;
inline constexpr quint8 SettingsLocked = 0x04;
inline constexpr quint8 SequenceMask = 0x03;
} // namespace Status

// Monitoring block layout inside an input report body (status bit 5 set).
namespace Monitor {
inline constexpr int Flags = 1;
inline constexpr int CR = 2;
inline constexpr int SR = 3;
inline constexpr int TcpStatusHigh = 4;
inline constexpr int TcpStatusLow = 5;
inline constexpr int OutBufMessCount = 6;
inline constexpr int SentCounter = 7;
inline constexpr int TextFlags = 8;
inline constexpr int TextLength = 9;
inline constexpr int Text = 10;
inline constexpr quint8 TextSequenceMask = 0x03;
inline constexpr quint8 TextIncoming = 0x40;
inline constexpr int MaxText = ReportBodySize - Text;
} // namespace Monitor

// Response layout inside an input report body: body[1] is the code, the payload starts at body[2].
inline constexpr int ResponseCodeOffset = 1;
inline constexpr int ResponsePayloadOffset = 2;
inline constexpr int MaxResponsePayload = ReportBodySize - ResponsePayloadOffset;

} // namespace qel::protocol
