// The loader's main window, driven as a user would, on the real link and the in-process emulated module.
#include "MainWindow.h"
#include "CodePage.h"
#include "ConfigItem.h"
#include "ConfigPage.h"
#include "EmulatedState.h"
#include "InputEditing.h"
#include "LanguageContext.h"
#include "LanguageFileReader.h"
#include "LanguageSwitch.h"
#include "LoaderSettings.h"
#include "LogPage.h"
#include "MainScreen.h"
#include "MessageDialog.h"
#include "ModuleEmulator.h"
#include "ModuleHistory.h"
#include "PhraseNumbers.h"
#include "ProgressDialog.h"
#include "SpinUntil.h"
#include "TQEL2.h"
#include "TemplateActions.h"
#include "TemplateFile.h"
#include "TextPrompt.h"
#include "VirtualHidBus.h"
#include "WindowRig.h"
#include "WizardSheet.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

using namespace qel;
using ui::MessageDialog;

// Qt Test suite for the main window. Each private slot is a test, and a slot ending in _data
// supplies the rows for the slot of the same name. QtTest calls init before every test function
// wherever it is declared, so the first test below also starts from reset dialog histories and no
// current language. Each test builds its own WindowRig, with an emulated module, a settings text
// and an optional hook on the window options, and waits on its read-outs.
class MainWindowTest : public QObject
{
    Q_OBJECT
private slots:
    // A module found before the window has applied its language waits for it: the read-out starts in the
    // window's language, so that the module's Russian texts are read in Russian.
    void firstReadOutIsMadeInTheWindowsLanguage()
    {
        // Emulator options that receive, below, the set commands of a demo state built from the
        // shipped Russian phrases.
        emu::EmulatorOptions module;
        // Inputs for EmulatedState: the shipped language file read in Russian, the CID
        // descriptions, and the template pass phrase of default window options.
        const EmulatedStateFiles files{QStringLiteral(QEL_DATA_SOURCE_DIR "/comps.txt"), "Russian",
                                       QStringLiteral(QEL_DATA_SOURCE_DIR "/CID_Descriptions.txt"),
                                       ui::MainWindowOptions().templatePassPhrase};
        QString error;
        // The result is empty on failure, with error filled in. QVERIFY2 then ends the test before
        // it is dereferenced.
        const auto installation = EmulatedState::setCommands(EmulatedState::Demo, module.product, files, &error);
        QVERIFY2(installation, qPrintable(error));
        // The module starts out holding these set commands, so its stored SMS phrases are Russian
        // bytes that only read correctly in a Russian code page.
        module.installedSetCommands = *installation;
        // The settings text picks Russian as the window's language, which the window applies only
        // after the module has already been found.
        WindowRig rig(module, "Language=Russian\r\n");
        // The module is found at once and the rig identifies it after 20 ms; the window applies its language
        // after 100 ms.
        QByteArray languageAtReadOut = "none";
        // The slot samples the current language at the moment the read-out starts. "none" stays
        // recorded if no language is current yet, which is what an early read-out would show.
        connect(&rig.window->controller(), &loader::LoaderController::readOutStarted, this, [&languageAtReadOut] {
            const lang::Language* language = lang::LanguageContext::instance().current();
            languageAtReadOut = language ? language->name : QByteArray("none");
        });
        // Waits for the first finished read-out; QVERIFY ends the test if the wait fails.
        QVERIFY(rig.waitReadOuts(1));
        QCOMPARE(languageAtReadOut, QByteArray("Russian"));
        // The current language's code page turns the module's stored bytes for SMS phrase 2 into
        // Unicode. The comparison holds only if both the language and the read were Russian.
        const int codePage = lang::LanguageContext::instance().currentCodePage();
        QCOMPARE(lang::toUnicode(rig.model().smsPhrase(2), codePage), QStringLiteral("Снято с охраны"));
    }

    // MessageDialog and TextPrompt keep static histories, counts and queued answers, and
    // LanguageContext is a process-wide instance. Without this reset, one test's queued answers,
    // shown counts and language would carry into the next test.
    void init()
    {
        MessageDialog::resetHistory();
        ui::TextPrompt::resetHistory();
        lang::LanguageContext::instance().reset();
    }

    // Baseline flow: before any read-out only the connect prompt shows. After the first read-out
    // the page set replaces it, with the Main Screen current.
    void connectsReadsAndShowsTheMainScreen()
    {
        WindowRig rig;
        QVERIFY(rig.find("connectPrompt")->isVisible());
        QVERIFY(!rig.window->pageSet()->isVisible());
        QVERIFY(rig.waitReadOuts(1));
        QVERIFY(!rig.find("connectPrompt")->isVisible());
        QVERIFY(rig.window->pageSet()->isVisible());
        QCOMPARE(rig.window->pageSet()->currentWidget(), rig.window->mainScreen());
        // The header label carries the product string and serial of the rig's default emulated
        // module, "QEL4M v.4005" and "QEL000001".
        QCOMPARE(qobject_cast<QLabel*>(rig.find("TntLabel1"))->text(), QStringLiteral("QEL4M v.4005 SN:QEL000001"));
        QVERIFY(rig.window->mainScreen()->loadTemplateButton()->isVisible());
        QVERIFY(rig.window->mainScreen()->factoryDefaultButton()->isVisible());
        // The title ends with the loader's version suffix.
        QVERIFY(rig.window->windowTitle().endsWith(QLatin1String(" v.3.10")));
        // Outside service mode the tab bar stays hidden.
        QVERIFY2(!rig.window->pageSet()->tabBar()->isVisible(), "tabs only in service mode");
        // Once the read-out is over, the progress dialog is gone and the window takes input again.
        QVERIFY(!rig.window->progress()->isVisible());
        QVERIFY(rig.window->isEnabled());
    }

