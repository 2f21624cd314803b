/*
 * Assembles and runs the loader's main window. The constructor lays out a scrolled content area
 * holding the connect prompt and the page set, fills the status bar, creates the LoaderController
 * with this window as its LoaderUi, and wires the buttons to helper objects that each take the
 * window. The controller calls back through the LoaderUi overrides (work mode, module class, lock
 * state, removal, progress, messages), which update the Main Screen, the wizard pages and the
 * status bar. Window state shared between handlers includes m_reviewKind, which decides what
 * accepting the review dialog does, and m_escapePressed, which pairs an Esc with the next Cancel.
 * The blink fields and m_modesSeen, which feeds the offered controls, are also shared. onConnected
 * shows the pages and module buttons; moduleRemoved hides them again.
 */
#include "MainWindow.h"

#include "ChangeListDialog.h"
#include "ChangeReview.h"
#include "ConnectPrompt.h"
#include "FileBox.h"
#include "HintPolicy.h"
#include "HistoryDialog.h"
#include "LanguageContext.h"
#include "LanguageSwitch.h"
#include "Led.h"
#include "LoaderSettings.h"
#include "LogPage.h"
#include "MainScreen.h"
#include "MessageDialog.h"
#include "MonitorState.h"
#include "OfferedControls.h"
#include "PhraseNumbers.h"
#include "PreparedModule.h"
#include "ProgressDialog.h"
#include "ReadBackHandlers.h"
#include "StartSize.h"
#include "SummaryExport.h"
#include "TQEL2.h"
#include "TemplateActions.h"
#include "TemplateFile.h"
#include "TextPrompt.h"
#include "TextValues.h"
#include "UnsentChanges.h"
#include "WizardSheet.h"
#include "WriteCheck.h"
#include "pages/ConfigPage.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace qel::ui {

namespace {

// Delay before the language switch starts and the controller's read-out hold is released.
constexpr int LanguageStartMs = 100;
// Six ticks of 500 ms make a blink last 3 seconds: the target is bold on ticks 1, 3 and 5, plain
// on 2 and 4, and reset on tick 6.
constexpr int BlinkMs = 500;
constexpr int BlinkTicks = 6;
// Values stored in m_blinking, where 0 means no blink; 3 blinks the first mode button and 2 blinks
// the control named "TntCheckBox23".
constexpr int BlinkCommunicator = 3;
constexpr int BlinkAlarmSms = 2;
// Pixels the window's scroll area moves for each wheel notch.
constexpr int WheelStepPixels = 30;

// Tab indices; they must match the insertTab order in the constructor, because showMainScreen,
// openConfiguration and setTabVisible all use these numbers.
enum Sheet { LogSheet = 0, MainScreenSheet = 1, WizardSheetIndex = 2 };

// Creates a named label with a minimum width; the status bar that receives it through addWidget
// becomes its parent.
QLabel* statusPanel(const char* name, const QString& text, int width)
{
    auto* label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    label->setMinimumWidth(width);
    return label;
}

} // namespace

