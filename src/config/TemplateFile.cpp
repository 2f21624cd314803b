#include "TemplateFile.h"

#include "AlarmSettingsMapping.h"
#include "CidBlock.h"
#include "CompositeValues.h"
#include "ConfigRules.h"
#include "EncryptedLineFile.h"
#include "FlagWordMapping.h"
#include "InputEditing.h"
#include "ModuleSettings.h"
#include "OutputEditing.h"
#include "TemplateLines.h"
#include "TextValues.h"
#include "ValueCodecs.h"
#include "WorkModeRules.h"
#include "protocol/FirmwareFeatures.h"

#include <QFileInfo>
#include <QLocale>

namespace qel::config {

namespace {

using I = ConfigItem;

// The work-mode words of the template (written by ModuleSettings).
int workModeFromWord(const QByteArray& word)
{
    const QByteArray w = word.toLower();
    if (w == "advanced")
        return AdvancedCommunicator;
    if (w == "paradox")
        return Magellan;
    return Communicator;
}

QByteArray num(qint64 v)
{
    return QByteArray::number(v);
}

// Applies values in order; the first bad numeric value stops the load.
class Applier
{
public:
    Applier(const TemplateLines& lines, TemplateLoadResult& result) : m_lines(lines), m_result(result) {}

    bool failed() const { return m_result.status != TemplateLoadResult::Status::Loaded; }
    QByteArray text(const QByteArray& key) const { return m_lines.value(key); }
    bool boolean(const QByteArray& key) const { return TextValues::parseBoolean(m_lines.value(key)); }

    std::optional<qint32> integer(const QByteArray& key)
    {
        const QByteArray v = m_lines.value(key);
        const auto parsed = TextValues::parseInteger(v);
        if (!parsed)
            fail(key, v);
        return parsed;
    }

    std::optional<quint32> word(const QByteArray& key)
    {
        const QByteArray v = m_lines.value(key);
        const auto parsed = TextValues::parseUnsigned(v);
        if (!parsed)
            fail(key, v);
        return parsed;
    }

