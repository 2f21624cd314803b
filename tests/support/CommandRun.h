/*
 * Calls qelctl::run with both streams writing into strings, returning them with the exit code.
 */
#pragma once
// Runs qelctl in-process with captured output.

#include "CommandTable.h"

#include <QString>
#include <QTextStream>

struct CommandRun
{
    int code = -1;
    QString out;
    QString err;
};

inline CommandRun runQelctl(const QStringList& args)
{
    CommandRun r;
    QTextStream out(&r.out);
    QTextStream err(&r.err);
    r.code = qelctl::run(args, out, err);
    // Flushing moves buffered text into the strings.
    out.flush();
    err.flush();
    return r;
}
