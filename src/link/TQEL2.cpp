/*
 * Ties a HID bus to one module: it takes the first matching device, turns each input report's
 * status byte into the link's flags, decodes monitoring data and new answers into signals, and
 * writes request bodies through a paced SendQueue. A compile-time-checked table binds each read
 * code of the item table to one signal and a function that raises it with the decoded arguments.
 * An answer is raised only when its signal is connected, and it then passes through the read-out
 * walker, which acknowledges it and may request the next item through sendReport. While closing
 * nothing new is queued; while no module is connected reports are dropped but pauses and actions
 * still queue.
 */
#include "TQEL2.h"

#include "LinkLogging.h"
#include "ModuleRequests.h"
#include "ResponseDecoder.h"
#include "SendQueue.h"
#include "protocol/Commands.h"
#include "protocol/FirmwareVersion.h"
#include "protocol/HidFraming.h"

#include <QLoggingCategory>
#include <QMetaMethod>
#include <QTime>
#include <QTimer>
#include <exception>

namespace qel {

// Debug messages (every report) only when asked for (qelctl --verbose, QT_LOGGING_RULES); warnings always.
Q_LOGGING_CATEGORY(lcLink, "qel.link", QtInfoMsg)

namespace {

using protocol::Cmd;
using protocol::readCode;
using protocol::ReadOnlyItem;

// Which signal each answer raises, and how the decoded arguments are handed to it: the one fact of a read
// code that needs the link's class. Everything else about the code (its event name, decoding, walk) is its
// row of protocol::ItemTable; the arguments come from ResponseDecoder.
struct EventBinding
{
    quint8 code;
    // Held as a function pointer so that the table can be constexpr and checked by the
    // static_assert below; each signalOf instantiation gives its own pointer.
    QMetaMethod (*signal)();
    void (*raise)(TQEL2& link, const DecodedResponse& r);
};

template <auto eventSignal> QMetaMethod signalOf()
{
    return QMetaMethod::fromSignal(eventSignal);
}

// Each factory fixes the signal's parameter types through its template argument, so binding a
// signal to the wrong shape does not compile; the lambda passes the matching DecodedResponse
// field.
template <void (TQEL2::*eventSignal)(const QByteArray&)> constexpr EventBinding text(quint8 code)
{
    return {code, &signalOf<eventSignal>, [](TQEL2& l, const DecodedResponse& r) { emit(l.*eventSignal)(r.text); }};
}

template <void (TQEL2::*eventSignal)(const QByteArray&)> constexpr EventBinding block(quint8 code)
{
    return {code, &signalOf<eventSignal>, [](TQEL2& l, const DecodedResponse& r) { emit(l.*eventSignal)(r.data); }};
}

template <void (TQEL2::*eventSignal)(quint32)> constexpr EventBinding dword(quint8 code)
{
    return {code, &signalOf<eventSignal>, [](TQEL2& l, const DecodedResponse& r) { emit(l.*eventSignal)(r.dword); }};
}

template <void (TQEL2::*eventSignal)(quint16)> constexpr EventBinding word(quint8 code)
{
    return {code, &signalOf<eventSignal>, [](TQEL2& l, const DecodedResponse& r) { emit(l.*eventSignal)(r.word); }};
}

template <void (TQEL2::*eventSignal)(int, const QByteArray&)> constexpr EventBinding indexedText(quint8 code)
{
    return {code, &signalOf<eventSignal>,
            [](TQEL2& l, const DecodedResponse& r) { emit(l.*eventSignal)(r.idx, r.text); }};
}

template <void (TQEL2::*eventSignal)(quint8, const QByteArray&)> constexpr EventBinding phrase(quint8 code)
{
    // The narrowing to quint8 loses nothing: decode sets idx only from a single payload byte.
    return {code, &signalOf<eventSignal>,
            [](TQEL2& l, const DecodedResponse& r) { emit(l.*eventSignal)(quint8(r.idx), r.text); }};
}

template <void (TQEL2::*eventSignal)(quint8, quint8, const QByteArray&)> constexpr EventBinding phoneNumber(quint8 code)
{
    return {code, &signalOf<eventSignal>,
            [](TQEL2& l, const DecodedResponse& r) { emit(l.*eventSignal)(quint8(r.idx), r.cr, r.text); }};
}

constexpr EventBinding itemName(quint8 code)
{
    return {code, &signalOf<&TQEL2::OnItemName>,
            [](TQEL2& l, const DecodedResponse& r) { emit l.OnItemName(r.fdnr, quint8(r.idx), r.text); }};
}

constexpr EventBinding inputSetting(quint8 code)
{
    return {code, &signalOf<&TQEL2::OnInputSetting>, [](TQEL2& l, const DecodedResponse& r) {
                emit l.OnInputSetting(quint8(r.idx), r.cr, r.violations, r.sensitivity, r.word, r.data);
            }};
}

constexpr EventBinding outputSetting(quint8 code)
{
    return {code, &signalOf<&TQEL2::OnOutputSetting>,
            [](TQEL2& l, const DecodedResponse& r) { emit l.OnOutputSetting(quint8(r.idx), r.cr, r.word); }};
}

// eventBinding searches this table linearly and takes the first match; the static_assert below
// makes each code appear once.
constexpr EventBinding EventBindings[] = {
    text<&TQEL2::OnConnectionString>(readCode(Cmd::SetConnectionString)),
    text<&TQEL2::OnAPN>(readCode(Cmd::SetAPN)),
    text<&TQEL2::OnUserName>(readCode(Cmd::SetUserName)),
    text<&TQEL2::OnPassword>(readCode(Cmd::SetPassword)),
    dword<&TQEL2::OnTCPCR>(readCode(Cmd::SetTCPCR)),
    text<&TQEL2::OnConnectionString2>(readCode(Cmd::SetConnectionString2)),
    text<&TQEL2::OnConnectionString3>(readCode(ReadOnlyItem::ConnectionString3)),
    text<&TQEL2::OnUSBPassword>(readCode(Cmd::SetUSBPassword)),
    indexedText<&TQEL2::OnReserveAccount>(readCode(Cmd::SetReserveAccount)),
    text<&TQEL2::OnQELOwnerName>(readCode(Cmd::SetQELOwnerName)),
    dword<&TQEL2::OnQEL2CR>(readCode(Cmd::SetQEL2CR)),
    phoneNumber<&TQEL2::OnPhoneNumber>(readCode(Cmd::SetPhoneNumber)),
    dword<&TQEL2::OnSMSPSTNCR>(readCode(Cmd::SetSMSPSTNCR)),
    phrase<&TQEL2::OnSMSPhrase>(readCode(Cmd::SetSMSPhrase)),
    phrase<&TQEL2::OnHelpText>(readCode(Cmd::SetHelpText)),
    inputSetting(readCode(Cmd::SetInputSetting)),
    itemName(readCode(Cmd::SetItemName)),
    phoneNumber<&TQEL2::OnPGMPhoneNumber>(readCode(Cmd::SetPGMPhoneNumber)),
    outputSetting(readCode(Cmd::SetOutputSetting)),
    indexedText<&TQEL2::OnInputSMSText>(readCode(Cmd::SetInputSMSText)),
    dword<&TQEL2::OnAccessPIN>(readCode(Cmd::SetAccessPIN)),
    phoneNumber<&TQEL2::OnSMSBackupPhoneNumber>(readCode(Cmd::SetSMSBackupPhoneNumber)),
    indexedText<&TQEL2::OnAdditionalSMSText>(readCode(Cmd::SetAdditionalSMSText)),
    text<&TQEL2::OnModemData>(readCode(ReadOnlyItem::ModemData)),
    text<&TQEL2::OnSIMpin>(readCode(Cmd::SetSIMpin)),
    word<&TQEL2::OnHeartBeatEventId>(readCode(Cmd::SetHeartBeatEventId)),
    phoneNumber<&TQEL2::OnPhoneNumberAdditionalCR>(readCode(Cmd::SetPhoneNumberAdditionalCR)),
    dword<&TQEL2::OnCPCR>(readCode(Cmd::SetCPCR)),
    phrase<&TQEL2::OnAES128Key>(readCode(Cmd::SetAES128Key)),
    block<&TQEL2::OnZoneVoiceIndex>(readCode(Cmd::SetZoneVoiceIndex)),
    word<&TQEL2::OnPSTNKissOff>(readCode(Cmd::SetPSTNKissOff)),
    block<&TQEL2::OnAlarmSettings>(readCode(Cmd::SetAlarmSettings)),
    text<&TQEL2::OnVoiceLanguageName>(readCode(ReadOnlyItem::VoiceLanguageName)),
};

// Every row of the item table has exactly one binding, and every binding a row.
constexpr bool oneBindingPerItem()
{
    // Equal sizes together with exactly one match per row leave no binding without a row, as long
    // as the table's codes are distinct.
    if (std::size(EventBindings) != protocol::ItemTable.size())
        return false;
    for (const protocol::ReadItem& item : protocol::ItemTable) {
        int bindings = 0;
        for (const EventBinding& b : EventBindings)
            bindings += b.code == item.code;
        if (bindings != 1)
            return false;
    }
    return true;
}
// Runs at compile time: a new item table row without a binding, or a second binding for a code,
// fails the build.
static_assert(oneBindingPerItem(), "each read code of the item table needs exactly one event binding");

const EventBinding* eventBinding(quint8 code)
{
    for (const EventBinding& b : EventBindings)
        if (b.code == code)
            return &b;
    // nullptr for a code without a binding; callers then raise nothing.
    return nullptr;
}

quint8 byteAt(const QByteArray& body, int i)
{
    // Bytes past the end read as 0, as in ResponseDecoder.
    return i < body.size() ? quint8(body[i]) : 0;
}

} // namespace

// The walker sends through sendReport, so its requests pass the same connected and closing checks
// and the same queue as every other report.
TQEL2::TQEL2(HidBus* bus, QObject* parent)
    : QObject(parent), m_bus(bus),
      m_queue(new SendQueue([this](const QByteArray& body) { return writeBody(body); }, this)),
      m_readOut([this](const QByteArray& body) { sendReport(body); }),
      m_firmwareVersion(protocol::DefaultFirmwareVersion)
{
    // The link takes ownership of the bus only when nothing else owns it, so an unowned bus is
    // deleted with the link.
    if (!m_bus->parent())
        m_bus->setParent(this);
    connect(m_bus, &HidBus::deviceArrived, this, &TQEL2::onDeviceChange);
    connect(m_bus, &HidBus::deviceRemoved, this, &TQEL2::onDeviceRemoved);
    connect(m_bus, &HidBus::inputReport, this, &TQEL2::onInputReport);

    // A module already present is taken once the event loop runs, after the owner has bound its events.
    QTimer::singleShot(0, this, &TQEL2::onDeviceChange);
}

TQEL2::~TQEL2()
{
    // Disconnecting first keeps bus signals from reaching this object while it is being destroyed;
    // the device is released only if one is held.
    m_bus->disconnect(this);
    if (m_device)
        m_bus->releaseDevice();
}

bool TQEL2::isBusy() const
{
    return m_queue->busy();
}

void TQEL2::setClosing(bool closing)
{
    m_closing = closing;
    // Clearing drops every waiting step, pauses and actions included, and ends a pause in
    // progress.
    if (closing)
        m_queue->clear();
}

// --- device arrival and removal ---

// A failing OnConnect/OnDisconnect handler must not take the event loop down with it.
template <typename F> void TQEL2::guarded(const char* what, F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        qCWarning(lcLink) << what << "handler failed:" << e.what();
    } catch (...) {
        qCWarning(lcLink) << what << "handler failed";
    }
}

