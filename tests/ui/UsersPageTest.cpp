// The users page in the real window on an emulated module: selecting users and their flags down to what the
// module receives, the rules between the flag boxes as click sequences, numbers as people type them, and
// the two actions that go to the module at once.
#include "WindowRig.h"

#include "LanguageContext.h"
#include "MessageDialog.h"
#include "PhraseNumbers.h"
#include "TextPrompt.h"
#include "pages/users/UsersPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QtTest>

using namespace qel;
using config::ConfigItem;
using ui::MessageDialog;

namespace {

// How long a test waits, in milliseconds, for the module to take the commands of a single action
// before the spinUntil check fails.
constexpr int ModuleTimeoutMs = 3000;

QByteArray numberPayload(const QByteArray& number)
{
    // Pads a number with spaces to the 15-byte field the module stores, as moduleNumber's
    // trimmed() undoes; "37060000001" has 11 characters and gets 4 spaces.
    return number + QByteArray(15 - number.size(), ' ');
}

quint32 word32(const QByteArray& b)
{
    // Reads the first four bytes big-endian, so bytes 86 42 FF FF give 0x8642FFFF; the array needs
    // at least four bytes.
    return quint32(quint8(b[0])) << 24 | quint32(quint8(b[1])) << 16 | quint32(quint8(b[2])) << 8 | quint8(b[3]);
}

// The commands of the reports the module took since its log was cleared.
QList<int> commands(const emu::ModuleEmulator& e)
{
    QList<int> out;
    // Byte 1 of each report holds its command, so the list keeps the order in which the module
    // took them.
    for (const QByteArray& report : e.outputLog())
        out << quint8(report.at(1));
    return out;
}

// The stored number of a user entry as the module holds it.
QByteArray moduleNumber(const emu::ModuleEmulator& e, int entry)
{
    // A 0x8B payload is the entry byte, the flags byte, then the padded number, as typedNumbers
    // builds it; mid(2) drops the first two and trimmed() drops the padding spaces.
    return e.payload(0x8B, quint8(entry)).mid(2).trimmed();
}

} // namespace

class UsersPageTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test so dialog counts, answers, prompts and the language start afresh and
    // shownCount and lastText only see the current test.
    void init()
    {
        MessageDialog::resetHistory();
        ui::TextPrompt::resetHistory();
        lang::LanguageContext::instance().reset();
    }

    void selectingUsersKeepsEachUsersFlagsUpToTheModule();
    void dependentRules_data();
    void dependentRules();
    void aCompactModuleNeverShowsTheCallBoxes();
    void typedNumbers_data();
    void typedNumbers();
    void clearSelectedNumberEmptiesTheUserInTheModule();
    void saveNewPinSendsThePinAtOnce();
    void hoveringTheWarningMarkMarksTheReportBoxes();
    void theExamplesHintFollowsTheLanguage();

