#pragma once
// --json: one JSON document on standard output instead of the readable lines, for scripts and fleet tools.
// Every document has the same frame, documented per command in the manual page (qelctl(1), JSON OUTPUT):
//
//     {"version": 1, "command": "write", "result": "mismatch", "exitCode": 3, ...}
//
// result names the exit code (ok, usage, error, mismatch, interrupted); a failed command prints the frame with
// "error" (the message, also on standard error) instead of its own fields.

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

class QCommandLineOption;
class QTextStream;

namespace qelctl {

// Raised when a field changes its meaning or type; new fields leave it as it is.
inline constexpr int JsonSchemaVersion = 1;

const QCommandLineOption& jsonOption();

// The frame: version, command, result and exitCode.
QJsonObject jsonDocument(const QString& command, int exitCode);
// "ok", "usage", "error", "mismatch", "interrupted".
QString jsonResult(int exitCode);
void writeJson(QTextStream& out, const QJsonObject& document);

// A template value as its setting's type: a number for numbers and flag words, true/false for switches, a
// string for texts, phone numbers, PINs and masked secrets.
QJsonValue jsonSettingValue(const QByteArray& key, const QString& printableValue);

} // namespace qelctl
