/*
 * Connects ConfigModel to the FlagWords codecs. Encoders read the items into a field struct
 * through the OptionWordBits rows and encode it. Appliers decode a word and write back only the
 * rows whose group their filter accepts.
 */
#include "FlagWordMapping.h"

#include "OptionWordBits.h"

namespace qel::config::FlagWordMapping {

using T = TcpcrFields;
using Q = Qel2crFields;
using S = SmsPstnFields;
using namespace OptionWordBits;

TcpcrFields tcpcrFields(const ConfigModel& m)
{
    return readFields<T>(m, tcpcr());
}

quint32 encodeTcpcr(const ConfigModel& m)
{
    // PSTN visibility and firmware version come from the model's context, so the same items can
    // encode differently for another module.
    return FlagWords::encodeTcpcr(tcpcrFields(m), m.context().pstnOptionVisible(), m.context().firmwareVersion());
}

void applyTcpcr(ConfigModel& m, quint32 word, bool applyEncryptionBits)
{
    const bool pstn = m.context().pstnOptionVisible();
    applyFields<T>(m, FlagWords::decodeTcpcr(word, m.context().protocolCount()), tcpcr(), [&](int group) {
        // While the boxes are hidden, the encoder writes the PutSameToPstn bits as 1, so reading
        // them back then would not reflect a user choice. Encryption rows are applied only on
        // request.
        return group == Always || (group == PutSameToPstn && pstn) || (group == Encryption && applyEncryptionBits);
    });
}

Qel2crFields qel2crFields(const ConfigModel& m)
{
    return readFields<Q>(m, qel2cr());
}

quint32 encodeQel2cr(const ConfigModel& m)
{
    return FlagWords::encodeQel2cr(qel2crFields(m));
}

void applyTemplateQel2cr(ConfigModel& m, quint32 word)
{
    // A template sets only the CarriedByTemplates rows; every other item keeps its value.
    applyFields<Q>(m, FlagWords::decodeQel2cr(word), qel2cr(), [](int group) { return group == CarriedByTemplates; });
}

void applyQel2cr(ConfigModel& m, quint32 word)
{
    applyFields<Q>(m, FlagWords::decodeQel2cr(word), qel2cr(), [](int) { return true; });
}

quint32 encodeSmsPstn(const ConfigModel& m)
{
    return FlagWords::encodeSmsPstn(readFields<S>(m, smsPstn()));
}

void applySmsPstn(ConfigModel& m, quint32 word, bool includeLimitedTrouble)
{
    // AlwaysApplied rows are applied either way; every other row is applied only when
    // includeLimitedTrouble is set.
    applyFields<S>(m, FlagWords::decodeSmsPstn(word), smsPstn(),
                   [&](int group) { return group == AlwaysApplied || includeLimitedTrouble; });
}

} // namespace qel::config::FlagWordMapping