    // A mode change is asked once per visit of the configuration pages; No keeps everything.
    void modeChangeIsAskedWithPhrase80()
    {
        // The once-per-visit rule is checked across two visits of the configuration pages, with
        // both answers to the question.
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        // Input 0 gets function 2, so a confirmed mode change shows as a reset to 0 and a refused
        // one as 2 kept.
        config::InputState s = rig.window->model().inputState(0);
        s.flags.function = 2;
        rig.window->model().setInputState(0, s);
        // Each call starts a new visit; the mode question is asked at most once within a visit.
        rig.window->openConfiguration();
        QRadioButton* advanced = rig.window->mainScreen()->modeButton(config::AdvancedCommunicator);
        QRadioButton* communicator = rig.window->mainScreen()->modeButton(config::Communicator);

        // The queued answer is returned by the next dialog without any user; lastText then holds
        // the phrase that was asked.
        MessageDialog::setNextAnswer(MessageDialog::ResultNo);
        // Answered No: the work mode stays Communicator, its radio button is checked again, and
        // input 0 keeps function 2.
        advanced->click();
        QCOMPARE(MessageDialog::lastText(), lang::widePhrase(lang::phrase::ModeChangeQuestion));
        QCOMPARE(rig.window->model().number(config::ConfigItem::WorkMode), int(config::Communicator));
        QVERIFY(communicator->isChecked());
        QCOMPARE(rig.window->model().inputState(0).flags.function, 2);

        // Answered Yes: the mode becomes AdvancedCommunicator, input functions are cleared, and
        // the Inputs page is neither labelled nor offered.
        MessageDialog::setNextAnswer(MessageDialog::ResultYes);
        advanced->click();
        QCOMPARE(rig.window->model().number(config::ConfigItem::WorkMode), int(config::AdvancedCommunicator));
        QCOMPARE(rig.window->model().inputState(0).flags.function, 0);
        QVERIFY(!rig.window->wizard()->stepLabel(ui::InputsPageIndex)->isVisibleTo(rig.window->wizard()));
        QVERIFY(!rig.window->wizard()->pageOffered(ui::InputsPageIndex));
        // The count of dialogs so far; switching back within the same visit must not raise it.
        const int asked = MessageDialog::shownCount();
        communicator->click();
        QCOMPARE(MessageDialog::shownCount(), asked);
        QCOMPARE(rig.window->model().number(config::ConfigItem::WorkMode), int(config::Communicator));

        // A new visit resets the rule, so the next click asks again and the count rises by exactly
        // one.
        rig.window->openConfiguration();
        MessageDialog::setNextAnswer(MessageDialog::ResultNo);
        advanced->click();
        QCOMPARE(MessageDialog::shownCount(), asked + 1);
    }

    // Rows give the product string, whether Advanced Communicator is offered, and whether the
    // output pages are offered. In these rows QEL4M v.3999 has outputs but no advanced mode,
    // v.4000 has both, QEL4M v.2999 and QEL3M are compact with neither, and QEL5 has both.
    void theModuleClassDecidesWhatIsOffered_data()
    {
        QTest::addColumn<QString>("productString");
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<bool>("outputs");
        QTest::newRow("QEL4M 3999") << "QEL4M v.3999" << false << true;
        QTest::newRow("QEL4M 4000") << "QEL4M v.4000" << true << true;
        QTest::newRow("QEL4M 2999 is compact") << "QEL4M v.2999" << false << false;
        QTest::newRow("QEL3M is compact") << "QEL3M v.1133" << false << false;
        QTest::newRow("QEL5") << "QEL5 v.1100" << true << true;
    }
    void theModuleClassDecidesWhatIsOffered()
    {
        QFETCH(QString, productString);
        QFETCH(bool, advanced);
        QFETCH(bool, outputs);
        // The rig's module reports the row's product string, which decides what the window offers
        // after the read-out.
        WindowRig rig(emulatedProduct(productString.toLatin1().constData()));
        QVERIFY(rig.waitReadOuts(1));
        QCOMPARE(rig.window->mainScreen()->modeButton(config::AdvancedCommunicator)->isVisible(), advanced);
        ui::WizardSheet* wizard = rig.window->wizard();
        // Both output pages follow one flag: whether the wizard offers them, and whether their
        // step labels are visible inside it.
        for (int page : {ui::OutputsPageIndex, ui::OutputControlPageIndex}) {
            QCOMPARE(wizard->pageOffered(page), outputs);
            QCOMPARE(wizard->stepLabel(page)->isVisibleTo(wizard), outputs);
        }
    }