private:
    static QTreeWidget* users(const WindowRig& rig) { return rig.find<QTreeWidget>("VStringTree1"); }
    // Clicks 4 pixels inside the column's left edge at the row's vertical centre, in viewport
    // coordinates, as a mouse on that cell would.
    static void clickRow(const WindowRig& rig, int row, int column = 0)
    {
        QTreeWidget* list = users(rig);
        const QRect cell = list->visualItemRect(list->topLevelItem(row));
        const int x = list->header()->sectionViewportPosition(column) + 4;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(x, cell.center().y()));
    }
    // Double-clicks the number cell and types into its editor, then Enter.
    static void typeNumber(const WindowRig& rig, int row, const QString& typed)
    {
        QTreeWidget* list = users(rig);
        const QRect cell = list->visualItemRect(list->topLevelItem(row));
        // Aims 10 pixels into column 1, where the number is shown and its editor opens.
        const QPoint at(list->header()->sectionViewportPosition(1) + 10, cell.center().y());
        // A widget's double click is the second press of two.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        // QVERIFY here only leaves this helper; the calling test goes on with the failure already
        // recorded.
        auto* editor = list->findChild<QLineEdit*>(QStringLiteral("userNumberEditor"));
        QVERIFY(editor);
        // Selecting the old number first lets the typed text replace it instead of being added to
        // it.
        editor->selectAll();
        QTest::keyClicks(editor, typed);
        // The guarded pointer turns null once the editor is destroyed, which is how the wait below
        // knows it has closed.
        const QPointer<QLineEdit> open(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        // The page takes the number after the editor has closed, from the event queue.
        QVERIFY(spinUntil([&] { return open.isNull(); }, 5000));
        // A short extra spin lets the events queued after the close reach the model and the tree.
        spinFor(20);
    }
    static void click(const WindowRig& rig, const char* name)
    {
        auto* box = rig.find<QCheckBox>(name);
        QVERIFY2(box && box->isVisible(), name);
        // Clicks at x 8, on the box's indicator rather than its caption, and fails with the box's
        // name if it is missing or hidden.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }
    // Picks by keys, as a user would: Home goes to item 0 and each Down moves one item on, so
    // index 0 is Home alone.
    static void chooseItem(QComboBox* combo, int index)
    {
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
    }
};

void UsersPageTest::selectingUsersKeepsEachUsersFlagsUpToTheModule()
{
    WindowRig rig;
    QVERIFY(rig.waitReadOuts(1));
    rig.openPage(ui::UsersPageIndex);
    config::ConfigModel& m = rig.window->model();

    clickRow(rig, 0);
    typeNumber(rig, 0, QStringLiteral("37060000001"));
    click(rig, "TntCheckBox23"); // Alarm SMS
    click(rig, "TntCheckBox5");  // Arming SMS
    chooseItem(rig.find<QComboBox>("TntComboBox17"), 2);
    click(rig, "TntCheckBox54"); // Push notifications, shown for a smartphone

    clickRow(rig, 3);
    // The model is only checked after another row is chosen, so these values are what user 1's
    // boxes left behind.
    QCOMPARE(m.phoneEntry(0).cr, quint8(0x41));
    QCOMPARE(m.phoneEntry(0).addCr, quint8(0xC0));
    // The boxes now show user 4, who has no flags, so nothing of user 1 shows through.
    QVERIFY2(!rig.find<QCheckBox>("TntCheckBox23")->isChecked(), "user 4 has no flags");
    typeNumber(rig, 3, QStringLiteral("37060000004"));
    click(rig, "TntCheckBox24"); // Trouble SMS
    click(rig, "TntCheckBox38"); // SMS backup

    // Going back to user 1 must rebuild every box and the smartphone list from the model, not from
    // user 4's last state.
    clickRow(rig, 0);
    QVERIFY(rig.find<QCheckBox>("TntCheckBox23")->isChecked());
    QVERIFY(rig.find<QCheckBox>("TntCheckBox5")->isChecked());
    QVERIFY(!rig.find<QCheckBox>("TntCheckBox24")->isChecked());
    QCOMPARE(rig.find<QComboBox>("TntComboBox17")->currentIndex(), 2);
    QVERIFY(rig.find<QCheckBox>("TntCheckBox54")->isChecked());
    // User 4's Trouble SMS and SMS backup are stored as cr 0x80 and addCr 0x10 when row 3 is left.
    QCOMPARE(m.phoneEntry(3).cr, quint8(0x80));
    QCOMPARE(m.phoneEntry(3).addCr, quint8(0x10));

    // Sending takes the shown user's boxes too; the module holds what the boxes showed.
    click(rig, "TntCheckBox6");
    QLineEdit* pin = rig.find<QLineEdit>("Edit13");
    pin->setFocus();
    QTest::keyClicks(pin, QStringLiteral("1234"));
    QTest::mouseClick(rig.window->wizard()->sendButton(), Qt::LeftButton);
    // One finished sequence whose first value is true means the whole configuration was sent
    // without error.
    QVERIFY(spinUntil([&] { return rig.sequences->count() == 1; }, 15000));
    QVERIFY(rig.sequences->first().first().toBool());
    QCOMPARE(moduleNumber(rig.emulator, 0), QByteArray("37060000001"));
    // TntCheckBox6, clicked while user 1 was shown, raises the stored 0x41 to 0x43 in the module.
    QCOMPARE(quint8(rig.emulator.payload(0x8B, 0).at(1)), quint8(0x43));
    // A 0x9A payload carries a user's additional flags in byte 1, after the entry byte.
    QCOMPARE(quint8(rig.emulator.payload(0x9A, 0).at(1)), quint8(0xC0));
    QCOMPARE(moduleNumber(rig.emulator, 3), QByteArray("37060000004"));
    QCOMPARE(quint8(rig.emulator.payload(0x8B, 3).at(1)), quint8(0x80));
    QCOMPARE(quint8(rig.emulator.payload(0x9A, 3).at(1)), quint8(0x10));
}

// Each row: clicks in order ("TntCheckBoxN", "app:N" for the smartphone list, "channel1:N" for the model's
// channel 1 use), then expectations "name:state" with state shown, hidden, checked, unchecked, enabled,
// disabled.
void UsersPageTest::dependentRules_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("expected");
    // Splits on spaces and drops empty parts, so l("") gives an empty list: no clicks at all.
    const auto l = [](const char* s) { return QString::fromLatin1(s).split(QLatin1Char(' '), Qt::SkipEmptyParts); };
    // With no clicks the fresh second user shows only the base boxes; the days field stays
    // disabled and the backup-only box and the warning stay hidden.
    QTest::newRow("fresh user") << l("")
                                << l("TntCheckBox7:shown TntCheckBox22:shown TntCheckBox39:hidden "
                                     "TntCheckBox54:hidden se1:disabled TntCheckBox32:hidden "
                                     "TntCheckBox29:hidden TntCheckBox30:hidden TntCheckBox27:hidden "
                                     "smsBackupWarning:hidden");
    QTest::newRow("mandatory call takes call on alarm")
        << l("TntCheckBox7 TntCheckBox22") << l("TntCheckBox7:unchecked TntCheckBox7:disabled TntCheckBox22:checked");
    QTest::newRow("mandatory call off gives it back")
        << l("TntCheckBox22 TntCheckBox22") << l("TntCheckBox7:enabled TntCheckBox7:unchecked");
    QTest::newRow("periodic test enables its days") << l("TntCheckBox9") << l("se1:enabled daysLabel:shown");
    QTest::newRow("periodic test off greys them") << l("TntCheckBox9 TntCheckBox9") << l("se1:disabled");
    QTest::newRow("a smartphone offers push") << l("app:1 TntCheckBox54") << l("TntCheckBox54:checked");
    // Push is offered only while a smartphone is chosen; choosing item 0 again hides it and
    // unchecks it.
    QTest::newRow("no smartphone takes push")
        << l("app:2 TntCheckBox54 app:0") << l("TntCheckBox54:hidden TntCheckBox54:unchecked");
    // SMS backup hides the call and test boxes and clears the ones that were checked, and shows
    // TntCheckBox39 instead.
    QTest::newRow("SMS backup clears and hides the calls and tests")
        << l("TntCheckBox7 TntCheckBox9 TntCheckBox31 TntCheckBox38")
        << l("TntCheckBox7:hidden TntCheckBox22:hidden TntCheckBox9:hidden se1:hidden daysLabel:hidden "
             "TntCheckBox31:hidden TntCheckBox39:shown TntCheckBox7:unchecked TntCheckBox9:unchecked "
             "TntCheckBox31:unchecked");
    // Turning backup off brings the boxes back unchecked and hides and clears TntCheckBox39, which
    // was checked meanwhile.
    QTest::newRow("SMS backup off shows them again unchecked")
        << l("TntCheckBox7 TntCheckBox9 TntCheckBox38 TntCheckBox39 TntCheckBox38")
        << l("TntCheckBox7:shown TntCheckBox7:unchecked TntCheckBox9:shown TntCheckBox9:unchecked se1:shown "
             "TntCheckBox39:hidden TntCheckBox39:unchecked TntCheckBox32:hidden");
    QTest::newRow("SMS backup without reports warns") << l("TntCheckBox38") << l("smsBackupWarning:shown");
    // Alarm SMS together with channel 1 in use is enough report for backup, so no warning shows.
    QTest::newRow("SMS backup with alarm SMS and channel 1 used")
        << l("channel1:1 TntCheckBox23 TntCheckBox38") << l("smsBackupWarning:hidden");
    QTest::newRow("channel 1 not used warns again")
        << l("channel1:1 TntCheckBox23 TntCheckBox38 channel1:0") << l("smsBackupWarning:shown");
    QTest::newRow("a report box removes the warning")
        << l("channel1:1 TntCheckBox38 TntCheckBox24") << l("smsBackupWarning:hidden");
}

