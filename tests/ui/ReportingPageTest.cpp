// The GPRS reporting page in the real window on an emulated module, driven by keys and clicks: the
// character filters, the required-field colours, the channel and protocol rules, the SMS-backup users, the
// heart beat, the settings lock with "Unlock", and the APN search.
#include "ReportingPage.h"
#include "ApnSearchPanel.h"
#include "ChannelPanel.h"
#include "CodePage.h"
#include "FieldColours.h"
#include "LanguageContext.h"
#include "MainScreen.h"
#include "MainWindow.h"
#include "MessageDialog.h"
#include "ModuleEmulator.h"
#include "RecordCodecs.h"
#include "SpinUntil.h"
#include "TQEL2.h"
#include "VirtualHidBus.h"
#include "WindowRig.h"
#include "WizardSheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace qel;
using config::ConfigItem;

namespace {

// APN search fixture: lines starting with "&" are countries, the lines under a country are its
// operators, each followed by its APNs, tab separated. Lithuania has two operators (Telia with two
// APNs, Bite with one), Latvia none, Estonia one.
constexpr char ApnFixture[] = "&Lithuania\t141\r\n"
                              "Telia\tomnitel\tgprs.omnitel.net\r\n"
                              "Bite\tbanga\r\n"
                              "&Latvia\t140\r\n"
                              "&Estonia\t70\r\n"
                              "Elisa\tinternet\r\n";

// The window on an emulated module, read out, with the GPRS reporting page open.
struct ReportingRig : WindowRig
{
    // The page's settings are appended after the English language line.
    explicit ReportingRig(emu::EmulatorOptions module = {}, const QByteArray& settings = {})
        : WindowRig(module, "Language=English\r\n" + settings, {}, [](ui::MainWindowOptions& o) {
              // The fixture goes into the loader's writable directory; the QFile closes when the
              // lambda returns, so the file is complete before the window reads apnFile.
              QFile apn(QDir(o.loader.writableDir).filePath(QStringLiteral("APN.txt")));
              apn.open(QIODevice::WriteOnly);
              apn.write(ApnFixture);
              o.apnFile = apn.fileName();
          })
    {
    }
    // Read out, then the configuration pages with this page current.
    bool open()
    {
        // The first read-out must finish before the configuration is opened; if it does not arrive
        // within 15 s, open() returns false and the caller's QVERIFY fails.
        if (!spinUntil([&] { return readOuts->count() >= 1; }, 15000))
            return false;
        window->openConfiguration();
        window->wizard()->selectPage(ui::ReportingPageIndex);
        // Visibility proves that the wizard really switched to this page.
        return page()->isVisible();
    }
    ui::ReportingPage* page() const
    {
        return static_cast<ui::ReportingPage*>(window->wizard()->page(ui::ReportingPageIndex));
    }
    // Searches only under the page, so a control of the same name elsewhere in the window is not
    // found; the warning names any missing control in the test log.
    template <typename T = QWidget> T* find(const QString& name) const
    {
        T* widget = page()->findChild<T*>(name);
        if (!widget)
            qWarning("no control %s", qPrintable(name));
        return widget;
    }
    // Control names here are plain ASCII, so a Latin-1 conversion keeps them unchanged.
    template <typename T = QWidget> T* find(const char* name) const { return find<T>(QString::fromLatin1(name)); }
    // Shown on the page (the page itself is visible).
    bool shown(const char* name) const { return find(name)->isVisibleTo(page()); }
    // The index is the position in the combo's list, not a model value.
    void choose(const char* combo, int index) const
    {
        // As a user's choice in the list: the combo's own signal, with the binder and rules behind it.
        find<QComboBox>(combo)->setCurrentIndex(index);
    }
};

// Keys as a keyboard sends them; QTest knows no key for a character above 127, which then comes as text alone.
void type(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        // Characters below 128 go through QTest, so the widget gets a real key code along with the
        // text.
        if (c.unicode() < 128) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        // Other characters, for example "š" in "šaltinis.lt", carry only their text with
        // Key_unknown; the page's filter sees them just as a keyboard layout would deliver them.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        // sendEvent delivers synchronously, so the edit's text is final by the time the loop moves
        // on.
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// The edit's own palette holds the colour that the page set on it.
QColor base(QLineEdit* edit)
{
    return edit->palette().color(QPalette::Active, QPalette::Base);
}

// The application palette for this widget class gives the colour of an edit that the page left
// alone.
QColor windowBase(QLineEdit* edit)
{
    return QApplication::palette(edit).color(QPalette::Active, QPalette::Base);
}

// The window colour of the application palette is the grey that a disabled channel field is
// expected to show.
QColor disabledGrey(QLineEdit* edit)
{
    return QApplication::palette(edit).color(QPalette::Active, QPalette::Window);
}

// The data rows store these as plain ints in a QList<int>.
enum Look { WindowLook, RequiredLook, DisabledLook };

// Any value other than RequiredLook or DisabledLook, WindowLook included, maps to the untouched
// base colour.
QColor expected(QLineEdit* edit, int look)
{
    switch (look) {
    case RequiredLook:
        return ui::RequiredEmptyColour;
    case DisabledLook:
        return disabledGrey(edit);
    default:
        return windowBase(edit);
    }
}

} // namespace

// Every slot builds its own rig on a fresh emulator; only the singletons reset in init() would
// carry over between tests.
class ReportingPageTest : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this before each test function, so dialog answers and the language or code page
    // chosen by one test do not leak into the next.
    void init()
    {
        ui::MessageDialog::resetHistory();
        lang::LanguageContext::instance().reset();
    }

