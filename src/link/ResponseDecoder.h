#pragma once
// Decodes one answer of the module (input report body, status byte first) into the arguments of its
// event, driven by protocol::ItemTable. Pure: no device, no events; the link raises the event.

#include "protocol/ItemTable.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace qel {

struct DecodedResponse
{
    const protocol::ReadItem* row = nullptr;
    quint8 code = 0;
    int idx = 0;     // Idx
    quint8 fdnr = 0; // FDNr (item names)
    quint8 cr = 0;   // CR
    quint8 violations = 0;
    quint8 sensitivity = 0;
    quint16 word = 0;    // 16-bit Data, NoSenseInterval, ImpLength
    quint32 dword = 0;   // 32-bit Data
    QByteArray text;     // Output, s, Number, Phrase, Name
    QByteArray data;     // CID or data block
    quint8 ackFirst = 0; // indexes the answer is acknowledged with
    quint8 ackSecond = 0;

    // One readable line: code, event, arguments; 8-bit texts with non-printable bytes as \xNN. valueMask, when
    // given, stands for the item's text or data: the caller knows the item is a secret, the link does not.
    QString describe(const QString& valueMask = {}) const;
};

class ResponseDecoder
{
public:
    // nullopt when body[1] is not a read code 0x80..0xA0. Bytes missing from a short body read as 0.
    static std::optional<DecodedResponse> decode(const QByteArray& body);
};

} // namespace qel
