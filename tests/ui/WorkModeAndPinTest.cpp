// The Main Screen's work modes, the access PIN and the template name, driven as a user would on the real link
// and the in-process emulated module: no click loses work or leaves the installer without a way on.
#include "BigEndianWords.h"
#include "ConfigModel.h"
#include "LanguageContext.h"
#include "MainScreen.h"
#include "MainWindow.h"
#include "MessageDialog.h"
#include "ModuleEmulator.h"
#include "PhraseNumbers.h"
#include "SpinUntil.h"
#include "TemplateActions.h"
#include "WindowRig.h"
#include "WizardPages.h"
#include "WizardSheet.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace qel;
using config::ConfigItem;
using ui::MessageDialog;

namespace {

constexpr quint8 Qel2cr = 0x8A;
constexpr quint8 AccessPin = 0x94;
constexpr quint32 AdvancedModeBit = 1u << 26;
constexpr quint32 MagellanModeBit = 1u << 27;

std::function<void(emu::ModuleEmulator&)> holdingQel2cr(quint32 word)
{
    return [word](emu::ModuleEmulator& e) { e.setPayload(Qel2cr, 0, 0, be32(word)); };
}

QString description(int phrase)
{
    return lang::widePhrase(phrase).replace(QLatin1Char('\\'), QLatin1Char('\n'));
}

} // namespace

class WorkModeAndPinTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        MessageDialog::resetHistory();
        lang::LanguageContext::instance().reset();
    }

    // The mode already selected is no change: no question, and the input functions stay.
    void clickingTheSelectedModeChangesNothing_data()
    {
        QTest::addColumn<quint32>("moduleWord");
        QTest::addColumn<int>("mode");
        QTest::newRow("Communicator") << 0u << int(config::Communicator);
        QTest::newRow("Advanced communicator") << AdvancedModeBit << int(config::AdvancedCommunicator);
    }
    void clickingTheSelectedModeChangesNothing()
    {
        QFETCH(quint32, moduleWord);
        QFETCH(int, mode);
        WindowRig rig({}, "Language=English\r\n", holdingQel2cr(moduleWord));
        QVERIFY(rig.waitReadOuts(1));
        config::InputState s = rig.model().inputState(0);
        s.flags.function = 2;
        rig.model().setInputState(0, s);
        rig.window->openConfiguration();
        // Were the click taken for a change, this answer would reset the functions.
        MessageDialog::setNextAnswer(MessageDialog::ResultYes);
        QRadioButton* selected = rig.window->mainScreen()->modeButton(mode);
        QVERIFY(selected->isChecked());
        selected->click();
        QCOMPARE(MessageDialog::shownCount(), 0);
        QCOMPARE(rig.model().number(ConfigItem::WorkMode), mode);
        QCOMPARE(rig.model().inputState(0).flags.function, 2);
        QVERIFY(selected->isChecked());
    }

    // A module in the Magellan mode shows that mode, selected, with its own description; leaving it is a
    // change like any other (phrase ModeChangeQuestion), No keeps it, and after Yes the mode can still be chosen again.
    void aModuleInMagellanModeShowsItsMode()
    {
        WindowRig rig({}, "Language=English\r\n", holdingQel2cr(MagellanModeBit));
        QVERIFY(rig.waitReadOuts(1));
        ui::MainScreen* screen = rig.window->mainScreen();
        QRadioButton* magellan = screen->modeButton(config::Magellan);
        QVERIFY(magellan->isVisible());
        QVERIFY(magellan->isChecked());
        QCOMPARE(rig.find<QPlainTextEdit>("TntMemo2")->toPlainText(), description(lang::phrase::MagellanDescription));
        QVERIFY(description(lang::phrase::MagellanDescription) != description(142));
        QCOMPARE(rig.find<QLabel>("TntLabel59")->text(), magellan->text());

        MessageDialog::setNextAnswer(MessageDialog::ResultNo);
        screen->modeButton(config::Communicator)->click();
        QCOMPARE(MessageDialog::lastText(), lang::widePhrase(lang::phrase::ModeChangeQuestion));
        QCOMPARE(rig.model().number(ConfigItem::WorkMode), int(config::Magellan));
        QVERIFY(magellan->isChecked());
        QVERIFY(!screen->modeButton(config::Communicator)->isChecked());

        MessageDialog::setNextAnswer(MessageDialog::ResultYes);
        screen->modeButton(config::Communicator)->click();
        QCOMPARE(rig.model().number(ConfigItem::WorkMode), int(config::Communicator));
        QVERIFY(screen->modeButton(config::Communicator)->isChecked());
        QCOMPARE(rig.find<QPlainTextEdit>("TntMemo2")->toPlainText(), description(54));
        QVERIFY2(magellan->isVisible(), "the module's own mode can be taken back");
        QVERIFY(!magellan->isChecked());

        magellan->click();
        QCOMPARE(rig.model().number(ConfigItem::WorkMode), int(config::Magellan));
        QVERIFY(magellan->isChecked());
        QCOMPARE(rig.find<QPlainTextEdit>("TntMemo2")->toPlainText(), description(lang::phrase::MagellanDescription));
    }

    // Where the PIN panel is hidden the module's own PIN, however short, is written back as it is; in the
    // Communicator mode, where the panel shows it, a short PIN is refused and the users page opens.
    void aShortPinIsCheckedOnlyWhereItCanBeEdited_data()
    {
        QTest::addColumn<quint32>("moduleWord");
        QTest::addColumn<bool>("refused");
        QTest::newRow("Communicator") << 0u << true;
        QTest::newRow("Advanced communicator") << AdvancedModeBit << false;
        QTest::newRow("Magellan") << MagellanModeBit << false;
    }
    void aShortPinIsCheckedOnlyWhereItCanBeEdited()
    {
        QFETCH(quint32, moduleWord);
        QFETCH(bool, refused);
        const quint32 shortPin = 0x12FFFFFF;
        WindowRig rig({}, "Language=English\r\n", [&](emu::ModuleEmulator& e) {
            holdingQel2cr(moduleWord)(e);
            e.setPayload(AccessPin, 0, 0, be32(shortPin));
        });
        QVERIFY(rig.waitReadOuts(1));
        QCOMPARE(rig.model().text(ConfigItem::AccessPin), QByteArray("12"));
        rig.openPage(ui::ReportingPageIndex);
        MessageDialog::setNextAnswer(MessageDialog::ResultOk);
        if (refused) {
            rig.window->wizard()->sendButton()->click();
            QCOMPARE(MessageDialog::lastText(), lang::widePhrase(lang::phrase::AccessPinTooShort));
            QCOMPARE(rig.window->wizard()->currentPage(), int(ui::UsersPageIndex));
            QVERIFY(rig.find("accessPinPanel")->isVisible());
            QVERIFY(rig.find<QLineEdit>("Edit13")->isVisible());
            return;
        }
        rig.emulator.clearOutputLog();
        QVERIFY(rig.send());
        QCOMPARE(MessageDialog::shownCount(), 0);
        QCOMPARE(word32(rig.emulator.payload(AccessPin)), shortPin);
    }

    // A pasted PIN keeps its digits, up to the eight the module takes.
    void aPastedPinKeepsItsDigits_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("dash and blank") << "12-34 56"
                                        << "123456";
        QTest::newRow("eight digits with a blank") << "1234 5678"
                                                   << "12345678";
        QTest::newRow("longer than the module takes") << "PIN: 12 34 56 78 90"
                                                      << "12345678";
        QTest::newRow("no digits") << "abc"
                                   << "";
    }
    void aPastedPinKeepsItsDigits()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        rig.openPage(ui::UsersPageIndex);
        auto* pin = rig.find<QLineEdit>("Edit13");
        pin->clear();
        pin->setFocus();
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(pin, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(pin->text(), kept);
        QCOMPARE(rig.model().text(ConfigItem::AccessPin), kept.toLatin1());
    }

    // "Load Template" with a value the module could not hold says which, and what the item allows, in the
    // window's language; the item keeps what it had.
    void aTemplateValueTheModuleCannotHoldIsNamed()
    {
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        const QString path = rig.dir.filePath(QStringLiteral("long.tpl"));
        rig.model().setText(ConfigItem::Apn, QByteArray(200, 'a'));
        MessageDialog::setNextAnswer(MessageDialog::ResultOk);
        QVERIFY(rig.window->templateActions().save(path));
        rig.model().setText(ConfigItem::Apn, "internet");

        MessageDialog::setNextAnswer(MessageDialog::ResultOk);
        rig.window->templateActions().load(path);
        const QString text = MessageDialog::lastText();
        QVERIFY2(text.startsWith(lang::widePhrase(lang::phrase::TemplateBadValue)), qPrintable(text));
        const QString allowed = lang::widePhrase(lang::phrase::AtMostCharacters).arg(50);
        const QString named =
            lang::widePhrase(lang::phrase::TemplateValueNotHeld)
                .arg(QStringLiteral("APN"), QString(60, QLatin1Char('a')) + QStringLiteral("..."), allowed);
        QVERIFY2(text.endsWith(QLatin1Char('\n') + named), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("at most 50 characters")), qPrintable(text));
        QCOMPARE(rig.model().text(ConfigItem::Apn), QByteArray("internet"));
    }

    // After a factory reset the module holds no template any more, so the Main Screen names none.
    void aFactoryResetForgetsTheTemplate()
    {
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        QLabel* name = rig.window->mainScreen()->templateLabel();
        const QString noTemplate = name->text();
        const QString path = rig.dir.filePath(QStringLiteral("office.tpl"));
        MessageDialog::setNextAnswer(MessageDialog::ResultOk);
        QVERIFY(rig.window->templateActions().save(path));
        MessageDialog::setNextAnswer(MessageDialog::ResultOk);
        rig.window->templateActions().load(path);
        QCOMPARE(MessageDialog::shownCount(), 2);
        QCOMPARE(name->text(), QStringLiteral("office.tpl"));

        MessageDialog::setNextAnswer(MessageDialog::ResultYes);
        QTest::mouseClick(rig.window->mainScreen()->factoryDefaultButton(), Qt::LeftButton);
        QCOMPARE(MessageDialog::lastText(), lang::widePhrase(lang::phrase::FactoryResetQuestion));
        QVERIFY(rig.waitSequences(1));
        QCOMPARE(name->text(), noTemplate);
    }
};

QTEST_MAIN(WorkModeAndPinTest)
#include "WorkModeAndPinTest.moc"