    // A removal during the read-out must undo the busy state instead of leaving the window
    // disabled.
    void removalDuringTheReadOutClosesTheBusyWindow()
    {
        WindowRig rig;
        // The emulator leaves the bus after 60 reports, early enough that the first read-out is
        // still running.
        rig.emulator.removeAfterReports(60);
        // While reading, the progress shows and the window refuses input.
        QVERIFY(spinUntil([&] { return rig.window->progress()->isShowingProgress(); }, 5000));
        QVERIFY(!rig.window->isEnabled());
        // Once the link drops, progress and disabling are both undone. The connect prompt returns
        // and the header shows the NoModule phrase.
        QVERIFY(spinUntil([&] { return !rig.window->controller().link()->isConnected(); }, 5000));
        QVERIFY(!rig.window->progress()->isShowingProgress());
        QVERIFY(rig.window->isEnabled());
        QVERIFY(rig.find("connectPrompt")->isVisible());
        QCOMPARE(qobject_cast<QLabel*>(rig.find("TntLabel1"))->text(), lang::widePhrase(lang::phrase::NoModule));
    }

    // "Send data to Module" cut by a removal at several points: the window says how many reports reached the
    // module and that its settings are incomplete, once the connect prompt is back; the module's history keeps
    // what it held before, as an entry marked incomplete.
    void removalDuringTheWriteSaysHowMuchWasSent_data()
    {
        // afterReports is the report count after which the emulator removes itself. The rows cut
        // the write early, among the names, and late.
        QTest::addColumn<int>("afterReports");
        QTest::newRow("early") << 10;
        QTest::newRow("among the names") << 126;
        QTest::newRow("late") << 300;
    }
    void removalDuringTheWriteSaysHowMuchWasSent()
    {
        QFETCH(int, afterReports);
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        // A four-digit PIN passes the short-PIN check, which "123" fails in sendChecks, so the
        // write really starts.
        rig.window->model().setText(config::ConfigItem::AccessPin, "1234");
        rig.window->openConfiguration();
        // The test turns to wizard page 5 before clicking send, as sendChecks does.
        rig.window->wizard()->selectPage(5);
        const int shownBefore = MessageDialog::shownCount();
        MessageDialog::setNextAnswer(MessageDialog::ResultOk);
        // The serial is read while still connected; it keys the history lookup below.
        const QByteArray serial = rig.window->controller().link()->serialString();
        // The model rendered as template lines; only its line count is compared with the history's
        // "before" record.
        const QList<QByteArray> held = config::TemplateFile::buildLines(rig.window->model(), "English");
        // Armed only after the read-out, so that only the write is cut.
        rig.emulator.removeAfterReports(afterReports);
        rig.window->wizard()->sendButton()->click();
        // The end of the cut write is detected by a new dialog, within 10 seconds.
        QVERIFY(spinUntil([&] { return MessageDialog::shownCount() > shownBefore; }, 10000));
        QVERIFY(!rig.window->controller().link()->isConnected());
        // sent must equal the cut point exactly, and total must exceed it. The message is
        // WriteCutByRemoval filled with sent, then total; for the "early" row that is 10, then the
        // full count.
        const loader::LoaderController::SequenceReports reports = rig.window->controller().sequenceReports();
        QCOMPARE(reports.sent, afterReports);
        QVERIFY2(reports.total > afterReports,
                 qPrintable(QStringLiteral("%1 of %2").arg(reports.sent).arg(reports.total)));
        QCOMPARE(MessageDialog::lastText(),
                 lang::widePhrase(lang::phrase::WriteCutByRemoval).arg(afterReports).arg(reports.total));
        QVERIFY(rig.find("connectPrompt")->isVisible());
        QVERIFY(!rig.window->progress()->isShowingProgress());

        // The history is reopened from the rig's folder with the default template pass phrase.
        // Exactly one entry is expected for this serial, marked incomplete and readable.
        const loader::ModuleHistory history(rig.dir.path(),
                                            config::LoaderSettings::defaultValue(config::Setting::TemplatePassPhrase));
        const QList<loader::ModuleHistory::Entry> entries = history.entries(serial);
        QCOMPARE(entries.size(), 1);
        QVERIFY(!entries.first().complete);
        QString error;
        const auto contents = history.read(entries.first(), &error);
        QVERIFY2(contents, qPrintable(error));
        QCOMPARE(contents->before.size(), held.size());
    }

