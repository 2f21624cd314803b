#pragma once
// The input of one fuzz run as Qt bytes, and the application object some targets' QObjects expect.

#include <QByteArray>
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

inline QByteArray fuzzBytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}