void UsersPageTest::dependentRules()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, expected);
    WindowRig rig;
    QVERIFY(rig.waitReadOuts(1));
    rig.openPage(ui::UsersPageIndex);
    // Row 1 is used so each case starts from a user with no number and no flags.
    clickRow(rig, 1);
    for (const QString& step : clicks) {
        // A plain box name has no colon and gives one part; "app" and "channel1" steps carry their
        // value in the second part.
        const QStringList parts = step.split(QLatin1Char(':'));
        if (parts[0] == QLatin1String("app"))
            chooseItem(rig.find<QComboBox>("TntComboBox17"), parts[1].toInt());
        else if (parts[0] == QLatin1String("channel1"))
            rig.window->model().setNumber(ConfigItem::Channel1Used, parts[1].toInt());
        else
            click(rig, parts[0].toLatin1().constData());
    }
    for (const QString& expectation : expected) {
        const QStringList parts = expectation.split(QLatin1Char(':'));
        QWidget* w = rig.find(parts[0].toLatin1().constData());
        QVERIFY2(w, qPrintable(parts[0]));
        const QString& state = parts[1];
        bool holds = false;
        if (state == QLatin1String("shown"))
            holds = w->isVisible();
        else if (state == QLatin1String("hidden"))
            holds = !w->isVisible();
        else if (state == QLatin1String("enabled"))
            holds = w->isEnabled();
        else if (state == QLatin1String("disabled"))
            holds = !w->isEnabled();
        else if (auto* box = qobject_cast<QCheckBox*>(w))
            holds = box->isChecked() == (state == QLatin1String("checked"));
        QVERIFY2(holds, qPrintable(expectation));
    }
}