void TQEL2::onDeviceChange()
{
    // Only one module at a time, and none is taken once the link is closing.
    if (m_device || m_closing)
        return;
    // One module at a time: the first matching device that can be opened becomes the link's device.
    for (const HidDeviceInfo& d : m_bus->devices()) {
        if (d.vendorId != protocol::VendorId || d.productId != protocol::ProductId)
            continue;
        // A device that cannot be taken is skipped and the next matching one tried.
        if (!m_bus->takeDevice(d.id))
            continue;
        // Set before takeModule, which reads the device's strings from it.
        m_device = d;
        guarded("connect", [this] { takeModule(); });
        return;
    }
}

void TQEL2::onDeviceRemoved(const HidDeviceInfo& device)
{
    // Removal of any other device, or with no device held, is ignored.
    if (!m_device || device.id != m_device->id || device.vendorId != protocol::VendorId ||
        device.productId != protocol::ProductId)
        return;
    // dropModule and the OnDisconnect handlers run while m_device still names the departing
    // module; it is cleared and released only afterwards.
    guarded("disconnect", [this] { dropModule(); });
    m_device.reset();
    m_bus->releaseDevice();
    // Pauses and actions of a sequence still run; its reports are gone.
    m_queue->drain();
    // Another module that is still plugged in may now be taken.
    onDeviceChange();
}