// The member initialisers create the prompt, page set, screens, progress dialog and status labels
// before the body places them; m_options is moved in first so that the body reads only the member.
MainWindow::MainWindow(HidBus* bus, MainWindowOptions options, QWidget* parent)
    : QMainWindow(parent), m_options(std::move(options)), m_connectPrompt(new ConnectPrompt), m_pages(new QTabWidget),
      m_mainScreen(new MainScreen), m_wizard(new WizardSheet), m_progress(new ProgressDialog(this)),
      m_moduleLabel(statusPanel("TntLabel1", QStringLiteral("No Module"), 300)), m_monitoringLed(new Led),
      m_modemText(statusPanel("modemTextPanel", {}, 50)), m_notice(new QLabel)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("QEL4M Loader"));
    HintPolicy::install(this);

    m_pages->setObjectName(QStringLiteral("PageControl1"));

    // A screen smaller than the window scrolls the window's content; a low one scrolls the pages instead.
    const StartSize startSize = m_options.screen ? StartSize::forScreen(*m_options.screen) : StartSize::full();
    // The content's minimum size comes from the start size; whenever the viewport is smaller than
    // that minimum, the scroll area shows bars.
    auto* content = new QWidget;
    content->setMinimumSize(startSize.contentMinimum);
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(m_connectPrompt, 1);
    layout->addWidget(m_pages, 1);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("windowScrollArea"));
    scroll->setWidget(content);
    // Above its minimum, the content stretches to fill the area, so no bars appear on a screen
    // large enough.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Tab goes through the content, never stops at the area that carries it.
    scroll->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(scroll);
    // Wheel events on the viewport reach eventFilter, which turns notches into fixed pixel steps.
    scroll->viewport()->installEventFilter(this);
    m_scroll = scroll;
    resize(startSize.client);

    statusBar()->setObjectName(QStringLiteral("AdvStatusBar1"));
    // The status bar has no resize grip.
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(m_moduleLabel);
    statusBar()->addWidget(statusPanel("monitoringLabel", QStringLiteral("Monitoring"), 50));
    m_monitoringLed->setObjectName(QStringLiteral("monitoringLed"));
    statusBar()->addWidget(m_monitoringLed);
    // Stretch factor 1 gives the modem text all width left over; the notice is added as permanent,
    // so it stays at the right end.
    statusBar()->addWidget(m_modemText, 1);
    m_notice->setObjectName(QStringLiteral("noticeLabel"));
    statusBar()->addPermanentWidget(m_notice);

    // The settings file's PSTN option is read once, at start: "1" shows the "Put same to PSTN" boxes.
    const config::LoaderSettings startSettings{config::SettingsFile(m_options.loader.settingsFile)};
    // Only a parsed value of exactly 1 shows the PSTN boxes; any other value hides them.
    m_model.context().setPstnOptionVisible(
        config::TextValues::parseInteger(startSettings.value(config::Setting::Pstn)) == 1);
    // The configuration's lines name the window's language, as a template saved from it does.
    if (!m_options.loader.languageName) {
        // Fallback when the options supply no language source: the name of the current language,
        // or an empty array when none is current.
        m_options.loader.languageName = [] {
            const lang::Language* language = lang::LanguageContext::instance().current();
            return language ? language->name : QByteArray();
        };
    }
    // The controller is created only after the language source is filled in, so the options it
    // receives include that source; this window is passed as its LoaderUi.
    m_controller = std::make_unique<loader::LoaderController>(bus, &m_model, this, m_options.loader);
    // A module found before the language is applied waits for it (see the language's start below).
    m_controller->holdReadOut(true);
    m_languageSwitch = std::make_unique<LanguageSwitch>(*this);
    m_summaryExport = std::make_unique<SummaryExport>(*this);
    m_templateActions = std::make_unique<TemplateActions>(*this);
    loader::LoaderController* c = m_controller.get();
    m_unsent = std::make_unique<UnsentChanges>(*this);
    // The lambda asks the controller for its configuration lines when the check runs, not when it
    // is built.
    m_writeCheck = new loader::WriteCheck(
        *c, [c] { return c->configurationLines(); }, this);
    // One dialog serves both the pre-write review and the template comparison; the second one
    // shows only verifications.
    m_review = new ChangeListDialog(QStringLiteral("changesDialog"), this);
    m_verification = new ChangeListDialog(QStringLiteral("verificationDialog"), this);
    m_history = new HistoryDialog(this);
    // Accepting sends or loads the template, depending on m_reviewKind; any other close does
    // nothing.
    connect(m_review, &QDialog::finished, this, [this](int result) { onReviewClosed(result == QDialog::Accepted); });
    connect(m_review->box(), &QCheckBox::toggled, this, [this](bool on) {
        // The "show changes" box is stored in the settings only while the dialog is showing a send
        // review; toggling it during a comparison writes nothing.
        if (m_reviewKind == Review::Send)
            setShowChangesSetting(on);
    });
    // A verified write says so in the status bar; one that differs shows what differs.
    connect(m_writeCheck, &loader::WriteCheck::verified, this, [this](const loader::Verification& v) {
        ChangeReview::showVerification(*m_verification, v);
        // The notice always shows the verification's heading; the dialog itself opens only when
        // the read-back differs.
        m_notice->setText(m_verification->heading()->text());
        if (!v.ok())
            m_verification->open();
    });
    m_logPage = new LogPage(c, m_options.languageFile);
    m_pages->insertTab(LogSheet, m_logPage, QStringLiteral("Log"));
    m_pages->insertTab(MainScreenSheet, m_mainScreen, QStringLiteral("Main Screen"));
    m_pages->insertTab(WizardSheetIndex, m_wizard, QStringLiteral("Wizard"));
    // Tabs only in service mode, and then only "Log" and "Main Screen".
    m_pages->tabBar()->setVisible(m_options.loader.serviceMode);
    // The wizard tab is never shown as a tab; openConfiguration reaches it by index.
    m_pages->setTabVisible(WizardSheetIndex, false);
    m_pages->setTabVisible(LogSheet, m_options.loader.serviceMode);
    // Ctrl+Tab goes only where a shown tab goes (see eventFilter); Tab reaches the tabs only where they are
    // shown (a page set without shown tabs would take the focus for its hidden tab bar and keep it).
    m_pages->installEventFilter(this);
    // Outside service mode the tab bar is hidden, so the page set itself takes no focus.
    if (!m_options.loader.serviceMode)
        m_pages->setFocusPolicy(Qt::NoFocus);
    showMainScreen();
    connect(c, &loader::LoaderController::connected, this, &MainWindow::onConnected);
    // A quit from the controller goes through closeEvent, so unsent changes are still confirmed.
    connect(c, &loader::LoaderController::quitRequested, this, &QWidget::close);
    connect(c->readBack(), &loader::ReadBackHandlers::modemDataChanged, this,
            [this](const QByteArray& text) { m_modemText->setText(QString::fromLatin1(text)); });
    connect(c->monitor(), &loader::MonitorState::changed, this, &MainWindow::refreshStatusLights);
    // After a factory reset the module no longer holds the template loaded before it.
    connect(&m_model, &config::ConfigModel::updateStarted, this, [this](config::UpdateKind kind) {
        // Clearing the template name with an empty value removes the name of the template loaded
        // before the reset.
        if (kind == config::UpdateKind::FactoryReset)
            m_mainScreen->showTemplateName({});
    });

    // Every wizard page gets the same context: the model, the controller, the options, this
    // window, page selection and the Alarm SMS blink.
    PageContext pageContext;
    pageContext.model = &m_model;
    pageContext.controller = c;
    pageContext.options = &m_options;
    pageContext.window = this;
    pageContext.selectPage = [this](int index) { m_wizard->selectPage(index); };
    pageContext.blinkAlarmSms = [this] { startAttentionBlink(BlinkAlarmSms); };
    for (const WizardPageInfo& info : WizardPages)
        m_wizard->page(info.index)->attach(pageContext);

    connect(m_mainScreen, &MainScreen::workModePressed, this, &MainWindow::onWorkModePressed);
    connect(m_mainScreen->languageList(), &QComboBox::activated, this, [this] { m_languageSwitch->run(true); });
    connect(m_mainScreen->manualButton(), &QPushButton::clicked, this, [this] { m_languageSwitch->openManual(); });
    connect(m_mainScreen->factoryDefaultButton(), &QPushButton::clicked, this, &MainWindow::onFactoryDefault);
    connect(m_mainScreen->manualConfigurationButton(), &QPushButton::clicked, this, &MainWindow::openConfiguration);
    // Object names of the mode buttons in the order Communicator, AlarmSystem,
    // AdvancedCommunicator, Magellan, used by the wizard for its step titles.
    QList<QByteArray> modeButtons;
    for (int mode : {config::Communicator, config::AlarmSystem, config::AdvancedCommunicator, config::Magellan})
        modeButtons << m_mainScreen->modeButton(mode)->objectName().toLatin1();
    m_wizard->setStepTitleSources(modeButtons);
    connect(m_wizard, &WizardSheet::cancelClicked, this, &MainWindow::onCancel);
    connect(m_wizard->sendButton(), &QPushButton::clicked, this, &MainWindow::reviewAndSend);
    connect(m_wizard->printButton(), &QPushButton::clicked, this, [this] { m_summaryExport->chooseAndPrint(); });
    connect(m_wizard->exportPdfButton(), &QPushButton::clicked, this,
            [this] { m_summaryExport->chooseAndExportPdf(); });
    connect(m_mainScreen->loadTemplateButton(), &QPushButton::clicked, this,
            [this] { m_templateActions->chooseAndLoad(); });
    connect(m_mainScreen->compareButton(), &QPushButton::clicked, this, &MainWindow::chooseAndCompare);
    connect(m_mainScreen->historyButton(), &QPushButton::clicked, this, &MainWindow::showHistory);
    connect(m_connectPrompt, &ConnectPrompt::newTemplateRequested, this, &MainWindow::prepareNewTemplate);
    connect(m_wizard->saveTemplateButton(), &QPushButton::clicked, this,
            [this] { m_templateActions->chooseAndSave(); });

    // Esc anywhere marks the press; on the configuration pages Cancel reacts to it as a cancel key would.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Window context: Esc fires from any child of this window.
    escape->setContext(Qt::WindowShortcut);
    // Trace: with the wizard showing, Esc sets the flag and onCancel sees it, so it does not
    // return to the Main Screen and only clears the flag. With another sheet showing, the flag
    // stays set until the next Cancel or openConfiguration.
    connect(escape, &QShortcut::activated, this, [this] {
        m_escapePressed = true;
        if (m_pages->currentWidget() == m_wizard)
            onCancel();
    });

    // Tick period of the attention blink; the timer is started only by startAttentionBlink.
    m_blink.setInterval(BlinkMs);
    connect(&m_blink, &QTimer::timeout, this, &MainWindow::onBlinkTick);

    auto* undo = new QShortcut(QKeySequence::Undo, this);
    undo->setContext(Qt::WindowShortcut);
    connect(undo, &QShortcut::activated, this, [this] { m_unsent->undo(); });
    // Redo is bound to Ctrl+Y directly; both shortcuts act on the unsent changes.
    auto* redo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), this);
    redo->setContext(Qt::WindowShortcut);
    connect(redo, &QShortcut::activated, this, [this] { m_unsent->redo(); });

    // No module yet.
    m_mainScreen->loadTemplateButton()->hide();
    m_mainScreen->factoryDefaultButton()->hide();
    m_mainScreen->compareButton()->hide();
    m_mainScreen->historyButton()->hide();
    // Either the page set or the connect prompt is shown before a module connects, never both.
    m_pages->setVisible(m_options.showPagesBeforeConnect);
    m_connectPrompt->setVisible(!m_options.showPagesBeforeConnect);
    // The language is applied before read-out is released, so a module found during the first 100
    // ms is read in the chosen language.
    QTimer::singleShot(LanguageStartMs, this, [this] {
        m_languageSwitch->start();
        m_controller->holdReadOut(false);
    });
}

