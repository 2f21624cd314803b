/*
 * Builds the --json output: the option, the common frame of version, command, result and exitCode,
 * and an indented writer. It also converts template values to JSON types. The result name comes
 * from a fixed table of exit codes. A value's type comes from its setting's item kind if it has
 * one, otherwise from a list of keys known to hold numbers, otherwise it is a string.
 */
#include "JsonOption.h"

#include "Command.h"
#include "ModuleSettings.h"
#include "TextValues.h"

#include <QCommandLineOption>
#include <QJsonDocument>
#include <QTextStream>

#include <array>
#include <utility>

namespace qelctl {

namespace {

// Exit codes missing from this table are named "error" by jsonResult.
constexpr std::array<std::pair<int, const char*>, 5> ResultNames{{{Success, "ok"},
                                                                  {UsageError, "usage"},
                                                                  {DeviceOrFileError, "error"},
                                                                  {VerificationMismatch, "mismatch"},
                                                                  {Interrupted, "interrupted"}}};

// Settings that are no single item but whose template value is a number: flag words and input and output
// parameters (an input's CID line is several fields, so a string).
constexpr std::array<const char*, 12> NumberKeys{"CR",
                                                 "QEL2CR",
                                                 "PnCR",
                                                 "PnAddCR",
                                                 "SMSPSTNCR",
                                                 "InputSettingsCR",
                                                 "Sensivity",
                                                 "Violations",
                                                 "NoSenseInterval",
                                                 "OutputSettingsCR",
                                                 "ImpLength",
                                                 "PGMPnCR"};

enum class JsonType { String, Number, Boolean };

JsonType typeOf(const qel::config::ModuleSetting& row)
{
    // Count marks a setting that is no single item; only those fall through to the key list.
    if (row.item != qel::config::ConfigItem::Count) {
        switch (qel::config::ConfigItems::info(row.item).kind) {
        case qel::config::ItemKind::Flag:
            return JsonType::Boolean;
        case qel::config::ItemKind::Number:
        case qel::config::ItemKind::Real:
            return JsonType::Number;
        case qel::config::ItemKind::Text:
            return JsonType::String;
        }
    }
    for (const char* key : NumberKeys) {
        // The match is exact and case-sensitive on the key's bytes.
        if (qstrcmp(row.key, key) == 0)
            return JsonType::Number;
    }
    return JsonType::String;
}

} // namespace

const QCommandLineOption& jsonOption()
{
    static const QCommandLineOption option(
        QStringLiteral("json"),
        QStringLiteral("print one JSON document instead: version, command, result, exitCode and the command's "
                       "fields (man qelctl, JSON OUTPUT); errors too"));
    return option;
}

QString jsonResult(int exitCode)
{
    for (const auto& [code, name] : ResultNames) {
        if (code == exitCode)
            return QString::fromLatin1(name);
    }
    return QStringLiteral("error");
}

QJsonObject jsonDocument(const QString& command, int exitCode)
{
    return {{QStringLiteral("version"), JsonSchemaVersion},
            {QStringLiteral("command"), command},
            {QStringLiteral("result"), jsonResult(exitCode)},
            {QStringLiteral("exitCode"), exitCode}};
}

void writeJson(QTextStream& out, const QJsonObject& document)
{
    // Flushed at once, so the whole document is out before the command returns.
    out << QJsonDocument(document).toJson(QJsonDocument::Indented);
    out.flush();
}

QJsonValue jsonSettingValue(const QByteArray& key, const QString& printableValue)
{
    const std::optional<qel::config::ModuleSettings::KeyMatch> match = qel::config::ModuleSettings::find(key);
    // Unknown keys and masked secrets stay strings, so a mask never turns into a number or
    // boolean.
    if (!match || printableValue == QLatin1String(qel::config::SecretMask))
        return printableValue;
    switch (typeOf(*match->setting)) {
    case JsonType::String:
        break;
    case JsonType::Boolean:
        return qel::config::TextValues::parseBoolean(printableValue.toLatin1());
    case JsonType::Number: {
        bool ok = false;
        // Whole numbers are tried first: "12" gives the integer 12, "1.5" falls through to the
        // double 1.5, and "12a" fails both and stays a string.
        const qlonglong whole = printableValue.toLongLong(&ok);
        if (ok)
            return whole;
        const double real = printableValue.toDouble(&ok);
        if (ok)
            return real;
        break;
    }
    }
    return printableValue;
}

} // namespace qelctl
