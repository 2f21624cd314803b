#pragma once
// The module's three option words against the items of the configuration: which item each field of TCPCR,
// QEL2CR and SMSPSTNCR fills, and which fields apply when a word comes from the module or from a template.

#include "ConfigModel.h"
#include "FlagWords.h"

namespace qel::config::FlagWordMapping {

TcpcrFields tcpcrFields(const ConfigModel& model);
quint32 encodeTcpcr(const ConfigModel& model);
// The "Put same to PSTN" bits apply only while the boxes are visible.
void applyTcpcr(ConfigModel& model, quint32 word, bool applyEncryptionBits = true);

Qel2crFields qel2crFields(const ConfigModel& model);
quint32 encodeQel2cr(const ConfigModel& model);
// As received: every option, the work mode and the SIM PIN state.
void applyQel2cr(ConfigModel& model, quint32 word);
// From a template: USB password, heartbeat check and period, modem restart period, TCP statistics.
void applyTemplateQel2cr(ConfigModel& model, quint32 word);

quint32 encodeSmsPstn(const ConfigModel& model);
void applySmsPstn(ConfigModel& model, quint32 word, bool includeLimitedTrouble = true);

} // namespace qel::config::FlagWordMapping
