#include "LoaderController.h"

#include "DebugMarker.h"
#include "LoaderSettings.h"
#include "MonitorState.h"
#include "ReadBackHandlers.h"
#include "TQEL2.h"
#include "TestNumbers.h"

#include <QLoggingCategory>

namespace qel::loader {

Q_LOGGING_CATEGORY(lcLoader, "qel.loader", QtInfoMsg)

namespace {

constexpr int ReadOutFailedPhrase = 39;
constexpr int LogSavedPhrase = 37;
constexpr int LogSavedEndPhrase = 38;
constexpr int MaxPasswordLength = 16;
constexpr int TestNumberLength = 11;

} // namespace

LoaderController::LoaderController(HidBus* bus, config::ConfigModel* model, LoaderUi* ui, LoaderOptions options,
                                   QObject* parent)
    : QObject(parent), m_model(model), m_ui(ui), m_options(std::move(options)),
      m_readBack(new ReadBackHandlers(model, m_options.text, this)), m_monitor(new MonitorState(this)),
      m_runStart(QDateTime::currentDateTime())
{
    m_link = new TQEL2(bus, this);
    setUp();
}

LoaderController::LoaderController(TQEL2* link, config::ConfigModel* model, LoaderUi* ui, LoaderOptions options,
                                   QObject* parent)
    : QObject(parent), m_model(model), m_ui(ui), m_options(std::move(options)), m_link(link), m_ownsLink(false),
      m_readBack(new ReadBackHandlers(model, m_options.text, this)), m_monitor(new MonitorState(this)),
      m_runStart(QDateTime::currentDateTime())
{
    setUp();
}

void LoaderController::setUp()
{
    for (QTimer* t : {&m_identify, &m_readOutWatch, &m_applyAfterReadOut, &m_lockCheck, &m_outputPanels})
        t->setSingleShot(true);
    m_lockCheck.setSingleShot(false); // keeps ticking while the settings stay locked
    setTimings(m_options.timings);
    connect(&m_statusLights, &QTimer::timeout, this, &LoaderController::onStatusLightsTick);
    connect(&m_identify, &QTimer::timeout, this, &LoaderController::onIdentifyTick);
    connect(&m_readOutWatch, &QTimer::timeout, this, &LoaderController::onReadOutWatchTick);
    connect(&m_applyAfterReadOut, &QTimer::timeout, this, &LoaderController::onApplyTick);
    connect(&m_lockCheck, &QTimer::timeout, this, &LoaderController::onLockCheckTick);
    connect(&m_outputPanels, &QTimer::timeout, this, [this] { m_ui->refreshOutputPanels(); });
    connect(m_readBack, &ReadBackHandlers::lastOutputArrived, this, [this] { m_outputPanels.start(); });
    bindLink();
    m_statusLights.start();
}

LoaderController::~LoaderController()
{
    if (m_ownsLink)
        delete m_link;
    else if (m_link)
        m_link->disconnect(this);
}

void LoaderController::setTimings(const LoaderTimings& t)
{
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
    const auto D = Qt::DirectConnection;
    connect(m_link, &TQEL2::OnConnect, this, &LoaderController::onConnect, D);
    connect(m_link, &TQEL2::OnDisconnect, this, &LoaderController::onDisconnect, D);
    connect(m_link, &TQEL2::OnState, m_monitor, &MonitorState::applyState, D);
    connect(m_link, &TQEL2::OnUsart, this, &LoaderController::onUsart, D);
    m_readBack->bind(m_link);
}

QString LoaderController::moduleCaption() const
{
    if (!m_link || !m_link->Connected())
        return {};
    return QString::fromLatin1(m_link->ProductString() + " SN:" + m_link->SerialString());
}

void LoaderController::showPhrase(MessageKind kind, int phrase)
{
    m_ui->showMessage(kind, phrase, m_options.text.widePhrase(phrase));
}

// --- connect and removal ---

void LoaderController::onConnect()
{
    m_link->SetHour();
    m_model->setFirmwareVersion(m_link->FirmwareVersion());
    m_identify.start();
    m_class = ModuleClass::fromProduct(m_link->ProductString(), m_link->FirmwareVersion());
    m_ui->applyModuleClass();
    m_connectPending = true;
    m_lockCheck.start();
    m_log.clear();
    qCDebug(lcLoader) << "connected:" << moduleCaption();
    emit connected();
}

void LoaderController::onDisconnect()
{
    m_templateLoaded = false;
    m_readBack->clearModemData();
    m_ui->moduleRemoved();
    m_ui->closeProgress();
    m_progressShown = false;
    qCDebug(lcLoader) << "module removed";
    emit disconnected();
}

// --- identification and read-out ---

void LoaderController::readSettings()
{
    m_identify.start();
}

void LoaderController::onIdentifyTick()
{
    m_identify.stop();
    if (!m_link || !m_link->Connected()) {
        m_ui->closeProgress();
        m_progressShown = false;
        return;
    }
    if (m_link->PasswordRequired()) {
        const std::optional<QByteArray> password = m_ui->askPassword();
        if (!password) {
            qCDebug(lcLoader) << "password prompt cancelled";
            emit quitRequested();
            return;
        }
        m_link->SendUSBPassword(password->left(MaxPasswordLength));
        // The next tick sees whether the module still demands the password.
        m_identify.start();
        return;
    }
    m_link->StartReadOut();
    m_readingShown = false;
    m_readOutWatch.start();
    emit readOutStarted();
}

void LoaderController::onReadOutWatchTick()
{
    m_readOutWatch.stop();
    if (!m_link)
        return;
    if (!m_link->ReadOutActive()) {
        m_ui->closeProgress();
        m_progressShown = false;
        m_applyAfterReadOut.start();
    } else if (m_link->ReadOutFailed()) {
        m_ui->closeProgress();
        m_progressShown = false;
        QString why;
        if (!config::DebugMarker::touch(m_options.writableDir, &why))
            qCWarning(lcLoader) << "debug marker:" << why;
        qCWarning(lcLoader) << "read-out failed";
        showPhrase(MessageKind::Error, ReadOutFailedPhrase);
        emit readOutFailed();
    } else {
        // Once per read-out, also when a write's progress window is still up: it now says "Reading". A
        // removed module closed the busy window; it stays closed while the watchdog runs out.
        if (!m_readingShown && m_link->Connected()) {
            m_ui->showProgress(ProgressKind::Reading);
            m_progressShown = true;
            m_readingShown = true;
        }
        m_readOutWatch.start();
    }
}

void LoaderController::onApplyTick()
{
    m_applyAfterReadOut.stop();
    for (int i = 0; i < config::ConfigModel::InputCount; ++i)
        m_model->ShowInput(i);
    for (int o = 0; o < config::ConfigModel::OutputCount; ++o)
        m_model->ShowOutput(o);
    m_ui->applyWorkMode();
    emit readOutCompleted();
}

// --- settings lock ---

void LoaderController::applyLockState()
{
    const bool locked = m_link->SettingsLocked();
    m_model->setSettingsLocked(locked);
    m_ui->applyLockState(locked, false);
}

void LoaderController::onLockCheckTick()
{
    if (!m_link || !m_link->Connected()) {
        m_lockCheck.stop();
        return;
    }
    if (m_connectPending) {
        m_lockCheck.stop();
        m_connectPending = false;
        applyLockState();
        return;
    }
    if (m_link->ErrorFlag() && m_link->SettingsLocked()) {
        m_lockCheck.stop();
        m_ui->applyLockState(true, true);
        return;
    }
    if (m_link->SettingsLocked())
        return;
    m_lockCheck.stop();
    applyLockState();
    m_link->ReadUSBPassword();
}

void LoaderController::unlock(const QByteArray& password)
{
    if (!m_link)
        return;
    m_link->SendUSBPassword(password.left(MaxPasswordLength));
    m_lockCheck.start();
}

// --- write sequences ---

WriteContext LoaderController::writeContext() const
{
    WriteContext c;
    c.firmwareVersion = m_link->FirmwareVersion();
    c.settingsLocked = m_link->SettingsLocked();
    c.templateLoaded = m_templateLoaded;
    c.selectedUserNumber = m_readBack->selectedUserNumber();
    c.text = m_options.text;
    return c;
}

void LoaderController::setSelectedUserNumber(int entry)
{
    m_readBack->setSelectedUserNumber(entry);
}

int LoaderController::selectedUserNumber() const
{
    return m_readBack->selectedUserNumber();
}

void LoaderController::markTemplateLoaded()
{
    m_templateLoaded = true;
    // A template shows the user number 0 in the phone panel.
    m_readBack->setSelectedUserNumber(0);
    m_outputPanels.start();
}

void LoaderController::startSequence(ProgressKind progress)
{
    m_sequenceRunning = true;
    if (progress != ProgressKind::Unchanged || !m_progressShown) {
        m_ui->showProgress(progress);
        m_progressShown = true;
    }
}

void LoaderController::finishSequence(bool ok, const QString& error)
{
    m_sequenceRunning = false;
    if (!ok) {
        m_ui->closeProgress();
        m_progressShown = false;
        m_ui->showMessage(MessageKind::Error, 0, error);
        qCWarning(lcLoader) << "write stopped:" << error;
    }
    emit sequenceFinished(ok, error);
}

bool LoaderController::sendToModule()
{
    if (!m_link || !m_link->Connected() || m_sequenceRunning)
        return false;
    if (const auto failure = WriteSequences::checkFullWrite(*m_model, m_class)) {
        showPhrase(MessageKind::Error, failure->phrase);
        m_ui->showWriteCheckFailure(failure->wizardStep);
        return false;
    }
    startSequence(ProgressKind::Writing);
    WriteHooks hooks;
    hooks.armReadBack = [this] { m_identify.start(); };
    hooks.clearTemplateLoaded = [this] { m_templateLoaded = false; };
    const SequenceResult result = WriteSequences::fullWrite(*m_model, writeContext(), hooks);
    m_link->SendSteps(result.steps);
    const QString error = result.error;
    // The sequence's end runs once everything before it has been written.
    m_link->SendAction([this, error] { finishSequence(error.isEmpty(), error); }, QStringLiteral("writeFinished"));
    return true;
}

bool LoaderController::factoryReset(bool withNamesAndPhrases)
{
    if (!m_link || !m_link->Connected() || m_sequenceRunning)
        return false;
    startSequence(ProgressKind::Writing);
    WriteHooks hooks;
    hooks.armReadBack = [this] { m_identify.start(); };
    hooks.clearTemplateLoaded = [this] { m_templateLoaded = false; };
    m_link->SendSteps(
        WriteSequences::factoryReset(*m_model, writeContext(), withNamesAndPhrases, m_options.factoryAccessPin, hooks));
    m_link->SendAction([this] { finishSequence(true, {}); }, QStringLiteral("resetFinished"));
    return true;
}

bool LoaderController::testProgramming(const QByteArray& comboText)
{
    if (!m_link || !m_link->Connected() || m_sequenceRunning)
        return false;
    startSequence(ProgressKind::Writing);
    m_link->SendSteps(WriteSequences::factoryReset(*m_model, writeContext(), false, m_options.factoryAccessPin, {}));
    m_templateLoaded = false;

    const config::LoaderSettings settings{config::SettingsFile(m_options.settingsFile)};
    const bool haveSettings = !m_options.settingsFile.isEmpty();
    QByteArray number;
    if (comboText.size() == TestNumberLength) {
        number = comboText;
    } else {
        const QByteArray proposal = haveSettings ? settings.value(config::Setting::PhoneNumber1) : QByteArray();
        const std::optional<QByteArray> answer = m_ui->askText(QStringLiteral("Enter testing number"),
                                                               QStringLiteral("Number (e.g: 37060000000)"), proposal);
        if (!answer) {
            m_link->SendAction([this] {
                m_ui->closeProgress();
                m_progressShown = false;
                m_sequenceRunning = false;
                emit sequenceFinished(false, QStringLiteral("cancelled"));
            });
            return true;
        }
        number = *answer;
        QString why;
        if (haveSettings && !settings.setValue(config::Setting::PhoneNumber1, number, &why))
            qCWarning(lcLoader) << "test number not stored:" << why;
    }
    m_link->SendSteps(WriteSequences::testProgramming(*m_model, writeContext(), number));
    m_link->SendAction([this] {
        m_ui->closeProgress();
        m_progressShown = false;
        m_ui->showMessage(MessageKind::Information, 0, QStringLiteral("Paruosimas testavimui baigtas"));
        finishSequence(true, {});
    });
    return true;
}

bool LoaderController::saveNewPin()
{
    if (!m_link || !m_link->Connected())
        return false;
    const SequenceResult result = WriteSequences::savePin(*m_model);
    if (!result.ok()) {
        m_ui->showMessage(MessageKind::Error, 0, result.error);
        return false;
    }
    m_link->SendSteps(result.steps);
    return true;
}

bool LoaderController::clearSelectedNumber(int entry)
{
    if (!m_link || !m_link->Connected() || m_link->ReadOutActive())
        return false;
    const QList<SendStep> steps = WriteSequences::clearUserNumber(*m_model, writeContext(), entry);
    if (steps.isEmpty())
        return false;
    m_link->SendSteps(steps);
    return true;
}

// --- monitoring and the module log ---

void LoaderController::onStatusLightsTick()
{
    if (!m_link)
        return;
    m_monitor->applyLinkFlags(m_link->Connected(), m_link->Busy(), m_link->Monitoring(), m_link->ErrorFlag());
}

void LoaderController::onUsart(const QByteArray& output, bool outGoing)
{
    const ModuleLog::Registers r{m_monitor->mc55iCR(), m_monitor->mc55iSR(), m_monitor->mc55iFlags(),
                                 m_monitor->tcpsr()};
    const QByteArray item = m_log.append(output, outGoing, m_putRegisters, r);
    if (m_options.serviceMode)
        emit logItemAdded(item);
}

bool LoaderController::saveLog(const QDateTime& end)
{
    if (m_log.isEmpty())
        return false;
    const QString name = ModuleLog::runName(m_runStart, end);
    QString why;
    if (!m_log.save(ModuleLog::filePath(m_options.writableDir, name), m_options.logPassPhrase, &why)) {
        qCWarning(lcLoader) << "module log not saved:" << why;
        // The run's traffic is still in memory: say so, so that the user can free the folder and retry.
        m_ui->showMessage(MessageKind::Error, 0,
                          QStringLiteral("The module log %1 could not be saved: %2").arg(name, why));
        return false;
    }
    m_ui->showMessage(MessageKind::Confirmation, LogSavedPhrase,
                      m_options.text.widePhrase(LogSavedPhrase) + name + m_options.text.widePhrase(LogSavedEndPhrase));
    return true;
}

std::optional<QByteArray> LoaderController::askNewTestNumber()
{
    const config::LoaderSettings settings{config::SettingsFile(m_options.settingsFile)};
    const QByteArray proposal =
        m_options.settingsFile.isEmpty() ? QByteArray() : settings.value(config::Setting::PhoneNumber);
    const std::optional<QByteArray> answer = m_ui->askText(QStringLiteral("Iveskite testavimo numeri"),
                                                           QStringLiteral("Numeris (pvz: 37060000000)"), proposal);
    if (!answer)
        return std::nullopt;
    if (!TestNumbers::isValid(*answer)) {
        m_ui->showMessage(MessageKind::Error, 0, QStringLiteral("Numeris neteisingas"));
        return std::nullopt;
    }
    return answer;
}

QString LoaderController::close(const QDateTime& end, const QList<QByteArray>& testNumberCombo)
{
    if (m_link) {
        m_link->setClosing();
        m_statusLights.stop();
        disconnect(m_link, &TQEL2::OnState, m_monitor, nullptr);
        disconnect(m_link, &TQEL2::OnUsart, this, nullptr);
        if (m_ownsLink)
            delete m_link;
        else
            m_link->disconnect(this);
        m_link = nullptr;
    }
    for (QTimer* t : {&m_identify, &m_readOutWatch, &m_applyAfterReadOut, &m_lockCheck, &m_outputPanels})
        t->stop();
    if (m_options.serviceMode && !m_options.settingsFile.isEmpty()) {
        QString why;
        if (!TestNumbers::store(config::LoaderSettings{config::SettingsFile(m_options.settingsFile)}, testNumberCombo,
                                &why))
            qCWarning(lcLoader) << "test numbers not stored:" << why;
    }
    if (m_log.isEmpty() || m_options.serviceMode)
        return {};
    const QString path = ModuleLog::filePath(m_options.writableDir, ModuleLog::runName(m_runStart, end));
    QString why;
    if (!m_log.save(path, m_options.logPassPhrase, &why)) {
        qCWarning(lcLoader) << "module log not saved:" << why;
        return {};
    }
    return path;
}

} // namespace qel::loader