void TQEL2::takeModule()
{
    m_connected = true;
    // The first report after a connect only records the sequence number, so an answer left over
    // from before is not raised.
    m_skipFirstResponse = true;
    // USB strings are Unicode; the module's strings are plain ASCII, other characters become '?'.
    m_serialString = m_device->serialString.toLatin1();
    m_productString = m_device->productString.toLatin1();
    // The version parsed here is what acknowledge uses to find the firmware's last read-out item.
    m_firmwareVersion = protocol::parseFirmwareVersion(m_productString);
    emit OnConnect();
}

void TQEL2::dropModule()
{
    m_connected = false;
    m_monitoring = false;
    m_errorFlag = false;
    // Busy is cleared so that a module connected later is not held back by the departed one's Busy
    // bit, which drain would otherwise wait on.
    m_queue->setBusy(false);
    m_queue->dropReports();
    m_productString.clear();
    m_serialString.clear();
    emit OnDisconnect();
}

// --- input reports ---

void TQEL2::onInputReport(const QByteArray& report)
{
    // Reports before a connect, or empty ones, change no state.
    if (!m_connected || report.isEmpty())
        return;
    // A short report reads as if its missing bytes were 0x00.
    QByteArray body = report;
    if (body.size() < protocol::ReportBodySize)
        body.append(protocol::ReportBodySize - body.size(), '\0');

    const quint8 status = quint8(body[0]);
    // Command bytes and status only: the reports carry passwords and PINs.
    qCDebug(lcLink, "received status 0x%02x, answer 0x%02x", status, quint8(body[1]));
    // Every report refreshes all status flags, so each reflects the latest report only.
    m_queue->setBusy(status & protocol::Status::Busy);
    m_errorFlag = status & protocol::Status::Error;
    m_monitoring = status & protocol::Status::Monitoring;
    m_passwordRequired = status & protocol::Status::PasswordRequired;
    m_settingsLocked = status & protocol::Status::SettingsLocked;

    try {
        if (m_monitoring)
            decodeMonitoring(body);
        const int seq = status & protocol::Status::SequenceMask;
        // An answer is decoded only when the sequence bits change; a module repeating the same
        // sequence number over several reports, e.g. 3, 3, 3, has its answer decoded once.
        if (seq != m_lastResponseSeq) {
            m_lastResponseSeq = seq;
            if (!m_skipFirstResponse)
                decodeResponse(body);
        }
    } catch (const std::exception& e) {
        qCWarning(lcLink) << "input report dropped:" << e.what();
    } catch (...) {
        qCWarning(lcLink) << "input report dropped: unknown failure";
    }
    // Also after a failure: the first report after a connect only records the sequence number.
    m_skipFirstResponse = false;
    // Drains after Busy was updated, so a report held for Busy clear can go out now.
    m_queue->drain();
}

