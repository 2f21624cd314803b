// An emulated module switched on with an installation (--emulate-state): the demo installation or a template
// goes into the module as the write would send it, and the real link reads it back as the window and qelctl
// read any module. An installed module also reports its modem traffic, which the loader's module log keeps.

#include "BusOptions.h"
#include "CidBlock.h"
#include "CidDescriptionFile.h"
#include "CodePage.h"
#include "EncryptedLineFile.h"
#include "HeadlessSession.h"
#include "LanguageContext.h"
#include "PreparedModule.h"
#include "SpinUntil.h"
#include "TQEL2.h"
#include "TemplateFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace qel;
using config::ConfigItem;
using config::NameList;

namespace {

// Product string passed to --emulate; the emulated module reports it, and the template test
// prepares its model for it.
constexpr char Product[] = "QEL4M v.4005";
// Time allowed for connecting and reading a whole module in ReadModule.
constexpr int ConnectTimeoutMs = 5000;

// Bundles the files readEmulatedState needs: the language file, the language whose names go into
// the module, the CID descriptions and the template pass phrase. The language defaults to English;
// the language test passes Russian.
EmulatedStateFiles stateFiles(const QByteArray& language = "English")
{
    return {QStringLiteral(QEL_DATA_SOURCE_DIR "/comps.txt"), language,
            QStringLiteral(QEL_DATA_SOURCE_DIR "/CID_Descriptions.txt"),
            config::LoaderSettings::defaultValue(config::Setting::TemplatePassPhrase)};
}

// Options for an emulated module holding the given state, which is either the demo name or a
// template path. An empty state gives the factory module, as the end of the demo test shows.
BusOptions emulated(const QString& state)
{
    BusOptions options;
    options.emulate = QString::fromLatin1(Product);
    options.emulateState = state;
    return options;
}

// The module of the options, read out by the loader's control over the real link.
struct ReadModule
{
    // Steps run in order: open the bus, put the loader's link on it, load the CID descriptions
    // into the model, then connect and read. The descriptions are loaded before the read, and the
    // demo test later looks up the input's event index in this same list.
    explicit ReadModule(const BusOptions& options) : opened(options.open())
    {
        link = std::make_unique<TQEL2>(opened.bus);
        // A pacing interval of 1 keeps a full read-out quick against the emulator.
        link->setPacingInterval(1);
        model.setCidDescriptions(
            config::CidDescriptionFile::load(QStringLiteral(QEL_DATA_SOURCE_DIR "/CID_Descriptions.txt")).descriptions);
        // Only the writable directory is changed from the defaults, so the log file saved later
        // lands under this test's temporary directory.
        loader::LoaderOptions o;
        o.writableDir = dir.path();
        session = std::make_unique<loader::HeadlessSession>(link.get(), &model, o, std::nullopt);
        // Failure does not throw: read stays false and error holds the reason, so each test
        // asserts on read and prints error.
        read = session->connectAndRead(ConnectTimeoutMs, &error);
    }
    // Members would go in reverse order anyway; the explicit resets make sure the session goes
    // before the link it drives, and the link before the emulator held by opened.
    ~ReadModule()
    {
        session.reset();
        link.reset(); // lets go of the emulator before it stops
    }
    ReadModule(const ReadModule&) = delete;
    ReadModule& operator=(const ReadModule&) = delete;

    // Names come back from the model with surrounding whitespace, which trimmed removes so they
    // compare with plain strings.
    QByteArray name(NameList list, int slot) const { return model.name(list, slot).trimmed(); }

    // Declared first, so it is destroyed last, after the session that may have written into it.
    QTemporaryDir dir;
    OpenedBus opened;
    std::unique_ptr<TQEL2> link;
    config::ConfigModel model;
    std::unique_ptr<loader::HeadlessSession> session;
    bool read = false;
    QString error;
};

} // namespace

