// An unedited round trip changes nothing: a module filled from a seed (values anywhere within what each
// item's bytes carry, in combinations a click could have left, over every firmware band, module class and
// work mode) is read into the window, every page is opened, the configuration is sent, and the module then
// holds what it held before, apart from what a write always sets.
#include "CidBlock.h"
#include "ConfigModel.h"
#include "LanguageContext.h"
#include "MessageDialog.h"
#include "ModuleClassRules.h"
#include "ModuleSnapshot.h"
#include "RecordCodecs.h"
#include "UserFlagPanel.h"
#include "WindowRig.h"
#include "WorkModeRules.h"
#include "protocol/FirmwareFeatures.h"
#include "protocol/ItemTable.h"

#include <QRandomGenerator>
#include <QtTest>

#include <set>

using namespace qel;

namespace {

// The oldest firmware the loader knows, then the first version of every firmware generation.
QList<int> firmwareBands()
{
    std::set<int> bands{1021};
    for (const protocol::FeatureRow& row : protocol::FirmwareFeatures)
        bands.insert(row.fromVersion);
    return {bands.begin(), bands.end()};
}

const char* const Products[] = {"QEL3", "QEL3M", "QEL4M", "QEL5"};

// Questions a read-out may ask, one per output (answered beforehand).
constexpr int ConnectQuestions = 8;

// The work mode as the module's control word holds it: no bit, bit 26, bit 27.
enum class Mode { Communicator = 0, Advanced = 1 << 26, Magellan = 1 << 27 };

class Seeded
{
public:
    explicit Seeded(quint32 seed) : m_random(seed) {}

