// The security, GSM modem and advanced settings pages in the real window on an emulated module: the password
// options as click sequences, the SIM PIN group by firmware and by the module's control word, the GPRS state
// copied from the monitoring blocks, and the alarm-server options by work mode.
#include "WindowRig.h"

#include "BigEndianWords.h"
#include "CodePage.h"
#include "LanguageContext.h"
#include "Led.h"
#include "MessageDialog.h"
#include "pages/modem/ModemPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QtTest>

using namespace qel;
using config::ConfigItem;

class SettingsPagesTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function, so a dialog answer, history or language left by one test
    // does not carry into the next.
    void init()
    {
        ui::MessageDialog::resetHistory();
        lang::LanguageContext::instance().reset();
    }

    // Clicks in order; then the two boxes, whether the GPRS option can be clicked and whether the password
    // field is in use.
    void passwordOptions_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("usb");
        QTest::addColumn<bool>("gprs");
        QTest::addColumn<bool>("gprsEnabled");
        QTest::addColumn<bool>("password");
        // Splits the space-separated names into a list of object names; SkipEmptyParts turns the
        // empty string into an empty list, so the "neither" row clicks nothing.
        const auto l = [](const char* s) { return QString::fromLatin1(s).split(' ', Qt::SkipEmptyParts); };
        QTest::newRow("neither") << l("") << false << false << true << false;
        QTest::newRow("GPRS protection") << l("TntCheckBox41") << false << true << true << true;
        QTest::newRow("USB password") << l("TntCheckBox3") << true << false << false << true;
        // Checking the USB password while GPRS protection is on clears GPRS protection and
        // disables its box, as the row's false, false expects.
        QTest::newRow("USB password takes GPRS protection's place")
            << l("TntCheckBox41 TntCheckBox3") << true << false << false << true;
        // A second click on the same box unchecks it, and every value returns to the "neither"
        // row.
        QTest::newRow("USB password off again") << l("TntCheckBox3 TntCheckBox3") << false << false << true << false;
        QTest::newRow("GPRS protection off") << l("TntCheckBox41 TntCheckBox41") << false << false << true << false;
    }
    void passwordOptions()
    {
        QFETCH(QStringList, clicks);
        QFETCH(bool, usb);
        QFETCH(bool, gprs);
        QFETCH(bool, gprsEnabled);
        QFETCH(bool, password);
        WindowRig rig;
        // Waits for the first read-out from the emulated module, so the model holds the module's
        // values before the page is opened.
        QVERIFY(rig.waitReadOuts(1));
        rig.openPage(5);
        for (const QString& name : clicks) {
            auto* box = rig.find<QCheckBox>(name.toLatin1().constData());
            // A disabled box would ignore the click and the row would pass or fail for the wrong
            // reason; the box's name is printed on failure.
            QVERIFY2(box->isEnabled(), qPrintable(name));
            // Clicks 8 pixels from the left at half the height, near where the check indicator is
            // drawn, rather than on the middle of the text.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        }
        const config::ConfigModel& m = rig.window->model();
        // Both the model flags and the boxes are compared, so a box that changes without reaching
        // the model fails.
        QCOMPARE(m.flag(ConfigItem::UsbPasswordOn), usb);
        QCOMPARE(m.flag(ConfigItem::ProtectGprsSettings), gprs);
        QCOMPARE(rig.find<QCheckBox>("TntCheckBox3")->isChecked(), usb);
        QCOMPARE(rig.find<QCheckBox>("TntCheckBox41")->isChecked(), gprs);
        QCOMPARE(rig.find("TntCheckBox41")->isEnabled(), gprsEnabled);
        QLineEdit* edit = rig.find<QLineEdit>("Edit9");
        QCOMPARE(edit->isEnabled(), password);
        // The field hides its text in every row, whether or not it is enabled.
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        // When the password field becomes usable, the focus moves into it.
        if (password)
            QCOMPARE(rig.window->focusWidget(), edit);
    }

    void thePasswordAndOwnerNameReachTheModel()
    {
        // The settings text makes Russian the window's language, which decides the code page the
        // owner name is converted with.
        WindowRig rig({}, "Language=Russian\r\n");
        QVERIFY(rig.waitReadOuts(1));
        rig.openPage(5);
        QLineEdit* owner = rig.find<QLineEdit>("Edit8");
        owner->setFocus();
        // Typed as a keyboard would, one character at a time.
        for (const QChar c : QStringLiteral("Пётр ✓ Иванов 12345678"))
            QTest::sendKeyEvent(QTest::Click, owner, Qt::Key_unknown, QString(c), Qt::NoModifier);
        // Russian code page bytes; the check mark has none and is refused; at most 16 characters.
        QCOMPARE(owner->text(), QStringLiteral("Пётр  Иванов 123"));
        // The model holds the code page 1251 bytes, not the Unicode text, so the expected value
        // goes through the same conversion and is unwrapped with value().
        QCOMPARE(rig.window->model().text(ConfigItem::OwnerName),
                 lang::fromUnicode(QStringLiteral("Пётр  Иванов 123"), 1251).value());
        // The tooltip follows the Russian language chosen in the rig's settings text.
        QCOMPARE(rig.find<QLineEdit>("Edit9")->toolTip(), QStringLiteral("Введите пароль"));
        // Goes the other way from the typing above: a value set in the model appears in the field.
        rig.window->model().setText(ConfigItem::UsbPassword, "secret");
        QCOMPARE(rig.find<QLineEdit>("Edit9")->text(), QStringLiteral("secret"));
    }

    void lockedSettingsHideThePasswordOptions()
    {
        emu::EmulatorOptions o;
        // The emulated module is locked with this password, and the window learns that from the
        // module.
        o.lockPassword = "lk";
        WindowRig rig(o);
        QVERIFY(rig.waitReadOuts(1));
        rig.openPage(5);
        // The options hide only after the lock is known, so the check polls for up to 3 s instead
        // of checking once.
        QVERIFY(spinUntil([&] { return !rig.find("passwordOptions")->isVisible(); }, 3000));
        // Only the password options hide; the owner name field stays in view.
        QVERIFY(rig.find("Edit8")->isVisible());
        // Unlocking with the same password brings the options back.
        rig.window->controller().unlock("lk");
        QVERIFY(spinUntil([&] { return rig.find("passwordOptions")->isVisible(); }, 3000));
    }

    void simPinGroupByFirmware_data()
    {
        QTest::addColumn<QString>("productString");
        QTest::addColumn<bool>("offered");
        QTest::newRow("QEL4M v.4005") << "QEL4M v.4005" << true;
        QTest::newRow("QEL3 v.1024") << "QEL3 v.1024" << true;
        // One firmware number below 1024 on QEL3 hides the group, while 1024 shows it.
        QTest::newRow("QEL3 v.1023") << "QEL3 v.1023" << false;
    }
    void simPinGroupByFirmware()
    {
        QFETCH(QString, productString);
        QFETCH(bool, offered);
        // The emulator reports this product string, so the window decides from the firmware it
        // reads.
        WindowRig rig(emulatedProduct(productString.toLatin1().constData()));
        QVERIFY(rig.waitReadOuts(1));
        rig.openPage(6);
        QCOMPARE(rig.find("simPinGroup")->isVisible(), offered);
        // The GPRS group is visible for every row, whatever the firmware.
        QVERIFY(rig.find("gprsGroup")->isVisible());
    }

    void aRefusedSimPinShowsRed()
    {
        // QEL2CR: SIM PIN on (bit 6) and refused by the SIM (bit 7).
        WindowRig rig({}, "Language=English\r\n",
                      [](emu::ModuleEmulator& e) { e.setPayload(0x8A, 0, 0, be32(0x000000C0)); });
        // 0xC0 is 0x80 | 0x40, so bits 7 and 6 of the big-endian word are set before the window
        // reads it.
        QVERIFY(rig.waitReadOuts(1));
        rig.openPage(6);
        auto* group = rig.find<QGroupBox>("simPinGroup");
        QVERIFY(rig.find("TntLabel5")->isVisible());
        // The group's window colour counts as red when its red part is above 200 and its green
        // part below 120; the colour name is printed on failure.
        const QColor red = group->palette().color(QPalette::Window);
        QVERIFY2(red.red() > 200 && red.green() < 120, qPrintable(red.name()));
        // The PIN stays editable while the SIM refuses it.
        QVERIFY(!rig.find<QLineEdit>("TntEdit1")->isReadOnly());

        // Clearing the refusal in the model hides the label and gives the group the application's
        // default colour again.
        rig.window->model().setFlag(ConfigItem::SimPinWrong, false);
        QVERIFY(!rig.find("TntLabel5")->isVisible());
        QCOMPARE(group->palette().color(QPalette::Window), QApplication::palette(group).color(QPalette::Window));

        auto* use = rig.find<QCheckBox>("TntCheckBox28");
        // Clicking the use box turns SIM PIN off in the model, and the PIN field becomes
        // read-only.
        QTest::mouseClick(use, Qt::LeftButton, {}, QPoint(8, use->height() / 2));
        QVERIFY(!rig.window->model().flag(ConfigItem::SimPinOn));
        QVERIFY(rig.find<QLineEdit>("TntEdit1")->isReadOnly());
    }

    void theGprsGroupFollowsTheMonitoringBlocks()
    {
        emu::EmulatorOptions o;
        // Monitoring blocks every 5 ms, so the bar, the LED and the sent counter fill within the
        // waits below.
        o.monitoringPeriodMs = 5;
        WindowRig rig(o);
        QVERIFY(rig.waitReadOuts(1));
        rig.openPage(6);
        // Page 6 is cast to ModemPage to read the chart points it keeps.
        auto* page = static_cast<ui::ModemPage*>(rig.window->wizard()->page(6));
        // The emulated module reports signal level 11 and keeps its GSM engine powered up.
        QVERIFY(spinUntil([&] { return rig.find<QProgressBar>("gprsSignalBar")->value() == 11; }, 5000));
        QVERIFY(rig.find<ui::Led>("gprsPoweredUpLed")->isLit());
        QVERIFY(spinUntil([&] { return rig.find<QLabel>("gprsSentCountValue")->text().toInt() > 0; }, 5000));
        // At least two points, so the loop below checks more than one.
        QVERIFY(spinUntil([&] { return page->chartPoints().size() >= 2; }, 5000));
        for (const QPointF& p : page->chartPoints()) {
            QCOMPARE(p.y(), 11.0);
            // Each point has the reported level 11 as y, and its x lies between -10 and 0.
            QVERIFY(p.x() <= 0.0 && p.x() >= -10.0);
        }
        // The copies follow the blocks, not the removal: their last state stays.
        rig.emulator.setMonitoringPeriodMs(0);
        // Monitoring stops, and the module is set to go away after one more report;
        // sendCurrentHour is sent before the test waits for the link to drop.
        rig.emulator.removeAfterReports(1);
        rig.window->controller().link()->sendCurrentHour();
        QVERIFY(spinUntil([&] { return !rig.window->controller().link()->isConnected(); }, 5000));
        // Gives any late update 100 ms to arrive before checking that the last state stayed.
        spinFor(100);
        QVERIFY(rig.find<ui::Led>("gprsPoweredUpLed")->isLit());
        QCOMPARE(rig.find<QProgressBar>("gprsSignalBar")->value(), 11);
    }

    void alarmServerOptionsByWorkMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("alarmServer");
        // Only Communicator mode leaves out the alarm-server groups.
        QTest::newRow("Communicator") << int(config::Communicator) << false;
        QTest::newRow("Advanced communicator") << int(config::AdvancedCommunicator) << true;
        QTest::newRow("Magellan") << int(config::Magellan) << true;
    }
    void alarmServerOptionsByWorkMode()
    {
        QFETCH(int, mode);
        QFETCH(bool, alarmServer);
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        // The work mode is applied before page 7 is opened, so the groups are shown or hidden when
        // the page first appears.
        rig.window->controller().applyWorkMode(mode);
        rig.openPage(7);
        QCOMPARE(rig.find("serverPrivacyGroup")->isVisible(), alarmServer);
        QCOMPARE(rig.find("serverReportingGroup")->isVisible(), alarmServer);
        // The kiss-off box is visible in every mode and TntComboBox16 in none of these modes.
        QVERIFY(rig.find("BMDSpinEdit1")->isVisible());
        QVERIFY(!rig.find("TntComboBox16")->isVisible());
        rig.window->wizard()->selectPage(0);
        // Page 0 shows the access PIN panel only in Communicator mode, the opposite of the
        // alarm-server groups.
        QCOMPARE(rig.find("accessPinPanel")->isVisible(), mode == config::Communicator);
    }

    void everyEventTakesTheEventLogPeriod()
    {
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        // Advanced communicator mode makes the alarm-server options on page 7 visible.
        rig.window->controller().applyWorkMode(config::AdvancedCommunicator);
        rig.openPage(7);
        config::ConfigModel& m = rig.window->model();
        auto* every = rig.find<QCheckBox>("TntCheckBox53");
        auto* log = rig.find<QComboBox>("TntComboBox15");
        // The box starts as the model says, and it is cleared when needed so the log period combo
        // can be used.
        QCOMPARE(every->isChecked(), m.flag(ConfigItem::AlarmEveryEvent));
        if (every->isChecked())
            QTest::mouseClick(every, Qt::LeftButton, {}, QPoint(8, every->height() / 2));
        QVERIFY(log->isEnabled());
        log->setFocus();
        // End selects the combo's last entry, which the model stores as 4.
        QTest::keyClick(log, Qt::Key_End);
        QCOMPARE(m.number(ConfigItem::AlarmEventLogPeriod), 4);
        // Checking every-event sets the flag and disables both the combo and its label.
        QTest::mouseClick(every, Qt::LeftButton, {}, QPoint(8, every->height() / 2));
        QVERIFY(m.flag(ConfigItem::AlarmEveryEvent));
        QVERIFY(!log->isEnabled());
        QVERIFY(!rig.find("eventLogLabel")->isEnabled());

        // The kiss-off time is shown as the module holds it and cannot be changed here.
        m.setReal(ConfigItem::KissOff, 1.2);
        auto* kissOff = rig.find<QDoubleSpinBox>("BMDSpinEdit1");
        // The 1.2 set in the model appears unchanged in the box.
        QCOMPARE(kissOff->value(), 1.2);
        QVERIFY(kissOff->isReadOnly());
        QVERIFY(rig.find<QSpinBox>("SpinEdit40")->isReadOnly());
    }
};

// Creates the application the widgets need and runs each private slot, with the _data slots
// feeding their rows.
QTEST_MAIN(SettingsPagesTest)
#include "SettingsPagesTest.moc"