TEST(EmulatedState, TheDemoInstallationIsWhatTheLinkReadsBack)
{
    BusOptions options = emulated(QString::fromLatin1(EmulatedState::Demo));
    // readEmulatedState returns no value on success and a message otherwise; each test reads the
    // state into the options before the bus is opened.
    ASSERT_EQ(options.readEmulatedState(stateFiles()), std::nullopt);
    ReadModule module(options);
    ASSERT_TRUE(module.read) << module.error.toStdString();
    const config::ConfigModel& m = module.model;

    // Reporting, security and the users as the demo declares them.
    EXPECT_EQ(m.number(ConfigItem::Channel1Used), 1);
    EXPECT_EQ(m.text(ConfigItem::Channel1Address), "203.0.113.25");
    EXPECT_EQ(m.text(ConfigItem::Channel1Port), "10001");
    EXPECT_EQ(m.number(ConfigItem::Channel2Mode), 2);
    EXPECT_EQ(m.text(ConfigItem::Apn), "omnitel");
    EXPECT_TRUE(m.flag(ConfigItem::HeartbeatCheck));
    EXPECT_EQ(m.text(ConfigItem::OwnerName), "Jonaitis house");
    EXPECT_EQ(m.phoneEntry(0).number, "37060000101");
    // The user's options are split between the entry's cr and addCr bytes and are decoded
    // together.
    const config::UserFlags first = config::RecordCodecs::decodeUserFlags(m.phoneEntry(0).cr, m.phoneEntry(0).addCr);
    EXPECT_TRUE(first.alarmSms);
    EXPECT_TRUE(first.callOnAlarm);
    EXPECT_EQ(first.smartphoneApp, 1);
    EXPECT_EQ(module.name(NameList::Users, 0), "Jonas");
    EXPECT_EQ(module.name(NameList::Zones, 0), "Front door");

    // Input 1 reports Entry/Exit of zone 1 by Contact ID, input 4 sends its SMS.
    EXPECT_EQ(config::RecordCodecs::decodeInputCr(m.inputRecord(0).cr).function, 1);
    // decode returns an empty optional for a block it cannot read, which the next assertion
    // catches.
    const auto event = config::CidBlock::decode(m.inputRecord(0).cid);
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->zone, 1);
    ASSERT_GE(m.inputState(0).eventIndex, 0);
    EXPECT_EQ(m.cidDescriptions().at(m.inputState(0).eventIndex).code, "1134");
    EXPECT_EQ(config::RecordCodecs::decodeInputCr(m.inputRecord(3).cr).function, 2);
    EXPECT_EQ(m.inputRecord(3).smsText.trimmed(), "Garage door open");

    // Output 1 arms the panel, output 3 (the gate) is opened by an output-control number; the zone's voice
    // phrases.
    EXPECT_EQ(m.outputState(0).flags.mode, 1);
    EXPECT_EQ(m.outputState(2).durationSeconds, 3);
    // Entries after the UserNumberCount user numbers hold the output-control numbers; the gate's
    // number is the first of them.
    const config::PhoneEntry& gate = m.phoneEntry(config::ConfigModel::UserNumberCount);
    EXPECT_EQ(gate.number, "37060000201");
    // Index 2 is output 3, the gate.
    EXPECT_TRUE(config::RecordCodecs::decodePgmOutputs(gate.cr).at(2));
    EXPECT_EQ(m.zoneVoiceIndexes(0).at(0), 729);

    // A module switched on without it is the factory's.
    ReadModule factory(emulated({}));
    ASSERT_TRUE(factory.read) << factory.error.toStdString();
    EXPECT_EQ(factory.model.number(ConfigItem::Channel1Used), 0);
    EXPECT_TRUE(factory.model.phoneEntry(0).number.isEmpty());
    EXPECT_EQ(config::RecordCodecs::decodeInputCr(factory.model.inputRecord(0).cr).function, 0);
}

TEST(EmulatedState, TheDemoSpeaksTheProgramsLanguage)
{
    // The loader reads the names in the language the installation was made in.
    lang::LanguageContext& languages = lang::LanguageContext::instance();
    // The language context is process-wide, so selecting Russian here would leak into later tests
    // without the reset guard below.
    ASSERT_TRUE(languages.load(QStringLiteral(QEL_DATA_SOURCE_DIR "/comps.txt")).ok);
    ASSERT_NE(languages.selectLanguage(QByteArray("Russian")), nullptr);
    // A unique_ptr with a resetting deleter is used as a scope guard: the context is reset however
    // the test leaves, including by a failed ASSERT.
    const std::unique_ptr<lang::LanguageContext, void (*)(lang::LanguageContext*)> resetLater(
        &languages, [](lang::LanguageContext* l) { l->reset(); });
    BusOptions options = emulated(QString::fromLatin1(EmulatedState::Demo));
    ASSERT_EQ(options.readEmulatedState(stateFiles("Russian")), std::nullopt);
    ReadModule module(options);
    ASSERT_TRUE(module.read) << module.error.toStdString();
    // Names are read as single-byte text and are turned into Unicode with code page 1251 before
    // comparison.
    EXPECT_EQ(lang::toUnicode(module.name(NameList::Users, 0), 1251), QStringLiteral("Андрей"));
    EXPECT_EQ(lang::toUnicode(module.name(NameList::Zones, 0), 1251), QStringLiteral("Входная дверь"));
    EXPECT_EQ(module.model.phoneEntry(0).number, "79000000101");
}