void TQEL2::decodeResponse(const QByteArray& body)
{
    const std::optional<DecodedResponse> r = ResponseDecoder::decode(body);
    if (!r)
        return;
    const EventBinding* binding = eventBinding(r->code);
    // Without a connected handler no acknowledgement is sent, so a read-out walk gets no next
    // request from this answer.
    if (!binding || !isSignalConnected(binding->signal()))
        return; // not bound: no event and no acknowledgement
    // Checked before anything is raised, so a repeated answer reaches neither the handlers nor
    // answerDecoded.
    if (!m_readOut.takes({r->code, r->ackFirst, r->ackSecond}))
        return; // given before in this read-out: neither raised nor acknowledged again
    // The order matters: answerArrived runs before the event, and acknowledge runs after the
    // handlers, so the next request is queued behind anything they sent.
    m_readOut.answerArrived(r->code);
    binding->raise(*this, *r);
    emit answerDecoded(*r);
    m_readOut.acknowledge({r->code, r->ackFirst, r->ackSecond}, m_firmwareVersion);
}

void TQEL2::decodeMonitoring(const QByteArray& body)
{
    using namespace protocol::Monitor;
    // The state values are built only when something listens to OnState.
    if (isSignalConnected(QMetaMethod::fromSignal(&TQEL2::OnState))) {
        emit OnState(byteAt(body, Flags), byteAt(body, CR), byteAt(body, SR),
                     quint16((byteAt(body, TcpStatusHigh) << 8) | byteAt(body, TcpStatusLow)),
                     byteAt(body, OutBufMessCount), byteAt(body, SentCounter));
    }
    if (!isSignalConnected(QMetaMethod::fromSignal(&TQEL2::OnUsart)))
        return;
    const quint8 flags = byteAt(body, TextFlags);
    const int seq = flags & TextSequenceMask;
    // The text sequence bits mark new text; the same value in a later report means the same text,
    // which is not emitted again.
    if (seq == m_lastUsartSeq)
        return;
    m_lastUsartSeq = seq;
    // A count that runs past the report is cut to the report.
    const int available = qMax(0, int(body.size()) - Text);
    const int n = qMin(int(byteAt(body, TextLength)), available);
    // The second argument is true when the TextIncoming bit is clear.
    emit OnUsart(body.mid(Text, n), !(flags & TextIncoming));
}

