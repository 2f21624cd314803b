/*
 * Drives a module from its connection to a verified write. The link's connect and removal events
 * start single-shot timers. Their ticks identify the module, ask for its USB password, start the
 * read-out, watch it, and apply what was read to the model. The result becomes the baseline for
 * the change history. Write sequences are built by WriteSequences and queued on the link's send
 * queue between actions that run when the queue reaches them, so the history's "before", the steps
 * and the sequence's end happen in send order. A pending history entry is shared by beginHistory,
 * keepHistoryBefore, finishSequence and the next completed read-out, which completes it only when
 * the sequence was marked sent. Every prompt, message and progress window goes through LoaderUi.
 */
#include "LoaderController.h"

#include "ConfigRules.h"
#include "DebugMarker.h"
#include "InputEditing.h"
#include "ModuleClassRules.h"
#include "ModuleHistory.h"
#include "MonitorState.h"
#include "OutputCaptions.h"
#include "OutputEditing.h"
#include "PhraseNumbers.h"
#include "ReadBackHandlers.h"
#include "TQEL2.h"
#include "TemplateFile.h"
#include "TestNumbers.h"
#include "WorkModeRules.h"

#include <QLoggingCategory>

#include <utility>

namespace qel::loader {

// With QtInfoMsg as the default level, the qCDebug lines of this file are dropped unless the
// category is enabled; warnings always pass.
Q_LOGGING_CATEGORY(lcLoader, "qel.loader", QtInfoMsg)

namespace {

// A test-number combo text of exactly this length is sent as it stands; any other length opens the
// prompt instead.
constexpr int TestNumberLength = 11;

} // namespace

// Owning form: m_ownsLink keeps its default true, so the destructor and close() delete the link.
// m_readBack and m_monitor are children of this object and go with it.
LoaderController::LoaderController(HidBus* bus, config::ConfigModel* model, LoaderUi* ui, LoaderOptions options,
                                   QObject* parent)
    : QObject(parent), m_model(model), m_ui(ui), m_options(std::move(options)), m_panel(model),
      m_readBack(new ReadBackHandlers(model, &m_panel, m_options.text, this)), m_monitor(new MonitorState(this)),
      m_runStart(QDateTime::currentDateTime())
{
    // Created here on the bus; setUp binds it at once, before the event loop can report a module.
    m_link = new TQEL2(bus, this);
    setUp();
}

// Borrowed link: m_ownsLink is false, so the destructor and close() only cut this object's
// connections and leave the link alive.
LoaderController::LoaderController(TQEL2* link, config::ConfigModel* model, LoaderUi* ui, LoaderOptions options,
                                   QObject* parent)
    : QObject(parent), m_model(model), m_ui(ui), m_options(std::move(options)), m_link(link), m_ownsLink(false),
      m_panel(model), m_readBack(new ReadBackHandlers(model, &m_panel, m_options.text, this)),
      m_monitor(new MonitorState(this)), m_runStart(QDateTime::currentDateTime())
{
    setUp();
}

void LoaderController::setUp()
{
    // Every job timer fires once per start; m_statusLights is left periodic.
    for (QTimer* t : {&m_identify, &m_readOutWatch, &m_applyAfterReadOut, &m_lockCheck, &m_outputPanels})
        t->setSingleShot(true);
    // Must follow the loop, which made this timer single-shot too.
    m_lockCheck.setSingleShot(false); // keeps ticking while the settings stay locked
    // Intervals are set before any timer is started.
    setTimings(m_options.timings);
    connect(&m_statusLights, &QTimer::timeout, this, &LoaderController::onStatusLightsTick);
    connect(&m_identify, &QTimer::timeout, this, &LoaderController::onIdentifyTick);
    connect(&m_readOutWatch, &QTimer::timeout, this, &LoaderController::onReadOutWatchTick);
    connect(&m_applyAfterReadOut, &QTimer::timeout, this, &LoaderController::onApplyTick);
    connect(&m_lockCheck, &QTimer::timeout, this, &LoaderController::onLockCheckTick);
    connect(&m_outputPanels, &QTimer::timeout, this, &LoaderController::onOutputPanelsTick);
    // QTimer::start restarts a running timer, so a burst of last-output arrivals ends in a single
    // panels tick one interval after the last of them.
    connect(m_readBack, &ReadBackHandlers::lastOutputArrived, this, [this] { m_outputPanels.start(); });
    bindLink();
    // Only the status lights run from construction; every other timer waits for a connection or a
    // user action.
    m_statusLights.start();
}

LoaderController::~LoaderController()
{
    // A null m_link after close() falls through both branches. Disconnecting a borrowed link keeps
    // its later signals from reaching a destroyed controller.
    if (m_ownsLink)
        delete m_link;
    else if (m_link)
        m_link->disconnect(this);
}

void LoaderController::setTimings(const LoaderTimings& t)
{
    // Kept in the options too, so options().timings reports what the timers use.
    m_options.timings = t;
    m_statusLights.setInterval(t.statusLightsMs);
    m_identify.setInterval(t.identifyMs);
    m_readOutWatch.setInterval(t.readOutWatchMs);
    m_applyAfterReadOut.setInterval(t.applyAfterReadOutMs);
    m_lockCheck.setInterval(t.lockCheckMs);
    m_outputPanels.setInterval(t.outputPanelsMs);
}

void LoaderController::bindLink()
{
    // Direct connections run the handlers inside the link's emit, so the controller's state has
    // already changed when the link continues after emitting.
    const auto direct = Qt::DirectConnection;
    connect(m_link, &TQEL2::OnConnect, this, &LoaderController::onConnect, direct);
    connect(m_link, &TQEL2::OnDisconnect, this, &LoaderController::onDisconnect, direct);
    connect(m_link, &TQEL2::OnState, m_monitor, &MonitorState::applyState, direct);
    connect(m_link, &TQEL2::OnUsart, this, &LoaderController::onUsart, direct);
    m_readBack->bind(m_link);
}

QString LoaderController::moduleCaption() const
{
    if (!m_link || !m_link->isConnected())
        return {};
    // Product and serial are joined as bytes and converted as Latin-1, as in "<product>
    // SN:<serial>".
    return QString::fromLatin1(m_link->productString() + " SN:" + m_link->serialString());
}

void LoaderController::showPhrase(MessageKind kind, int phrase)
{
    // The phrase number goes along with its text, so the window knows which message it shows.
    m_ui->showMessage(kind, phrase, m_options.text.widePhrase(phrase));
}

void LoaderController::closeProgress()
{
    m_ui->closeProgress();
    // Read by startSequence to decide whether a window must be opened.
    m_progressShown = false;
}

config::LoaderSettings LoaderController::settings() const
{
    return config::LoaderSettings{config::SettingsFile(m_options.settingsFile)};
}

void LoaderController::endReadOutUpdate()
{
    // Keeps beginUpdate and endUpdate paired: a failure, a removal and a completed read-out can
    // all end the same update, and only the first one calls the model.
    if (!m_readOutUpdating)
        return;
    m_readOutUpdating = false;
    m_model->endUpdate(config::UpdateKind::ReadOut);
}

// --- connect and removal ---

void LoaderController::onConnect()
{
    m_link->sendCurrentHour();
    // The module's product and firmware go into the model's context first, because moduleClass()
    // reads the class from there for the rules below.
    m_model->context().setModule(m_link->productString(), m_link->firmwareVersion());
    // The read-out begins only when this interval has passed, not inside the connect event.
    m_identify.start();
    config::ModuleClassRules::apply(moduleClass(), m_panel);
    m_ui->applyModuleClass();
    // Makes the first lock tick apply the lock state whatever it is, and then stop.
    m_connectPending = true;
    m_lockCheck.start();
    // The module log starts afresh with each connection.
    m_log.clear();
    qCDebug(lcLoader) << "connected:" << moduleCaption();
    emit connected();
}

void LoaderController::onDisconnect()
{
    m_templateLoaded = false;
    m_readOutWaiting = false;
    // Without a baseline, no write after the next connection starts a history entry until a
    // read-out has completed.
    m_lastReadLines.clear();
    // A write that went through but whose read-back was cut: what was sent is what the module took.
    if (m_pendingHistory && m_pendingHistory->sent && m_pendingHistory->entry)
        finishHistory(modelLines());
    m_pendingHistory.reset();
    m_readBack->clearModemData();
    // Closes a model update that a read-out cut short by the removal left open.
    endReadOutUpdate();
    m_ui->moduleRemoved();
    closeProgress();
    qCDebug(lcLoader) << "module removed";
    emit disconnected();
}

// --- identification and read-out ---

void LoaderController::readSettings()
{
    // Goes through the same tick as a connection, so the password check runs again before reading.
    m_identify.start();
}

void LoaderController::holdReadOut(bool held)
{
    m_readOutHeld = held;
    // std::exchange clears the deferred flag. Identification restarts only when a tick was
    // actually held back, so releasing without a module found does nothing.
    if (!held && std::exchange(m_readOutWaiting, false))
        m_identify.start();
}

void LoaderController::onIdentifyTick()
{
    // Stopped first so that a restart below is the only thing that schedules the next tick.
    m_identify.stop();
    if (!m_link || !m_link->isConnected()) {
        closeProgress();
        return;
    }
    if (m_readOutHeld) {
        // Remembered for holdReadOut(false), which restarts identification.
        m_readOutWaiting = true;
        return;
    }
    if (m_link->passwordRequired()) {
        const std::optional<QByteArray> password = m_ui->askPassword();
        if (!password) {
            qCDebug(lcLoader) << "password prompt cancelled";
            // A cancelled prompt ends the program, not just the read-out.
            emit quitRequested();
            return;
        }
        // Truncated to MaxPasswordLength (16): a 20-character entry sends its first 16 characters.
        m_link->sendUsbPassword(password->left(MaxPasswordLength));
        // The next tick sees whether the module still demands the password.
        m_identify.start();
        return;
    }
    // Guards against opening a second model update when identification runs again while a read-out
    // update is still open.
    if (!m_readOutUpdating) {
        m_readOutUpdating = true;
        m_model->beginUpdate(config::UpdateKind::ReadOut);
    }
    m_link->startReadOut();
    // Lets the watch show "Reading" once for this read-out.
    m_readingShown = false;
    m_readOutWatch.start();
    emit readOutStarted();
}

void LoaderController::onReadOutWatchTick()
{
    m_readOutWatch.stop();
    if (!m_link)
        return;
    // A read-out the link no longer reports as active goes to the apply step. The failure flag is
    // consulted only while it is still active.
    if (!m_link->readOutActive()) {
        closeProgress();
        m_applyAfterReadOut.start();
    } else if (m_link->readOutFailed()) {
        closeProgress();
        endReadOutUpdate();
        QString why;
        // Failing to write the debug marker is only logged; the user still sees the read-out
        // failure.
        if (!config::DebugMarker::touch(m_options.writableDir, &why))
            qCWarning(lcLoader) << "debug marker:" << why;
        qCWarning(lcLoader) << "read-out failed";
        showPhrase(MessageKind::Error, lang::phrase::ReadOutFailed);
        emit readOutFailed();
    } else {
        // Once per read-out, also when a write's progress window is still up: it now says "Reading". A
        // removed module closed the busy window; it stays closed while the watchdog runs out.
        if (!m_readingShown && m_link->isConnected()) {
            m_ui->showProgress(ProgressKind::Reading);
            m_progressShown = true;
            m_readingShown = true;
        }
        // Keeps polling until the link ends the read-out one way or the other.
        m_readOutWatch.start();
    }
}

void LoaderController::onApplyTick()
{
    m_applyAfterReadOut.stop();
    // The work mode is applied first; showing every input and output again then gives the values read.
    config::WorkModeRules::apply(*m_model, m_panel, m_model->number(config::ConfigItem::WorkMode));
    for (int i = 0; i < config::ConfigModel::InputCount; ++i)
        config::InputEditing::showInput(*m_model, i);
    for (int o = 0; o < config::ConfigModel::OutputCount; ++o)
        config::OutputEditing::showOutput(*m_model, o);
    // The rules include each output's function rule.
    config::ConfigRules::settle(*m_model, m_panel);
    // The model update closes before the history lines are built, so they come from the settled
    // model.
    endReadOutUpdate();
    recordHistory();
    // The window's layout follows the work mode only after every rule has run.
    m_ui->applyWorkMode();
    emit readOutCompleted();
}

void LoaderController::applyWorkMode(int mode)
{
    // The rules run before the window relayouts, as after a read-out.
    config::WorkModeRules::apply(*m_model, m_panel, mode);
    m_ui->applyWorkMode();
}

bool LoaderController::askOutputControlRemoval(int output, const QList<int>& entries)
{
    QByteArray numbers;
    for (int p : entries) {
        // Entries index the phone book past the user numbers: entry 2 reads
        // phoneEntry(UserNumberCount + 2). Empty numbers are skipped, so {0, 2, 3} with entry 2
        // empty gives "A; C".
        const QByteArray number = m_model->phoneEntry(config::ConfigModel::UserNumberCount + p).number;
        if (number.isEmpty())
            continue;
        numbers += (numbers.isEmpty() ? QByteArray() : QByteArrayLiteral("; ")) + number;
    }
    // The output by the caption its page shows, so that the question says which one it is about.
    const QString caption =
        config::outputCaption(output, m_model->context().moduleClass().qel3Family, m_options.text.widePhrase);
    const QString text = m_options.text.widePhrase(lang::phrase::OutputControlQuestion) + QStringLiteral("\n\n") +
                         caption + QStringLiteral(": ") + QString::fromLatin1(numbers);
    return m_ui->askYesNo(lang::phrase::OutputControlQuestion, text);
}

// When the outputs arrive in a read-out and after a template load, before the panels are shown again: the
// question belongs to the user's own choice of a function (changeOutputFunction), so none is asked here.
void LoaderController::runOutputFunctionRules()
{
    for (int o = 0; o < config::ConfigModel::OutputCount; ++o)
        config::OutputEditing::applyFunctionRule(*m_model, o, m_link && m_link->readOutActive());
}

void LoaderController::changeOutputFunction(int output, int mode)
{
    // Out-of-range outputs are ignored silently.
    if (output < 0 || output >= config::ConfigModel::OutputCount)
        return;
    config::OutputState s = m_model->outputState(output);
    s.flags.mode = mode;
    // The new mode is stored before the rule runs, so the rule sees the chosen function.
    m_model->setOutputState(output, s);
    const auto ask = [this](int o, const QList<int>& entries) { return askOutputControlRemoval(o, entries); };
    config::OutputEditing::applyFunctionRule(*m_model, output, m_link && m_link->readOutActive(), ask);
}

void LoaderController::onOutputPanelsTick()
{
    // Also called directly by sendToModule, so the timer is stopped to keep it from running the
    // rules a second time.
    m_outputPanels.stop();
    runOutputFunctionRules();
    m_ui->refreshOutputPanels();
}

// --- settings lock ---

void LoaderController::applyLockState()
{
    const bool locked = m_link->settingsLocked();
    m_model->context().setSettingsLocked(locked);
    // false: a state read at connect or after unlocking is never a wrong password.
    m_ui->applyLockState(locked, false);
}

void LoaderController::onLockCheckTick()
{
    // A removed module stops the periodic check; the next connect or unlock starts it again.
    if (!m_link || !m_link->isConnected()) {
        m_lockCheck.stop();
        return;
    }
    if (m_connectPending) {
        m_lockCheck.stop();
        m_connectPending = false;
        applyLockState();
        return;
    }
    // Still locked with the link's error flag set after a password was sent: the window is told
    // the password was wrong, and polling stops.
    if (m_link->errorFlag() && m_link->settingsLocked()) {
        m_lockCheck.stop();
        m_ui->applyLockState(true, true);
        return;
    }
    // Locked without an error: keep ticking until the module unlocks.
    if (m_link->settingsLocked())
        return;
    m_lockCheck.stop();
    applyLockState();
    // Once unlocked, the module's USB password is read back from it.
    m_link->readUsbPassword();
}

void LoaderController::unlock(const QByteArray& password)
{
    if (!m_link)
        return;
    // Same 16-character limit as the identify prompt. The lock check then polls for the module's
    // answer.
    m_link->sendUsbPassword(password.left(MaxPasswordLength));
    m_lockCheck.start();
}

// --- write sequences ---

WriteContext LoaderController::writeContext() const
{
    WriteContext c;
    c.templateLoaded = m_templateLoaded;
    c.text = m_options.text;
    return c;
}

WriteHooks LoaderController::writeHooks()
{
    WriteHooks hooks;
    // The read-back after a sequence goes through identification again, password check included.
    hooks.armReadBack = [this] { m_identify.start(); };
    hooks.clearTemplateLoaded = [this] { m_templateLoaded = false; };
    return hooks;
}

bool LoaderController::readyForSequence() const
{
    // A second write or reset is refused while one is still queued.
    return m_link && m_link->isConnected() && !m_sequenceRunning;
}

void LoaderController::markTemplateLoaded()
{
    m_templateLoaded = true;
    // The panels' function rules run one interval later, or at once when a write starts before
    // that.
    m_outputPanels.start();
}

void LoaderController::startSequence(ProgressKind progress)
{
    m_sequenceRunning = true;
    // Unchanged keeps a window that is already up and opens one only when none is shown.
    if (progress != ProgressKind::Unchanged || !m_progressShown) {
        m_ui->showProgress(progress);
        m_progressShown = true;
    }
}

void LoaderController::beginHistory(const QString& kind)
{
    // Any earlier pending entry and failure text are dropped. Without a completed read-out there
    // is no baseline, and the write keeps no history.
    m_pendingHistory.reset();
    m_historyFailure.clear();
    if (!m_lastReadLines.isEmpty())
        m_pendingHistory = PendingHistory{kind, m_lastReadLines, false, std::nullopt};
}

void LoaderController::keepHistoryBefore()
{
    // Runs from the send queue just before the first step, so the module may have gone in the
    // meantime.
    if (!m_pendingHistory || m_options.writableDir.isEmpty() || !m_link || !m_link->isConnected())
        return;
    QString error;
    const ModuleHistory history(m_options.writableDir, m_options.templatePassPhrase);
    m_pendingHistory->entry = history.begin(m_link->serialString(), m_pendingHistory->kind, m_pendingHistory->before,
                                            QDateTime::currentDateTime(), &error);
    if (!m_pendingHistory->entry) {
        // The write goes on without a history; the entry's absence is told to the user.
        m_pendingHistory.reset();
        tellHistoryNotKept(error);
    }
}

QList<QByteArray> LoaderController::modelLines() const
{
    // An unset languageName gives an empty language in the template lines.
    return config::TemplateFile::buildLines(*m_model, m_options.languageName ? m_options.languageName() : QByteArray());
}

QList<QByteArray> LoaderController::configurationLines()
{
    // The panel's selection is stored first, as a write stores it.
    m_panel.storeSelected();
    return modelLines();
}

void LoaderController::recordHistory()
{
    const QList<QByteArray> lines = modelLines();
    // Completed only for a sequence marked sent whose "before" was kept; otherwise the read-out
    // just becomes the new baseline.
    if (m_pendingHistory && m_pendingHistory->sent && m_pendingHistory->entry)
        finishHistory(lines);
    m_pendingHistory.reset();
    m_lastReadLines = lines;
}

void LoaderController::finishHistory(const QList<QByteArray>& after)
{
    QString error;
    const ModuleHistory history(m_options.writableDir, m_options.templatePassPhrase);
    if (!history.finish(*m_pendingHistory->entry, after, &error))
        tellHistoryNotKept(error);
}

void LoaderController::tellHistoryNotKept(const QString& error)
{
    qCWarning(lcLoader) << "change history:" << error;
    // The write itself goes on; the user learns that its record is missing, and why.
    QString text = m_options.text.widePhrase(lang::phrase::HistoryNotKept);
    // Fallback when the phrase table has no text; %1 receives the reason in either case.
    if (text.isEmpty())
        text = QStringLiteral("The change history of this module could not be kept: %1");
    m_historyFailure = text.arg(error);
    m_ui->showMessage(MessageKind::Error, lang::phrase::HistoryNotKept, m_historyFailure);
}

void LoaderController::countReports(const QList<SendStep>& steps)
{
    // Example: the link had written 120 reports and the steps hold 30 reports among pauses; start
    // is 120 and total 30, so after 10 more are written sequenceReports() gives 10 of 30.
    m_sequenceWrittenAtStart = m_link->reportsWritten();
    m_sequenceWrittenAtEnd = m_sequenceWrittenAtStart;
    m_sequenceReports = int(
        std::count_if(steps.begin(), steps.end(), [](const SendStep& s) { return s.kind == SendStep::Kind::Report; }));
}

LoaderController::SequenceReports LoaderController::sequenceReports() const
{
    if (!m_link)
        return {};
    // While running, the live count is used. Afterwards it is frozen at the sequence's end, so the
    // read-back's reports never inflate it.
    const qint64 written = m_sequenceRunning ? m_link->reportsWritten() : m_sequenceWrittenAtEnd;
    return {int(written - m_sequenceWrittenAtStart), m_sequenceReports};
}

void LoaderController::finishSequence(bool ok, const QString& error)
{
    // What follows (the read-back) is no part of the sequence's count.
    if (m_link)
        m_sequenceWrittenAtEnd = m_link->reportsWritten();
    m_sequenceRunning = false;
    // Only a successful sequence with the module still present waits for its read-back to complete
    // the entry. Any other outcome drops the pending entry from memory.
    if (m_pendingHistory && ok && m_link && m_link->isConnected())
        m_pendingHistory->sent = true;
    else
        m_pendingHistory.reset();
    // A removal drops the reports still waiting and runs the sequence's end at once: what was left never
    // reached the module. The window shows that no module is attached; it only says how far the write got.
    if (!m_link || !m_link->isConnected()) {
        closeProgress();
        const SequenceReports reports = sequenceReports();
        qCWarning(lcLoader) << "write cut short: the module went away after" << reports.sent << "of" << reports.total
                            << "reports";
        // Said once the removal has been handled: the module's settings are now partly old, partly new.
        if (reports.sent < reports.total) {
            const QString text =
                m_options.text.widePhrase(lang::phrase::WriteCutByRemoval).arg(reports.sent).arg(reports.total);
            // Queued through the event loop, so the message appears after the removal handlers
            // have run.
            QMetaObject::invokeMethod(
                this, [this, text] { m_ui->showMessage(MessageKind::Error, lang::phrase::WriteCutByRemoval, text); },
                Qt::QueuedConnection);
        }
        emit sequenceFinished(false, QStringLiteral("the module went away during the write"));
        return;
    }
    // On success the window stays up, and the read-back's watch later relabels it "Reading".
    if (!ok) {
        closeProgress();
        m_ui->showMessage(MessageKind::Error, 0, error);
        qCWarning(lcLoader) << "write stopped:" << error;
    }
    emit sequenceFinished(ok, error);
}

bool LoaderController::sendToModule()
{
    if (!readyForSequence())
        return false;
    if (const auto failure = WriteSequences::checkFullWrite(*m_model, moduleClass())) {
        QString text = m_options.text.widePhrase(failure->phrase);
        // The input by the name its group shows: "Input" and its number.
        if (failure->input >= 0)
            text += QLatin1Char(' ') + m_options.text.widePhrase(lang::phrase::Input) + QLatin1Char(' ') +
                    QString::number(failure->input + 1);
        m_ui->showMessage(MessageKind::Error, failure->phrase, text);
        // The window is pointed at the wizard step where the failing check belongs.
        m_ui->showWriteCheckFailure(failure->wizardStep);
        return false;
    }
    startSequence(ProgressKind::Writing);
    // The history baseline is taken before the model is prepared for writing, so "before" is the
    // module's last read state.
    beginHistory(QStringLiteral("write"));
    // The output panels' rules run 100 ms after a template load; a write that follows sooner (qelctl) must
    // not send what they would have changed.
    if (m_outputPanels.isActive())
        onOutputPanelsTick();
    WriteSequences::prepareFullWrite(*m_model, m_panel);
    // Even with a non-empty result.error, the built steps are queued, and the end reports failure
    // with that error.
    const SequenceResult result = WriteSequences::fullWrite(*m_model, writeContext(), writeHooks());
    countReports(result.steps);
    // Queue order: the history's "before", then the steps, then the end action.
    m_link->sendAction([this] { keepHistoryBefore(); }, QStringLiteral("historyBefore"));
    m_link->sendSteps(result.steps);
    const QString error = result.error;
    // The sequence's end runs once everything before it has been written.
    m_link->sendAction([this, error] { finishSequence(error.isEmpty(), error); }, QStringLiteral("writeFinished"));
    return true;
}

bool LoaderController::factoryReset(bool withNamesAndPhrases)
{
    if (!readyForSequence())
        return false;
    startSequence(ProgressKind::Writing);
    beginHistory(QStringLiteral("reset"));
    const WriteContext context = writeContext();
    // The factory access PIN from the options is used for both the preparation and the steps.
    WriteSequences::prepareFactoryReset(*m_model, context, withNamesAndPhrases, m_options.factoryAccessPin, &m_panel);
    const QList<SendStep> steps =
        WriteSequences::factoryReset(*m_model, context, withNamesAndPhrases, m_options.factoryAccessPin, writeHooks());
    countReports(steps);
    m_link->sendAction([this] { keepHistoryBefore(); }, QStringLiteral("historyBefore"));
    m_link->sendSteps(steps);
    // A reset ends as ok unless the module went away, which finishSequence checks for itself.
    m_link->sendAction([this] { finishSequence(true, {}); }, QStringLiteral("resetFinished"));
    return true;
}

bool LoaderController::testProgramming(const QByteArray& comboText)
{
    if (!readyForSequence())
        return false;
    startSequence(ProgressKind::Writing);
    const WriteContext context = writeContext();
    WriteSequences::prepareFactoryReset(*m_model, context, false, m_options.factoryAccessPin, &m_panel);
    // The reset without names and phrases is queued with empty hooks: no read-back is armed and no
    // history is kept for test programming.
    m_link->sendSteps(WriteSequences::factoryReset(*m_model, context, false, m_options.factoryAccessPin, {}));
    m_templateLoaded = false;

    const config::LoaderSettings settings = this->settings();
    // Without a settings file nothing is proposed and the answer is not stored.
    const bool haveSettings = !m_options.settingsFile.isEmpty();
    QByteArray number;
    if (comboText.size() == TestNumberLength) {
        number = comboText;
    } else {
        const QByteArray proposal = haveSettings ? settings.value(config::Setting::PhoneNumber1) : QByteArray();
        const std::optional<QByteArray> answer = m_ui->askText(QStringLiteral("Enter testing number"),
                                                               QStringLiteral("Number (e.g: 37060000000)"), proposal);
        if (!answer) {
            // The reset queued above still goes out. This action then ends the sequence without
            // finishSequence, so the window closes and sequenceFinished reports failure.
            m_link->sendAction([this] {
                closeProgress();
                m_sequenceRunning = false;
                emit sequenceFinished(false, QStringLiteral("cancelled"));
            });
            return true;
        }
        number = *answer;
        QString why;
        // A failure to store the number is only logged; programming continues with it.
        if (haveSettings && !settings.setValue(config::Setting::PhoneNumber1, number, &why))
            qCWarning(lcLoader) << "test number not stored:" << why;
    }
    WriteSequences::prepareTestProgramming(*m_model, m_panel, number);
    m_link->sendSteps(WriteSequences::testProgramming(*m_model, writeContext()));
    // The information message is shown before finishSequence, which then handles a removal or
    // emits success.
    m_link->sendAction([this] {
        closeProgress();
        m_ui->showMessage(MessageKind::Information, 0, QStringLiteral("Paruošimas testavimui baigtas"));
        finishSequence(true, {});
    });
    return true;
}

bool LoaderController::saveNewPin()
{
    if (!m_link || !m_link->isConnected())
        return false;
    // The PIN alone is held to the rule the whole configuration is: a short PIN would weaken every user.
    if (m_model->text(config::ConfigItem::AccessPin).size() < WriteSequences::MinAccessPinLength) {
        showPhrase(MessageKind::Error, lang::phrase::AccessPinTooShort);
        return false;
    }
    const SequenceResult result = WriteSequences::savePin(*m_model);
    if (!result.ok()) {
        m_ui->showMessage(MessageKind::Error, 0, result.error);
        return false;
    }
    // Sent outside the sequence machinery: no progress window, no history and no sequenceFinished.
    m_link->sendSteps(result.steps);
    return true;
}

bool LoaderController::clearSelectedNumber(int entry)
{
    // Refused while a read-out runs.
    if (!m_link || !m_link->isConnected() || m_link->readOutActive())
        return false;
    if (!WriteSequences::prepareClearUserNumber(*m_model, m_panel, entry))
        return false;
    m_link->sendSteps(WriteSequences::clearUserNumber(*m_model, entry));
    return true;
}

// --- monitoring and the module log ---

void LoaderController::onStatusLightsTick()
{
    if (!m_link)
        return;
    // Polled on every status-light tick, so the lights lag the link by at most one interval.
    m_monitor->applyLinkFlags(m_link->isConnected(), m_link->isBusy(), m_link->isMonitoring(), m_link->errorFlag());
}

void LoaderController::onUsart(const QByteArray& output, bool outGoing)
{
    // The monitor's register snapshot is taken as each traffic item arrives and is passed with the
    // put-registers switch.
    const ModuleLog::Registers r{m_monitor->mc55iCR(), m_monitor->mc55iSR(), m_monitor->mc55iFlags(),
                                 m_monitor->tcpsr()};
    const QByteArray item = m_log.append(output, outGoing, m_putRegisters, r);
    // The log window only receives items in service mode; the log itself always grows.
    if (m_options.serviceMode)
        emit logItemAdded(item);
}

bool LoaderController::saveLog(const QDateTime& end)
{
    // Confirms a saved log and explains a failed one. An empty log gives false without any
    // message.
    return !saveModuleLog(end, true, true).isEmpty();
}

QString LoaderController::saveModuleLog(const QDateTime& end, bool tellSaved, bool tellFailure)
{
    // An empty log writes no file and shows nothing.
    if (m_log.isEmpty())
        return {};
    // The file is named from the run's start and the given end.
    const QString name = ModuleLog::runName(m_runStart, end);
    const QString path = ModuleLog::filePath(m_options.writableDir, name);
    QString why;
    if (!m_log.save(path, m_options.logPassPhrase, &why)) {
        qCWarning(lcLoader) << "module log not saved:" << why;
        // The run's traffic is still in memory: say so, so that the user can free the folder and retry.
        if (tellFailure) {
            QString text = m_options.text.widePhrase(lang::phrase::LogNotSaved);
            if (text.isEmpty())
                text = QStringLiteral("The module log %1 could not be saved: %2");
            m_ui->showMessage(MessageKind::Error, lang::phrase::LogNotSaved, text.arg(name, why));
        }
        return {};
    }
    if (tellSaved)
        m_ui->showMessage(MessageKind::Confirmation, lang::phrase::LogSaved,
                          m_options.text.widePhrase(lang::phrase::LogSaved) + name +
                              m_options.text.widePhrase(lang::phrase::LogSavedEnd));
    return path;
}

std::optional<QByteArray> LoaderController::askNewTestNumber()
{
    // The proposal comes from the PhoneNumber setting, while testProgramming proposes and stores
    // PhoneNumber1.
    const QByteArray proposal =
        m_options.settingsFile.isEmpty() ? QByteArray() : settings().value(config::Setting::PhoneNumber);
    const std::optional<QByteArray> answer = m_ui->askText(QStringLiteral("Įveskite testavimo numerį"),
                                                           QStringLiteral("Numeris (pvz: 37060000000)"), proposal);
    if (!answer)
        return std::nullopt;
    // An answer that TestNumbers::isValid rejects shows an error and returns nothing, the same as
    // a cancelled prompt.
    if (!TestNumbers::isValid(*answer)) {
        m_ui->showMessage(MessageKind::Error, 0, QStringLiteral("Numeris neteisingas"));
        return std::nullopt;
    }
    return answer;
}

QString LoaderController::close(const QDateTime& end, const QList<QByteArray>& testNumberCombo)
{
    if (m_link) {
        // The link is told it is closing before its signals are cut.
        m_link->setClosing();
        m_statusLights.stop();
        // Monitor and traffic signals are cut first, so no more log items arrive while the link is
        // torn down.
        disconnect(m_link, &TQEL2::OnState, m_monitor, nullptr);
        disconnect(m_link, &TQEL2::OnUsart, this, nullptr);
        if (m_ownsLink)
            delete m_link;
        else
            m_link->disconnect(this);
        // From here on, every method that checks m_link sees no link, and the destructor has
        // nothing left to delete.
        m_link = nullptr;
    }
    // Stops pending ticks that would otherwise use the removed link.
    for (QTimer* t : {&m_identify, &m_readOutWatch, &m_applyAfterReadOut, &m_lockCheck, &m_outputPanels})
        t->stop();
    // Test numbers are stored only in service mode and only when there is a settings file.
    if (m_options.serviceMode && !m_options.settingsFile.isEmpty()) {
        QString why;
        if (!TestNumbers::store(settings(), testNumberCombo, &why))
            qCWarning(lcLoader) << "test numbers not stored:" << why;
    }
    // Service mode saves no module log, and close() returns an empty path.
    if (m_options.serviceMode)
        return {};
    // A log lost at the end of the run is said once, while the window is still there to say it.
    return saveModuleLog(end, false, true);
}

} // namespace qel::loader