MainWindow::~MainWindow()
{
    // The controller was given this window and its model, so it is destroyed first, while they are
    // still whole.
    m_controller.reset();
    // The busy window has no parent, so that disabling this window leaves it enabled.
    m_progress->closeProgress();
    // The progress dialog is deleted here explicitly once it is closed.
    delete m_progress;
}

// --- pages ---

void MainWindow::showMainScreen()
{
    // The Main Screen sheet is made current before its button takes the focus.
    m_pages->setCurrentIndex(MainScreenSheet);
    // The keyboard starts where the installer goes on from.
    m_mainScreen->manualConfigurationButton()->setFocus(Qt::OtherFocusReason);
}

void MainWindow::openConfiguration()
{
    // The mode-change question is asked again on each visit to the configuration pages.
    m_modeChangeConfirmed = false;
    // An Esc pressed elsewhere must not swallow the first Cancel on the pages.
    m_escapePressed = false;
    m_wizard->open();
    m_pages->setCurrentIndex(WizardSheetIndex);
    // The focus moves only after the wizard is the current sheet.
    m_wizard->focusCurrentPage();
}

void MainWindow::onCancel()
{
    // A Cancel that follows an Esc on the pages leaves the pages open; either way the flag is
    // consumed.
    if (!m_escapePressed)
        showMainScreen();
    m_escapePressed = false;
}