    // The three checks before sending: each message by its phrase, and the page to mend.
    void sendChecks_data()
    {
        // phrase is the expected message. page is the wizard page the window turns to, or -1 for
        // the Main Screen.
        QTest::addColumn<QString>("productString");
        QTest::addColumn<int>("phrase");
        QTest::addColumn<int>("page"); // -1: the Main Screen with "Communicator" blinking
        QTest::newRow("short access PIN") << "QEL4M v.4005" << lang::phrase::AccessPinTooShort << 0;
        QTest::newRow("reserve channel without a port") << "QEL4M v.4005" << lang::phrase::ChannelIncomplete << 1;
        QTest::newRow("Alarm System on a compact module")
            << "QEL3M v.1133" << lang::phrase::AlarmSystemOnCompactModule << -1;
    }
    void sendChecks()
    {
        QFETCH(QString, productString);
        QFETCH(int, phrase);
        QFETCH(int, page);
        WindowRig rig(emulatedProduct(productString.toLatin1().constData()));
        QVERIFY(rig.waitReadOuts(1));
        config::ConfigModel& m = rig.window->model();
        // Only the short-PIN row gets "123". The others use "1234", so that the check each row
        // aims at is the one that fires.
        m.setText(config::ConfigItem::AccessPin, phrase == lang::phrase::AccessPinTooShort ? "123" : "1234");
        // Channel 2 gets mode 2, an address and an APN but no port, which is the incomplete
        // channel.
        if (phrase == lang::phrase::ChannelIncomplete) {
            m.setNumber(config::ConfigItem::Channel2Mode, 2);
            m.setText(config::ConfigItem::Channel2Address, "10.0.0.2");
            m.setText(config::ConfigItem::Apn, "internet");
        }
        // Alarm System is set on the compact QEL3M product of that row.
        if (phrase == lang::phrase::AlarmSystemOnCompactModule)
            m.setNumber(config::ConfigItem::WorkMode, config::AlarmSystem);
        rig.window->openConfiguration();
        rig.window->wizard()->selectPage(5);
        MessageDialog::setNextAnswer(MessageDialog::ResultOk);
        rig.window->wizard()->sendButton()->click();
        QCOMPARE(MessageDialog::lastText(), lang::widePhrase(phrase));
        // For a page, the wizard stays current on it. For -1, the Main Screen is current and
        // attentionBlink returns 3.
        if (page >= 0) {
            QCOMPARE(rig.window->pageSet()->currentWidget(), rig.window->wizard());
            QCOMPARE(rig.window->wizard()->currentPage(), page);
        } else {
            QCOMPARE(rig.window->pageSet()->currentWidget(), rig.window->mainScreen());
            QCOMPARE(rig.window->attentionBlink(), 3);
        }
        // Every check fails before anything is sent, so the progress never shows.
        QVERIFY2(!rig.window->progress()->isShowingProgress(), "nothing was sent");
    }

    // Escape must keep the configuration pages open, while the wizard's Cancel leaves them.
    void escapeKeepsThePagesOpenAndCancelLeavesThem()
    {
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        rig.window->openConfiguration();
        rig.window->activateWindow();
        // Escape is sent to the active window; the wizard remains current and escapePressed stays
        // false.
        QTest::keyClick(rig.window.get(), Qt::Key_Escape);
        QCOMPARE(rig.window->pageSet()->currentWidget(), rig.window->wizard());
        QVERIFY(!rig.window->escapePressed());
        // Cancel on wizard page 2 goes back to the Main Screen.
        QTest::mouseClick(rig.window->wizard()->page(2)->cancelButton(), Qt::LeftButton);
        QCOMPARE(rig.window->pageSet()->currentWidget(), rig.window->mainScreen());
    }

    void serviceModeShowsTheLogAndMainScreenTabs()
    {
        // This settings text, with its Code line, is what puts the window in service mode for this
        // test.
        WindowRig rig({}, "Language=English\r\nCode=58203\r\n");
        QVERIFY(rig.waitReadOuts(1));
        QTabWidget* pages = rig.window->pageSet();
        QVERIFY(pages->tabBar()->isVisible());
        QVERIFY(pages->isTabVisible(pages->indexOf(rig.window->logPage())));
        QVERIFY(pages->isTabVisible(pages->indexOf(rig.window->mainScreen())));
        // In service mode the Log and Main Screen tabs show, while the wizard's tab stays hidden.
        QVERIFY(!pages->isTabVisible(pages->indexOf(rig.window->wizard())));
        pages->setCurrentWidget(rig.window->logPage());
        // After switching to the log page, light 27 is expected to exist within 5 seconds.
        QVERIFY(spinUntil([&] { return rig.window->logPage()->light(27) != nullptr; }, 5000));
    }

    void thePasswordIsAskedUntilTheModuleTakesIt()
    {
        // The module asks for a USB password. The first queued answer is refused, so the prompt
        // must show a second time, with the given title.
        emu::EmulatorOptions o;
        o.usbPassword = "pw";
        ui::TextPrompt::setNextAnswer(QStringLiteral("wrong"));
        ui::TextPrompt::setNextAnswer(QStringLiteral("pw"));
        WindowRig rig(o);
        QVERIFY(rig.waitReadOuts(1));
        QCOMPARE(ui::TextPrompt::shownCount(), 2);
        QCOMPARE(ui::TextPrompt::lastTitle(), QStringLiteral("Enter QEL2 password"));
    }

