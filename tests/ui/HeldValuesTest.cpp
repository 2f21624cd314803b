// Every control bound to a module value, with the module holding a value at, just inside and beyond each
// end of what the control offers: the page shows the module's value (marked when the control does not offer
// it), the summary says the same, and a send after an edit elsewhere writes the same bytes back.
#include "CidBlock.h"
#include "ConfigModel.h"
#include "HeldValue.h"
#include "LanguageContext.h"
#include "MessageDialog.h"
#include "ModuleSnapshot.h"
#include "PhraseNumbers.h"
#include "SummaryPage.h"
#include "WindowRig.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimeEdit>
#include <QToolTip>
#include <QtTest>

#include <functional>

using namespace qel;

namespace {

// Where a value sits in an item: bits [firstBit, firstBit + bits) of the big-endian number at bytes
// [offset, offset + size); a text field (bits 0) is the bytes themselves, padded with blanks.
struct Field
{
    quint8 code;
    quint8 index;
    int offset;
    int size;
    int firstBit = 0;
    int bits = 0;
};

quint64 number(const QByteArray& payload, const Field& f)
{
    quint64 word = 0;
    for (int i = 0; i < f.size; ++i)
        word = word << 8 | quint8(payload.at(f.offset + i));
    return (word >> f.firstBit) & ((quint64(1) << f.bits) - 1);
}

QByteArray withNumber(QByteArray payload, const Field& f, quint64 value)
{
    quint64 word = 0;
    for (int i = 0; i < f.size; ++i)
        word = word << 8 | quint8(payload.at(f.offset + i));
    const quint64 mask = ((quint64(1) << f.bits) - 1) << f.firstBit;
    word = (word & ~mask) | ((value << f.firstBit) & mask);
    for (int i = f.size - 1; i >= 0; --i, word >>= 8)
        payload[f.offset + i] = char(word & 0xFF);
    return payload;
}

QVariant fieldValue(const emu::ModuleEmulator& module, const Field& f)
{
    const QByteArray payload = module.payload(f.code, f.index, 0);
    if (f.bits == 0)
        return payload.mid(f.offset, f.size).trimmed();
    return QVariant::fromValue(number(payload, f));
}

void holdValue(emu::ModuleEmulator& module, const Field& f, const QVariant& value)
{
    const QByteArray payload = module.payload(f.code, f.index, 0);
    const QByteArray held =
        f.bits == 0 ? QByteArray(payload).replace(f.offset, f.size, value.toByteArray().leftJustified(f.size, ' '))
                    : withNumber(payload, f, value.toULongLong());
    QVERIFY(module.setPayload(f.code, f.index, 0, held));
}

// The text a control shows.
QString shownText(QWidget* control)
{
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
        return spin->text();
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    return {};
}

QString heldEntry(const QString& name)
{
    return lang::widePhrase(lang::phrase::HeldValueEntry) + QLatin1Char(' ') + name;
}

enum class Kind { Spin, Panel, Edit };

struct ControlRow
{
    Kind kind;
    const char* what;
    const char* control;
    int page;
    Field field;
    QVariantList values; // at, just inside and beyond each end, as far as the bytes can carry them
    std::function<bool(const QVariant&)> offered;
    std::function<QString(const QVariant&)> shown;   // what the control shows for the module's value
    std::function<QString(const QVariant&)> summary; // a line of the summary that says it; empty: none
    std::function<void(emu::ModuleEmulator&)> prepare = {};
};

QVariantList numbers(std::initializer_list<quint64> values)
{
    QVariantList list;
    for (quint64 v : values)
        list << QVariant::fromValue(v);
    return list;
}

quint64 n(const QVariant& v)
{
    return v.toULongLong();
}

// Channel 1 used with the first protocol, an address and an account, and the heart beat checked, so that
// the summary names the period.
void reportingChannel(emu::ModuleEmulator& module)
{
    module.setPayload(0x80, 0, 0, QByteArray("a.example:1234").leftJustified(50, ' '));
    module.setPayload(0x88, 0, 0, QByteArray(1, 0) + "1234");
    QByteArray tcpcr = module.payload(0x84, 0, 0);
    tcpcr = withNumber(tcpcr, {0x84, 0, 0, 4, 11, 1}, 1);
    tcpcr = withNumber(tcpcr, {0x84, 0, 0, 4, 0, 4}, 1);
    module.setPayload(0x84, 0, 0, tcpcr);
    module.setPayload(0x8A, 0, 0, withNumber(module.payload(0x8A, 0, 0), {0x8A, 0, 0, 4, 2, 1}, 1));
}

// Input 2 sends an SMS, so that its parameters are shown and summarised.
void input2SendsSms(emu::ModuleEmulator& module)
{
    module.setPayload(0x8F, 1, 0, withNumber(module.payload(0x8F, 1, 0), {0x8F, 1, 1, 1, 0, 3}, 2));
}

// Input 2 carries a burglary event, so that "Send CID" has something to send.
void input2HasEvent(emu::ModuleEmulator& module)
{
    QByteArray record = module.payload(0x8F, 1, 0);
    record.replace(6, config::CidBlock::Size, config::CidBlock::encodeCustom(false, "130", 1, 2));
    module.setPayload(0x8F, 1, 0, record);
}

// Output 1 pulses, so that its duration is shown and summarised.
void output1Pulses(emu::ModuleEmulator& module)
{
    module.setPayload(0x92, 0, 0, withNumber(module.payload(0x92, 0, 0), {0x92, 0, 1, 1, 3, 1}, 1));
}

QString kissOffText(const QVariant& units)
{
    // 0.5 ms units; the spin shows as many decimals as the value needs, at least its own one.
    QString text = QString::number(n(units) * 0.0005, 'f', 4);
    while (text.endsWith(QLatin1Char('0')) && !text.endsWith(QLatin1String(".0")))
        text.chop(1);
    return text;
}

QString inputFunctionName(const QVariant& v)
{
    return n(v) < lang::phrase::InputFunctionCount ? lang::widePhrase(lang::phrase::FirstInputFunction + n(v))
                                                   : QString::number(n(v));
}

QString portShown(const QVariant& v)
{
    const QByteArray text = v.toByteArray();
    const qsizetype colon = text.indexOf(':');
    return colon < 0 ? QString() : QString::fromLatin1(text.mid(colon + 1));
}

const ControlRow ControlRows[] = {
    {Kind::Spin,
     "heart-beat period",
     "SpinEdit3",
     1,
     {0x8A, 0, 0, 4, 8, 16},
     numbers({0, 9, 10, 11, 64999, 65000, 65001, 65535}),
     [](const QVariant& v) { return n(v) >= 10 && n(v) <= 65000; },
     [](const QVariant& v) { return QString::number(n(v)); },
     [](const QVariant& v) { return QStringLiteral("HeartBeat check enabled:\t%1 sec").arg(n(v)); },
     reportingChannel},
    {Kind::Spin,
     "PSTN kiss-off",
     "BMDSpinEdit1",
     7,
     {0x9E, 0, 0, 2, 0, 16},
     numbers({0, 1599, 1600, 1601, 1800, 2800, 3000, 3200}),
     [](const QVariant& v) { return n(v) >= 1600 && n(v) <= 3000 && n(v) % 200 == 0; },
     kissOffText,
     {}},
    {Kind::Spin,
     "modem restart period",
     "SpinEdit40",
     6,
     {0x8A, 0, 0, 4, 3, 3},
     numbers({0, 7}),
     [](const QVariant&) { return true; },
     [](const QVariant& v) { return QString::number(n(v) + 1); },
     [](const QVariant& v) { return QStringLiteral("Modem restart every (hour):\t%1").arg(n(v) + 1); }},
    {Kind::Spin,
     "periodic SMS test days",
     "se1",
     0,
     {0x8C, 0, 0, 4, 19, 2},
     numbers({0, 3}),
     [](const QVariant&) { return true; },
     [](const QVariant& v) { return QString::number(n(v) + 1); },
     {}},
    {Kind::Panel,
     "input 2 function",
     "ComboBox7",
     2,
     {0x8F, 1, 1, 1, 0, 3},
     numbers({0, 1, 2, 3, 7}),
     [](const QVariant& v) { return n(v) <= 2; },
     [](const QVariant& v) { return n(v) <= 2 ? inputFunctionName(v) : heldEntry(inputFunctionName(v)); },
     [](const QVariant& v) {
         return n(v) == 0 ? QString()
                          : QStringLiteral("Input 2 - ") +
                                (n(v) <= 3 ? inputFunctionName(v) : heldEntry(inputFunctionName(v)));
     },
     input2HasEvent},
    {Kind::Panel,
     "input 2 sensitivity",
     "input2SensitivitySpin",
     2,
     {0x8F, 1, 3, 1, 0, 8},
     numbers({0, 3, 4, 5, 24, 25, 26, 255}),
     [](const QVariant& v) { return n(v) >= 4 && n(v) <= 25; },
     [](const QVariant& v) { return QString::number(n(v) * 100); },
     [](const QVariant& v) { return QStringLiteral("Sensitivity:\t%1 ms").arg(n(v) * 100); },
     input2SendsSms},
    {Kind::Panel,
     "input 2 no reaction",
     "input2NoReactionTime",
     2,
     {0x8F, 1, 4, 2, 0, 16},
     numbers({0, 65535}),
     [](const QVariant&) { return true; },
     [](const QVariant& v) { return QTime(0, 0).addSecs(int(n(v))).toString(QStringLiteral("HH:mm:ss")); },
     {},
     input2SendsSms},
    {Kind::Panel,
     "output 1 duration",
     "DaTiDuration1",
     3,
     {0x92, 0, 2, 2, 0, 16},
     numbers({0, 1, 65535}),
     [](const QVariant& v) { return n(v) >= 1; },
     [](const QVariant& v) { return QTime(0, 0).addSecs(int(n(v))).toString(QStringLiteral("HH:mm:ss")); },
     {},
     output1Pulses},
    {Kind::Edit,
     "channel 1 address",
     "Edit1",
     1,
     {0x80, 0, 0, 50},
     {QByteArray("a.example:1"), QByteArray(43, 'h') + ":1", QByteArray(44, 'h') + ":1", QByteArray(45, 'h') + ":1",
      QByteArray(48, 'h') + ":1"},
     [](const QVariant& v) { return v.toByteArray().indexOf(':') <= 44; },
     [](const QVariant& v) { return QString::fromLatin1(v.toByteArray().left(v.toByteArray().indexOf(':'))); },
     [](const QVariant& v) { return QStringLiteral("Address:\t\t") + QString::fromLatin1(v.toByteArray()); },
     reportingChannel},
    {Kind::Edit,
     "channel 1 port",
     "TntEdit2",
     1,
     {0x80, 0, 0, 50},
     {QByteArray("a.example:1234"), QByteArray("a.example:12345"), QByteArray("a.example:123456"),
      QByteArray("a.example:12a")},
     [](const QVariant& v) {
         const QString port = portShown(v);
         return port.size() <= 5 && std::all_of(port.begin(), port.end(), [](QChar c) { return c.isDigit(); });
     },
     portShown,
     [](const QVariant& v) {
         return QStringLiteral("Address:\t\ta.example") +
                (portShown(v).isEmpty() ? QString() : QLatin1Char(':') + portShown(v));
     },
     reportingChannel},
    {Kind::Edit,
     "SIM PIN",
     "TntEdit1",
     6,
     {0x98, 0, 0, 8},
     {QByteArray("1234"), QByteArray("12345678"), QByteArray("12AB")},
     [](const QVariant& v) { return v.toByteArray() != "12AB"; },
     [](const QVariant& v) { return QString::fromLatin1(v.toByteArray()); },
     {}},
    {Kind::Edit,
     "access PIN",
     "Edit13",
     0,
     {0x94, 0, 0, 4, 0, 32},
     numbers({0x1234FFFF, 0x12345678, 0x1234ABCD}),
     [](const QVariant& v) { return n(v) != 0x1234ABCD; },
     [](const QVariant& v) {
         const QString digits = QString::number(n(v), 16).toUpper();
         return digits.left(digits.indexOf(QLatin1Char('F')));
     },
     {}},
};

} // namespace

class HeldValuesTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ui::MessageDialog::resetHistory();
        lang::LanguageContext::instance().reset();
    }

    // The binder's spins, the input and output panels' controls, the edits: one entry each, so that they run
    // side by side.
    void spins_data() { addRows(Kind::Spin); }
    void spins() { pageSummaryAndSendAgree(); }
    void panels_data() { addRows(Kind::Panel); }
    void panels() { pageSummaryAndSendAgree(); }
    void edits_data() { addRows(Kind::Edit); }
    void edits() { pageSummaryAndSendAgree(); }

    // The value is kept until the user changes the control; then the control's own range applies again.
    void theUsersEditEndsTheMark()
    {
        WindowRig rig({}, "Language=English\r\n", [](emu::ModuleEmulator& module) {
            reportingChannel(module);
            holdValue(module, {0x8A, 0, 0, 4, 8, 16}, QVariant::fromValue(quint64(0)));
        });
        QVERIFY(rig.waitReadOuts(1));
        rig.openPage(ui::ReportingPageIndex);
        auto* spin = rig.find<QSpinBox>("SpinEdit3");
        QVERIFY(ui::HeldValue::isHeld(spin));
        const QString hint = lang::widePhrase(lang::phrase::HeldValueHint);
        QVERIFY(ui::HeldValue::hint(spin).startsWith(hint));
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), spin->mapToGlobal(QPoint(2, 2)));
        QVERIFY2(QApplication::sendEvent(spin, &help), "the held hint answers the tool-tip request");
        QTRY_COMPARE(QToolTip::text(), ui::HeldValue::hint(spin));
        QToolTip::hideText();

        // A step from 0 gives 1, still beyond the field; when the edit ends the field's least applies.
        spin->setFocus();
        QTest::keyClick(spin, Qt::Key_Up);
        QCOMPARE(rig.model().number(config::ConfigItem::HeartbeatPeriod), 1);
        QVERIFY(ui::HeldValue::isHeld(spin));
        QTest::keyClick(spin, Qt::Key_Return);
        QCOMPARE(spin->value(), 10);
        QCOMPARE(rig.model().number(config::ConfigItem::HeartbeatPeriod), 10);
        QVERIFY(!ui::HeldValue::isHeld(spin));
        QVERIFY(!ui::HeldValue::hint(spin).startsWith(hint));
        QCOMPARE(spin->minimum(), 10);

        // A list's entry for the held value goes once another entry is chosen.
        rig.model().setNumber(config::ConfigItem::Channel2Mode, 5);
        auto* mode = rig.find<QComboBox>("ComboBox2");
        QCOMPARE(mode->currentText(), heldEntry(QStringLiteral("5")));
        const int offered = mode->count() - 1;
        mode->setFocus();
        QTest::keyClick(mode, Qt::Key_Home);
        QCOMPARE(mode->count(), offered);
        QCOMPARE(rig.model().number(config::ConfigItem::Channel2Mode), 0);
        QVERIFY(!ui::HeldValue::isHeld(mode));

        // A text longer than its field may only shrink, and is the field's own once it fits.
        auto* apn = rig.find<QLineEdit>("Edit2");
        rig.model().setText(config::ConfigItem::Apn, QByteArray(52, 'a'));
        QCOMPARE(apn->text().size(), 52);
        QVERIFY(ui::HeldValue::isHeld(apn));
        apn->setFocus();
        apn->end(false);
        QTest::keyClick(apn, Qt::Key_Backspace);
        QTest::keyClicks(apn, QStringLiteral("b"));
        QCOMPARE(rig.model().text(config::ConfigItem::Apn), QByteArray(51, 'a'));
        QTest::keyClick(apn, Qt::Key_Backspace);
        QCOMPARE(rig.model().text(config::ConfigItem::Apn), QByteArray(50, 'a'));
        QVERIFY(!ui::HeldValue::isHeld(apn));
        QCOMPARE(apn->maxLength(), 50);
    }