// Trace: pressing AlarmSystem maps to Communicator, since only Magellan and AdvancedCommunicator
// keep their own value; if the model already holds Communicator, the method returns at once.
void MainWindow::onWorkModePressed(int pressed)
{
    const int mode =
        pressed == config::Magellan || pressed == config::AdvancedCommunicator ? pressed : config::Communicator;
    // The mode already selected is no change: nothing is asked and nothing reset.
    if (mode == m_model.number(config::ConfigItem::WorkMode))
        return;
    // While a read-out runs, the mode is applied without a question.
    const bool reading = m_controller->link() && m_controller->link()->readOutActive();
    if (reading || m_modeChangeConfirmed) {
        m_controller->applyWorkMode(mode);
        return;
    }
    if (MessageDialog::show(this, lang::widePhrase(lang::phrase::ModeChangeQuestion), MessageDialog::Confirmation,
                            MessageDialog::Yes | MessageDialog::No) == MessageDialog::ResultYes) {
        // One Yes covers every later mode change until openConfiguration clears the flag.
        m_modeChangeConfirmed = true;
        m_controller->applyWorkMode(mode);
        return;
    }
    // On No, the buttons go back to the model's mode and the focus returns to the selected button.
    const int current = m_model.number(config::ConfigItem::WorkMode);
    m_mainScreen->showWorkMode(current);
    m_mainScreen->modeButton(current)->setFocus();
}