QMetaMethod TQEL2::answerSignal(quint8 code)
{
    const EventBinding* binding = eventBinding(code);
    // An invalid QMetaMethod for a code without a binding.
    return binding ? binding->signal() : QMetaMethod();
}

// --- sending ---

void TQEL2::sendReport(const QByteArray& body)
{
    // Reports are dropped silently when no module is connected or the link is closing.
    if (!m_connected || m_closing)
        return;
    m_queue->enqueue(SendStep::report(body));
}

void TQEL2::sendPause(int ms)
{
    // Pauses and actions queue even without a module, so a sequence can still reach its final
    // action.
    if (m_closing)
        return;
    m_queue->enqueue(SendStep::pause(ms));
}

void TQEL2::sendAction(std::function<void()> action, const QString& name)
{
    if (m_closing)
        return;
    m_queue->enqueue(SendStep::call(std::move(action), name));
}

void TQEL2::sendSteps(const QList<SendStep>& steps)
{
    // Each step goes through the same gate as a single call, so without a module the reports of a
    // list are dropped while its pauses and actions remain.
    for (const SendStep& step : steps) {
        switch (step.kind) {
        case SendStep::Kind::Report:
            sendReport(step.body);
            break;
        case SendStep::Kind::Pause:
            sendPause(step.pauseMs);
            break;
        case SendStep::Kind::Action:
            sendAction(step.action, step.name);
            break;
        }
    }
}

qint64 TQEL2::reportsWritten() const
{
    return m_queue->reportsWritten();
}

qsizetype TQEL2::pendingSends() const
{
    return m_queue->pending();
}

bool TQEL2::writeBody(const QByteArray& body)
{
    // The output report is zero-filled: the report ID bytes stay 0, the body follows them, and a
    // body longer than ReportBodySize is cut to it.
    QByteArray report(protocol::OutputReportSize, '\0');
    const qsizetype n = qMin(body.size(), qsizetype(protocol::ReportBodySize));
    std::copy_n(body.constData(), n, report.data() + protocol::ReportIdSize);
    // Only the command byte is logged, since bodies may carry passwords and PINs.
    qCDebug(lcLink, "sent command 0x%02x", body.isEmpty() ? 0 : quint8(body[0]));
    // A failed write ends nothing here: the removal notice that follows ends the connection.
    return m_bus->writeReport(report);
}

void TQEL2::setPacingInterval(int ms)
{
    m_queue->setPacingInterval(ms);
}

// --- exchange commands ---

void TQEL2::sendUsbPassword(const QByteArray& text)
{
    sendReport(ModuleRequests::sendUsbPassword(text));
}

void TQEL2::readUsbPassword()
{
    sendReport(ModuleRequests::readUsbPassword());
}

void TQEL2::sendCurrentHour()
{
    // The hour, 0 to 23, always fits in the byte.
    sendReport(ModuleRequests::setHour(quint8(QTime::currentTime().hour())));
}

// --- read-out walk ---

void TQEL2::startReadOut()
{
    m_readOut.start();
}

} // namespace qel
