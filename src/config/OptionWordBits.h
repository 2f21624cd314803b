#pragma once
// The module's three option words bit by bit: for each field of TCPCR, QEL2CR and SMSPSTNCR its bits, how they
// code the value, and the configuration item (so the control) that holds it. The codec (FlagWords) and the
// mapping onto the model (FlagWordMapping) both read these rows.

#include "FieldItems.h"
#include "FlagWords.h"

#include <span>

namespace qel::config::OptionWordBits {

// TCPCR: the "Put same to PSTN" bits are written set while their boxes are hidden and apply only while
// shown; the encryption bits exist only where the firmware reports them.
enum TcpcrGroup { Always = 0, PutSameToPstn = 1, Encryption = 2 };
std::span<const FieldItem<TcpcrFields>> tcpcr();

// QEL2CR: a template carries only some of the fields.
enum Qel2crGroup { CarriedByTemplates = 0, ReceivedOnly = 1 };
std::span<const FieldItem<Qel2crFields>> qel2cr();

// SMSPSTNCR: the limited-trouble bit is carried by a template line of its own.
enum SmsPstnGroup { AlwaysApplied = 0, LimitedTrouble = 1 };
std::span<const FieldItem<SmsPstnFields>> smsPstn();

} // namespace qel::config::OptionWordBits