void MainWindow::onFactoryDefault()
{
    // Refreshed first, so that the loss text counts the current unsent changes.
    m_unsent->refresh();
    QString question = lang::widePhrase(lang::phrase::FactoryResetQuestion);
    // The loss text, when present, comes before the question on its own line.
    if (const QString loss = m_unsent->lossText(); !loss.isEmpty())
        question = loss + QLatin1Char('\n') + question;
    if (MessageDialog::show(this, question, MessageDialog::Confirmation, MessageDialog::Yes | MessageDialog::No) ==
        MessageDialog::ResultYes)
        m_controller->factoryReset(true);
}

void MainWindow::applyOffered()
{
    // The offer rules depend on the module class, work mode, firmware version and the modes seen
    // since the module was plugged in.
    const OfferContext context{m_controller->moduleClass(), m_model.number(config::ConfigItem::WorkMode),
                               m_model.context().firmwareVersion(), m_modesSeen};
    applyOfferedControls(this, context);
    for (const WizardPageInfo& info : WizardPages)
        m_wizard->setPageOffered(info.index, pageOffered(info.index, context));
}

// --- review, verification and comparison ---

bool MainWindow::showChangesSetting() const
{
    // The settings file is read on every call, so a value written by setShowChangesSetting applies
    // to the next send; any nonzero value shows the list.
    const config::LoaderSettings settings{config::SettingsFile(m_options.loader.settingsFile)};
    return config::TextValues::parseInteger(settings.value(config::Setting::ShowChanges)) != 0;
}

void MainWindow::setShowChangesSetting(bool show)
{
    // Without a settings file, nothing is stored.
    if (m_options.loader.settingsFile.isEmpty())
        return;
    const config::LoaderSettings settings{config::SettingsFile(m_options.loader.settingsFile)};
    settings.setValue(config::Setting::ShowChanges, show ? "1" : "0");
}

void MainWindow::reviewAndSend()
{
    // With the list hidden, the write starts at once without the dialog.
    if (!showChangesSetting()) {
        sendReviewed();
        return;
    }
    m_reviewKind = Review::Send;
    ChangeReview::showChanges(*m_review, m_unsent->changes(), *m_wizard);
    // The box opens checked; unchecking it stores 0 through the toggle connection.
    m_review->setBox(lang::widePhrase(lang::phrase::ShowChangesBox), true);
    m_review->open();
    // For a send, the focus goes to the accept button.
    m_review->acceptButton()->setFocus();
}

void MainWindow::sendReviewed()
{
    m_notice->clear();
    // Every item the configuration holds is compared after the write.
    m_writeCheck->arm();
    if (!m_controller->sendToModule())
        m_writeCheck->disarm();
}

void MainWindow::chooseAndCompare()
{
    // An empty path means the choice was cancelled, and nothing is compared.
    const QString path = FileBox(this, FileBox::Kind::Template, QFileDialog::AcceptOpen, m_options.programDir).choose();
    if (!path.isEmpty())
        compareWithTemplate(path);
}