    void lockedSettingsHideTheTemplateAndFactoryButtons()
    {
        // A lock password on the module hides the template and factory buttons after the read-out.
        emu::EmulatorOptions o;
        o.lockPassword = "lk";
        WindowRig rig(o);
        QVERIFY(rig.waitReadOuts(1));
        // The waits let the hiding and showing come after waitReadOuts has returned.
        QVERIFY(spinUntil([&] { return rig.window->mainScreen()->factoryDefaultButton()->isHidden(); }, 3000));
        QVERIFY(rig.window->mainScreen()->loadTemplateButton()->isHidden());
        rig.window->openConfiguration();
        // The wizard's save-template button is hidden too while the settings are locked.
        QVERIFY(!rig.window->wizard()->saveTemplateButton()->isVisible());
        // Unlocking with the same password brings both Main Screen buttons back.
        rig.window->controller().unlock("lk");
        QVERIFY(spinUntil([&] { return !rig.window->mainScreen()->factoryDefaultButton()->isHidden(); }, 3000));
        QVERIFY(!rig.window->mainScreen()->loadTemplateButton()->isHidden());
    }

    // On a screen smaller than the window the content scrolls: the wheel moves it 30 pixels a notch, with
    // Shift or Ctrl sideways.
    void aSmallWindowScrollsByTheWheel_data()
    {
        // Modifiers are stored as an int and cast back to Qt::KeyboardModifiers when the event is
        // built.
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("sideways");
        QTest::newRow("plain") << int(Qt::NoModifier) << false;
        QTest::newRow("Shift") << int(Qt::ShiftModifier) << true;
        QTest::newRow("Ctrl") << int(Qt::ControlModifier) << true;
    }
    void aSmallWindowScrollsByTheWheel()
    {
        QFETCH(int, modifiers);
        QFETCH(bool, sideways);
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        // At 600 by 420 the content no longer fits, so the scroll area gets scroll bars; the wait
        // lets the layout show the vertical one.
        rig.window->resize(600, 420);
        QScrollArea* area = rig.window->windowScrollArea();
        QVERIFY(spinUntil([&] { return area->verticalScrollBar()->isVisible(); }, 2000));
        QWidget* viewport = area->viewport();
        const QPoint at = viewport->rect().center();
        // The angle delta is two notches down, 2 times DefaultDeltasPerStep (120). At 30 pixels a
        // notch, the bar that moves reaches 60 and the other stays at 0.
        QWheelEvent down(at, viewport->mapToGlobal(at), {}, QPoint(0, -2 * QWheelEvent::DefaultDeltasPerStep),
                         Qt::NoButton, Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &down);
        // Shift and Ctrl rows expect the horizontal bar to move, while the plain row expects the
        // vertical one.
        QScrollBar* moved = sideways ? area->horizontalScrollBar() : area->verticalScrollBar();
        QScrollBar* kept = sideways ? area->verticalScrollBar() : area->horizontalScrollBar();
        QCOMPARE(moved->value(), 60);
        QCOMPARE(kept->value(), 0);
    }

    void switchingTheLanguageReappliesCaptionsAndIsStored()
    {
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        auto* list = rig.window->mainScreen()->languageList();
        // Selecting in the list alone does not switch; languageSwitch().run applies the choice.
        list->setCurrentIndex(list->findText(QStringLiteral("Russian")));
        rig.window->languageSwitch().run(true);
        // The step label must now hold the Russian phrase and no longer the English "Users".
        QCOMPARE(rig.window->wizard()->stepLabel(0)->text(), lang::widePhrase(lang::phrase::UsersPageTitle));
        QVERIFY(rig.window->wizard()->stepLabel(0)->text() != QStringLiteral("Users"));
        // The header keeps product and serial, which are not phrases and so do not change with the
        // language.
        QCOMPARE(qobject_cast<QLabel*>(rig.find("TntLabel1"))->text(), QStringLiteral("QEL4M v.4005 SN:QEL000001"));
        // The choice is written to Settings.ini in the rig's folder.
        QFile settings(rig.dir.filePath(QStringLiteral("Settings.ini")));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(settings.readAll().contains("Language=Russian"));
        // Reapplying captions must not append the version suffix a second time.
        QVERIFY(rig.window->windowTitle().endsWith(QLatin1String(" v.3.10")));
        QVERIFY(!rig.window->windowTitle().endsWith(QLatin1String(" v.3.10 v.3.10")));
    }