    quint32 number(quint32 below) { return m_random.bounded(below); }
    QByteArray bytes(int count)
    {
        QByteArray b(count, '\0');
        for (char& c : b)
            c = char(m_random.bounded(256));
        return b;
    }
    // A text of up to `width` characters, padded with blanks as the module pads it.
    QByteArray text(int width,
                    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .-")
    {
        const int length = int(m_random.bounded(width + 1));
        const int size = int(qstrlen(alphabet));
        QByteArray t;
        for (int i = 0; i < length; ++i)
            t += alphabet[m_random.bounded(size)];
        // A text ends with its last non-blank character.
        while (t.endsWith(' '))
            t.chop(1);
        return t.leftJustified(width, ' ');
    }
    QByteArray digits(int width) { return text(width, "0123456789"); }
    QByteArray word(quint32 value, int size)
    {
        QByteArray b(size, '\0');
        for (int i = size - 1; i >= 0; --i, value >>= 8)
            b[i] = char(value & 0xFF);
        return b;
    }

private:
    QRandomGenerator m_random;
};

// The payload after its index bytes, made from the seed for the item of this code: every field anywhere
// within its bits, in the form a module holds it (texts padded with blanks, words with their unused bits 0),
// and filled in where a send refuses an empty field.
QByteArray seededData(Seeded& s, quint8 code, int index, int size, Mode mode, int firmware)
{
    const auto bit = [&s](int n) { return s.number(2) << n; };
    switch (code) {
    case 0x80:
    case 0x85: {
        const QByteArray host = "h" + s.text(20, "abcdefghijklmnopqrstuvwxyz0123456789.").trimmed();
        return (host + ':' + QByteArray::number(1 + s.number(65535))).leftJustified(size, ' ', true);
    }
    case 0x81:
        return "apn" + s.text(size - 3);
    case 0x84: {
        // Protocols E2 and CSV IP, channel 2 unused, used or reserve; the PSTN copies' bits are written set
        // while their boxes are hidden; the encryption bits exist from their firmware on.
        quint32 word = (1 + s.number(2)) | (1 + s.number(2)) << 4 | QList<quint32>{0, 1, 3}.at(s.number(3)) << 8 |
                       bit(11) | 1u << 12 | 1u << 13 | bit(24) | bit(28);
        if (protocol::hasFeature(firmware, protocol::Feature::EncryptionReadBack))
            word |= bit(25) | bit(29);
        return s.word(word, 4);
    }
    case 0x8A: {
        // The USB password and the protected GPRS settings are never both on.
        quint32 word = (s.number(0xFFFFFFFFu) & 0x01FFFF7Du) | quint32(mode);
        if (!(word & 1))
            word |= bit(25);
        return s.word(word, 4);
    }
    case 0x8C:
        return s.word(s.number(0xFFFFFFFFu) & 0xC01F0000u, 4);
    case 0x88:
        return s.text(4, "0123456789ABCDEF").replace(' ', '0');
    case 0x94: {
        // Four to eight nibbles of 0 to 14, then F: the PIN field takes digits only, a module may hold more.
        const QByteArray pin = s.text(8, "0123456789ABCDE").trimmed().leftJustified(4, '0');
        quint32 word = 0xFFFFFFFFu;
        for (int i = 0; i < pin.size(); ++i)
            word = (word & ~(0xFu << (28 - 4 * i))) |
                   (quint32(QByteArray(1, pin.at(i)).toUInt(nullptr, 16)) << (28 - 4 * i));
        return s.word(word, 4);
    }
    case 0x98:
        return s.digits(size);
    case 0x8B:
        // Any flags; settleUserFlags then leaves them as a click could.
        return s.bytes(1) + s.digits(size - 1);
    case 0x9A:
        return s.bytes(1);
    case 0x91:
        return s.bytes(1) + s.digits(size - 1);
    case 0x95:
        return s.digits(size);
    case 0x99:
        // On, and three hexadecimal digits.
        return s.word(s.number(0x10000) & 0x8FFF, 2);
    case 0x9E:
        return s.word(s.number(0x10000), 2);
    case 0x8F: {
        // Function "Not used", "Send CID" or "Send SMS", NO/NC, 24H, Restore; any sensitivity.
        // The Contact ID block holds an event no description names (codes 900 to 999), which the page offers
        // as the custom event and sends as it came; a block that names a described event is rewritten from
        // the event's slots, and "Send CID" without an event is refused.
        // The Advanced communicator mode keeps inputs 5 and 6 at "Not used".
        const quint32 function = mode == Mode::Advanced && index >= 4 ? 0 : s.number(3);
        const quint8 cr = quint8(function | (s.number(256) & 0x68));
        const QByteArray event = QByteArray::number(900 + s.number(100));
        const QByteArray block =
            config::CidBlock::encodeCustom(s.number(2), event, int(s.number(100)), int(s.number(1000)));
        return QByteArray(1, char(cr)) + s.bytes(1) + s.bytes(1) + s.bytes(2) + block;
    }
    case 0x92: {
        // The communicator functions, "Pulse" and "Inversion"; a duration of at least a second. The
        // functions other than "Manual" only pulse.
        // The Advanced communicator mode keeps "OC 2" at "Manual".
        const quint32 function = mode == Mode::Advanced && index == 1 ? 0 : s.number(4);
        const quint8 cr = quint8(function | (function == 0 ? bit(3) : 1u << 3) | bit(5));
        return QByteArray(1, char(cr)) + s.word(1 + s.number(65535), 2);
    }
    case 0x9D: {
        // Voice phrases 701 to 954, or none (0).
        QByteArray voices = s.bytes(size);
        for (char& v : voices)
            v = char(quint8(v) % 255);
        return voices;
    }
    case 0x9B:
    case 0x9C:
    case 0x9F:
        return s.bytes(size);
    case 0x97:
    case 0x86:
    case 0xA0:
        return {}; // read only: left as the factory made them
    default:
        return s.text(size);
    }
}

// A module of this product whose every writable item is made from the seed.
void fillFromSeed(emu::ModuleEmulator& module, quint32 seed, Mode mode, int firmware)
{
    Seeded s(seed);
    const ModuleItems items = moduleItems(module);
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        const auto [code, first, second] = it.key();
        const protocol::ReadItem* item = protocol::readItem(quint8(code));
        const int indexBytes = item->payload.indexBytes;
        const QByteArray data = seededData(s, quint8(code), first, it.value().size() - indexBytes, mode, firmware);
        if (!data.isEmpty())
            module.setPayload(quint8(code), quint8(first), quint8(second), it.value().left(indexBytes) + data);
    }
}

// Every user number's flags as a click can leave them on this module: the users page's rules for the
// module class and the work mode decide which combinations those are.
void settleUserFlags(emu::ModuleEmulator& module, const QString& product, int firmware, Mode mode)
{
    config::ConfigModel model;
    static const QMap<Mode, int> workModes{{Mode::Communicator, config::Communicator},
                                           {Mode::Advanced, config::AdvancedCommunicator},
                                           {Mode::Magellan, config::Magellan}};
    model.setNumber(config::ConfigItem::WorkMode, workModes.value(mode));
    config::UserFlagPanel panel(&model);
    config::ModuleClassRules::apply(config::ModuleClass::fromProduct(product.toLatin1(), firmware), panel);
    config::WorkModeRules::settle(model, panel);
    for (int user = 0; user < config::ConfigModel::UserNumberCount; ++user) {
        QByteArray entry = module.payload(0x8B, quint8(user), 0);
        QByteArray extra = module.payload(0x9A, quint8(user), 0);
        if (entry.size() < 2 || extra.size() < 2)
            continue;
        const auto flags = config::RecordCodecs::decodeUserFlags(quint8(entry.at(1)), quint8(extra.at(1)));
        const auto cr = config::RecordCodecs::encodeUserFlags(panel.settled(flags));
        entry[1] = char(cr.cr);
        extra[1] = char(cr.addCr);
        module.setPayload(0x8B, quint8(user), 0, entry);
        module.setPayload(0x9A, quint8(user), 0, extra);
    }
}

// What every write sets whatever the module held, from the firmware that reads and writes the item on: the
// CPCR word 0, and the alarm-settings block's byte 12 with its three top bits clear.
ModuleItems afterAWrite(ModuleItems items, int firmware)
{
    const ItemKey cpcr{0x9B, 0, 0};
    if (protocol::hasFeature(firmware, protocol::Feature::AdditionalFlagsAndHeartbeat) && items.contains(cpcr))
        items[cpcr] = QByteArray(4, '\0');
    const ItemKey alarm{0x9F, 0, 0};
    if (protocol::hasFeature(firmware, protocol::Feature::KissOffAndZoneVoice) && items.contains(alarm))
        items[alarm][12] = char(quint8(items[alarm].at(12)) & 0x1F);
    return items;
}

} // namespace

class SeededRoundTripTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ui::MessageDialog::resetHistory();
        lang::LanguageContext::instance().reset();
    }

    // One entry per work mode, so that they run side by side; each goes over every firmware band, with the
    // module classes in turn.
    void communicator_data() { addSeeds(Mode::Communicator); }
    void communicator() { unchangedByAnUneditedSend(); }
    void advancedCommunicator_data() { addSeeds(Mode::Advanced); }
    void advancedCommunicator() { unchangedByAnUneditedSend(); }
    void magellan_data() { addSeeds(Mode::Magellan); }
    void magellan() { unchangedByAnUneditedSend(); }

private:
    static void addSeeds(Mode mode)
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("mode");
        const QList<int> bands = firmwareBands();
        for (int i = 0; i < bands.size(); ++i) {
            const quint32 seed = quint32(bands[i]) * 16 + quint32(mode) / (1 << 26);
            const QString product = QStringLiteral("%1 v.%2")
                                        .arg(QLatin1String(Products[(i + int(seed)) % std::size(Products)]))
                                        .arg(bands[i]);
            QTest::newRow(qPrintable(QStringLiteral("%1 seed %2").arg(product).arg(seed)))
                << product << bands[i] << seed << int(mode);
        }
    }

    static void unchangedByAnUneditedSend()
    {
        QFETCH(QString, product);
        QFETCH(int, firmware);
        QFETCH(quint32, seed);
        QFETCH(int, mode);
        emu::EmulatorOptions options;
        options.product = product;
        options.turnaroundMs = 0;
        // Whether an output switched by numbers should leave their entries is asked after a read-out (and
        // after the read-back of a send); the answer "No" changes nothing.
        for (int question = 0; question < ConnectQuestions; ++question)
            ui::MessageDialog::setNextAnswer(ui::MessageDialog::ResultNo);
        WindowRig rig(options, "Language=English\r\n", [&](emu::ModuleEmulator& module) {
            fillFromSeed(module, seed, Mode(mode), firmware);
            settleUserFlags(module, product, firmware, Mode(mode));
        });
        QVERIFY(rig.waitReadOuts(1));
        const ModuleItems before = afterAWrite(moduleItems(rig.emulator), firmware);
        ui::MessageDialog::resetHistory();

        for (int page = 0; page < int(ui::WizardPages.size()); ++page)
            rig.openPage(page);
        rig.openPage(0);
        for (int question = 0; question < ConnectQuestions; ++question)
            ui::MessageDialog::setNextAnswer(ui::MessageDialog::ResultNo);
        rig.window->wizard()->sendButton()->click();
        QVERIFY2(rig.waitReadOuts(2), qPrintable(ui::MessageDialog::lastText()));

        const ModuleItems after = moduleItems(rig.emulator);
        QStringList differences;
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (after.value(it.key()) != it.value())
                differences << describe(it.key()) + QStringLiteral(": held ") +
                                   QString::fromLatin1(it.value().toHex()) + QStringLiteral(", now ") +
                                   QString::fromLatin1(after.value(it.key()).toHex());
        }
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(SeededRoundTripTest)
#include "SeededRoundTripTest.moc"