void MainWindow::compareWithTemplate(const QString& path)
{
    // The template is decrypted with the pass phrase; a failed read shows its error and stops.
    const config::EncryptedLineFile::ReadResult file = config::TemplateFile::read(path, m_options.templatePassPhrase);
    if (!file.ok) {
        MessageDialog::show(this, file.error, MessageDialog::Error, MessageDialog::Ok);
        return;
    }
    // All known language names are passed so that the template's language line can be matched.
    config::TemplateLanguages names;
    for (const lang::Language& language : lang::LanguageContext::instance().table())
        names.names << language.name;
    const lang::Language* language = lang::LanguageContext::instance().current();
    // Computes the lines the module would hold after loading this template under the current
    // language.
    const loader::PendingChanges::TemplateOutcome after = loader::PendingChanges::afterTemplate(
        m_model.context(), m_controller->heldLines(), file.lines, language ? language->name : QByteArray(), names);
    // A template that would not load has no differences to show, only the reason it would not load.
    if (!after.load.ok()) {
        MessageDialog::show(this, TemplateActions::loadMessage(after.load, QFileInfo(path).fileName()),
                            MessageDialog::Error, MessageDialog::Ok);
        return;
    }
    m_reviewKind = Review::Compare;
    // The path is kept so that accepting the comparison loads this same template.
    m_comparedTemplate = path;
    ChangeReview::showComparison(*m_review, QFileInfo(path).fileName(),
                                 loader::PendingChanges::between(m_controller->heldLines(), after.lines), *m_wizard);
    m_review->open();
    // For a comparison, the focus goes to the reject button, so Enter dismisses it without
    // loading.
    m_review->rejectButton()->setFocus();
}

void MainWindow::onReviewClosed(bool accepted)
{
    if (!accepted)
        return;
    if (m_reviewKind == Review::Send)
        sendReviewed();
    else
        m_templateActions->load(m_comparedTemplate);
}

void MainWindow::showHistory()
{
    // Without a link there is no serial number to look up, so nothing opens.
    if (!m_controller->link())
        return;
    m_history->showModule(m_options.loader.writableDir, m_options.loader.templatePassPhrase,
                          m_controller->link()->serialString(), m_controller->moduleCaption());
    m_history->open();
    m_history->entryList()->setFocus();
}

bool MainWindow::prepareNewTemplate(const QByteArray& productString)
{
    // Text that is not a product string is itself shown as the error.
    if (!config::PreparedModule::isProductString(productString)) {
        MessageDialog::show(this, QString::fromLatin1(productString), MessageDialog::Error, MessageDialog::Ok);
        return false;
    }
    // Fills the model with the product's start-up values; phrase numbers are resolved through the
    // language tables.
    config::PreparedModule::prepare(m_model, productString, [](int n) { return lang::phraseBytes(n); });
    // Cleared before applying the class and mode, so that only the prepared mode counts as seen.
    m_modesSeen = 0;
    applyModuleClass();
    m_controller->applyWorkMode(m_model.number(config::ConfigItem::WorkMode));
    m_mainScreen->showTemplateName({});
    m_connectPrompt->hide();
    m_pages->show();
    // Prepared on its own: nothing to send, and no module's access code asked for.
    m_wizard->sendButton()->setEnabled(false);
    // A prepared template can always be saved, whatever a previous lock left.
    m_wizard->setSaveTemplateUnavailable(false);
    openConfiguration();
    return true;
}

// --- attention blink ---

void MainWindow::startAttentionBlink(int which)
{
    // An Alarm SMS request never replaces a running Communicator blink; any other request restarts
    // the count.
    if (m_blinking == BlinkCommunicator && which == BlinkAlarmSms)
        return;
    m_blinking = which;
    m_blinkTicks = 0;
    m_blink.start();
}

void MainWindow::onBlinkTick()
{
    // The Alarm SMS target is looked up by name on each tick; if it is missing, the ticks still
    // count and the timer still stops.
    QWidget* target = m_blinking == BlinkCommunicator ? static_cast<QWidget*>(m_mainScreen->modeButton(0))
                                                      : findChild<QWidget*>(QStringLiteral("TntCheckBox23"));
    ++m_blinkTicks;
    const bool done = m_blinkTicks >= BlinkTicks;
    if (target) {
        QFont font = target->font();
        // Bold on odd ticks 1, 3 and 5; on the last tick it is always set plain.
        font.setBold(!done && m_blinkTicks % 2 == 1);
        target->setFont(font);
    }
    if (done) {
        m_blink.stop();
        m_blinking = 0;
    }
}

// --- module ---

void MainWindow::showModuleLabel()
{
    const QString caption = m_controller->moduleCaption();
    // An empty caption falls back to the "No Module" phrase.
    m_moduleLabel->setText(caption.isEmpty() ? lang::widePhrase(lang::phrase::NoModule) : caption);
}