    // Typed keys and pasted text pass different filters; what stays is what the model stores.
    void charactersAreFilteredWhenTypedAndWhenPasted_data()
    {
        // field is a control's object name; pasted picks Ctrl+V from the clipboard instead of key
        // by key typing; shown is the text expected both in the edit and, decoded, in the model.
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("shown");
        QTest::newRow("account: a refused") << "Edit11" << false << "a"
                                            << "";
        QTest::newRow("account: b upper-cased") << "Edit11" << false << "b"
                                                << "B";
        // Traced: "1" kept, "f" upper-cased to "F", "a" refused, "9" kept, "g" refused, leaving
        // "1F9".
        QTest::newRow("account: digits and B-F") << "Edit6" << false << "1fa9g"
                                                 << "1F9";
        // A paste keeps lower-case letters that typing refuses, but still drops the "-".
        QTest::newRow("account: pasted letters kept") << "Edit11" << true << "a1-b"
                                                      << "a1b";
        QTest::newRow("key: typed") << "TntEdit9" << false << "0abcdef"
                                    << "0BCDEF";
        QTest::newRow("key: pasted") << "TntEdit8" << true << "Ab 12"
                                     << "Ab12";
        QTest::newRow("port: typed") << "TntEdit2" << false << "80a8"
                                     << "808";
        QTest::newRow("port: pasted") << "TntEdit3" << true << ":8080"
                                      << "8080";
        // Typing drops "-" and ":" from an address.
        QTest::newRow("address: typed") << "Edit1" << false << "my-host.lt:1"
                                        << "myhost.lt1";
        // The "š" goes through the text-only path of type() and is refused.
        QTest::newRow("address: typed above 127 refused") << "Edit5" << false << "šaltinis.lt"
                                                          << "altinis.lt";
        // Pasted, the "š" stays and only the space is dropped.
        QTest::newRow("address: pasted above 127 kept") << "Edit1" << true << "šal tinis.lt"
                                                        << "šaltinis.lt";
        // English texts are held in code page 1250, which has no Cyrillic letters.
        QTest::newRow("APN: letter outside the code page refused") << "Edit2" << false << "inЖt"
                                                                   << "int";
        // One character outside the code page rejects the whole paste, not only that character, so
        // the edit stays empty.
        QTest::newRow("address: paste outside the code page refused") << "Edit1" << true << "abЖ"
                                                                      << "";
        QTest::newRow("heart-beat event: digit keys") << "TntEdit4" << false << "6a1"
                                                      << "61";
        QTest::newRow("heart-beat event: pasted as it is") << "TntEdit4" << true << "6a1"
                                                           << "6a1";
    }
    // The clicks below make every field in the rows visible and enabled: both channels used
    // (ComboBox4 and ComboBox2 at 1), TntCheckBox33 enables TntEdit4, both protocols on Fibro, and
    // TntCheckBox42 and 43 show the keys TntEdit8 and TntEdit9.
    void charactersAreFilteredWhenTypedAndWhenPasted()
    {
        QFETCH(QString, field);
        QFETCH(bool, pasted);
        QFETCH(QString, input);
        QFETCH(QString, shown);
        ReportingRig rig;
        QVERIFY(rig.open());
        rig.choose("ComboBox4", 1);
        rig.choose("ComboBox2", 1);
        rig.find<QCheckBox>("TntCheckBox33")->click();
        rig.choose("ComboBox1", 2); // "Fibro", whose key is edited
        rig.choose("ComboBox3", 2);
        rig.find<QCheckBox>("TntCheckBox42")->click();
        rig.find<QCheckBox>("TntCheckBox43")->click();
        auto* edit = rig.find<QLineEdit>(field);
        QVERIFY(edit->isVisible() && edit->isEnabled());
        // Clearing first means the expected text is only what this row adds.
        edit->clear();
        edit->setFocus();
        if (pasted) {
            QApplication::clipboard()->setText(input);
            // Ctrl+V is QLineEdit's own paste shortcut, so the page's paste filter runs just as it
            // would for a user.
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else {
            type(edit, input);
        }
        QCOMPARE(edit->text(), shown);
        // The model item is found from the same control name as the edit.
        const ConfigItem item = config::ConfigItems::byControl(field.toLatin1());
        // The model holds bytes in the current code page; decoding them back checks that the
        // stored encoding matches what is shown.
        QCOMPARE(lang::toUnicode(rig.model().text(item), lang::LanguageContext::instance().currentCodePage()), shown);
    }

    // Address and port of a used channel and the APN while any channel is used are light red when empty;
    // a channel not used greys its fields.
    void requiredFieldsAreColouredOnEveryChange_data()
    {
        // use1 and use2 are combo indices for channel 1 (ComboBox4) and channel 2 (ComboBox2); the
        // typed columns are typed into address 1, port 2 and the APN.
        QTest::addColumn<int>("use1");
        QTest::addColumn<int>("use2");
        QTest::addColumn<QString>("typedAddress1");
        QTest::addColumn<QString>("typedPort2");
        QTest::addColumn<QString>("typedApn");
        QTest::addColumn<QList<int>>("looks"); // address 1, port 1, address 2, port 2, APN
        QTest::newRow("none used") << 0 << 0 << ""
                                   << ""
                                   << ""
                                   << QList<int>{DisabledLook, DisabledLook, DisabledLook, DisabledLook, WindowLook};
        QTest::newRow("channel 1 used, empty")
            << 1 << 0 << ""
            << ""
            << "" << QList<int>{RequiredLook, RequiredLook, DisabledLook, DisabledLook, RequiredLook};
        QTest::newRow("channel 1 used, address typed")
            << 1 << 0 << "10.0.0.1"
            << ""
            << "" << QList<int>{WindowLook, RequiredLook, DisabledLook, DisabledLook, RequiredLook};
        // Index 2 on channel 2 is "Reserve", which makes the channel's fields and the APN required
        // just like "used".
        QTest::newRow("channel 2 reserve, port typed, APN typed")
            << 0 << 2 << ""
            << "9000"
            << "internet" << QList<int>{DisabledLook, DisabledLook, RequiredLook, WindowLook, WindowLook};
        QTest::newRow("channel 2 used only: APN empty")
            << 0 << 1 << ""
            << ""
            << "" << QList<int>{DisabledLook, DisabledLook, RequiredLook, RequiredLook, RequiredLook};
    }
    void requiredFieldsAreColouredOnEveryChange()
    {
        QFETCH(int, use1);
        QFETCH(int, use2);
        QFETCH(QString, typedAddress1);
        QFETCH(QString, typedPort2);
        QFETCH(QString, typedApn);
        QFETCH(QList<int>, looks);
        ReportingRig rig;
        QVERIFY(rig.open());
        // Clearing first lets the rows start from an empty APN whatever the emulated module
        // reported.
        rig.find<QLineEdit>("Edit2")->clear(); // the module's APN
        rig.choose("ComboBox4", use1);
        rig.choose("ComboBox2", use2);
        QTest::keyClicks(rig.find<QLineEdit>("Edit1"), typedAddress1);
        QTest::keyClicks(rig.find<QLineEdit>("TntEdit3"), typedPort2);
        QTest::keyClicks(rig.find<QLineEdit>("Edit2"), typedApn);
        // Same order as the looks column.
        const char* fields[] = {"Edit1", "TntEdit2", "Edit5", "TntEdit3", "Edit2"};
        for (int i = 0; i < 5; ++i) {
            auto* edit = rig.find<QLineEdit>(fields[i]);
            // The page-set colour of each field is compared with its expected look; the field name
            // is the failure message.
            QVERIFY2(base(edit) == expected(edit, looks[i]), fields[i]);
            // The disabled look always goes with a disabled edit, and the other two looks with an
            // enabled one.
            QCOMPARE(edit->isEnabled(), looks[i] != DisabledLook);
        }
        // Emptying a filled required field turns it red at once.
        if (!typedApn.isEmpty()) {
            auto* apn = rig.find<QLineEdit>("Edit2");
            apn->selectAll();
            QTest::keyClick(apn, Qt::Key_Backspace);
            QCOMPARE(base(apn), ui::RequiredEmptyColour);
        }
    }

    // "Not used" disables the channel's fields and hides "Manage SMS Backup numbers"; used enables them.
    void channelUseEnablesTheChannel()
    {
        ReportingRig rig;
        QVERIFY(rig.open());
        // Each row lists the seven controls of one channel: address, port, protocol, the second
        // combo, account, key box and key.
        const char* channelFields[2][7] = {
            {"Edit1", "TntEdit2", "ComboBox1", "TntComboBox3", "Edit11", "TntCheckBox42", "TntEdit8"},
            {"Edit5", "TntEdit3", "ComboBox3", "TntComboBox4", "Edit6", "TntCheckBox43", "TntEdit9"}};
        const char* uses[2] = {"ComboBox4", "ComboBox2"};
        for (int channel = 0; channel < 2; ++channel) {
            // Going 0, 1 and back to 0 checks that "not used" disables the fields again, not only
            // that "used" enables them.
            for (int use : {0, 1, 0}) {
                rig.choose(uses[channel], use);
                for (const char* name : channelFields[channel])
                    QVERIFY2(rig.find(name)->isEnabled() == (use != 0), name);
            }
        }
        // Both channels end the loop on "not used", so the button is hidden.
        QVERIFY(!rig.shown("manageSmsBackupButton"));
        rig.choose("ComboBox4", 1);
        QVERIFY(rig.shown("manageSmsBackupButton"));
        // The button takes the user to the users page, where the SMS-backup users are chosen.
        rig.find<QPushButton>("manageSmsBackupButton")->click();
        // The click switches the wizard to the users page.
        QCOMPARE(rig.window->wizard()->currentPage(), int(ui::UsersPageIndex));
        // Channel 2's "Reserve" counts as used.
        rig.choose("ComboBox2", 2);
        QVERIFY(rig.find("Edit5")->isEnabled());
        // The combo index is stored directly as the channel mode, so "Reserve" at index 2 becomes
        // 2.
        QCOMPARE(rig.model().number(ConfigItem::Channel2Mode), 2);
    }

    // The protocols come from the firmware; "Fibro" shows the encryption panel, "Use Encryption Key" its key.
    void protocolsFollowTheFirmware_data()
    {
        // product is the emulated module's firmware string; the expected protocol lists grow with
        // the version, from 2030 on including "Fibro".
        QTest::addColumn<QString>("product");
        QTest::addColumn<QStringList>("protocols");
        QTest::newRow("2029") << "QEL4M v.2029" << QStringList{"E2", "CSV IP"};
        QTest::newRow("2030") << "QEL4M v.2030" << QStringList{"E2", "CSV IP", "Fibro"};
        QTest::newRow("4005") << "QEL4M v.4005" << QStringList{"E2", "CSV IP", "Fibro"};
    }
    void protocolsFollowTheFirmware()
    {
        QFETCH(QString, product);
        QFETCH(QStringList, protocols);
        emu::EmulatorOptions module;
        module.product = product;
        ReportingRig rig(module);
        QVERIFY(rig.open());
        for (const char* name : {"ComboBox1", "ComboBox3"}) {
            auto* combo = rig.find<QComboBox>(name);
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            QCOMPARE(items, protocols);
            // After a read-out both protocol combos start on the first entry.
            QCOMPARE(combo->currentIndex(), 0);
        }
        // With neither channel on "Fibro" (index 2), neither encryption panel is shown.
        QVERIFY(!rig.shown("channel1EncryptionPanel"));
        QVERIFY(!rig.shown("channel2EncryptionPanel"));
    }

    void fibroShowsTheEncryptionPanelAndKeepsTheKey()
    {
        ReportingRig rig;
        QVERIFY(rig.open());
        rig.choose("ComboBox2", 1);
        rig.choose("ComboBox3", 2);
        QVERIFY(rig.shown("channel2EncryptionPanel"));
        QVERIFY(!rig.shown("channel1EncryptionPanel"));
        // The key and its label stay hidden until "Use Encryption Key" (TntCheckBox43) is ticked.
        QVERIFY(!rig.shown("TntEdit9"));
        QVERIFY(!rig.shown("channel2KeyLabel"));
        rig.find<QCheckBox>("TntCheckBox43")->click();
        QVERIFY(rig.shown("TntEdit9"));
        QVERIFY(rig.shown("channel2KeyLabel"));
        rig.find<QLineEdit>("TntEdit9")->clear();
        // The typed "0bcd" is upper-cased, which is why the model holds "0BCD".
        QTest::keyClicks(rig.find<QLineEdit>("TntEdit9"), "0bcd");
        rig.choose("ComboBox3", 0);
        QVERIFY(!rig.shown("channel2EncryptionPanel"));
        // Leaving "Fibro" hides the panel but keeps the key in the model.
        QCOMPARE(rig.model().text(ConfigItem::Channel2Key), QByteArray("0BCD"));
        rig.choose("ComboBox3", 2);
        QCOMPARE(rig.find<QLineEdit>("TntEdit9")->text(), QStringLiteral("0BCD"));
        // A hidden group row takes no room: the group shrinks when the panel goes.
        auto* group = rig.find("channel2Group");
        const int withPanel = group->sizeHint().height();
        // Index 1, "CSV IP", hides the panel, so the group's size hint must drop.
        rig.choose("ComboBox3", 1);
        QVERIFY(group->sizeHint().height() < withPanel);
    }

    // "Put same to PSTN" only when the settings file says PSTN=1.
    void putSameToPstnFollowsTheSettingsFile_data()
    {
        // settings is appended to the settings file; "PSTN=1x" shows that the value has to read as
        // the number 1 in full, not just begin with it.
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("shown");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("1") << QByteArray("PSTN=1\r\n") << true;
        QTest::newRow("2") << QByteArray("PSTN=2\r\n") << false;
        QTest::newRow("not a number") << QByteArray("PSTN=1x\r\n") << false;
    }
    void putSameToPstnFollowsTheSettingsFile()
    {
        QFETCH(QByteArray, settings);
        QFETCH(bool, shown);
        ReportingRig rig({}, settings);
        QVERIFY(rig.open());
        QCOMPARE(rig.shown("TntCheckBox25"), shown);
        QCOMPARE(rig.shown("TntCheckBox26"), shown);
        // The model's context flag agrees with the two boxes.
        QCOMPARE(rig.model().context().pstnOptionVisible(), shown);
    }

    // The users with "SMS backup" are listed under channel 1; the mark warns while channel 1 is not used.
    void smsBackupUsersAreListedUnderChannel1()
    {
        ReportingRig rig;
        QVERIFY(rig.open());
        QVERIFY(!rig.shown("smsBackupPanel"));
        // alarmSms and smsBackup are encoded together into the cr and addCr pair that a phone
        // entry stores.
        config::UserFlags backup;
        backup.alarmSms = true;
        backup.smsBackup = true;
        const config::RecordCodecs::UserCr cr = config::RecordCodecs::encodeUserFlags(backup);
        // Entries are set out of order (3, then 1), yet the list comes out in index order; entry 2
        // has no flags and is left out.
        rig.model().setPhoneEntry(3, {"37060000003", cr.cr, cr.addCr});
        rig.model().setPhoneEntry(1, {"37060000001", cr.cr, cr.addCr});
        rig.model().setPhoneEntry(2, {"37060000002", 0, 0});
        QVERIFY(rig.shown("smsBackupPanel"));
        QCOMPARE(rig.find<QLabel>("smsBackupNumbersText")->text(), QStringLiteral("37060000001, 37060000003"));
        // Channel 1 is still on "not used" after the read-out, so the warning mark shows.
        QVERIFY(rig.shown("smsBackupWarningMark"));
        rig.choose("ComboBox4", 1);
        QVERIFY(!rig.shown("smsBackupWarningMark"));
        QVERIFY(rig.shown("smsBackupPanel"));

        // A user's box ticked on the users page counts when the step takes the user here.
        rig.window->wizard()->selectPage(ui::UsersPageIndex);
        config::UserFlagPanel& panel = rig.window->controller().userPanel();
        // User 2 gets the SMS-backup box through the users page's own panel, not through the
        // model.
        panel.selectUser(2);
        panel.setBox(config::UserFlagPanel::Box::SmsBackup, true);
        // Clicking the step label is what brings the wizard back to this page, and the list now
        // includes entry 2 in index order.
        QTest::mouseClick(rig.window->wizard()->stepLabel(ui::ReportingPageIndex), Qt::LeftButton);
        QCOMPARE(rig.window->wizard()->currentPage(), int(ui::ReportingPageIndex));
        QCOMPARE(rig.find<QLabel>("smsBackupNumbersText")->text(),
                 QStringLiteral("37060000001, 37060000002, 37060000003"));
    }

    void heartBeatControlsFollowTheirBoxes()
    {
        ReportingRig rig;
        QVERIFY(rig.open());
        auto* check = rig.find<QCheckBox>("TntCheckBox13");
        auto* period = rig.find<QSpinBox>("SpinEdit3");
        auto* event = rig.find<QCheckBox>("TntCheckBox33");
        auto* id = rig.find<QLineEdit>("TntEdit4");
        // The emulated module holds period 0, which the spin shows as it is; with a period the spin offers,
        // its range is its own.
        rig.model().setNumber(ConfigItem::HeartbeatPeriod, 600);
        // The spin's own range is 10 to 65000 once the model holds a period inside it.
        QCOMPARE(period->minimum(), 10);
        QCOMPARE(period->maximum(), 65000);
        // Period and event ID stay disabled until their boxes are ticked.
        QVERIFY(!period->isEnabled());
        QVERIFY(!id->isEnabled());
        check->click();
        QVERIFY(period->isEnabled());
        QVERIFY(rig.model().flag(ConfigItem::HeartbeatCheck));
        event->click();
        QVERIFY(id->isEnabled());
        id->selectAll();
        // selectAll makes the typed "123" replace the ID rather than be added to it.
        QTest::keyClicks(id, "123");
        QCOMPARE(rig.model().text(ConfigItem::HeartbeatEventId), QByteArray("123"));
        // Unticking the event box disables the ID and sets both the edit and the model back to
        // "602".
        event->click();
        QVERIFY(!id->isEnabled());
        QCOMPARE(id->text(), QStringLiteral("602"));
        QCOMPARE(rig.model().text(ConfigItem::HeartbeatEventId), QByteArray("602"));
        // Unticking the heart-beat box disables the period again.
        check->click();
        QVERIFY(!period->isEnabled());
    }

    // A locked module hides how and where the channels report, the heart beat and the template buttons;
    // the accounts and the APN stay. A wrong password says so; the right one brings everything back without
    // a new connect.
    void theLockHidesTheListedControlsUntilUnlocked()
    {
        emu::EmulatorOptions module;
        module.lockPassword = "lk";
        // The emulated module is locked with the password "lk".
        ReportingRig rig(module);
        QVERIFY(rig.open());
        // Channel 1 used and both on "Fibro", so everything that the lock may hide is there to hide.
        rig.model().setNumber(ConfigItem::Channel1Used, 1);
        rig.model().setNumber(ConfigItem::Channel1Protocol, 2);
        rig.model().setNumber(ConfigItem::Channel2Protocol, 2);
        // The lock panel comes up asynchronously, so it is polled for up to 3 s instead of checked
        // once.
        QVERIFY(spinUntil([&] { return rig.shown("lockPanel"); }, 3000));
        QVERIFY(!rig.shown("lockWrongPasswordLabel"));

        // Channel 1's encryption panel is hidden here while channel 2's is kept, though both
        // channels are on "Fibro".
        const char* hidden[] = {"channel1UseLabel",
                                "ComboBox4",
                                "channel1AddressLabel",
                                "Edit1",
                                "channel1PortLabel",
                                "TntEdit2",
                                "channel1ProtocolLabel",
                                "ComboBox1",
                                "TntComboBox3",
                                "channel2UseLabel",
                                "ComboBox2",
                                "channel2AddressLabel",
                                "Edit5",
                                "channel2PortLabel",
                                "TntEdit3",
                                "channel2ProtocolLabel",
                                "ComboBox3",
                                "TntComboBox4",
                                "TntCheckBox13",
                                "SpinEdit3",
                                "heartBeatSecLabel",
                                "TntCheckBox33",
                                "TntEdit4",
                                "channel1EncryptionPanel",
                                "manageSmsBackupButton"};
        const char* kept[] = {"channel1AccountLabel",
                              "Edit11",
                              "channel2AccountLabel",
                              "Edit6",
                              "channel2EncryptionPanel",
                              "apnLabel",
                              "Edit2",
                              "apnUserNameLabel",
                              "Edit3",
                              "apnPasswordLabel",
                              "Edit4",
                              "apnSearchButton"};
        for (const char* name : hidden)
            QVERIFY2(!rig.shown(name), name);
        for (const char* name : kept)
            QVERIFY2(rig.shown(name), name);
        // The template and factory-default buttons live outside the page, on the main screen and
        // the wizard, so they are checked there.
        QVERIFY(rig.window->mainScreen()->loadTemplateButton()->isHidden());
        QVERIFY(rig.window->mainScreen()->factoryDefaultButton()->isHidden());
        QVERIFY(rig.window->wizard()->saveTemplateButton()->isHidden());

        auto* password = rig.find<QLineEdit>("lockPasswordEdit");
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        // The password edit masks what is typed, yet the keys still arrive as text.
        QTest::keyClicks(password, "wrong");
        rig.find<QPushButton>("unlockButton")->click();
        // A wrong password shows the label and leaves the lock panel up.
        QVERIFY(spinUntil([&] { return rig.shown("lockWrongPasswordLabel"); }, 3000));
        QVERIFY(rig.shown("lockPanel"));

        password->clear();
        QTest::keyClicks(password, "lk");
        rig.find<QPushButton>("unlockButton")->click();
        // The right password removes the panel; the loops below check that every hidden control
        // returns and every kept one stays.
        QVERIFY(spinUntil([&] { return !rig.shown("lockPanel"); }, 3000));
        for (const char* name : hidden)
            QVERIFY2(rig.shown(name), name);
        for (const char* name : kept)
            QVERIFY2(rig.shown(name), name);
        // isHidden checks only the button's own flag, because the main screen is not the current
        // view; the wizard's save button can be checked with isVisible.
        QVERIFY(!rig.window->mainScreen()->loadTemplateButton()->isHidden());
        QVERIFY(!rig.window->mainScreen()->factoryDefaultButton()->isHidden());
        QVERIFY(rig.window->wizard()->saveTemplateButton()->isVisible());
        // A single connect means the unlock was applied on the existing connection.
        QCOMPARE(rig.connects->count(), 1);
    }

    // "APN Search" preselects the computer's country; the operator and APN lists follow the choices.
    void apnSearchStartsFromTheCountry_data()
    {
        // territory is a QLocale::Territory stored as int; location, op and apn are the expected
        // current texts of the three lists.
        QTest::addColumn<int>("territory");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("apn");
        QTest::newRow("Lithuania") << int(QLocale::Lithuania) << "Lithuania"
                                   << "Telia"
                                   << "omnitel";
        QTest::newRow("Estonia") << int(QLocale::Estonia) << "Estonia"
                                 << "Elisa"
                                 << "internet";
        // Latvia is in the list but has no operators, so the operator and APN lists stay empty.
        QTest::newRow("no operators") << int(QLocale::Latvia) << "Latvia"
                                      << ""
                                      << "";
        // A country absent from the fixture leaves no location chosen and nothing below it.
        QTest::newRow("not in the list") << int(QLocale::Japan) << ""
                                         << ""
                                         << "";
    }
    void apnSearchStartsFromTheCountry()
    {
        QFETCH(int, territory);
        QFETCH(QString, location);
        QFETCH(QString, op);
        QFETCH(QString, apn);
        ReportingRig rig;
        QVERIFY(rig.open());
        // Set directly so the outcome does not depend on the locale of the machine running the
        // test.
        rig.page()->setTerritory(QLocale::Territory(territory));
        ui::ApnSearchPanel* search = rig.page()->apnSearch();
        QVERIFY(!search->isVisible());
        rig.find<QPushButton>("apnSearchButton")->click();
        QVERIFY(search->isVisible());
        // The fixture has three countries, whatever the territory.
        QCOMPARE(search->locationList()->count(), 3);
        QCOMPARE(search->locationList()->currentText(), location);
        // The operator list shows only once a location is chosen; the APN list and OK show only
        // once there is an operator.
        QCOMPARE(search->operatorList()->isVisibleTo(search), !location.isEmpty());
        QCOMPARE(search->operatorList()->currentText(), op);
        QCOMPARE(search->apnList()->isVisibleTo(search), !op.isEmpty());
        QCOMPARE(search->apnList()->currentText(), apn);
        QCOMPARE(search->okButton()->isVisibleTo(search), !op.isEmpty());
        QVERIFY(search->cancelButton()->isVisibleTo(search));

        // A second press while the lists are open changes nothing.
        search->locationList()->setCurrentIndex(0);
        rig.find<QPushButton>("apnSearchButton")->click();
        QCOMPARE(search->locationList()->currentText(), QStringLiteral("Lithuania"));
        // Operator 1 under Lithuania is Bite, whose single APN is "banga".
        search->operatorList()->setCurrentIndex(1);
        QCOMPARE(search->apnList()->currentText(), QStringLiteral("banga"));
        // OK closes the panel and copies the chosen APN into the APN edit and the model.
        search->okButton()->click();
        QVERIFY(!search->isVisible());
        QCOMPARE(rig.find<QLineEdit>("Edit2")->text(), QStringLiteral("banga"));
        QCOMPARE(rig.model().text(ConfigItem::Apn), QByteArray("banga"));

        // Cancel closes the panel and leaves the earlier APN in the model.
        rig.find<QPushButton>("apnSearchButton")->click();
        search->cancelButton()->click();
        QVERIFY(!search->isVisible());
        QCOMPARE(rig.model().text(ConfigItem::Apn), QByteArray("banga"));
    }

    // What the page shows is what the model holds after a read-out, and what is typed is what is sent.
    void typedValuesReachTheModule()
    {
        ReportingRig rig;
        QVERIFY(rig.open());
        rig.model().setText(ConfigItem::AccessPin, "1234");
        rig.choose("ComboBox4", 1);
        // Cleared so that the typed text replaces the read-out values instead of being appended to
        // them.
        for (const char* name : {"Edit1", "TntEdit2", "Edit11", "Edit2"})
            rig.find<QLineEdit>(name)->clear();
        QTest::keyClicks(rig.find<QLineEdit>("Edit1"), "rcv.example.lt");
        QTest::keyClicks(rig.find<QLineEdit>("TntEdit2"), "9000");
        QTest::keyClicks(rig.find<QLineEdit>("Edit11"), "12bc");
        QTest::keyClicks(rig.find<QLineEdit>("Edit2"), "internet");
        // The send is followed by a read-out; waiting for the second read-out means the fields
        // below show what came back from the module.
        QVERIFY(rig.window->controller().sendToModule());
        QVERIFY(spinUntil([&] { return rig.readOuts->count() >= 2; }, 20000));
        QCOMPARE(rig.find<QLineEdit>("Edit1")->text(), QStringLiteral("rcv.example.lt"));
        QCOMPARE(rig.find<QLineEdit>("TntEdit2")->text(), QStringLiteral("9000"));
        // The typed account "12bc" was stored upper-cased.
        QCOMPARE(rig.find<QLineEdit>("Edit11")->text(), QStringLiteral("12BC"));
        QCOMPARE(rig.find<QLineEdit>("Edit2")->text(), QStringLiteral("internet"));
        QCOMPARE(rig.find<QComboBox>("ComboBox4")->currentIndex(), 1);
    }
};

// Creates the application and runs every private slot in turn; the .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ReportingPageTest)
#include "ReportingPageTest.moc"
