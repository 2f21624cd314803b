#pragma once
// One Contact ID event that an input can report, as listed in CID_Descriptions.txt.

#include <QByteArray>

namespace qel::config {

struct CidDescription
{
    QByteArray Name;         // shown in the event combos; the translated name when the language has one
    QByteArray OriginalName; // as read from the file
    QByteArray Code;         // qualifier digit and three event digits, e.g. "1130"
    quint8 Qualifier = 0;    // 6 for a code starting with "1", 7 for "3"
    quint8 Digit2 = 0;
    quint8 Digit3 = 0;
    quint8 Digit4 = 0;
    QByteArray GroupCategory; // "null", "partition", "user", "zone" or "module"
    QByteArray ItemCategory;
    bool Flag1 = false; // the input's "Restore" check box is offered
    bool Flag2 = false; // initial state of the input's "24H" check box
    qint32 PhraseNr = -1;

    bool operator==(const CidDescription&) const = default;
};

} // namespace qel::config
