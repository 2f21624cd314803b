// The inputs, outputs and output-control pages in the real window against the emulated module, driven as a
// user would: function lists, the SMS preview, element pickers, the OutputControlQuestion question, duration caps and
// the output-control list.
#include "ConfigPage.h"
#include "ElementPicker.h"
#include "InputEditing.h"
#include "LanguageContext.h"
#include "MainScreen.h"
#include "MessageDialog.h"
#include "OutputControlPage.h"
#include "OutputEditing.h"
#include "PhraseNumbers.h"
#include "WindowRig.h"
#include "WizardSheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimeEdit>
#include <QtTest>

using namespace qel;
using config::ConfigModel;
using config::NameList;
using ui::ElementPicker;
using ui::MessageDialog;

namespace {

// Each test builds a WindowRig, waits for its first read-out from the emulator, then works the
// wizard pages through widgets found by object name or through the ConfigModel. It checks three
// things: the widgets, the model's state, and either the encoded records or the payloads the
// emulator holds after a send. The helpers in the anonymous namespace pick combo items by their
// data, find Contact ID events by code, and seed output-control phone entries. They also snapshot
// every emulator item so a send can be diffed. Tests count shown dialogs and compare phrase texts,
// so init resets the dialog history and the language context before each test and data row.
constexpr config::PgmOutputs Oc1{true, false, false, false};
// Output sets for the first four open-collector outputs, in output order; only the first two are
// ever used here.
constexpr config::PgmOutputs Oc2{false, true, false, false};
// An entry holding both outputs loses only the second when the output-control question is answered
// Yes, leaving it equal to Oc1.
constexpr config::PgmOutputs Oc1Oc2{true, true, false, false};

// Selects by item data, not by position, so a list whose items are reordered or filtered still
// gets the intended function. A missing value fails with the combo's object name. Because QVERIFY2
// returns only from this helper, the calling test keeps running after the failure is recorded.
void choose(QComboBox* combo, int data)
{
    QVERIFY2(combo->findData(data) >= 0, qPrintable(combo->objectName()));
    combo->setCurrentIndex(combo->findData(data));
}

// Searches the model's Contact ID descriptions in order and returns the first position whose code
// matches, or -1 if none does. The event lists use that position as item data, so the result can
// be passed straight to choose.
int eventIndex(const ConfigModel& m, const QByteArray& code)
{
    const QList<config::CidDescription>& cid = m.cidDescriptions();
    for (int i = 0; i < cid.size(); ++i) {
        if (cid[i].code == code)
            return i;
    }
    return -1;
}

// Output-control numbers share the phone-entry table with the user numbers and follow them, so
// entry p sits at UserNumberCount + p. Its outputs are packed by RecordCodecs and its third field
// is 0.
void setControl(ConfigModel& m, int p, const QByteArray& number, const config::PgmOutputs& outputs)
{
    m.setPhoneEntry(ConfigModel::UserNumberCount + p, {number, config::RecordCodecs::encodePgmOutputs(outputs), 0});
}

// Distinct SMS phrases "S1".."S19" and one name per list, so that a preview shows where each part came from.
void setPreviewTexts(ConfigModel& m)
{
    // Phrase index i holds "S" followed by i + 1. A preview that reads "S10" therefore took phrase
    // index 9.
    for (int i = 0; i < ConfigModel::SmsPhraseCount; ++i)
        m.setSmsPhrase(i, "S" + QByteArray::number(i + 1));
    m.setName(NameList::Zones, 0, "Hall");
    m.setName(NameList::Partitions, 0, "House");
    m.setName(NameList::Users, 0, "Anna");
    // Users 0 and 2 get names so a picker's menu and a preview can show which user row is chosen.
    m.setName(NameList::Users, 2, "Carl");
    m.setName(NameList::Modules, 0, "Keypad");
}

// Opens a configuration page as its step would.
void openPage(WindowRig& rig, int page)
{
    // The configuration must be open before a page can be selected in its wizard.
    rig.window->openConfiguration();
    rig.window->wizard()->selectPage(page);
}

void clickCell(ElementPicker* picker, int column)
{
    // Item rectangles are in viewport coordinates, so the click goes to the viewport at the centre
    // of row 0's cell in the given column.
    QTest::mouseClick(picker->viewport(), Qt::LeftButton, {}, picker->visualItemRect(picker->item(0, column)).center());
}

// Typing text that QTest::keyClicks cannot (it takes Latin-1 only), one character a key.
void typeText(QWidget* widget, const QString& text)
{
    // Each character is sent as the text of an unknown key, so the widget receives the character
    // itself with no key code that it could act on.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QString gridText(QTableView* grid, int row, int column)
{
    // Reads the display text from the model, not from what the view paints.
    return grid->model()->index(row, column).data().toString();
}

QString cell(ElementPicker* picker, int column)
{
    // Always reads row 0, the only row these tests click or inspect.
    return picker->item(0, column)->text();
}

// Every item the emulated module holds, by code and indexes.
QMap<QString, QByteArray> moduleItems(const emu::ModuleEmulator& e)
{
    // Probes 33 codes (0x80 to 0xA0 inclusive) times 64 times 64 index pairs, which is 135168
    // lookups, and keeps only non-empty payloads. The key has the code in hex followed by both
    // indexes in decimal, for example "8f/1/0". Every probed code has two hex digits, so the width
    // never pads.
    QMap<QString, QByteArray> items;
    for (int code = 0x80; code <= 0xA0; ++code) {
        for (int first = 0; first < 64; ++first) {
            for (int second = 0; second < 64; ++second) {
                const QByteArray payload = e.payload(quint8(code), quint8(first), quint8(second));
                if (!payload.isEmpty())
                    items.insert(QStringLiteral("%1/%2/%3").arg(code, 2, 16).arg(first).arg(second), payload);
            }
        }
    }
    return items;
}

} // namespace

// QTest runs each private slot as a test, or once per data row when a matching _data slot exists,
// and calls init before every run.
class InputsOutputsPagesTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // shownCount and lastText must count only this run's dialogs.
        MessageDialog::resetHistory();
        // A language switched in an earlier test would otherwise change the phrases compared
        // below.
        lang::LanguageContext::instance().reset();
    }

    void inputFunctionsShowTheirControls_data()
    {
        // Input index, 0-based, and the work mode. The function is given as item data. The four
        // flags give which controls should be visible.
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("function");
        QTest::addColumn<bool>("smsText");
        QTest::addColumn<bool>("eventPanel");
        QTest::addColumn<bool>("parameters");
        QTest::addColumn<bool>("note");
        // For example, "Send SMS" shows the SMS text and the parameters but not the event panel.
        QTest::newRow("Not Used") << 0 << int(config::Communicator) << 0 << false << false << false << false;
        QTest::newRow("Send CID") << 1 << int(config::Communicator) << 1 << false << true << true << false;
        QTest::newRow("Send SMS") << 2 << int(config::Communicator) << 2 << true << false << true << false;
        QTest::newRow("input 6, Send SMS") << 5 << int(config::Communicator) << 2 << true << false << true << false;
        QTest::newRow("input 6, Alarm System, Send CID")
            << 5 << int(config::AlarmSystem) << 1 << false << true << true << false;
        // Only input 6 (index 5) in the Alarm System mode has a fourth function, which shows a
        // note and nothing else.
        QTest::newRow("input 6, Alarm System, fourth function")
            << 5 << int(config::AlarmSystem) << 3 << false << false << false << true;
    }
    void inputFunctionsShowTheirControls()
    {
        QFETCH(int, input);
        QFETCH(int, mode);
        QFETCH(int, function);
        QFETCH(bool, smsText);
        QFETCH(bool, eventPanel);
        QFETCH(bool, parameters);
        QFETCH(bool, note);
        WindowRig rig;
        // The model holds the module's data only after the first read-out.
        QVERIFY(rig.waitReadOuts(1));
        // The mode is applied before the page opens, because the function lists depend on it.
        rig.window->controller().applyWorkMode(mode);
        openPage(rig, ui::InputsPageIndex);
        QWidget* page = rig.window->wizard()->page(ui::InputsPageIndex);
        // Object names number inputs from 1.
        const QString n = QString::number(input + 1);
        // Parallel to the input index: entry 5 is input 6's list.
        const char* functionLists[] = {"ComboBox5", "ComboBox7", "ComboBox8", "ComboBox9", "ComboBox10", "ComboBox11"};
        auto* functions = rig.find<QComboBox>(QString::fromLatin1(functionLists[input]));
        // Four items only for index 5 in the Alarm System mode; every other row expects three.
        QCOMPARE(functions->count(), mode == config::AlarmSystem && input == 5 ? 4 : 3);
        QCOMPARE(functions->itemText(0), lang::widePhrase(lang::phrase::FirstInputFunction));
        choose(functions, function);

        QCOMPARE(rig.model().inputState(input).flags.function, function);
        // The encoded record keeps the function in the low three bits of its control byte, so the
        // mask must give back the chosen value.
        QCOMPARE(config::InputEditing::encodeInput(rig.model(), input).cr & 7, function);
        const char* smsEdits[] = {"Edit15", "Edit16", "Edit17", "Edit18", "Edit19", "Edit20"};
        auto* sms = rig.find<QLineEdit>(QString::fromLatin1(smsEdits[input]));
        // isVisibleTo asks about visibility relative to the page, so the answer does not depend on
        // whether the window itself is on screen.
        QCOMPARE(sms->isVisibleTo(page), smsText);
        // The edit mirrors the record's SMS text whether or not it is shown.
        QCOMPARE(sms->text(), QString::fromLatin1(rig.model().inputRecord(input).smsText));
        QCOMPARE(rig.find(QStringLiteral("input%1CidLabel").arg(n))->isVisibleTo(page), eventPanel);
        QCOMPARE(rig.find(QStringLiteral("input%1SensitivitySpin").arg(n))->isVisibleTo(page), parameters);
        // Not every input has a note label; a missing one is accepted only when no note is
        // expected.
        if (QWidget* noteLabel = rig.find(QStringLiteral("input%1NoteLabel").arg(n)))
            QCOMPARE(noteLabel->isVisibleTo(page), note);
        else
            QVERIFY(!note);
    }

    // The Alarm System mode's extra event: custom fields instead of the picker, what they hold is encoded.
    void customEventAndNoReactionCap()
    {
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        ConfigModel& m = rig.model();
        // The custom-event item exists only in this mode.
        rig.window->controller().applyWorkMode(config::AlarmSystem);
        openPage(rig, ui::InputsPageIndex);
        choose(rig.find<QComboBox>(QStringLiteral("ComboBox5")), config::InputEditing::SendCid);
        auto* events = rig.find<QComboBox>(QStringLiteral("ComboBox6"));
        // The custom item comes after all descriptions, so its index equals their count.
        const int custom = int(m.cidDescriptions().size());
        QCOMPARE(events->count(), custom + 1);
        QCOMPARE(events->itemText(custom), lang::widePhrase(lang::phrase::CustomEvent));
        choose(events, custom);
        // Choosing it hides the element picker and shows the code, qualifier, group and zone
        // fields in its place.
        QVERIFY(!rig.find(QStringLiteral("VTIN1"))->isVisible());
        QVERIFY(rig.find(QStringLiteral("input1EventIdEdit"))->isVisible());
        QVERIFY(rig.find(QStringLiteral("TntCheckBox16"))->isVisible()); // "Restore"
        QVERIFY(!rig.find(QStringLiteral("input1HelpLabel"))->isVisible());

        auto* code = rig.find<QLineEdit>(QStringLiteral("input1EventIdEdit"));
        code->selectAll();
        // The field accepts digits only, so "6a02" becomes "602".
        QTest::keyClicks(code, QStringLiteral("6a02")); // the letter is refused
        QCOMPARE(code->text(), QStringLiteral("602"));
        rig.find<QComboBox>(QStringLiteral("input1QualifierList"))->setCurrentIndex(1);
        rig.find<QSpinBox>(QStringLiteral("input1GroupSpin"))->setValue(12);
        rig.find<QSpinBox>(QStringLiteral("input1ZoneSpin"))->setValue(345);
        // The expected block is built from the code, qualifier index, group and zone set just
        // above.
        QCOMPARE(config::InputEditing::encodeInput(m, 0).cid, QByteArray::fromHex("0760212345"));

        // A described event with help text shows "?" with its help lines as the hint.
        choose(events, eventIndex(m, "1110"));
        QVERIFY(rig.find(QStringLiteral("VTIN1"))->isVisible());
        auto* help = rig.find<QLabel>(QStringLiteral("input1HelpLabel"));
        QVERIFY(help->isVisible());
        QVERIFY(help->toolTip().contains(QStringLiteral("fire")));

        // No reaction: above 65535 s the picker shows 18:12:15.
        auto* noReaction = rig.find<QTimeEdit>(QStringLiteral("input1NoReactionTime"));
        // 20:00:00 is 72000 s, which is more than the two-byte limit.
        noReaction->setTime(QTime(20, 0, 0));
        QCOMPARE(m.inputState(0).noReactionSeconds, 65535);
        // The model holds 65535 s, and the picker shows the same value: 18 × 3600 + 12 × 60 + 15 =
        // 65535.
        QCOMPARE(noReaction->time(), QTime(18, 12, 15));
    }

    // A fresh module holds an empty Contact ID block, which no description matches: "Send CID" shows it as
    // the custom event, and sending refuses an input without an event until one is chosen or typed.
    void anEventOfNoDescriptionIsShownAndSendingNeedsAnEvent()
    {
        // Input 2 holds Burglary, group 1, zone 1.
        WindowRig rig({}, "Language=English\r\n", [](emu::ModuleEmulator& e) {
            // Only input 2's record, at index 1, is seeded; input 1 keeps the fresh module's empty
            // block.
            e.setPayload(0x8F, 1, 0, QByteArray::fromHex("010000040000") + QByteArray::fromHex("0613001001"));
        });
        QVERIFY(rig.waitReadOuts(1));
        ConfigModel& m = rig.model();
        m.setText(config::ConfigItem::AccessPin, "1234");
        openPage(rig, ui::InputsPageIndex);
        QWidget* page = rig.window->wizard()->page(ui::InputsPageIndex);
        choose(rig.find<QComboBox>(QStringLiteral("ComboBox5")), config::InputEditing::SendCid);
        auto* events = rig.find<QComboBox>(QStringLiteral("ComboBox6"));
        const int custom = int(m.cidDescriptions().size());
        QCOMPARE(events->count(), custom + 1);
        // The empty block matches no description, so the list opens on the custom item.
        QCOMPARE(events->currentIndex(), custom);
        QCOMPARE(events->currentText(), lang::widePhrase(lang::phrase::CustomEvent));
        QVERIFY(!rig.find(QStringLiteral("VTIN1"))->isVisibleTo(page));
        QVERIFY(rig.find(QStringLiteral("input1EventIdEdit"))->isVisibleTo(page));
        QCOMPARE(rig.find<QComboBox>(QStringLiteral("input1QualifierList"))->currentText(), QStringLiteral("1"));
        // The empty block shows as code "000" and zone 0.
        QCOMPARE(rig.find<QLineEdit>(QStringLiteral("input1EventIdEdit"))->text(), QStringLiteral("000"));
        QCOMPARE(rig.find<QSpinBox>(QStringLiteral("input1ZoneSpin"))->value(), 0);
        // A described event: no custom item outside the Alarm System mode.
        choose(rig.find<QComboBox>(QStringLiteral("ComboBox7")), config::InputEditing::SendCid);
        // Outside the Alarm System mode the list holds exactly the descriptions, and the seeded
        // block is matched to description "1130".
        QCOMPARE(rig.find<QComboBox>(QStringLiteral("ComboBox18"))->count(), custom);
        QCOMPARE(rig.find<QComboBox>(QStringLiteral("ComboBox18"))->currentIndex(), eventIndex(m, "1130"));

        // Input 1's record before any send, kept to check later that its parameters are unchanged.
        const QByteArray held = rig.emulator.payload(0x8F, 0);
        // Queues the answer for the one dialog the failed send shows.
        MessageDialog::setNextAnswer(MessageDialog::ResultOk);
        rig.window->wizard()->selectPage(ui::UsersPageIndex);
        // Sending is tried from another page to show that the check brings the user back to the
        // inputs page.
        rig.window->wizard()->sendButton()->click();
        QCOMPARE(MessageDialog::shownCount(), 1);
        // The text is the phrase, a space, the input phrase and the 1-based input number.
        QCOMPARE(MessageDialog::lastText(), lang::widePhrase(lang::phrase::InputWithoutEvent) + QStringLiteral(" ") +
                                                lang::widePhrase(lang::phrase::Input) + QStringLiteral(" 1"));
        QCOMPARE(rig.window->wizard()->currentPage(), int(ui::InputsPageIndex));
        // No sequence starts, so nothing reaches the module.
        QCOMPARE(rig.sequences->count(), 0);

        // A typed event code is an event: it is what the module gets.
        auto* code = rig.find<QLineEdit>(QStringLiteral("input1EventIdEdit"));
        code->selectAll();
        // Typing a code alone is enough for the input to count as having an event.
        QTest::keyClicks(code, QStringLiteral("130"));
        QVERIFY(rig.send());
        // Still one dialog: the send goes through without asking again.
        QCOMPARE(MessageDialog::shownCount(), 1);
        const QByteArray written = rig.emulator.payload(0x8F, 0);
        // The function sits in the low three bits of byte 1, the same mask used on encodeInput's
        // control byte.
        QCOMPARE(quint8(written.at(1)) & 7, int(config::InputEditing::SendCid));
        QCOMPARE(written.mid(6, 5), QByteArray::fromHex("0613000000"));
        QCOMPARE(written.mid(2, 4), held.mid(2, 4)); // the parameters as they were
    }

    // Event names are readable in full: the list widens to its longest name where the row has room, and the
    // chosen name and every item carry their whole text as a hint.
    void eventNamesAreReadableInFull_data()
    {
        // Each row switches the language before checking widths and hints.
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "English";
        QTest::newRow("Lithuanian") << "Lithuanian";
        QTest::newRow("Russian") << "Russian";
    }
    void eventNamesAreReadableInFull()
    {
        QFETCH(QString, language);
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        QComboBox* languages = rig.window->mainScreen()->languageList();
        languages->setCurrentIndex(languages->findText(language));
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
        // signal is emitted to switch the language as a pick would.
        emit languages->activated(languages->currentIndex());
        openPage(rig, ui::InputsPageIndex);
        choose(rig.find<QComboBox>(QStringLiteral("ComboBox7")), config::InputEditing::SendCid);
        auto* events = rig.find<QComboBox>(QStringLiteral("ComboBox18"));
        choose(events, eventIndex(rig.model(), "1373")); // fire trouble, long in every language
        // The hint of the chosen item is its whole text.
        QCOMPARE(events->toolTip(), events->currentText());
        for (int i = 0; i < events->count(); ++i)
            QCOMPARE(events->itemData(i, Qt::ToolTipRole).toString(), events->itemText(i));
        // Wider than the twelve characters it was held to, as far as the row lets it.
        const QFontMetrics metrics(events->font());
        // Sixteen 'x' advances in the list's own font is a bar that only a widened list clears.
        QVERIFY2(events->width() > metrics.horizontalAdvance(QString(16, QLatin1Char('x'))),
                 qPrintable(QString::number(events->width())));
    }

    // Typing a time over a selection replaces what is selected, as in any text field; what is sent is the
    // time typed.
    void typingATimeReplacesTheSelection_data()
    {
        QTest::addColumn<QString>("picker");
        // The other case sets the hour section directly through setSelectedSection.
        QTest::addColumn<bool>("selectAll"); // otherwise the hours alone are selected
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QTime>("expected");
        // Only two rows send; the rest check the widget and the model.
        QTest::addColumn<bool>("send"); // and look at what the module holds
        const QString noReaction = QStringLiteral("input1NoReactionTime");
        // Each row types over 12:34:56, so any leftover digit would show in the result.
        QTest::newRow("all, with colons") << noReaction << true << "01:02:03" << QTime(1, 2, 3) << true;
        QTest::newRow("all, digits only") << noReaction << true << "010203" << QTime(1, 2, 3) << false;
        QTest::newRow("all, single digits") << noReaction << true << "1:2:3" << QTime(1, 2, 3) << false;
        QTest::newRow("all, the hours only") << noReaction << true << "5" << QTime(5, 0, 0) << false;
        QTest::newRow("all, zero") << noReaction << true << "00:00:00" << QTime(0, 0, 0) << false;
        QTest::newRow("the hours, with colons") << noReaction << false << "01:02:03" << QTime(1, 2, 3) << false;
        // The output picker for output 2, checked against outputState(1).
        QTest::newRow("duration, all") << QStringLiteral("DaTiDuration2") << true << "00:01:30" << QTime(0, 1, 30)
                                       << true;
    }
    void typingATimeReplacesTheSelection()
    {
        QFETCH(QString, picker);
        QFETCH(bool, selectAll);
        QFETCH(QString, typed);
        QFETCH(QTime, expected);
        QFETCH(bool, send);
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        ConfigModel& m = rig.model();
        // Output pickers are told apart by their "DaTi" prefix.
        const bool output = picker.startsWith(QStringLiteral("DaTi"));
        openPage(rig, output ? ui::OutputsPageIndex : ui::InputsPageIndex);
        if (!output)
            choose(rig.find<QComboBox>(QStringLiteral("ComboBox5")), config::InputEditing::SendSms);
        auto* time = rig.find<QTimeEdit>(picker);
        time->setTime(QTime(12, 34, 56));
        // Without an active window the click below would not give the picker focus.
        QApplication::setActiveWindow(rig.window.get());
        // The click lands 4 pixels from the left edge, inside the first section.
        QTest::mouseClick(time, Qt::LeftButton, {}, QPoint(4, time->height() / 2));
        QVERIFY(time->hasFocus());
        if (selectAll)
            QTest::keyClick(time, Qt::Key_A, Qt::ControlModifier);
        else
            time->setSelectedSection(QDateTimeEdit::HourSection);
        QTest::keyClicks(time, typed);
        // Leaving the field by Tab makes the picker take the typed text.
        QTest::keyClick(time, Qt::Key_Tab);
        QCOMPARE(time->time(), expected);
        // For example, 01:02:03 is 3723 s and 00:01:30 is 90 s.
        const int seconds = expected.msecsSinceStartOfDay() / 1000;
        QCOMPARE(output ? m.outputState(1).durationSeconds : m.inputState(0).noReactionSeconds, seconds);

        if (!send)
            return;
        m.setText(config::ConfigItem::AccessPin, "1234");
        QVERIFY(rig.send());
        // Output 2's record is at index 1; input 1's record is at index 0.
        const QByteArray held = output ? rig.emulator.payload(0x92, 1) : rig.emulator.payload(0x8F, 0);
        const int at = output ? 2 : 4; // the impulse length, the no-reaction time: two bytes, high first
        // High byte shifted by 8, OR'd with the low byte: 3723 is stored as 14 and 139, and 14 ×
        // 256 + 139 = 3723.
        QCOMPARE(quint8(held.at(at)) << 8 | quint8(held.at(at + 1)), seconds);
    }

    void smsPreviewLabel_data()
    {
        QTest::addColumn<QByteArray>("code");
        // The preview is compared as the label's hint.
        QTest::addColumn<QString>("preview"); // empty: the label is hidden
        QTest::newRow("1100 medical") << QByteArray("1100") << "S1 S7 Hall";
        QTest::newRow("1101 personal emergency") << QByteArray("1101") << "S1 S7 Hall";
        QTest::newRow("1110 fire") << QByteArray("1110") << "S1 Hall";
        QTest::newRow("1115 pull station") << QByteArray("1115") << "S1 Hall";
        QTest::newRow("1120 panic") << QByteArray("1120") << "S1 S9 Hall";
        // Built from setPreviewTexts: phrase indexes 0 and 9, then user name 0.
        QTest::newRow("1121 duress") << QByteArray("1121") << "S1 S10 Anna";
        QTest::newRow("1131 perimeter") << QByteArray("1131") << "S1 Hall";
        QTest::newRow("1132 interior") << QByteArray("1132") << "S1 Hall";
        QTest::newRow("1134 entry/exit") << QByteArray("1134") << "S1 Hall";
        QTest::newRow("1145 module tamper") << QByteArray("1145") << "S1 S11 Keypad";
        // An open/close event starts with the user's name and takes the partition name.
        QTest::newRow("1401 open/close by user") << QByteArray("1401") << "Anna S3 House";
        QTest::newRow("1130 burglary has none") << QByteArray("1130") << QString();
        QTest::newRow("1602 test report has none") << QByteArray("1602") << QString();
    }
    void smsPreviewLabel()
    {
        QFETCH(QByteArray, code);
        QFETCH(QString, preview);
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        setPreviewTexts(rig.model());
        openPage(rig, ui::InputsPageIndex);
        choose(rig.find<QComboBox>(QStringLiteral("ComboBox5")), config::InputEditing::SendCid);
        // Every code in the table must have a description, or the choice below would pick nothing.
        const int index = eventIndex(rig.model(), code);
        QVERIFY(index >= 0);
        choose(rig.find<QComboBox>(QStringLiteral("ComboBox6")), index);
        auto* label = rig.find<QLabel>(QStringLiteral("input1SmsLabel"));
        // The label is shown exactly when a preview text is expected.
        QCOMPARE(label->isVisibleTo(rig.window->wizard()->page(ui::InputsPageIndex)), !preview.isEmpty());
        if (!preview.isEmpty())
            QCOMPARE(label->toolTip(), preview);

        // Another function hides the preview; "Send CID" brings it back.
        choose(rig.find<QComboBox>(QStringLiteral("ComboBox5")), config::InputEditing::SendSms);
        // Another function hides the label even when the event has a preview.
        QVERIFY(!label->isVisibleTo(rig.window->wizard()->page(ui::InputsPageIndex)));
    }

    // A name renamed in one picker reaches every picker, its input's preview and the name list; a chosen
    // row comes from the slot's menu; a character the code page lacks is refused.
    void aUserRenamedInAPickerReachesEveryPicker()
    {
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        ConfigModel& m = rig.model();
        setPreviewTexts(m);
        openPage(rig, ui::InputsPageIndex);
        // Inputs 1 and 2 take duress, whose second slot names a user. Input 3 takes an open/close
        // event, whose first-named part is also that user.
        const char* functionLists[] = {"ComboBox5", "ComboBox7", "ComboBox8"};
        const char* eventLists[] = {"ComboBox6", "ComboBox18", "ComboBox19"};
        const QByteArray codes[] = {"1121", "1121", "1401"};
        for (int i = 0; i < 3; ++i) {
            choose(rig.find<QComboBox>(QString::fromLatin1(functionLists[i])), config::InputEditing::SendCid);
            choose(rig.find<QComboBox>(QString::fromLatin1(eventLists[i])), eventIndex(m, codes[i]));
        }
        auto* picker1 = rig.find<ElementPicker>(QStringLiteral("VTIN1"));
        auto* picker2 = rig.find<ElementPicker>(QStringLiteral("VTIN2"));
        auto* picker3 = rig.find<ElementPicker>(QStringLiteral("VTIN3"));
        // Slot 2 of input 1 shows user row 0 as number "0".
        QCOMPARE(cell(picker1, ElementPicker::Name2), QStringLiteral("Anna"));
        QCOMPARE(cell(picker1, ElementPicker::Number2), QStringLiteral("0"));

        // Clicking the name cell opens an inline editor named "nameEditor".
        clickCell(picker1, ElementPicker::Name2);
        auto* editor = picker1->findChild<QLineEdit*>(QStringLiteral("nameEditor"));
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Boss"));
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor commits once the event loop runs.
        QVERIFY(spinUntil([&] { return m.name(NameList::Users, 0) == "Boss"; }, 2000));
        QCOMPARE(cell(picker2, ElementPicker::Name2), QStringLiteral("Boss"));
        QCOMPARE(cell(picker3, ElementPicker::Name2), QStringLiteral("Boss"));
        // Input 2 shows its preview through the same user name, so the rename changes it there
        // too.
        QCOMPARE(rig.find<QLabel>(QStringLiteral("input2SmsLabel"))->toolTip(), QStringLiteral("S1 S10 Boss"));
        QCOMPARE(rig.find<QLabel>(QStringLiteral("input3SmsLabel"))->toolTip(), QStringLiteral("Boss S3 House"));
        // Slot 1 holds a partition name, which the rename leaves alone.
        QCOMPARE(cell(picker1, ElementPicker::Name1), QStringLiteral("House")); // the other slot is untouched

        // English texts are Windows-1250: Cyrillic has no byte there and is refused, not stored as "?".
        clickCell(picker2, ElementPicker::Name2);
        editor = picker2->findChild<QLineEdit*>(QStringLiteral("nameEditor"));
        QVERIFY(editor);
        typeText(editor, QStringLiteral("Ж"));
        // The character is dropped, so the editor keeps "Boss", and the page's refused label
        // appears.
        QCOMPARE(editor->text(), QStringLiteral("Boss"));
        QVERIFY(rig.find(QStringLiteral("inputsRefusedLabel"))->isVisible());
        QTest::keyClick(editor, Qt::Key_Return);
        // Return closes the editor; the wait ends once it is gone.
        QVERIFY(spinUntil([&] { return !picker2->findChild<QLineEdit*>(QStringLiteral("nameEditor")); }, 2000));
        QCOMPARE(m.name(NameList::Users, 0), QByteArray("Boss"));

        // The arrow offers the slot's choices: 64 users outside the Alarm System mode.
        clickCell(picker3, ElementPicker::Arrow2);
        // The arrow cell opens the slot's choice menu.
        QMenu* menu = picker3->choiceMenu();
        QCOMPARE(menu->actions().size(), 64);
        // Each action reads as the row, a colon and the name, so row 2 reads "2: Carl".
        QCOMPARE(menu->actions().at(2)->text(), QStringLiteral("2: Carl"));
        menu->actions().at(2)->trigger();
        // Input 3's second element slot now holds row 2.
        QCOMPARE(m.inputState(2).elements[1].row, 2);
        QCOMPARE(cell(picker3, ElementPicker::Name2), QStringLiteral("Carl"));
        QCOMPARE(cell(picker3, ElementPicker::Number2), QStringLiteral("2"));
        QCOMPARE(rig.find<QLabel>(QStringLiteral("input3SmsLabel"))->toolTip(), QStringLiteral("Carl S3 House"));
        QCOMPARE(cell(picker2, ElementPicker::Name2), QStringLiteral("Boss")); // a choice is the input's own
    }

    void warningMarkLeadsToAlarmSms()
    {
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        ConfigModel& m = rig.model();
        // Clears every user number, so no user can take an alarm SMS.
        for (int user = 0; user < ConfigModel::UserNumberCount; ++user)
            m.setPhoneEntry(user, {});
        openPage(rig, ui::InputsPageIndex);
        choose(rig.find<QComboBox>(QStringLiteral("ComboBox7")), config::InputEditing::SendSms);
        auto* mark = rig.find<QLabel>(QStringLiteral("input2WarningLabel"));
        // Only input 2, which sends SMS, shows the mark.
        QVERIFY(mark->isVisible());
        QVERIFY(!rig.find(QStringLiteral("input1WarningLabel"))->isVisible());
        QTest::mouseClick(mark, Qt::LeftButton);
        QCOMPARE(rig.window->wizard()->currentPage(), int(ui::UsersPageIndex));
        // The click moves to the users page and sets the window's attention blink to 2.
        QCOMPARE(rig.window->attentionBlink(), 2);

        config::UserFlags alarm;
        alarm.alarmSms = true;
        // The flag is packed into the entry's two control values.
        const config::RecordCodecs::UserCr cr = config::RecordCodecs::encodeUserFlags(alarm);
        m.setPhoneEntry(4, {"37060000004", cr.cr, cr.addCr});
        rig.window->wizard()->selectPage(ui::InputsPageIndex);
        // One user with alarm SMS is enough; on the page's next showing the mark is gone.
        QVERIFY(!mark->isVisible());
    }

    void phrase109Question_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes removes the output") << true;
        QTest::newRow("No keeps the list") << false;
    }
    void phrase109Question()
    {
        QFETCH(bool, yes);
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        ConfigModel& m = rig.model();
        // Entries 0 and 3 use output 2 alone, entry 5 uses both outputs, and entry 6 uses output 1
        // only.
        setControl(m, 0, "37060000001", Oc2);
        setControl(m, 3, "37060000002", Oc2);
        setControl(m, 5, "37060000003", Oc1Oc2);
        setControl(m, 6, "37060000004", Oc1);
        openPage(rig, ui::OutputsPageIndex);
        auto* biswitch = rig.find<QRadioButton>(QStringLiteral("output2BiswitchButton"));
        // Starts from biswitch so the forced switch to pulse can be seen.
        biswitch->click();
        QVERIFY(!m.outputState(1).flags.pulse);

        MessageDialog::setNextAnswer(yes ? MessageDialog::ResultYes : MessageDialog::ResultNo);
        // Moving output 2 off "Manual" asks about every entry that uses it. Entries 0, 3 and 5 are
        // listed by number in entry order, separated by "; ".
        choose(rig.find<QComboBox>(QStringLiteral("ComboBox25")), 1); // "Arm"
        QCOMPARE(MessageDialog::shownCount(), 1);
        QCOMPARE(MessageDialog::lastText(), lang::widePhrase(lang::phrase::OutputControlQuestion) +
                                                QStringLiteral("\n\n") +
                                                lang::widePhrase(lang::phrase::OpenCollectorOutput) +
                                                QStringLiteral(" 2: 37060000001; 37060000002; 37060000003"));
        // The function and the pulse switch change whatever the answer.
        QCOMPARE(m.outputState(1).flags.mode, 1);
        QVERIFY2(m.outputState(1).flags.pulse, "Arm only pulses");
        QVERIFY(rig.find<QRadioButton>(QStringLiteral("output2PulseButton"))->isChecked());
        QVERIFY(!biswitch->isEnabled());
        const auto number = [&](int p) { return m.phoneEntry(ConfigModel::UserNumberCount + p).number; };
        // Yes clears entries that used output 2 alone and strips output 2 from entry 5; No leaves
        // all entries as they were.
        QCOMPARE(number(0), yes ? QByteArray() : QByteArray("37060000001"));
        QCOMPARE(number(3), yes ? QByteArray() : QByteArray("37060000002"));
        QCOMPARE(number(5), QByteArray("37060000003"));
        QCOMPARE(m.pgmOutputs(5), yes ? Oc1 : Oc1Oc2);
        // Entry 6 never used output 2 and is never touched.
        QCOMPARE(m.pgmOutputs(6), Oc1);

        // The output-control page offers only "Manual" outputs.
        rig.window->wizard()->selectPage(ui::OutputControlPageIndex);
        QVERIFY(rig.find(QStringLiteral("TntCheckBox2"))->isEnabled());
        QVERIFY(!rig.find(QStringLiteral("TntCheckBox4"))->isEnabled());
        auto* grid = rig.find<QTableView>(QStringLiteral("StringGrid2"));
        // Row 5's outputs column lists output numbers, each followed by a comma.
        QCOMPARE(gridText(grid, 5, 2), yes ? QStringLiteral("1,") : QStringLiteral("1,2,"));
        QCOMPARE(gridText(grid, 0, 1), yes ? QString() : QStringLiteral("37060000001"));

        // Back to "Manual" asks nothing.
        rig.window->wizard()->selectPage(ui::OutputsPageIndex);
        choose(rig.find<QComboBox>(QStringLiteral("ComboBox25")), 0);
        // Returning to "Manual" shows no new dialog and enables biswitch again.
        QCOMPARE(MessageDialog::shownCount(), 1);
        QVERIFY(biswitch->isEnabled());
    }

    void armStatusCapsTheDuration()
    {
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        ConfigModel& m = rig.model();
        rig.window->controller().applyWorkMode(config::AlarmSystem);
        openPage(rig, ui::OutputsPageIndex);
        auto* functions = rig.find<QComboBox>(QStringLiteral("ComboBox24"));
        // In the Alarm System mode the third item's text is output phrase FirstOutputFunction + 5,
        // not + 2.
        QCOMPARE(functions->count(), 3);
        QCOMPARE(functions->itemText(2), lang::widePhrase(lang::phrase::FirstOutputFunction + 5));
        auto* duration = rig.find<QTimeEdit>(QStringLiteral("DaTiDuration1"));
        duration->setTime(QTime(10, 0, 0));
        // 10 hours is 36000 s.
        QCOMPARE(m.outputState(0).durationSeconds, 36000);

        choose(functions, config::OutputEditing::ArmStatusMode);
        // This function caps the duration at 32767 s, which is 9:06:07 (9 × 3600 + 6 × 60 + 7).
        QCOMPARE(m.outputState(0).durationSeconds, 32767);
        QCOMPARE(duration->time(), QTime(9, 6, 7));
        QCOMPARE(duration->maximumTime(), QTime(9, 6, 7));
        // The record holds twice the seconds: 2 × 32767 = 65534.
        QCOMPARE(config::OutputEditing::encodeOutput(m, 0).impulseLength, 65534); // the module's form is doubled
        QVERIFY(!rig.find(QStringLiteral("output1SirenBox"))->isVisible());
        choose(functions, config::OutputEditing::SirenMode);
        QVERIFY(rig.find(QStringLiteral("output1SirenBox"))->isVisible());
        // Siren mode lifts the cap back to 65535 s and shows the siren box.
        QCOMPARE(duration->maximumTime(), QTime(18, 12, 15));

        // The output name is partition name 5, shown in the Alarm System mode.
        auto* name = rig.find<QLineEdit>(QStringLiteral("Edit21"));
        QVERIFY(name->isVisible());
        // The name edit shows partition name index 4.
        QCOMPARE(name->text(), QString::fromLatin1(m.name(NameList::Partitions, 4)));
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Gate"));
        // Each keystroke goes straight to the model, with no commit step.
        QCOMPARE(m.name(NameList::Partitions, 4), QByteArray("Gate"));
        typeText(name, QStringLiteral("Ж"));
        // As with the picker's editor, a character outside the code page is dropped and the page's
        // refused label appears.
        QCOMPARE(name->text(), QStringLiteral("Gate"));
        QVERIFY(rig.find(QStringLiteral("outputsRefusedLabel"))->isVisible());
    }

    void outputControlSaveAndDelete_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        // Bit o set means output o + 1's box is checked; for example, 0b0011 checks outputs 1 and
        // 2.
        QTest::addColumn<int>("boxes"); // bit o: output o's box checked
        QTest::addColumn<bool>("serviceMode");
        // Otherwise the phrase expected in the one dialog that is shown.
        QTest::addColumn<int>("phrase"); // 0: saved
        QTest::addColumn<QString>("stored");
        QTest::newRow("new number, pasted with blanks and signs")
            << 1 << "+370 600-00002" << 0b0011 << false << 0 << "37060000002";
        QTest::newRow("no output") << 1 << "37060000002" << 0 << false << lang::phrase::NoOutputChosen << "";
        // Entry 0 already holds the number.
        QTest::newRow("number of another entry")
            << 1 << "37060000001" << 0b0001 << false << lang::phrase::NumberNotAccepted << "";
        // Entry 40 is outside the grid but still counts as a duplicate.
        QTest::newRow("number of an entry beyond the grid")
            << 1 << "37060000040" << 0b0001 << false << lang::phrase::NumberNotAccepted << "";
        QTest::newRow("duplicate in service mode") << 1 << "37060000001" << 0b0001 << true << 0 << "37060000001";
        // Saving an empty number clears row 0's entry and shows no dialog.
        QTest::newRow("empty number clears the entry") << 0 << "" << 0b0001 << false << 0 << "";
    }
    void outputControlSaveAndDelete()
    {
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(int, boxes);
        QFETCH(bool, serviceMode);
        QFETCH(int, phrase);
        QFETCH(QString, stored);
        WindowRig rig({}, "Language=English\r\n", {},
                      [&](ui::MainWindowOptions& o) { o.loader.serviceMode = serviceMode; });
        QVERIFY(rig.waitReadOuts(1));
        ConfigModel& m = rig.model();
        setControl(m, 0, "37060000001", Oc2);
        // Index 40 is past the grid's 32 rows.
        setControl(m, 40, "37060000040", Oc1);
        openPage(rig, ui::OutputControlPageIndex);
        auto* page = static_cast<ui::OutputControlPage*>(rig.window->wizard()->page(ui::OutputControlPageIndex));
        QCOMPARE(page->grid()->model()->rowCount(), 32);
        // Selecting a row loads its number and boxes; entry 0 uses output 2 only.
        page->grid()->selectRow(0);
        QCOMPARE(page->numberEdit()->text(), QStringLiteral("37060000001"));
        QVERIFY(!page->outputBox(0)->isChecked());
        QVERIFY(page->outputBox(1)->isChecked());

        page->grid()->selectRow(row);
        page->numberEdit()->selectAll();
        // Clears the field so the typed text replaces the old number.
        QTest::keyClick(page->numberEdit(), Qt::Key_Delete);
        QTest::keyClicks(page->numberEdit(), typed);
        for (int o = 0; o < 4; ++o)
            page->outputBox(o)->setChecked(boxes & (1 << o));
        MessageDialog::setNextAnswer(MessageDialog::ResultOk);
        QTest::mouseClick(page->saveButton(), Qt::LeftButton);
        QCOMPARE(MessageDialog::shownCount(), phrase ? 1 : 0);
        if (phrase) {
            QCOMPARE(MessageDialog::lastText(), lang::widePhrase(phrase));
            if (phrase == lang::phrase::NumberNotAccepted)
                QCOMPARE(page->numberEdit()->selectedText(), page->numberEdit()->text());
        }
        const config::PhoneEntry& e = m.phoneEntry(ConfigModel::UserNumberCount + row);
        QCOMPARE(QString::fromLatin1(e.number), stored);
        QCOMPARE(gridText(page->grid(), row, 1), stored);
        if (!stored.isEmpty() && row == 1)
            QCOMPARE(gridText(page->grid(), row, 2), serviceMode ? QStringLiteral("1,") : QStringLiteral("1,2,"));
        // Entry 40 survives every row, refused or saved.
        QCOMPARE(m.phoneEntry(ConfigModel::UserNumberCount + 40).number, QByteArray("37060000040"));

        QTest::mouseClick(page->deleteButton(), Qt::LeftButton);
        // Delete resets the whole entry to its default, not only its number.
        QCOMPARE(m.phoneEntry(ConfigModel::UserNumberCount + row), config::PhoneEntry{});
        QCOMPARE(gridText(page->grid(), row, 1), QString());
        QCOMPARE(page->numberEdit()->text(), QString());
    }

    // The grid shows 32 entries; the other 18 stay in the configuration through saves and writes.
    void entriesBeyondTheGridAreKeptAndTheGridIsWritten()
    {
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        ConfigModel& m = rig.model();
        m.setText(config::ConfigItem::AccessPin, "1234");
        // For example, p = 32 gets "37060001032".
        for (int p = 32; p < ConfigModel::PgmNumberCount; ++p)
            setControl(m, p, "3706000" + QByteArray::number(1000 + p), Oc1);
        openPage(rig, ui::OutputControlPageIndex);
        auto* page = static_cast<ui::OutputControlPage*>(rig.window->wizard()->page(ui::OutputControlPageIndex));
        // Row 31 is the last row the grid shows.
        page->grid()->selectRow(31);
        QTest::keyClicks(page->numberEdit(), QStringLiteral("37060000032"));
        page->outputBox(0)->setChecked(true);
        page->outputBox(1)->setChecked(true);
        QTest::mouseClick(page->saveButton(), Qt::LeftButton);
        // No dialog means the save was accepted.
        QCOMPARE(MessageDialog::shownCount(), 0);

        QVERIFY(rig.window->controller().sendToModule());
        QVERIFY(rig.waitSequences(1));
        // The checks below run after the write sequence and a second read-out.
        QVERIFY(rig.waitReadOuts(2));
        const QByteArray written = rig.emulator.payload(0x91, 31);
        // Bytes from index 2 hold the number; trimming drops the padding after it.
        QCOMPARE(written.mid(2).trimmed(), QByteArray("37060000032"));
        QCOMPARE(quint8(written.at(1)), quint8(0xC0)); // OC1 and OC2
        QCOMPARE(m.phoneEntry(ConfigModel::UserNumberCount + 31).number, QByteArray("37060000032"));
        for (int p = 32; p < ConfigModel::PgmNumberCount; ++p)
            QCOMPARE(m.phoneEntry(ConfigModel::UserNumberCount + p).number, "3706000" + QByteArray::number(1000 + p));
        QCOMPARE(gridText(page->grid(), 31, 1), QStringLiteral("37060000032"));
    }

    // One change on each page by the user, sent: the module holds exactly these changes.
    void roundTripChangesOnlyWhatWasEdited()
    {
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        // A first send of the unchanged configuration sets the baseline, so the later diff holds
        // only the edits below.
        QVERIFY(rig.window->controller().sendToModule());
        QVERIFY(rig.waitSequences(1));
        QVERIFY(rig.waitReadOuts(2));
        const QMap<QString, QByteArray> before = moduleItems(rig.emulator);

        openPage(rig, ui::InputsPageIndex);
        choose(rig.find<QComboBox>(QStringLiteral("ComboBox7")), config::InputEditing::SendSms);
        rig.window->wizard()->selectPage(ui::OutputsPageIndex);
        // Output 1 switches from pulse to biswitch.
        rig.find<QRadioButton>(QStringLiteral("output1BiswitchButton"))->click();
        rig.window->wizard()->selectPage(ui::OutputControlPageIndex);
        auto* page = static_cast<ui::OutputControlPage*>(rig.window->wizard()->page(ui::OutputControlPageIndex));
        page->grid()->selectRow(2);
        QTest::keyClicks(page->numberEdit(), QStringLiteral("37069999999"));
        // The number goes to row 2, which is output-control number 3, with output 2 checked.
        page->outputBox(1)->setChecked(true);
        QTest::mouseClick(page->saveButton(), Qt::LeftButton);
        QVERIFY(rig.window->controller().sendToModule());
        QVERIFY(rig.waitSequences(2));
        QVERIFY(rig.waitReadOuts(3));

        const QMap<QString, QByteArray> after = moduleItems(rig.emulator);
        // The same keys before and after: no item appeared or vanished.
        QCOMPARE(after.keys(), before.keys());
        QStringList changed;
        for (auto it = after.begin(); it != after.end(); ++it) {
            if (before.value(it.key()) != it.value())
                changed << it.key();
        }
        // Input 2's setting, OC1's setting and output-control number 3.
        QCOMPARE(changed, (QStringList{QStringLiteral("8f/1/0"), QStringLiteral("91/2/0"), QStringLiteral("92/0/0")}));
        // The function in the low three bits is 2, Send SMS.
        QCOMPARE(quint8(after.value(QStringLiteral("8f/1/0")).at(1)) & 7, 2);
        // With output 1 on biswitch, bit 3 of its control byte is clear.
        QCOMPARE(quint8(after.value(QStringLiteral("92/0/0")).at(1)) & 8, 0);
        QCOMPARE(after.value(QStringLiteral("91/2/0")).mid(2).trimmed(), QByteArray("37069999999"));
    }

    // A language switch rebuilds the lists in the new language and keeps every choice.
    void languageSwitchKeepsFunctions()
    {
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        ConfigModel& m = rig.model();
        openPage(rig, ui::InputsPageIndex);
        choose(rig.find<QComboBox>(QStringLiteral("ComboBox8")), config::InputEditing::SendCid);
        // Input 3 gets duress, and its second slot then gets menu row 5.
        choose(rig.find<QComboBox>(QStringLiteral("ComboBox19")), eventIndex(m, "1121"));
        auto* picker = rig.find<ElementPicker>(QStringLiteral("VTIN3"));
        clickCell(picker, ElementPicker::Arrow2);
        picker->choiceMenu()->actions().at(5)->trigger();
        // Output 3 gets function 2.
        choose(rig.find<QComboBox>(QStringLiteral("ComboBox26")), 2);
        // A copy taken by value, compared with the state after the switch.
        const config::InputState input = m.inputState(2);

        QComboBox* list = rig.window->mainScreen()->languageList();
        list->setCurrentIndex(list->findText(QStringLiteral("Russian")));
        // Emitted by hand for the same reason as in eventNamesAreReadableInFull.
        emit list->activated(list->currentIndex());
        QCOMPARE(m.inputState(2), input);
        QCOMPARE(m.outputState(2).flags.mode, 2);
        auto* functions = rig.find<QComboBox>(QStringLiteral("ComboBox8"));
        // The lists are rebuilt in Russian and still show the same functions.
        QCOMPARE(functions->currentText(), lang::widePhrase(lang::phrase::FirstInputFunction + 1));
        QCOMPARE(rig.find<QComboBox>(QStringLiteral("ComboBox26"))->currentText(),
                 lang::widePhrase(lang::phrase::FirstOutputFunction + 2));
        const QString openCollector = lang::widePhrase(lang::phrase::OpenCollectorOutput);
        QCOMPARE(rig.find<QGroupBox>(QStringLiteral("output1Group"))->title(), openCollector + " 1");
        QCOMPARE(rig.find<QCheckBox>(QStringLiteral("TntCheckBox14"))->text(), openCollector + " 4 (4)");
        // The picker keeps row 5.
        QCOMPARE(cell(picker, ElementPicker::Number2), QStringLiteral("5"));
    }
};

// Builds the application object and runs every slot of the class. The class is defined in this
// .cpp file, so the moc output is included at the end.
QTEST_MAIN(InputsOutputsPagesTest)
#include "InputsOutputsPagesTest.moc"
