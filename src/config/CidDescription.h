#pragma once
// One Contact ID event that an input can report, as listed in CID_Descriptions.txt.

#include <QByteArray>

namespace qel::config {

struct CidDescription
{
    QByteArray name;         // shown in the event combos; the translated name when the language has one
    QByteArray originalName; // as read from the file
    QByteArray code;         // qualifier digit and three event digits, e.g. "1130"
    quint8 qualifier = 0;    // 6 for a code starting with "1", 7 for "3"
    quint8 digit2 = 0;
    quint8 digit3 = 0;
    quint8 digit4 = 0;
    QByteArray groupCategory; // "null", "partition", "user", "zone" or "module"
    QByteArray itemCategory;
    bool flag1 = false; // the input's "Restore" check box is offered
    bool flag2 = false; // initial state of the input's "24H" check box
    qint32 phraseNr = -1;

    bool operator==(const CidDescription&) const = default;
};

} // namespace qel::config