void MainWindow::onConnected()
{
    // Sending is enabled again after prepareNewTemplate disabled it.
    m_wizard->sendButton()->setEnabled(true);
    showModuleLabel();
    m_mainScreen->showTemplateName({});
    m_connectPrompt->hide();
    m_pages->show();
    // After the page set is shown, so that the Main Screen's first control takes the focus.
    if (!m_options.loader.serviceMode)
        showMainScreen();
    // Loading and factory reset stay hidden while locked; Compare is always shown; History needs a
    // writable directory.
    m_mainScreen->loadTemplateButton()->setVisible(!m_locked);
    m_mainScreen->factoryDefaultButton()->setVisible(!m_locked);
    m_mainScreen->compareButton()->setVisible(true);
    m_mainScreen->historyButton()->setVisible(!m_options.loader.writableDir.isEmpty());
    m_logPage->setModuleConnected(true);
}

void MainWindow::refreshStatusLights()
{
    // The LED is lit only while a link exists and reports monitoring.
    m_monitoringLed->setLit(m_controller->link() && m_controller->link()->isMonitoring());
}

// --- LoaderUi ---

std::optional<QByteArray> MainWindow::askPassword()
{
    // The answer is limited to the controller's maximum password length; the fallback texts are
    // used when the phrases are missing.
    const std::optional<QString> answer =
        TextPrompt::ask(this, lang::widePhraseOr(lang::phrase::PasswordTitle, QStringLiteral("Enter QEL2 password")),
                        lang::widePhraseOr(lang::phrase::PasswordPrompt, QStringLiteral("Password")), {}, true,
                        loader::LoaderController::MaxPasswordLength);
    if (!answer)
        return std::nullopt;
    // Converted to Latin-1 bytes for the controller.
    return answer->toLatin1();
}

std::optional<QByteArray> MainWindow::askText(const QString& title, const QString& prompt, const QByteArray& proposal)
{
    const std::optional<QString> answer = TextPrompt::ask(this, title, prompt, QString::fromLatin1(proposal));
    if (!answer)
        return std::nullopt;
    return answer->toLatin1();
}

void MainWindow::showProgress(loader::ProgressKind kind)
{
    using K = loader::ProgressKind;
    // Reading and Writing choose their line; any other kind leaves the line unchanged.
    m_progress->showProgress(kind == K::Reading   ? ProgressDialog::Line::Reading
                             : kind == K::Writing ? ProgressDialog::Line::Writing
                                                  : ProgressDialog::Line::Unchanged);
}

void MainWindow::closeProgress()
{
    m_progress->closeProgress();
}

// The phrase number is ignored; Error and Information keep their box, any other kind shows as
// Confirmation, always with only Ok.
void MainWindow::showMessage(loader::MessageKind kind, int, const QString& text)
{
    using K = loader::MessageKind;
    const int boxKind = kind == K::Error         ? MessageDialog::Error
                        : kind == K::Information ? MessageDialog::Information
                                                 : MessageDialog::Confirmation;
    MessageDialog::show(this, text, boxKind, MessageDialog::Ok);
}

bool MainWindow::askYesNo(int, const QString& text)
{
    // True only for Yes; any other close counts as No.
    return MessageDialog::show(this, text, MessageDialog::Warning, MessageDialog::Yes | MessageDialog::No) ==
           MessageDialog::ResultYes;
}

void MainWindow::applyLockState(bool locked, bool wrongPassword)
{
    // Stored so that onConnected can hide the same buttons on a later connection.
    m_locked = locked;
    const bool connected = m_controller->link() && m_controller->link()->isConnected();
    // Load and factory reset are shown only with a connected, unlocked module.
    m_mainScreen->loadTemplateButton()->setVisible(connected && !locked);
    m_mainScreen->factoryDefaultButton()->setVisible(connected && !locked);
    m_wizard->setSaveTemplateUnavailable(locked);
    for (const WizardPageInfo& info : WizardPages)
        m_wizard->page(info.index)->applyLockState(locked, wrongPassword);
}