// A compact module's name makes the page hide both call boxes, and turning SMS backup on and off
// must not show them as it does on a full module.
void UsersPageTest::aCompactModuleNeverShowsTheCallBoxes()
{
    WindowRig rig(emulatedProduct("QEL3M v.1133"));
    QVERIFY(rig.waitReadOuts(1));
    rig.openPage(ui::UsersPageIndex);
    clickRow(rig, 0);
    QVERIFY(!rig.find("TntCheckBox7")->isVisible());
    QVERIFY(!rig.find("TntCheckBox22")->isVisible());
    click(rig, "TntCheckBox38");
    click(rig, "TntCheckBox38");
    QVERIFY2(!rig.find("TntCheckBox7")->isVisible(), "SMS backup off does not bring them back");
    QVERIFY(!rig.find("TntCheckBox22")->isVisible());
    QVERIFY(rig.find("TntCheckBox9")->isVisible());
}

void UsersPageTest::typedNumbers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("refused");
    // The plus, blanks, brackets and dashes are dropped, so "+370 (600) 12-345" is stored as
    // 37060012345.
    QTest::newRow("plus, blanks and dashes") << "+370 (600) 12-345" << QByteArray("37060012345") << false;
    // Only the first 15 of the 19 digits are kept: 987654321098765.
    QTest::newRow("first 15 digits") << "9876543210987654321" << QByteArray("987654321098765") << false;
    // The digits 37060000001 are user 1's number, so one dialog refuses them and user 3 keeps
    // 37069999999.
    QTest::newRow("another user's number") << "+370 600 00001" << QByteArray("37069999999") << true;
    // The first 15 digits, 123456789012345, are user 2's number, so the cut number is refused the
    // same way.
    QTest::newRow("another user's number in its first 15 digits")
        << "1234567890123456789" << QByteArray("37069999999") << true;
    // Typing the user's own number again is not a clash with another user.
    QTest::newRow("its own number again") << "37069999999" << QByteArray("37069999999") << false;
    QTest::newRow("no digits empties the user") << "none" << QByteArray() << false;
}

void UsersPageTest::typedNumbers()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    QFETCH(bool, refused);
    // Three users are preset before the first read-out: entry byte, flags 0x40 and the padded
    // number, so row 2 starts at 37069999999.
    WindowRig rig({}, "Language=English\r\n", [](emu::ModuleEmulator& e) {
        e.setPayload(0x8B, 0, 0, QByteArray(1, 0) + char(0x40) + numberPayload("37060000001"));
        e.setPayload(0x8B, 1, 0, QByteArray(1, 1) + char(0x40) + numberPayload("123456789012345"));
        e.setPayload(0x8B, 2, 0, QByteArray(1, 2) + char(0x40) + numberPayload("37069999999"));
    });
    QVERIFY(rig.waitReadOuts(1));
    rig.openPage(ui::UsersPageIndex);
    clickRow(rig, 2);
    // The answer is given in advance so a refusal dialog closes by itself instead of waiting.
    MessageDialog::setNextAnswer(MessageDialog::ResultOk);
    typeNumber(rig, 2, typed);
    QCOMPARE(rig.window->model().phoneEntry(2).number, stored);
    QCOMPARE(users(rig)->topLevelItem(2)->text(1), QString::fromLatin1(stored));
    // A dialog is shown only for a refused number; an accepted or emptied one shows none.
    QCOMPARE(MessageDialog::shownCount(), refused ? 1 : 0);
    if (refused)
        QCOMPARE(MessageDialog::lastText(), lang::widePhrase(lang::phrase::NumberNotAccepted));
}

