/*
 * Holds the bit layout of the three option words as constant tables, one row per field: the member
 * it fills, the configuration item that shows it, a group tag, the first bit, the bit width and
 * the coding. Each accessor returns its whole table as a span, and callers pick rows by group.
 */
#include "OptionWordBits.h"

namespace qel::config::OptionWordBits {

namespace {

using I = ConfigItem;
using B = BitCoding;

using T = TcpcrFields;
// clang-format off
// In the order the fields are applied to the model.
const FieldItem<T> TcpcrRows[] = {
    // field, item, group, first bit, width, coding
    {&T::channel1Used,          I::Channel1Used,          Always,        11, 1, B::Flag},
    {&T::channel1Protocol,      I::Channel1Protocol,      Always,        0,  4, B::Protocol},
    {&T::channel1Transport,     I::Channel1Transport,     Always,        24, 1, B::Flag},
    {&T::channel1Encryption,    I::Channel1Encryption,    Encryption,    25, 1, B::Flag},
    {&T::channel1PutSameToPstn, I::Channel1PutSameToPstn, PutSameToPstn, 12, 1, B::Flag},
    {&T::channel2Mode,          I::Channel2Mode,          Always,        8,  2, B::ReserveMode},
    {&T::channel2Protocol,      I::Channel2Protocol,      Always,        4,  4, B::Protocol},
    {&T::channel2Transport,     I::Channel2Transport,     Always,        28, 1, B::Flag},
    {&T::channel2Encryption,    I::Channel2Encryption,    Encryption,    29, 1, B::Flag},
    {&T::channel2PutSameToPstn, I::Channel2PutSameToPstn, PutSameToPstn, 13, 1, B::Flag},
};

using Q = Qel2crFields;
// Rows need not follow bit order: heartbeatPeriod takes bits 8 to 23 (first bit 8, width 16), yet
// modemRestartPeriod, in bits 3 to 5, comes after it. The ReceivedOnly rows come after every
// CarriedByTemplates row.
const FieldItem<Q> Qel2crRows[] = {
    {&Q::usbPasswordOn,       I::UsbPasswordOn,       CarriedByTemplates, 0,  1,  B::Flag},
    {&Q::heartbeatCheck,      I::HeartbeatCheck,      CarriedByTemplates, 2,  1,  B::Flag},
    {&Q::heartbeatPeriod,     I::HeartbeatPeriod,     CarriedByTemplates, 8,  16, B::Number},
    {&Q::modemRestartPeriod,  I::ModemRestartPeriod,  CarriedByTemplates, 3,  3,  B::LessOne},
    {&Q::tcpStatistics,       I::TcpStatistics,       CarriedByTemplates, 24, 1,  B::Flag},
    {&Q::simPinOn,            I::SimPinOn,            ReceivedOnly,       6,  1,  B::Flag},
    {&Q::protectGprsSettings, I::ProtectGprsSettings, ReceivedOnly,       25, 1,  B::Flag},
    {&Q::simPinWrong,         I::SimPinWrong,         ReceivedOnly,       7,  1,  B::ReceivedFlag},
    {&Q::workMode,            I::WorkMode,            ReceivedOnly,       26, 2,  B::ModeBits},
};

using S = SmsPstnFields;
// These rows use only bits 16 to 31: bits 16 to 18 and 19 to 20 hold the two LessOne periods, and
// bits 30 and 31 hold the flags. Only bit 31 is in the LimitedTrouble group.
const FieldItem<S> SmsPstnRows[] = {
    {&S::shortCallDuration,       I::ShortCallDuration,       AlwaysApplied,  16, 3, B::LessOne},
    {&S::periodicSmsTestInterval, I::PeriodicSmsTestInterval, AlwaysApplied,  19, 2, B::LessOne},
    {&S::answerOnlyRegistered,    I::AnswerOnlyRegistered,    AlwaysApplied,  30, 1, B::Flag},
    {&S::limitedTroubleSms,       I::LimitedTroubleSms,       LimitedTrouble, 31, 1, B::Flag},
};
// clang-format on

} // namespace

std::span<const FieldItem<TcpcrFields>> tcpcr()
{
    return TcpcrRows;
}

std::span<const FieldItem<Qel2crFields>> qel2cr()
{
    return Qel2crRows;
}

std::span<const FieldItem<SmsPstnFields>> smsPstn()
{
    return SmsPstnRows;
}

} // namespace qel::config::OptionWordBits