private:
    static void addRows(Kind kind)
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QVariant>("value");
        for (int r = 0; r < int(std::size(ControlRows)); ++r) {
            if (ControlRows[r].kind != kind)
                continue;
            for (const QVariant& value : ControlRows[r].values) {
                const QString name = QStringLiteral("%1 = %2").arg(QLatin1String(ControlRows[r].what),
                                                                   value.typeId() == QMetaType::QByteArray
                                                                       ? QString::fromLatin1(value.toByteArray())
                                                                       : value.toString());
                QTest::newRow(qPrintable(name)) << r << value;
            }
        }
    }

    static void pageSummaryAndSendAgree()
    {
        QFETCH(int, row);
        QFETCH(QVariant, value);
        const ControlRow& c = ControlRows[row];
        emu::EmulatorOptions quick;
        quick.turnaroundMs = 0;
        WindowRig rig(quick, "Language=English\r\n", [&](emu::ModuleEmulator& module) {
            if (c.prepare)
                c.prepare(module);
            holdValue(module, c.field, value);
        });
        QVERIFY(rig.waitReadOuts(1));

        rig.openPage(c.page);
        auto* control = rig.find(c.control);
        QVERIFY(control);
        QCOMPARE(shownText(control), c.shown(value));
        QCOMPARE(ui::HeldValue::isHeld(control), !c.offered(value));

        if (c.summary) {
            rig.openPage(ui::SummaryPageIndex);
            const auto* page = static_cast<ui::SummaryPage*>(rig.window->wizard()->page(ui::SummaryPageIndex));
            const QString summary = page->summary()->toPlainText();
            const QString line = c.summary(value);
            if (line.isEmpty())
                QVERIFY(!summary.contains(QStringLiteral("Input 2 - ")));
            else
                QVERIFY2(summary.contains(line), qPrintable(line + QStringLiteral(" not in\n") + summary));
        }

        // One edit elsewhere, then a send: the value goes back as the module held it.
        rig.openPage(ui::ReportingPageIndex);
        auto* apn = rig.find<QLineEdit>("Edit2");
        apn->selectAll();
        QTest::keyClicks(apn, QStringLiteral("internet.example"));
        const QVariant shownBefore = shownText(control);
        // A refused send answers its message and fails here rather than waiting for a read-back.
        ui::MessageDialog::setNextAnswer(ui::MessageDialog::ResultOk);
        rig.window->wizard()->sendButton()->click();
        QVERIFY2(ui::MessageDialog::lastText().isEmpty(), qPrintable(ui::MessageDialog::lastText()));
        QVERIFY(rig.waitReadOuts(2));
        QCOMPARE(rig.emulator.payload(0x81, 0, 0).trimmed(), QByteArray("internet.example"));
        const QVariant written = fieldValue(rig.emulator, c.field);
        QCOMPARE(c.shown(written), shownBefore.toString());
        QCOMPARE(shownText(control), shownBefore.toString());
    }
};

QTEST_MAIN(HeldValuesTest)
#include "HeldValuesTest.moc"