void MainWindow::applyWorkMode()
{
    const int mode = m_model.number(config::ConfigItem::WorkMode);
    // Each mode sets its own bit; for example mode 2 sets bit value 4, and bits stay set until
    // removal or a new template.
    m_modesSeen |= 1 << mode;
    m_mainScreen->showWorkMode(mode);
    // Without a button for the mode, the step title stays as it was.
    if (QRadioButton* button = m_mainScreen->modeButton(mode))
        m_wizard->setStepTitle(button->text());
    // Runs after the bit is set, so the offer context includes the current mode.
    applyOffered();
    for (const WizardPageInfo& info : WizardPages)
        m_wizard->page(info.index)->applyWorkMode(mode);
}

void MainWindow::applyModuleClass()
{
    // The offers are refreshed before the pages apply the module class.
    applyOffered();
    for (const WizardPageInfo& info : WizardPages)
        m_wizard->page(info.index)->applyModuleClass();
}

void MainWindow::moduleRemoved()
{
    // Mode history is cleared, since the next module starts afresh.
    m_modesSeen = 0;
    // What was edited and not sent stays in the window, but no module holds it any more.
    if (m_unsent->count() > 0)
        m_notice->setText(lang::widePhrase(lang::phrase::ChangesLostByRemoval).arg(m_unsent->count()));
    // An open review or comparison is closed as rejected, so nothing is sent or loaded.
    m_review->reject();
    m_mainScreen->loadTemplateButton()->hide();
    m_mainScreen->factoryDefaultButton()->hide();
    m_mainScreen->compareButton()->hide();
    m_mainScreen->historyButton()->hide();
    m_connectPrompt->show();
    m_modemText->clear();
    m_pages->hide();
    m_logPage->setModuleConnected(false);
    m_moduleLabel->setText(lang::widePhrase(lang::phrase::NoModule));
}

void MainWindow::showWriteCheckFailure(int wizardStep)
{
    // A nonnegative step opens that wizard page; a negative one returns to the Main Screen and
    // blinks the Communicator button.
    if (wizardStep >= 0) {
        m_wizard->selectPage(wizardStep);
        return;
    }
    showMainScreen();
    startAttentionBlink(BlinkCommunicator);
}

// --- keys, wheel and closing ---

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The page set's own Ctrl+Tab would reach every page, hidden tabs included (the Log page outside service
    // mode, the configuration pages past "Manual Configuration"): it moves between shown tabs only.
    if (event->type() == QEvent::KeyPress && watched == m_pages) {
        // Trace with three tabs in service mode, current 1, forward: step 1 gives 2, the hidden
        // wizard, which is skipped; step 2 gives 0, the Log, which is selected. Backward from 1,
        // step 1 gives (1+2)%3=0.
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && (key->modifiers() & Qt::ControlModifier)) {
            const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
            const int count = m_pages->count();
            // With the tab bar hidden the loop does not run, but the key is still consumed, so the
            // page set never switches pages itself.
            for (int step = 1; m_pages->tabBar()->isVisible() && step < count; ++step) {
                const int index = (m_pages->currentIndex() + (back ? count - step : step)) % count;
                if (m_pages->isTabVisible(index) && m_pages->isTabEnabled(index)) {
                    m_pages->setCurrentIndex(index);
                    break;
                }
            }
            return true;
        }
    }
    // While the window is smaller than its content, the wheel moves it 30 pixels a notch; with Shift or
    // Ctrl sideways. The summary and other scrolling controls take the wheel themselves before it gets here.
    if (event->type() == QEvent::Wheel && m_scroll && watched == m_scroll->viewport()) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // Whole notches only: a delta smaller than one step gives 0 and falls through to the
        // default handling.
        const int notches = wheel->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
        QScrollBar* vertical = m_scroll->verticalScrollBar();
        // Only while the vertical bar is visible; a modifier moves the horizontal bar instead.
        if (notches != 0 && vertical->isVisible()) {
            const bool sideways = wheel->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
            QScrollBar* bar = sideways ? m_scroll->horizontalScrollBar() : vertical;
            // A positive delta (wheel away from the user) lowers the value; two notches move 60
            // pixels.
            bar->setValue(bar->value() - notches * WheelStepPixels);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Refusing the unsent-changes question keeps the window open.
    if (!m_unsent->confirm(lang::phrase::CloseAnyway)) {
        event->ignore();
        return;
    }
    m_progress->closeProgress();
    // The controller is closed with the current time and the Log page's test number entries before
    // the close is accepted.
    m_controller->close(QDateTime::currentDateTime(), m_logPage->testNumberEntries());
    event->accept();
}

} // namespace qel::ui