void UsersPageTest::clearSelectedNumberEmptiesTheUserInTheModule()
{
    WindowRig rig({}, "Language=English\r\n", [](emu::ModuleEmulator& e) {
        e.setPayload(0x8B, 4, 0, QByteArray(1, 4) + char(0x41) + numberPayload("37060000005"));
        // These records make user 5 start with TntCheckBox23 and TntCheckBox38 checked, as the two
        // checks after the row is chosen confirm.
        e.setPayload(0x9A, 4, 0, QByteArray::fromHex("0410"));
    });
    QVERIFY(rig.waitReadOuts(1));
    rig.openPage(ui::UsersPageIndex);
    clickRow(rig, 4);
    QVERIFY(rig.find<QCheckBox>("TntCheckBox23")->isChecked());
    QVERIFY(rig.find<QCheckBox>("TntCheckBox38")->isChecked());
    // Only the commands the clear button causes are left in the log for the comparison below.
    rig.emulator.clearOutputLog();
    QTest::mouseClick(rig.find<QPushButton>("clearNumberButton"), Qt::LeftButton);
    // The number, the additional flags (firmware above 1025), then the end of the exchange.
    QVERIFY(spinUntil([&] { return commands(rig.emulator) == QList<int>{0x0B, 0x1A, 0x41}; }, ModuleTimeoutMs));
    QVERIFY(moduleNumber(rig.emulator, 4).isEmpty());
    QCOMPARE(quint8(rig.emulator.payload(0x8B, 4).at(1)), quint8(0));
    QCOMPARE(quint8(rig.emulator.payload(0x9A, 4).at(1)), quint8(0));
    // Both the number and both flag bytes go back to the model's empty entry.
    QCOMPARE(rig.window->model().phoneEntry(4), config::PhoneEntry{});
    QVERIFY(users(rig)->topLevelItem(4)->text(1).isEmpty());
    // The selection stays on the cleared user, so the boxes show its now empty state.
    QCOMPARE(users(rig)->currentItem(), users(rig)->topLevelItem(4));
    QVERIFY(!rig.find<QCheckBox>("TntCheckBox23")->isChecked());
    // The call box shows again because clearing also turned SMS backup off.
    QVERIFY(rig.find("TntCheckBox7")->isVisible());

    // While the module is read out the button does nothing.
    rig.window->model().setPhoneEntry(5, {"37060000006", 0x40, 0});
    clickRow(rig, 5);
    rig.window->controller().readSettings();
    // The button is clicked only once the read-out is running, which is the case where it must do
    // nothing.
    QVERIFY(spinUntil([&] { return rig.window->controller().link()->readOutActive(); }, ModuleTimeoutMs));
    rig.emulator.clearOutputLog();
    QTest::mouseClick(rig.find<QPushButton>("clearNumberButton"), Qt::LeftButton);
    QCOMPARE(rig.window->model().phoneEntry(5).number, QByteArray("37060000006"));
    // Waiting for the second read-out to finish leaves the rig idle when the test ends.
    QVERIFY(rig.waitReadOuts(2));
}

