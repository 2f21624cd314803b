#pragma once
// The module's 32-bit words, most significant byte first, as tests set and read them in its items.

#include <QByteArray>

inline QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char(v >> (24 - 8 * i));
    return b;
}

inline quint32 word32(const QByteArray& b)
{
    quint32 v = 0;
    for (int i = 0; i < 4 && i < b.size(); ++i)
        v = v << 8 | quint8(b.at(i));
    return v;
}