TEST(EmulatedState, AnInstalledModuleReportsItsModemTrafficIntoTheModuleLog)
{
    BusOptions options = emulated(QString::fromLatin1(EmulatedState::Demo));
    ASSERT_EQ(options.readEmulatedState(stateFiles()), std::nullopt);
    ReadModule module(options);
    ASSERT_TRUE(module.read) << module.error.toStdString();
    loader::LoaderController& controller = module.session->controller();
    // The script's cycle starts with the signal query and ends with a TCP send; two periods and a margin.
    const auto logged = [&controller](const QByteArray& text) {
        for (const QByteArray& item : controller.moduleLog().items())
            if (item.contains(text))
                return true;
        return false;
    };
    // spinUntil polls until both the query and its answer appear in the log or the limit of eight
    // monitoring periods plus two seconds runs out.
    ASSERT_TRUE(spinUntil([&] { return logged("AT+CSQ") && logged("+CSQ: 22,0"); },
                          8 * EmulatedState::MonitoringPeriodMs + 2000));
    // The emulator's own counter confirms that monitoring blocks were sent, and not just that the
    // lines appeared.
    EXPECT_GT(module.opened.emulator->counters().monitoringBlocks, 0);

    // Saved as the window saves it, the log reads back with its traffic.
    ASSERT_TRUE(controller.saveLog());
    // saveLog writes a single .gsl file into the Logs folder of the session's writable directory.
    const QStringList logs = QDir(module.dir.filePath(QStringLiteral("Logs"))).entryList({QStringLiteral("*.gsl")});
    ASSERT_EQ(logs.size(), 1);
    // Read with the pass phrase of default LoaderOptions, the same one the session got, since only
    // writableDir was changed.
    const config::EncryptedLineFile::ReadResult file = config::EncryptedLineFile::read(
        module.dir.filePath(QStringLiteral("Logs/") + logs.first()), loader::LoaderOptions().logPassPhrase);
    ASSERT_TRUE(file.ok) << file.error.toStdString();
    // The saved line holds the command with its ">>" prefix.
    EXPECT_TRUE(file.lines.contains(QByteArray(">>AT+CSQ")));
}

TEST(EmulatedState, ATemplateBecomesTheModulesInstallation)
{
    QTemporaryDir dir;
    config::ConfigModel model;
    // The model is first prepared for the emulated product, so the saved template matches the
    // module it is installed into.
    config::PreparedModule::prepare(model, Product, {});
    model.setText(ConfigItem::Apn, "company.example");
    model.setNumber(ConfigItem::Channel1Used, 1);
    model.setText(ConfigItem::Channel1Address, "192.0.2.7");
    model.setText(ConfigItem::Channel1Port, "7001");
    model.setText(ConfigItem::AccessPin, "1357");
    const QString path = dir.filePath(QStringLiteral("site.tpl"));
    // Saved with the same pass phrase that stateFiles hands to readEmulatedState, so the state
    // reader can open it.
    ASSERT_TRUE(config::TemplateFile::save(path, model, "English", stateFiles().templatePassPhrase));

    BusOptions options = emulated(path);
    ASSERT_EQ(options.readEmulatedState(stateFiles()), std::nullopt);
    ReadModule module(options);
    ASSERT_TRUE(module.read) << module.error.toStdString();
    EXPECT_EQ(module.model.text(ConfigItem::Apn), "company.example");
    EXPECT_EQ(module.model.text(ConfigItem::Channel1Address), "192.0.2.7");
    EXPECT_EQ(module.model.text(ConfigItem::AccessPin), "1357");
}

TEST(EmulatedState, AStateThatCannotBeReadIsAMessage)
{
    QTemporaryDir dir;
    // A file with a template's extension but plain text, which must be refused as not a template.
    const QString notTemplate = dir.filePath(QStringLiteral("notes.tpl"));
    QFile file(notTemplate);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("just some notes\r\n");
    file.close();
    EmulatedStateFiles noLanguages = stateFiles();
    // Points the language file at a name that was never created in the empty temporary directory.
    noLanguages.languageFile = dir.filePath(QStringLiteral("comps.txt"));

    struct Case
    {
        const char* name;
        QString state;
        EmulatedStateFiles files;
        const char* message;
    };
    const Case cases[] = {
        {"missing template", dir.filePath(QStringLiteral("gone.tpl")), stateFiles(), "gone.tpl"},
        {"no template", notTemplate, stateFiles(), "not a template"},
        {"no language file", QString::fromLatin1(EmulatedState::Demo), noLanguages, "language file"},
    };
    for (const Case& c : cases) {
        BusOptions options = emulated(c.state);
        // Only the state is read; no bus is opened for these cases.
        const std::optional<QString> why = options.readEmulatedState(c.files);
        ASSERT_TRUE(why.has_value()) << c.name;
        // Every message starts with the option's name, so the user sees which option failed.
        EXPECT_TRUE(why->startsWith(QStringLiteral("--emulate-state: "))) << c.name << ": " << why->toStdString();
        EXPECT_TRUE(why->contains(QLatin1String(c.message))) << c.name << ": " << why->toStdString();
    }

    BusOptions withoutEmulation;
    withoutEmulation.emulateState = QString::fromLatin1(EmulatedState::Demo);
    // conflict reports a state given without an emulated module, just as it reports --emulate
    // together with --hid-socket.
    EXPECT_EQ(withoutEmulation.conflict(), QStringLiteral("--emulate-state needs --emulate"));
}