    // A language named on the command line is for that run: the settings file keeps the user's choice, and a
    // later choice in the list is stored as always.
    void aLanguageFromTheCommandLineIsNotStored()
    {
        // The settings say English while the window options say Russian for this run.
        WindowRig rig({}, "Language=English\r\n", {},
                      [](ui::MainWindowOptions& o) { o.language = QStringLiteral("Russian"); });
        QVERIFY(rig.waitReadOuts(1));
        QCOMPARE(rig.window->mainScreen()->languageList()->currentText(), QStringLiteral("Russian"));
        // Reads the file afresh on each call. On a failed open it gives an empty array, so any
        // contains check is false.
        const auto stored = [&rig] {
            QFile settings(rig.dir.filePath(QStringLiteral("Settings.ini")));
            return settings.open(QIODevice::ReadOnly) ? settings.readAll() : QByteArray();
        };
        // Start-up with the command-line language leaves the stored English choice alone.
        QVERIFY(stored().contains("Language=English"));
        QVERIFY(!stored().contains("Language=Russian"));
        auto* list = rig.window->mainScreen()->languageList();
        // A later choice in the list is written as usual.
        list->setCurrentIndex(list->findText(QStringLiteral("Lithuanian")));
        rig.window->languageSwitch().run(true);
        QVERIFY(stored().contains("Language=Lithuanian"));
    }

