/*
 * Saves and loads encrypted templates. Saving turns the model into key=value lines through
 * ModuleSettings and writes them encrypted, readable by the owner only. Loading decrypts the file,
 * rejects text without a "Language" line and matches that language against the loader's languages.
 * It then applies the settings in LoadOrder's sequence, applies the remaining sent settings, and
 * settles the rules between items, all under one TemplateLoad update. TemplateLoadResult carries
 * the outcome and builds its messages.
 */
#include "TemplateFile.h"

#include "ConfigRules.h"
#include "EncryptedLineFile.h"
#include "InputEditing.h"
#include "ModuleSettings.h"
#include "PhraseNumbers.h"
#include "PrintableText.h"
#include "TemplateLines.h"
#include "TemplateLoad.h"

#include <QFileInfo>
#include <QLocale>

#include <set>
#include <vector>

namespace qel::config {

namespace {

// The order a load applies the settings in, which the rules between items need (the channel flags before the
// keys, the work mode before the inputs): a step names one setting, or settings of one group that are applied
// number by number. Settings that no step names are applied after these, in the rows' order.
struct LoadStep
{
    std::initializer_list<const char*> keys;
    // afterNumber runs after each number's rows, and afterAll runs once after the whole step.
    void (*afterNumber)(TemplateLoad&, int) = nullptr;
    void (*afterAll)(TemplateLoad&) = nullptr;
};

// Each key must name a row of ModuleSettings::all(). After each input's six settings, the input is
// shown so its editing state follows what was just loaded. After all the user entries, the panel
// shows user 0.
const LoadStep LoadOrder[] = {
    {{"ConnectionString1"}},
    {{"ConnectionString2"}},
    {{"APN"}},
    {{"UserName"}},
    {{"Password"}},
    {{"USBPass"}},
    {{"ReserveAccount1"}},
    {{"ReserveAccount2"}},
    {{"OwnerName"}},
    {{"AccessPIN"}},
    {{"CR"}},
    {{"QEL2CR"}},
    {{"EncryptionKey1"}},
    {{"EncryptionKey2"}},
    {{"PnCR", "PnAddCR", "PhoneNr"}, nullptr, [](TemplateLoad& l) { l.panel.showUser(0); }},
    {{"SMSPSTNCR"}},
    {{"AdditionalSMS0"}},
    {{"AdditionalSMS1"}},
    {{"PGMPnCR", "PGMPhonenumber"}},
    {{"Zone", "User", "Module", "Pgm", "Partition"}},
    {{"SMSPhrase"}},
    {{"Help_Text"}},
    {{"HeartBeat_Event_ID_CB"}},
    {{"HeartBeat_Event_ID"}},
    {{"WorkMode"}},
    {{"InputSettingsCR", "Violations", "Sensivity", "NoSenseInterval", "CID", "InputSMSPhrase"},
     [](TemplateLoad& l, int input) { InputEditing::showInput(l.model, input); }},
    {{"OutputSettingsCR", "ImpLength"}},
    {{"SIM_PIN_CB"}},
    {{"SIM_PIN"}},
    {{"Limited_Trouble_SMS"}},
    {{"KISS_OFF"}},
    {{"ZoneVoiceData"}},
    {{"AS_every_event"}},
    {{"AS_event_log"}},
    {{"AS_motion_detection"}},
    {{"AS_report_user_names"}},
    {{"AS_report_zone_names"}},
    {{"AS_save_event_log"}},
};

const ModuleSetting* settingNamed(const char* key)
{
    for (const ModuleSetting& row : ModuleSettings::all()) {
        if (qstrcmp(row.key, key) == 0)
            return &row;
    }
    // Reports an unknown key under "LoadOrder" in debug builds.
    Q_ASSERT_X(false, "LoadOrder", key);
    return nullptr;
}

// Applies the rows of one step number by number; false when a value was bad.
bool applyStep(TemplateLoad& load, const std::vector<const ModuleSetting*>& rows, const LoadStep* step)
{
    // The step runs as many numbers as its longest row, at least one. Example: with rows of 6 and
    // 4 numbers, n runs from 0 to 5, and a numbered row of 4 is skipped from n = 4 on.
    int count = 1;
    for (const ModuleSetting* row : rows)
        count = std::max(count, row->count);
    for (int n = 0; n < count; ++n) {
        for (const ModuleSetting* row : rows) {
            // A row that ModuleSettings::present rejects for this model is skipped, not treated as
            // a failure.
            if ((row->numbered() && n >= row->count) || !ModuleSettings::present(*row, load.model))
                continue;
            // The first bad value stops the step, and through applyAll the whole load. Values
            // applied before it stay applied.
            if (!ModuleSettings::load(*row, load, n))
                return false;
        }
        if (step && step->afterNumber)
            step->afterNumber(load, n);
    }
    if (step && step->afterAll)
        step->afterAll(load);
    return true;
}

void applyAll(TemplateLoad& load)
{
    // applied collects every row a step named. The second loop therefore applies only sent rows
    // that no step named, one at a time, in the table's order.
    std::set<const ModuleSetting*> applied;
    for (const LoadStep& step : LoadOrder) {
        std::vector<const ModuleSetting*> rows;
        for (const char* key : step.keys) {
            rows.push_back(settingNamed(key));
            applied.insert(rows.back());
        }
        if (!applyStep(load, rows, &step))
            return;
    }
    for (const ModuleSetting& row : ModuleSettings::all()) {
        if (row.sent() && !applied.contains(&row) && !applyStep(load, {&row}, nullptr))
            return;
    }
}

} // namespace

// Maps the status to its message phrase. LanguageMissing gets 0, because message builds that text
// itself.
int TemplateLoadResult::phrase() const
{
    switch (status) {
    case Status::Loaded:
        return lang::phrase::TemplateLoaded;
    case Status::FileError:
        return lang::phrase::TemplateFileError;
    case Status::BadValue:
        return lang::phrase::TemplateBadValue;
    case Status::LanguageMissing:
        break;
    }
    return 0;
}

QByteArray TemplateLoadResult::message(const PhraseSource& phrases) const
{
    if (status == Status::LanguageMissing)
        return "Couldn't find " + qel::text::printable(language).toLatin1() + " language on loader";
    // Without a phrase source, only a space and the file name remain.
    return (phrases ? phrases(phrase()) : QByteArray()) + ' ' + fileName.toLocal8Bit();
}

QByteArray TemplateLoadResult::shownValue() const
{
    // A secret key's value is masked when it is not empty. An empty value is shown as empty, so
    // the message still reveals that it was blank.
    if (ModuleSettings::isSecret(key) && !value.isEmpty())
        return SecretMask;
    constexpr int Shown = 60;
    // Values longer than 60 bytes are cut to 60 and marked with "...". A value of exactly 60 bytes
    // is shown whole.
    return value.size() > Shown ? value.left(Shown) + "..." : value;
}

QString TemplateLoadResult::explanation(const std::function<QString(int)>& phrase) const
{
    // Only a result that carries a limit has an explanation.
    if (!limit)
        return {};
    return phrase(lang::phrase::TemplateValueNotHeld)
        .arg(QString::fromLatin1(key), QString::fromLatin1(shownValue()), limit->describe(phrase));
}

QList<QByteArray> TemplateFile::buildLines(const ConfigModel& m, const QByteArray& languageName, char decimalSeparator)
{
    return ModuleSettings::templateLines({m, languageName, decimalSeparator});
}

bool TemplateFile::save(const QString& path, const ConfigModel& model, const QByteArray& languageName,
                        const QByteArray& passPhrase, char decimalSeparator, QString* error)
{
    // A template holds a module's PINs and passwords: readable by its owner alone, as the logs and the history.
    return EncryptedLineFile::write(path, buildLines(model, languageName, decimalSeparator), passPhrase, error,
                                    files::AtomicFile::OwnerOnly);
}

TemplateLoadResult TemplateFile::apply(const QList<QByteArray>& lines, ConfigModel& model,
                                       const TemplateLanguages& languages, UserFlagPanel* panel)
{
    TemplateLoadResult result;
    const TemplateLines values(lines);
    result.language = values.value("Language");

    // An empty value would be "contained" in every name; a file that is no template must not pass here.
    const QByteArray wanted = result.language.toLower();
    qsizetype found = -1;
    // Case-insensitive substring match, where the first match wins. For example, "eng" matches a
    // name such as "English".
    for (qsizetype i = 0; i < languages.names.size() && !wanted.isEmpty(); ++i) {
        if (languages.names.at(i).toLower().contains(wanted)) {
            found = i;
            break;
        }
    }
    if (found < 0) {
        result.status = TemplateLoadResult::Status::LanguageMissing;
        result.detail = QStringLiteral("no language matches \"%1\"").arg(qel::text::printable(result.language));
        return result;
    }
    // switchTo is optional. It receives the match's index in languages.names.
    if (languages.switchTo)
        languages.switchTo(int(found));

    // Without the window's panel the rules still run, on a panel of their own.
    UserFlagPanel ownPanel(&model);
    // The scope lasts until the return, so it spans both applyAll and settle.
    const ConfigModel::UpdateScope update(model, UpdateKind::TemplateLoad);
    TemplateLoad load(values, result, model, panel ? *panel : ownPanel);
    applyAll(load);
    // Also after a load that stopped at a bad value: what was applied must be a state a click could leave.
    ConfigRules::settle(model, panel ? *panel : ownPanel);
    return result;
}

EncryptedLineFile::ReadResult TemplateFile::read(const QString& path, const QByteArray& passPhrase)
{
    EncryptedLineFile::ReadResult result = EncryptedLineFile::read(path, passPhrase, SizeLimit);
    // RC4 with a wrong key gives garbage rather than an error. A missing "Language" line is
    // therefore the only sign of a wrong pass phrase or a file that is not a template.
    if (result.ok && !TemplateLines(result.lines).contains("Language")) {
        // Resetting the result clears ok and drops the decrypted lines.
        result = {};
        result.error =
            QStringLiteral("cannot decrypt %1: a wrong pass phrase, or the file is not a template").arg(path);
    }
    return result;
}

TemplateLoadResult TemplateFile::load(const QString& path, ConfigModel& model, const QByteArray& passPhrase,
                                      const TemplateLanguages& languages, UserFlagPanel* panel)
{
    const EncryptedLineFile::ReadResult read = TemplateFile::read(path, passPhrase);
    if (!read.ok) {
        TemplateLoadResult result;
        result.status = TemplateLoadResult::Status::FileError;
        result.fileName = path;
        result.detail = read.error;
        return result;
    }
    TemplateLoadResult result = apply(read.lines, model, languages, panel);
    // The file name is set after apply, so every status's message names the file.
    result.fileName = path;
    return result;
}

char TemplateFile::systemDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    // Any decimal point other than a comma becomes '.'.
    return point == QStringLiteral(",") ? ',' : '.';
}

bool TemplateFile::isSecretKey(const QByteArray& key)
{
    return ModuleSettings::isSecret(key);
}

} // namespace qel::config
