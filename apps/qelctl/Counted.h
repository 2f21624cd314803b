#pragma once
// "1 item", "2 items": a count with the word in the form it needs.

#include <QString>

namespace qelctl {

inline QString counted(qsizetype n, const char* one, const char* many)
{
    return QString::number(n) + QLatin1Char(' ') + QString::fromLatin1(n == 1 ? one : many);
}

} // namespace qelctl