    void fail(const QByteArray& key, const QByteArray& value)
    {
        m_result.status = TemplateLoadResult::Status::BadValue;
        m_result.key = key;
        m_result.detail = QStringLiteral("bad value of %1: \"%2\"")
                              .arg(QString::fromLatin1(key), QString::fromLatin1(value.left(60)));
    }

private:
    const TemplateLines& m_lines;
    TemplateLoadResult& m_result;
};

// The first five TAB-separated fields, each a number; an empty field is an error, not skipped, so that no
// byte moves into another's place.
std::optional<QByteArray> parseCid(const QByteArray& text)
{
    const QList<QByteArray> fields = text.split('\t');
    if (fields.size() < CidBlock::Size)
        return std::nullopt;
    QByteArray block;
    for (qsizetype i = 0; i < CidBlock::Size; ++i) {
        const auto v = TextValues::parseInteger(fields.at(i));
        if (!v)
            return std::nullopt;
        block += char(*v);
    }
    return block;
}

std::optional<QByteArray> parseHexPairs(const QByteArray& text)
{
    if (text.size() % 2 != 0)
        return std::nullopt;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    }
    return QByteArray::fromHex(text);
}

void applyAll(Applier& a, ConfigModel& m, UserFlagPanel& panel)
{
    CompositeValues::applyConnectionString(m, Channel::First,
                                           ValueCodecs::splitConnectionString(a.text("ConnectionString1")));
    CompositeValues::applyConnectionString(m, Channel::Second,
                                           ValueCodecs::splitConnectionString(a.text("ConnectionString2")));

    m.setText(I::Apn, a.text("APN"));
    m.setText(I::ApnUserName, a.text("UserName"));
    m.setText(I::ApnPassword, a.text("Password"));
    m.setText(I::UsbPassword, a.text("USBPass"));
    m.setText(I::Channel2Account, a.text("ReserveAccount1"));
    m.setText(I::Channel1Account, a.text("ReserveAccount2"));
    m.setText(I::OwnerName, a.text("OwnerName"));
    m.setText(I::AccessPin, a.text("AccessPIN"));

    const bool keys = protocol::hasFeature(m.context().firmwareVersion(), protocol::Feature::EncryptionReadBack);
    if (const auto cr = a.word("CR"))
        FlagWordMapping::applyTcpcr(m, *cr, keys);
    else
        return;
    if (const auto w = a.word("QEL2CR"))
        FlagWordMapping::applyTemplateQel2cr(m, *w);
    else
        return;
    if (keys) {
        m.setText(I::Channel1Key, a.text("EncryptionKey1"));
        m.setText(I::Channel2Key, a.text("EncryptionKey2"));
    }

    for (int i = 0; i < ConfigModel::UserNumberCount; ++i) {
        PhoneEntry e = m.phoneEntry(i);
        const auto cr = a.integer("PnCR" + num(i));
        if (!cr)
            return;
        e.CR = quint8(*cr);
        m.setPhoneEntry(i, e);
        const auto addCr = a.integer("PnAddCR" + num(i));
        if (!addCr)
            return;
        e.AddCR = quint8(*addCr);
        e.Number = a.text("PhoneNr" + num(i)).left(ConfigModel::MaxNumberLength);
        m.setPhoneEntry(i, e);
    }
    panel.showUser(0);

    if (const auto w = a.word("SMSPSTNCR"))
        FlagWordMapping::applySmsPstn(m, *w, false);
    else
        return;

    m.setText(I::AdditionalSms0, a.text("AdditionalSMS0"));
    m.setText(I::AdditionalSms1, a.text("AdditionalSMS1"));

    for (int p = 0; p < ConfigModel::PgmNumberCount; ++p) {
        const auto cr = a.integer("PGMPnCR" + num(p));
        if (!cr)
            return;
        PhoneEntry e;
        e.CR = quint8(*cr);
        e.Number = a.text("PGMPhonenumber" + num(p)).left(ConfigModel::MaxNumberLength);
        m.setPhoneEntry(ConfigModel::UserNumberCount + p, e);
    }

    ModuleSettings::forEachLine([&](const ModuleSetting& row, int slot) {
        if (row.group == SettingGroup::Names)
            m.setName(NameList(row.address), slot, a.text(row.key + num(slot)));
    });

    for (int n = 0; n < ConfigModel::SmsPhraseCount; ++n)
        m.setSmsPhrase(n, a.text("SMSPhrase" + num(n)));
    m.setText(I::HelpText, a.text("Help_Text"));

    m.setFlag(I::HeartbeatEventIdOn, a.boolean("HeartBeat_Event_ID_CB"));
    m.setText(I::HeartbeatEventId, a.text("HeartBeat_Event_ID"));

    WorkModeRules::apply(m, panel, workModeFromWord(a.text("WorkMode")));

    for (int i = 0; i < ConfigModel::InputCount; ++i) {
        InputRecord r = m.inputRecord(i);
        const QByteArray n = num(i);
        const auto cr = a.integer("InputSettingsCR" + n);
        if (!cr)
            return;
        r.CR = quint8(*cr);
        m.setInputRecord(i, r);
        const auto violations = a.integer("Violations" + n);
        if (!violations)
            return;
        r.Violations = quint8(*violations);
        m.setInputRecord(i, r);
        const auto sensivity = a.integer("Sensivity" + n);
        if (!sensivity)
            return;
        r.Sensivity = quint8(*sensivity);
        m.setInputRecord(i, r);
        const auto interval = a.integer("NoSenseInterval" + n);
        if (!interval)
            return;
        r.NoSenseInterval = quint16(*interval);
        m.setInputRecord(i, r);
        const auto cid = parseCid(a.text("CID" + n));
        if (!cid) {
            a.fail("CID" + n, a.text("CID" + n));
            return;
        }
        r.CID = *cid;
        r.SMSText = a.text("InputSMSPhrase" + n).left(ConfigModel::MaxSmsTextLength);
        m.setInputRecord(i, r);
        InputEditing::ShowInput(m, i);
    }

    for (int o = 0; o < ConfigModel::OutputCount; ++o) {
        const auto cr = a.integer("OutputSettingsCR" + num(o));
        if (!cr)
            return;
        const auto length = a.integer("ImpLength" + num(o));
        if (!length)
            return;
        OutputEditing::storeOutputSetting(m, o, quint8(*cr), quint16(*length));
        OutputEditing::ShowOutput(m, o);
    }

    m.setFlag(I::SimPinOn, a.boolean("SIM_PIN_CB"));
    m.setText(I::SimPin, a.text("SIM_PIN"));
    m.setFlag(I::LimitedTroubleSms, a.boolean("Limited_Trouble_SMS"));

    m.setReal(I::KissOff, ValueCodecs::parseKissOff(a.text("KISS_OFF")));

    for (int z = 0;; ++z) {
        const QByteArray key = "ZoneVoiceData" + num(z);
        const QByteArray value = a.text(key);
        if (value.isEmpty())
            break;
        const auto block = parseHexPairs(value);
        if (!block) {
            a.fail(key, value);
            return;
        }
        m.ApplyZoneVoiceBlock(*block);
    }

    m.setFlag(I::AlarmEveryEvent, a.boolean("AS_every_event"));
    if (const auto v = a.integer("AS_event_log"))
        m.setNumber(I::AlarmEventLogPeriod, *v);
    else
        return;
    if (const auto v = a.integer("AS_motion_detection"))
        m.setNumber(I::AlarmMotionDetectionPeriod, *v);
    else
        return;
    m.setFlag(I::AlarmReportUserNames, a.boolean("AS_report_user_names"));
    m.setFlag(I::AlarmReportZoneNames, a.boolean("AS_report_zone_names"));
    m.setFlag(I::AlarmSaveEventLog, a.boolean("AS_save_event_log"));
}

} // namespace