    // "Open manual" hands the language's PDF to the desktop's viewer; when none can be started, a message
    // says so and where the file is, instead of a click that does nothing.
    void openingTheManualWithoutAViewerIsExplained_data()
    {
        QTest::addColumn<bool>("viewerStarts");
        QTest::newRow("a viewer") << true;
        QTest::newRow("no viewer") << false;
    }
    void openingTheManualWithoutAViewerIsExplained()
    {
        QFETCH(bool, viewerStarts);
        // Records each URL handed to the window's openDocument hook. The hook's return value tells
        // the window whether a viewer started.
        QList<QUrl> opened;
        WindowRig rig({}, "Language=English\r\n", {}, [&](ui::MainWindowOptions& o) {
            o.openDocument = [&opened, viewerStarts](const QUrl& url) {
                opened << url;
                return viewerStarts;
            };
        });
        QVERIFY(rig.waitReadOuts(1));
        // The manual is created only after the read-out. Its content is just a PDF header, since
        // the hook never opens it.
        QVERIFY(QDir(rig.dir.path()).mkpath(QStringLiteral("Manuals")));
        const QString pdf = rig.dir.filePath(QStringLiteral("Manuals/English.pdf"));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
        file.close();
        const int shownBefore = MessageDialog::shownCount();
        MessageDialog::setNextAnswer(MessageDialog::ResultOk);
        rig.window->languageSwitch().openManual();
        // Exactly one request with the file's URL. Only when the viewer fails is one dialog shown,
        // naming the file by its native path.
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(pdf)});
        QCOMPARE(MessageDialog::shownCount() - shownBefore, viewerStarts ? 0 : 1);
        if (!viewerStarts) {
            QVERIFY2(MessageDialog::lastText().contains(QDir::toNativeSeparators(pdf)),
                     qPrintable(MessageDialog::lastText()));
            QVERIFY(MessageDialog::lastText().startsWith(QStringLiteral("English.pdf could not be opened")));
        }
    }

    // The manual button names and opens the manual of the window's language (Manuals/<Language>.pdf, the
    // language's name as the language file spells it); a language without its own manual gets the English one.
    void theManualButtonOpensTheManualOfTheWindowsLanguage_data()
    {
        // language is set for the run, manuals are the files created, opened is the file expected,
        // and buttonText is the caption expected.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("manuals");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("buttonText");
        const QStringList all{QStringLiteral("English.pdf"), QStringLiteral("Lithuanian.pdf"),
                              QStringLiteral("Russian.pdf")};
        QTest::newRow("Russian") << QStringLiteral("Russian") << all << QStringLiteral("Russian.pdf")
                                 << QStringLiteral("Открыть Russian.pdf");
        QTest::newRow("Lithuanian") << QStringLiteral("Lithuanian") << all << QStringLiteral("Lithuanian.pdf")
                                    << QStringLiteral("Atidaryti Lithuanian.pdf");
        QTest::newRow("English") << QStringLiteral("English") << all << QStringLiteral("English.pdf")
                                 << QStringLiteral("Open English.pdf");
        // With only English.pdf present, the Russian window opens it, and the caption keeps the
        // Russian word.
        QTest::newRow("Russian without its own manual")
            << QStringLiteral("Russian") << QStringList{QStringLiteral("English.pdf")} << QStringLiteral("English.pdf")
            << QStringLiteral("Открыть English.pdf");
    }
    void theManualButtonOpensTheManualOfTheWindowsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, manuals);
        QFETCH(QString, opened);
        QFETCH(QString, buttonText);
        QList<QUrl> urls;
        // The language for the run comes from the options, and the hook reports every start as a
        // success.
        WindowRig rig({}, "Language=English\r\n", {}, [&](ui::MainWindowOptions& o) {
            o.language = language;
            o.openDocument = [&urls](const QUrl& url) {
                urls << url;
                return true;
            };
        });
        QVERIFY(rig.waitReadOuts(1));
        // Confirms the run's language reached the list before the manuals are made.
        QCOMPARE(rig.window->mainScreen()->languageList()->currentText(), language);
        QVERIFY(QDir(rig.dir.path()).mkpath(QStringLiteral("Manuals")));
        for (const QString& name : manuals) {
            QFile file(rig.dir.filePath(QStringLiteral("Manuals/") + name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("%PDF-1.4\n");
        }
        const int shownBefore = MessageDialog::shownCount();
        rig.window->languageSwitch().openManual();
        // Exactly one URL, for the expected file. Because the hook succeeds, no dialog appears.
        QCOMPARE(urls, QList<QUrl>{QUrl::fromLocalFile(rig.dir.filePath(QStringLiteral("Manuals/") + opened))});
        QCOMPARE(rig.window->mainScreen()->manualButton()->text(), buttonText);
        QVERIFY(!rig.window->mainScreen()->manualButton()->isHidden());
        QCOMPARE(MessageDialog::shownCount(), shownBefore);
    }

    // A template opened from outside the window (the command line, a double-click in the file manager) waits
    // for the module's read-out and then loads as "Load Template" does; with a module read it loads at once.
    void aTemplateOpenedFromOutsideLoadsOnceTheModuleIsRead()
    {
        // A separate folder holds the template, so it is not the rig's own folder.
        QTemporaryDir files;
        const QString path = files.filePath(QStringLiteral("site 7.tpl"));
        {
            // A first rig saves a template with APN "site.apn". The block ends that rig before the
            // second one is built.
            WindowRig maker;
            QVERIFY(maker.waitReadOuts(1));
            maker.model().setText(config::ConfigItem::Apn, "site.apn");
            MessageDialog::setNextAnswer(MessageDialog::ResultOk);
            QVERIFY(maker.window->templateActions().save(path));
        }
        WindowRig rig;
        // The request comes before any read-out, so TntLabel4 does not show the file name yet and
        // the load is held back.
        rig.window->templateActions().requestLoad(path);
        auto* name = rig.find<QLabel>("TntLabel4");
        QVERIFY(name->text() != QStringLiteral("site 7.tpl"));
        // The answer is for the dialog that follows the held load, whose text ends with the file
        // name.
        MessageDialog::setNextAnswer(MessageDialog::ResultOk);
        QVERIFY(rig.waitReadOuts(1));
        QVERIFY(spinUntil([&] { return name->text() == QStringLiteral("site 7.tpl"); }, 5000));
        QCOMPARE(rig.model().text(config::ConfigItem::Apn), QByteArray("site.apn"));
        QVERIFY2(MessageDialog::lastText().endsWith(QStringLiteral("site 7.tpl")),
                 qPrintable(MessageDialog::lastText()));

        // With the module already read, a new request loads at once: the APN goes from "other.apn"
        // back to "site.apn" with no wait.
        rig.model().setText(config::ConfigItem::Apn, "other.apn");
        MessageDialog::setNextAnswer(MessageDialog::ResultOk);
        rig.window->templateActions().requestLoad(path);
        QCOMPARE(rig.model().text(config::ConfigItem::Apn), QByteArray("site.apn"));
    }

    // A broken language file: its format's own message stays first; what is wrong and where follows in the
    // user's language when the file held that language's phrases before its bad line, else in English.
    void aBrokenLanguageFileIsExplainedInTheUsersLanguage_data()
    {
        // late picks where the bad line goes. in is the language the explanation is expected in;
        // empty leaves the English default sentence.
        QTest::addColumn<bool>("late");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("in");
        QTest::newRow("late, Russian") << true << "Russian"
                                       << "Russian";
        QTest::newRow("late, Lithuanian") << true << "Lithuanian"
                                          << "Lithuanian";
        QTest::newRow("late, English") << true << "English"
                                       << "English";
        QTest::newRow("early, Russian") << false << "Russian"
                                        << "";
    }
    void aBrokenLanguageFileIsExplainedInTheUsersLanguage()
    {
        QFETCH(bool, late);
        QFETCH(QString, language);
        QFETCH(QString, in);
        QFile shipped(QStringLiteral(QEL_DATA_SOURCE_DIR "/comps.txt"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QByteArray whole = shipped.readAll();
        // Late: an empty phrase after the last language's phrases; early: one in the first language's second line.
        const QByteArray broken = late ? whole + "$\r\n" : QByteArray("%English\t0\t0\r\n$\r\n");
        const int line = late ? int(whole.count('\n')) + 1 : 2;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("comps.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(broken);
        file.close();

        // The expected sentence from the phrases of the intact file.
        QString expected = QStringLiteral("The language file %1 cannot be read from line %2 on: %3.");
        QString why = QStringLiteral("an empty phrase");
        lang::LanguageList table;
        // The intact file is loaded. For the language named in, its LanguageFileBadLine and
        // EmptyPhraseLine phrases are taken, 1-based numbers hence the -1, and decoded in its
        // charset.
        QVERIFY(lang::loadLanguageFile(shipped.fileName(), table).ok);
        for (const lang::Language& l : table) {
            if (QString::fromLatin1(l.name) == in) {
                expected = lang::toUnicode(l.phrases.at(lang::phrase::LanguageFileBadLine - 1).text,
                                           lang::codePageOfCharset(l.charset));
                why = lang::toUnicode(l.phrases.at(lang::phrase::EmptyPhraseLine - 1).text,
                                      lang::codePageOfCharset(l.charset));
            }
        }
        MessageDialog::setNextAnswer(MessageDialog::ResultOk);
        // The rig gets the broken file as its language file, with the row's language in the
        // settings.
        WindowRig rig({}, "Language=" + language.toLatin1() + "\r\n", {},
                      [&](ui::MainWindowOptions& o) { o.languageFile = path; });
        // The message comes at start, without waiting for a read-out.
        QVERIFY(spinUntil([] { return MessageDialog::shownCount() > 0; }, 5000));
        // The format's own line with the line number comes first. The sentence then follows,
        // filled with the path, the line and the cause.
        QCOMPARE(MessageDialog::lastText(), QStringLiteral("%1 bloga eilute ZUVcomps.txt\n").arg(line) +
                                                expected.arg(path, QString::number(line), why));
        // For Russian and Lithuanian, the English sentence must not appear at all.
        if (!in.isEmpty() && in != QLatin1String("English"))
            QVERIFY(!MessageDialog::lastText().contains(QLatin1String("cannot be read")));
    }

    // Settings that cannot be read leave the window on its defaults: it says so at start, in its language,
    // naming the file and the cause, and keeps the file as it is.
    void unreadableSettingsAreAWarningAtStart()
    {
        QTemporaryDir dir;
        const QString large = dir.filePath(QStringLiteral("Settings.ini"));
        QFile file(large);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A valid header followed by 2 MiB of semicolons makes the file larger than the 1 MB limit
        // the message names.
        const QByteArray content = "[Settings]\r\nLanguage=English\r\n" + QByteArray(2 * 1024 * 1024, ';');
        file.write(content);
        file.close();
        MessageDialog::setNextAnswer(MessageDialog::ResultOk);
        // The window's settings file is the large one, and Russian is the language for the run, so
        // the warning is in Russian.
        WindowRig rig({}, "Language=English\r\n", {}, [&](ui::MainWindowOptions& o) {
            o.loader.settingsFile = large;
            o.language = QStringLiteral("Russian");
        });
        QVERIFY(rig.waitReadOuts(1));
        // Exactly one dialog, with the Warning caption.
        QCOMPARE(MessageDialog::shownCount(), 1);
        QCOMPARE(MessageDialog::lastCaption(), MessageDialog::kindCaption(MessageDialog::Warning));
        QCOMPARE(MessageDialog::lastText(), lang::widePhrase(lang::phrase::SettingsUnreadable)
                                                .arg(large, QStringLiteral("larger than 1 MB, far more than any "
                                                                           "such file holds")));
        QVERIFY(lang::widePhrase(lang::phrase::SettingsUnreadable).startsWith(QStringLiteral("Не удаётся")));
        // Read back unchanged: the window kept the file as it was.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }

    // A module log that cannot be saved when the window closes is said once, in the window's language,
    // while the window is still there.
    void aLogLostAtCloseIsSaidOnce_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::newRow("English") << QByteArray("English");
        QTest::newRow("Russian") << QByteArray("Russian");
    }
    void aLogLostAtCloseIsSaidOnce()
    {
        QFETCH(QByteArray, language);
        emu::EmulatorOptions module;
        // A 2 ms monitoring period fills the module log quickly; the test waits for at least 10
        // items.
        module.monitoringPeriodMs = 2;
        WindowRig rig(module, "Language=" + language + "\r\n");
        QVERIFY(rig.waitReadOuts(1));
        QVERIFY(spinUntil([&] { return rig.window->controller().moduleLog().items().size() >= 10; }, 5000));
        // A plain file named Logs blocks creating the folder, so saving the log at close fails.
        QFile blocker(rig.dir.filePath(QStringLiteral("Logs"))); // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const int before = MessageDialog::shownCount();
        MessageDialog::setNextAnswer(MessageDialog::ResultOk);
        // close returns true, so the window still closes after the message.
        QVERIFY(rig.window->close());
        QCOMPARE(MessageDialog::shownCount(), before + 1);
        // Only the text before %1 is compared, since the rest is filled with the folder path,
        // which is checked separately.
        const QString phrase = lang::widePhrase(lang::phrase::LogNotSaved);
        QVERIFY(phrase.contains(QStringLiteral("%1")));
        QVERIFY2(MessageDialog::lastText().startsWith(phrase.left(phrase.indexOf(QStringLiteral("%1")))),
                 qPrintable(MessageDialog::lastText()));
        QVERIFY2(MessageDialog::lastText().contains(rig.dir.filePath(QStringLiteral("Logs"))),
                 qPrintable(MessageDialog::lastText()));
        // The log loss is shown with the Error caption.
        QCOMPARE(MessageDialog::lastCaption(), MessageDialog::kindCaption(MessageDialog::Error));
    }
};

// QTEST_MAIN creates the application and runs every test slot. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
