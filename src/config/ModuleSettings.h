#pragma once
// Every setting a template carries, one row each, in the order the template writes them: its template key,
// the set command that carries it to the module (and which report of that command), its readable name, whether
// its value is secret, the model's item when it is a single item (whose control and defaults ConfigItems
// gives), and how the template writes its value. Template lines, secret masking, the write verification and
// readable names in history and comparisons all come from these rows.
//
// Numbered settings ("PhoneNr" 0..9) share a group; a group's lines are written index by index, each row of
// the group while the index is below its count (so the name lists interleave as Zone0, User0, Module0, ...).

#include "ConfigItem.h"
#include "protocol/Commands.h"
#include "protocol/FirmwareFeatures.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <span>

namespace qel::config {

class ConfigModel;

enum class SettingGroup : quint8 { None, Users, Inputs, Outputs, PgmNumbers, Names, SmsPhrases, ZoneVoices };

// Which report of the command carries the setting, after the command byte.
enum SettingAddress : int {
    ByNumber = -1,    // numbered: the key's number; single: the command alone
    EveryReport = -2, // every report of the command, in order (the help text's pieces)
    NotSent = -3,     // a line of the file only (its language, the loader's version)
};

// What a template's value is made from.
struct TemplateSource
{
    const ConfigModel& model;
    QByteArray languageName;
    char decimalSeparator;
};

struct ModuleSetting
{
    const char* key;
    SettingGroup group;
    int count; // numbered keys 0..count-1; 0 for a single key
    protocol::Cmd command;
    int address;      // a fixed first address byte (a name list, a channel), or a SettingAddress
    const char* name; // readable; %1 is the key's number counted from 1
    bool secret;
    ConfigItem item; // the model's item when the setting is one; Count otherwise
    // The template has the line only from this feature on.
    std::optional<protocol::Feature> since;
    QByteArray (*value)(const TemplateSource& source, int number);

    bool numbered() const { return count > 0; }
    bool sent() const { return address != NotSent; }
};

namespace ModuleSettings {

std::span<const ModuleSetting> all();

// The row and number of a template key ("PhoneNr3": the PhoneNr row, 3); nullopt for a key no row names.
struct KeyMatch
{
    const ModuleSetting* setting;
    int number;
};
std::optional<KeyMatch> find(const QByteArray& key);

// "user 4 number"; the key itself when no row names it.
QString readableName(const QByteArray& key);
// Passwords, PINs and keys; the key's case does not matter.
bool isSecret(const QByteArray& key);
// Keys that name the file, not the module.
bool fileOnly(const QByteArray& key);

// Calls f(row, number) for every line a template can have, in the template's order.
void forEachLine(const std::function<void(const ModuleSetting&, int)>& f);
// The template's lines in their order.
QList<QByteArray> templateLines(const TemplateSource& source);

} // namespace ModuleSettings
} // namespace qel::config