int TemplateLoadResult::phrase() const
{
    switch (status) {
    case Status::Loaded:
        return TemplateFile::LoadedPhrase;
    case Status::FileError:
        return TemplateFile::FileErrorPhrase;
    case Status::BadValue:
        return TemplateFile::BadValuePhrase;
    case Status::LanguageMissing:
        break;
    }
    return 0;
}

QByteArray TemplateLoadResult::message(const PhraseSource& phrases) const
{
    if (status == Status::LanguageMissing)
        return "Couldn't find " + language + " language on loader";
    return (phrases ? phrases(phrase()) : QByteArray()) + ' ' + fileName.toLocal8Bit();
}

QList<QByteArray> TemplateFile::buildLines(const ConfigModel& m, const QByteArray& languageName, char decimalSeparator)
{
    return ModuleSettings::templateLines({m, languageName, decimalSeparator});
}

bool TemplateFile::save(const QString& path, const ConfigModel& model, const QByteArray& languageName,
                        const QByteArray& passPhrase, char decimalSeparator, QString* error)
{
    return EncryptedLineFile::write(path, buildLines(model, languageName, decimalSeparator), passPhrase, error);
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
    for (qsizetype i = 0; i < languages.names.size() && !wanted.isEmpty(); ++i) {
        if (languages.names.at(i).toLower().contains(wanted)) {
            found = i;
            break;
        }
    }
    if (found < 0) {
        result.status = TemplateLoadResult::Status::LanguageMissing;
        result.detail = QStringLiteral("no language matches \"%1\"").arg(QString::fromLatin1(result.language));
        return result;
    }
    if (languages.switchTo)
        languages.switchTo(int(found));

    // Without the window's panel the rules still run, on a panel of their own.
    UserFlagPanel ownPanel(&model);
    const ConfigModel::UpdateScope update(model, UpdateKind::TemplateLoad);
    Applier applier(values, result);
    applyAll(applier, model, panel ? *panel : ownPanel);
    // Also after a load that stopped at a bad value: what was applied must be a state a click could leave.
    ConfigRules::settle(model, panel ? *panel : ownPanel);
    return result;
}

EncryptedLineFile::ReadResult TemplateFile::read(const QString& path, const QByteArray& passPhrase)
{
    EncryptedLineFile::ReadResult result = EncryptedLineFile::read(path, passPhrase, SizeLimit);
    if (result.ok && !TemplateLines(result.lines).contains("Language")) {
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
    result.fileName = path;
    return result;
}

char TemplateFile::systemDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point == QStringLiteral(",") ? ',' : '.';
}

bool TemplateFile::isSecretKey(const QByteArray& key)
{
    return ModuleSettings::isSecret(key);
}

} // namespace qel::config
