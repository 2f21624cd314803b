/*
 * Holds the module's logic, run under the shared mutex. It keeps the item store, the passwords,
 * the session flags, the response sequence and the last response. `handle` dispatches a body by
 * its command byte and always returns a status report: the status byte followed by the last
 * response. Only an answered read request advances the sequence and replaces the last response,
 * except when the repeat fault keeps the old one. `attach` resets the per-session flags.
 */
#include "ModuleFirmware.h"

#include "FirmwareVersion.h"
#include "protocol/Commands.h"
#include "protocol/HidFraming.h"
#include "protocol/ReadOutWalk.h"

#include <algorithm>
#include <array>

namespace qel::emu {

using namespace qel::protocol;

namespace {

constexpr int PasswordWidth = 16;
constexpr quint8 USBPasswordItem = 0x87;
constexpr quint8 QEL2CRItem = 0x8A;
constexpr quint32 QEL2CRUsbPasswordOn = 1u << 0;
constexpr quint32 QEL2CRProtectGprs = 1u << 25;
constexpr quint32 QEL2CRAdvancedCommunicator = 1u << 26;
constexpr quint32 QEL2CRMagellan = 1u << 27;

// Set commands that change the GPRS channel settings; refused while the settings are locked.
constexpr std::array<quint8, 6> LockedSetCommands{{
    quint8(Cmd::SetConnectionString),
    quint8(Cmd::SetTCPCR),
    quint8(Cmd::SetConnectionString2),
    quint8(Cmd::SetUSBPassword),
    quint8(Cmd::SetHeartBeatEventId),
    quint8(Cmd::SetAES128Key),
}};

QByteArray passwordField(const QByteArray& text)
{
    // An empty password gives an empty field, which means no password is enforced.
    if (text.isEmpty())
        return {};
    // "abc" becomes "abc" followed by 13 spaces; a password longer than 16 bytes is cut.
    QByteArray field = text.left(PasswordWidth);
    field.append(QByteArray(PasswordWidth - field.size(), ' '));
    return field;
}

quint32 bigEndian32(const QByteArray& bytes)
{
    quint32 v = 0;
    // Reads up to the first four bytes. A two-byte array 01 02 gives 0x0102.
    for (int i = 0; i < 4 && i < bytes.size(); ++i)
        v = v << 8 | quint8(bytes.at(i));
    return v;
}

QByteArray bigEndianBytes(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char(v >> (24 - 8 * i));
    return b;
}

} // namespace

ModuleFirmware::ModuleFirmware(const EmulatorOptions& options)
    : m_firmwareVersion(FirmwareVersion::parse(options.product)), m_usbPassword(passwordField(options.usbPassword)),
      m_lockPassword(passwordField(options.lockPassword)), m_store(m_firmwareVersion),
      m_sequence(options.initialSequence & Status::SequenceMask), m_lastResponse(ReportBodySize - 1, '\0')
{
    // Installed commands are stored without the password and lock checks. Codes beyond the
    // firmware's last read code are skipped.
    for (const QByteArray& body : options.installedSetCommands) {
        if (!body.isEmpty() && (quint8(body.at(0)) | ReadBit) <= lastReadCode(m_firmwareVersion))
            m_store.applySetCommand(body);
    }
    // The stored settings say what the module enforces: the password item and the two option bits.
    quint32 qel2cr = bigEndian32(m_store.payload(QEL2CRItem, 0, 0));
    if (!m_usbPassword.isEmpty())
        qel2cr |= QEL2CRUsbPasswordOn;
    if (!m_lockPassword.isEmpty())
        qel2cr |= QEL2CRProtectGprs;
    // The work mode bits come only from the options; any installed value is replaced.
    qel2cr &= ~(QEL2CRAdvancedCommunicator | QEL2CRMagellan);
    if (options.workMode == EmulatedWorkMode::AdvancedCommunicator)
        qel2cr |= QEL2CRAdvancedCommunicator;
    else if (options.workMode == EmulatedWorkMode::Magellan)
        qel2cr |= QEL2CRMagellan;
    m_store.setPayload(QEL2CRItem, 0, 0, bigEndianBytes(qel2cr));
    // The password item shows the USB password when there is one, otherwise the lock password.
    const QByteArray shown = !m_usbPassword.isEmpty() ? m_usbPassword : m_lockPassword;
    if (!shown.isEmpty())
        m_store.setPayload(USBPasswordItem, 0, 0, shown);
    attach();
}

void ModuleFirmware::attach()
{
    m_passwordRequired = !m_usbPassword.isEmpty();
    m_locked = !m_lockPassword.isEmpty();
    m_error = false;
}

quint8 ModuleFirmware::statusByte(bool busy) const
{
    // The sequence occupies the masked low bits; the flag bits are OR-ed on top.
    quint8 s = m_sequence & Status::SequenceMask;
    if (busy)
        s |= Status::Busy;
    if (m_error)
        s |= Status::Error;
    if (m_passwordRequired)
        s |= Status::PasswordRequired;
    if (m_locked)
        s |= Status::SettingsLocked;
    return s;
}

QByteArray ModuleFirmware::statusReport(bool busy) const
{
    QByteArray body(1, char(statusByte(busy)));
    body.append(m_lastResponse);
    return body;
}

QByteArray ModuleFirmware::monitoringReport(bool busy)
{
    QByteArray body = m_monitoring.nextBlock();
    // Byte 0 of the block is overwritten with the status byte plus the Monitoring flag.
    body[0] = char(statusByte(busy) | Status::Monitoring);
    ++m_counters.monitoringBlocks;
    return body;
}

QByteArray ModuleFirmware::handle(const QByteArray& body, const FaultSettings& faults)
{
    // An empty body is handled as command 0xFF.
    const quint8 cmd = body.isEmpty() ? 0xFF : quint8(body.at(0));
    if (isSetCommand(cmd)) {
        handleSet(body);
    } else if (cmd == quint8(Cmd::EndExchange) || cmd == quint8(Cmd::EndExchangeOff)) {
        ++m_counters.endExchanges;
    } else if (cmd == quint8(Cmd::SendUSBPassword)) {
        handlePassword(body);
    } else if (cmd == quint8(Cmd::SetHour)) {
        // An hour above 23, or a missing hour byte, is ignored without counting as refused.
        if (body.size() > 1 && quint8(body.at(1)) <= 23)
            m_lastHour = quint8(body.at(1));
    } else if (isReadCode(cmd)) {
        ++m_counters.readRequests;
        // `m_readRequests` is only incremented while the fault is on. With every 3, the 3rd, 6th
        // and later multiples advance the sequence but keep the previous response.
        const bool repeat = faults.repeatPreviousEvery > 0 && ++m_readRequests % faults.repeatPreviousEvery == 0;
        if (const auto response = answer(body, faults)) {
            m_sequence = (m_sequence + 1) & Status::SequenceMask;
            if (!repeat)
                m_lastResponse = *response;
            ++m_counters.answers;
        }
    } else {
        ++m_counters.refusedCommands;
    }
    // Every command, refused or not, gets the current status and last response.
    return statusReport(false);
}

QByteArray ModuleFirmware::answerAgain()
{
    // Only the sequence moves, so the same response goes out under a new number.
    m_sequence = (m_sequence + 1) & Status::SequenceMask;
    ++m_counters.answers;
    return statusReport(false);
}

void ModuleFirmware::handleSet(const QByteArray& body)
{
    const quint8 cmd = quint8(body.at(0));
    const bool lockedItem =
        std::find(LockedSetCommands.begin(), LockedSetCommands.end(), cmd) != LockedSetCommands.end();
    const bool known = (cmd | ReadBit) <= lastReadCode(m_firmwareVersion);
    // Refusal order: a password demand refuses every set command, a lock refuses only the listed
    // ones, then codes beyond the firmware's range, then the store's own refusals.
    if (m_passwordRequired || (m_locked && lockedItem) || !known || !m_store.applySetCommand(body))
        ++m_counters.refusedCommands;
    else
        ++m_counters.storedSets;
}

void ModuleFirmware::handlePassword(const QByteArray& body)
{
    ++m_counters.passwordAttempts;
    const QByteArray given = body.mid(1, PasswordWidth);
    // While the connect password is demanded, the same attempt never touches the lock.
    if (m_passwordRequired) {
        // A wrong connect password only leaves the demand standing.
        if (given == m_usbPassword)
            m_passwordRequired = false;
        return;
    }
    // A wrong lock password keeps the lock and sets the Error flag; the right one clears both.
    // Neither pending: the attempt is only counted.
    if (m_locked) {
        const bool right = given == m_lockPassword;
        m_locked = !right;
        m_error = !right;
    }
}

std::optional<QByteArray> ModuleFirmware::answer(const QByteArray& body, const FaultSettings& faults)
{
    const quint8 asked = quint8(body.at(0));
    const quint8 i1 = body.size() > 1 ? quint8(body.at(1)) : 0;
    const quint8 i2 = body.size() > 2 ? quint8(body.at(2)) : 0;

    // Any refusal returns nothing, so `handle` leaves the sequence and last response unchanged.
    if (m_passwordRequired || asked > lastReadCode(m_firmwareVersion) || !m_store.contains(asked, i1, i2)) {
        ++m_counters.refusedCommands;
        return std::nullopt;
    }
    // A silenced item returns nothing and is not counted as refused.
    if (faults.silentItem && faults.silentItem->matches(asked, i1, i2))
        return std::nullopt;

    quint8 code = asked;
    QByteArray payload = m_store.payload(asked, i1, i2);
    if (faults.wrongItem && faults.wrongItem->asked.matches(asked, i1, i2)) {
        code = faults.wrongItem->answerCode;
        // An item the wrong code has not at these indexes answers with that code's first item.
        const ReadItem* item = readItem(code);
        // Uses the asked indexes when the redirect code has them or is not in the table; otherwise
        // it uses that item's first walk entry. A code in neither gives an empty payload.
        const WalkItem shown = m_store.contains(code, i1, i2) || !item ? WalkItem{code, i1, i2} : firstItemOf(*item);
        payload = m_store.payload(shown.code, shown.first, shown.second);
    }
    // The password is not given out while the settings it protects are locked.
    if (code == USBPasswordItem && m_locked)
        payload.fill(' ');
    // Applied after any redirect, over the payload's first bytes; an empty payload is left alone.
    if (faults.indexOverride && faults.indexOverride->asked.matches(asked, i1, i2) && !payload.isEmpty()) {
        payload[0] = char(faults.indexOverride->firstIndex);
        if (faults.indexOverride->secondIndex >= 0 && payload.size() > 1)
            payload[1] = char(faults.indexOverride->secondIndex);
    }

    // The code byte comes first, then the payload; the rest stays zero. The size leaves room for
    // the status byte that `statusReport` puts in front.
    QByteArray response(ReportBodySize - 1, '\0');
    response[0] = char(code);
    response.replace(1, payload.size(), payload);
    return response;
}

} // namespace qel::emu