void UsersPageTest::saveNewPinSendsThePinAtOnce()
{
    WindowRig rig;
    QVERIFY(rig.waitReadOuts(1));
    rig.openPage(ui::UsersPageIndex);
    QLineEdit* pin = rig.find<QLineEdit>("Edit13");
    QVERIFY(rig.find("accessPinPanel")->isVisible());
    QCOMPARE(pin->echoMode(), QLineEdit::Password);
    // The module's PIN is read out and shown masked; 7394 has four digits, so the field is not
    // marked.
    QCOMPARE(pin->text(), QStringLiteral("7394"));
    QVERIFY2(pin->palette().color(QPalette::Base) != QColor(255, 234, 234), "the module's PIN has 4 digits");
    pin->clear();
    pin->setFocus();
    // Letters and the dash are refused as they are typed, so "8a6-4" becomes 864.
    QTest::keyClicks(pin, QStringLiteral("8a6-4"));
    QCOMPARE(pin->text(), QStringLiteral("864"));
    // The pink base colour marks a PIN whose digit count is wrong.
    QCOMPARE(pin->palette().color(QPalette::Base), QColor(255, 234, 234));

    // Three digits are refused as sending the whole configuration refuses them.
    rig.emulator.clearOutputLog();
    MessageDialog::setNextAnswer(MessageDialog::ResultOk);
    QTest::mouseClick(rig.find<QPushButton>("savePinButton"), Qt::LeftButton);
    QCOMPARE(MessageDialog::lastText(), lang::widePhrase(lang::phrase::AccessPinTooShort));
    // Spinning a little gives any command a chance to go out before checking that none did.
    spinFor(50);
    QCOMPARE(commands(rig.emulator), QList<int>{});

    QTest::keyClicks(pin, QStringLiteral("2"));
    QVERIFY(pin->palette().color(QPalette::Base) != QColor(255, 234, 234));
    // The model takes the PIN as it is typed, before anything is saved.
    QCOMPARE(rig.window->model().text(ConfigItem::AccessPin), QByteArray("8642"));
    QTest::mouseClick(rig.find<QPushButton>("savePinButton"), Qt::LeftButton);
    // Saving sends only the PIN command 0x14 and then the end of the exchange 0x41.
    QVERIFY(spinUntil([&] { return commands(rig.emulator) == QList<int>{0x14, 0x41}; }, ModuleTimeoutMs));
    // The four digits appear as the hex digits 8642 of the first two bytes, and the remaining two
    // bytes are 0xFF.
    QCOMPARE(word32(rig.emulator.payload(0x94)), 0x8642FFFFu);
}

void UsersPageTest::hoveringTheWarningMarkMarksTheReportBoxes()
{
    WindowRig rig;
    QVERIFY(rig.waitReadOuts(1));
    rig.openPage(ui::UsersPageIndex);
    clickRow(rig, 0);
    // SMS backup with no report box checked brings up the warning mark, as the dependentRules row
    // has it.
    click(rig, "TntCheckBox38");
    QWidget* mark = rig.find("smsBackupWarning");
    QVERIFY(mark->isVisible());
    const QStringList reports{"TntCheckBox23", "TntCheckBox5",  "TntCheckBox6",
                              "TntCheckBox29", "TntCheckBox30", "TntCheckBox24"};
    // The enter event goes straight to the mark, so no real mouse position is needed; the six
    // report boxes turn bold until the leave event.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), mark->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(mark, &enter);
    for (const QString& name : reports)
        QVERIFY2(rig.find(name.toLatin1().constData())->font().bold(), qPrintable(name));
    QVERIFY(!rig.find("TntCheckBox38")->font().bold());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(mark, &leave);
    for (const QString& name : reports)
        QVERIFY2(!rig.find(name.toLatin1().constData())->font().bold(), qPrintable(name));
}

void UsersPageTest::theExamplesHintFollowsTheLanguage()
{
    WindowRig rig({}, "Language=Russian\r\n");
    QVERIFY(rig.waitReadOuts(1));
    const QString hint = rig.find("TntLabel9")->toolTip();
    auto p = [](int n) { return lang::widePhrase(n); };
    // A non-empty phrase 44 keeps the comparison below from passing on empty strings.
    QVERIFY(!p(44).isEmpty());
    // The hint is phrase 44 with 45 to 47 indented under it, a blank line, 48 with 49 to 51
    // indented, a blank line, then 52.
    QCOMPARE(hint, p(44) + "\n   " + p(45) + "\n   " + p(46) + "\n   " + p(47) + "\n\n" + p(48) + "\n   " + p(49) +
                       "\n   " + p(50) + "\n   " + p(51) + "\n\n" + p(52));
    const QStringList memo = rig.find<QPlainTextEdit>("TntMemo1")->toPlainText().split(QLatin1Char('\n'));
    // Nine phrases, 44 to 52, plus the two blank lines make 11 memo lines: index 4 is the first
    // blank and index 10 is phrase 52.
    QCOMPARE(memo.size(), 11);
    // The memo indents its examples with five spaces, where the hint uses three after a line
    // break.
    QCOMPARE(memo[1], "     " + p(45));
    QCOMPARE(memo[4], QString());
    QCOMPARE(memo[10], p(52));
    QCOMPARE(rig.find("VStringTree1")->toolTip(), p(103));
}

QTEST_MAIN(UsersPageTest)
#include "UsersPageTest.moc"
