#pragma once
// Every setting a template carries, one row each, in the order the template writes them: its template key,
// the set command that carries it to the module (and which report of that command), whether its value is
// secret, the model's item when it is a single item (whose control and defaults ConfigItems gives), and how the
// template writes its value. Template lines, secret masking and the write verification come from these rows;
// their readable names, by key, from SettingNameDefaults.h.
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
class TemplateLoad;
struct SettingNameDefault;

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
    int address; // a fixed first address byte (a name list, a channel), or a SettingAddress
    bool secret;
    ConfigItem item; // the model's item when the setting is one; Count otherwise
    // The template has the line only from this feature on.
    std::optional<protocol::Feature> since;
    // The template's value; nullptr: the item's value as its kind writes it.
    QByteArray (*value)(const TemplateSource& source, int number);
    // Applies the value of a loaded template's line; false when it is bad (the load says which). nullptr: the
    // item takes the value as its kind reads it.
    bool (*load)(TemplateLoad& load, const QByteArray& key, int number);

    bool numbered() const { return count > 0; }
    bool sent() const { return address != NotSent; }
};

// What a secret value shows instead of its characters; the same for every length.
inline constexpr char SecretMask[] = "********";

namespace ModuleSettings {

std::span<const ModuleSetting> all();

// The row and number of a template key ("PhoneNr3": the PhoneNr row, 3); nullopt for a key no row names.
struct KeyMatch
{
    const ModuleSetting* setting;
    int number;
};
std::optional<KeyMatch> find(const QByteArray& key);

// "user 4 number"; the key itself when no row names it. The names are the language file's phrases (written in
// tools/data/setting_names.py): readableName is English, for scripts and files; shownName is in the current
// language, for the window.
QString readableName(const QByteArray& key);
QString shownName(const QByteArray& key);
// The English name of a row, with %1 for a numbered row's number; nullptr for a row without one.
const SettingNameDefault* nameOf(const ModuleSetting& row);
// Passwords, PINs and keys; the key's case does not matter.
bool isSecret(const QByteArray& key);
// A read-out answer (read code 0x80..0xA0) that carries a secret setting's value.
bool isSecretAnswer(quint8 readCode);
// Keys that name the file, not the module.
bool fileOnly(const QByteArray& key);

// "PhoneNr3" for the PhoneNr row and 3; the key itself for a single setting.
QByteArray keyOf(const ModuleSetting& row, int number);
// Whether a module of this firmware's templates have the line.
bool present(const ModuleSetting& row, const ConfigModel& model);
// Applies the line of a loaded template; false when its value is bad and the load ends.
bool load(const ModuleSetting& row, TemplateLoad& load, int number);

// Calls f(row, number) for every line a template can have, in the template's order.
void forEachLine(const std::function<void(const ModuleSetting&, int)>& f);
// The template's lines in their order.
QList<QByteArray> templateLines(const TemplateSource& source);

} // namespace ModuleSettings
} // namespace qel::config
