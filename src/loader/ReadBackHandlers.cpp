/*
 * Turns each answer event of the link into writes to the configuration model. bind() connects the
 * events directly to the handlers; plain text settings share one slot, takeText, which finds its
 * item from the emitting signal's index through m_textItems. Handlers that carry an index pass it
 * through accept(), which counts every rejected answer. Some handlers also drive the windows,
 * showing user 0 on the flag panel or emitting a refresh signal when a given index of a series
 * arrives.
 */
#include "ReadBackHandlers.h"

#include "AlarmSettingsMapping.h"
#include "CompositeValues.h"
#include "FlagWordMapping.h"
#include "InputEditing.h"
#include "ModuleSettings.h"
#include "OutputEditing.h"
#include "TQEL2.h"
#include "UserFlagPanel.h"
#include "ValueCodecs.h"
#include "protocol/FirmwareFeatures.h"
#include "protocol/ItemTable.h"
#include "protocol/NameLists.h"

#include <QMetaMethod>

namespace qel::loader {

using config::ConfigItem;
using config::ConfigModel;
using config::NameList;
using protocol::Channel;

namespace {

// Help text arrives in pieces indexed 0 to 2.
constexpr int HelpTextPieces = 3;
// These indexes mark which answer triggers a refresh: name slot 15 or above, PGM number 31, user
// number 9 and additional CR 4.
constexpr int LastNameGridSlot = 15;
constexpr int LastPgmNumber = 31;
constexpr int PanelShownAtUserNumber = 9;
constexpr int PanelShownAtAdditionalCr = 4;

// Removes trailing spaces only; leading ones stay. Example: "123  " gives "123", and all spaces
// gives an empty array.
QByteArray trimmedRight(QByteArray text)
{
    while (!text.isEmpty() && text.back() == ' ')
        text.chop(1);
    return text;
}

} // namespace

ReadBackHandlers::ReadBackHandlers(ConfigModel* model, config::UserFlagPanel* panel, LoaderText text, QObject* parent)
    : QObject(parent), m_model(model), m_panel(panel), m_text(std::move(text))
{
}

// Returns its argument unchanged so a handler can write "if (!accept(...)) return;" and still have
// the drop counted.
bool ReadBackHandlers::accept(bool inRange)
{
    if (!inRange)
        ++m_dropped;
    return inRange;
}

void ReadBackHandlers::clearModemData()
{
    // The signal is emitted with the now empty data so the status bar clears too.
    m_modemData.clear();
    emit modemDataChanged(m_modemData);
}

void ReadBackHandlers::bind(TQEL2* link)
{
    // Direct connections run each handler inside the link's emit, so the model is updated before
    // the link moves on.
    const auto direct = Qt::DirectConnection;
    // A setting that is one text item and whose answer is a plain text is stored as received.
    const QMetaMethod takeText = metaObject()->method(metaObject()->indexOfSlot("takeText(QByteArray)"));
    for (const config::ModuleSetting& row : config::ModuleSettings::all()) {
        // The read code is the command with ReadBit set; the same code selects the read item and
        // the answer signal.
        const quint8 code = quint8(quint8(row.command) | protocol::ReadBit);
        const protocol::ReadItem* item = protocol::readItem(code);
        // Rows without an item (Count), with a non-text item, or whose answer is not plain text
        // are skipped; their answers go to the dedicated handlers below.
        if (row.item == ConfigItem::Count || config::ConfigItems::info(row.item).kind != config::ItemKind::Text ||
            !item || item->shape != protocol::ResponseShape::Text)
            continue;
        const QMetaMethod signal = TQEL2::answerSignal(code);
        // Keyed by the signal's method index, which is what senderSignalIndex() reports inside
        // takeText.
        m_textItems.insert(signal.methodIndex(), row.item);
        connect(link, signal, this, takeText, direct);
    }
    connect(
        link, &TQEL2::OnConnectionString, this, [this](const QByteArray& t) { connectionString(Channel::First, t); },
        direct);
    connect(
        link, &TQEL2::OnConnectionString2, this, [this](const QByteArray& t) { connectionString(Channel::Second, t); },
        direct);
    connect(
        link, &TQEL2::OnConnectionString3, this, [](const QByteArray&) {}, direct);
    connect(link, &TQEL2::OnTCPCR, this, &ReadBackHandlers::tcpcr, direct);
    connect(link, &TQEL2::OnReserveAccount, this, &ReadBackHandlers::reserveAccount, direct);
    connect(link, &TQEL2::OnQEL2CR, this, &ReadBackHandlers::qel2cr, direct);
    connect(link, &TQEL2::OnPhoneNumber, this, &ReadBackHandlers::phoneNumber, direct);
    connect(link, &TQEL2::OnSMSPSTNCR, this, &ReadBackHandlers::smsPstnCr, direct);
    connect(link, &TQEL2::OnSMSPhrase, this, &ReadBackHandlers::smsPhrase, direct);
    connect(link, &TQEL2::OnHelpText, this, &ReadBackHandlers::helpText, direct);
    connect(link, &TQEL2::OnInputSetting, this, &ReadBackHandlers::inputSetting, direct);
    connect(link, &TQEL2::OnItemName, this, &ReadBackHandlers::itemName, direct);
    connect(link, &TQEL2::OnPGMPhoneNumber, this, &ReadBackHandlers::pgmPhoneNumber, direct);
    connect(link, &TQEL2::OnOutputSetting, this, &ReadBackHandlers::outputSetting, direct);
    connect(link, &TQEL2::OnInputSMSText, this, &ReadBackHandlers::inputSmsText, direct);
    connect(link, &TQEL2::OnAccessPIN, this, &ReadBackHandlers::accessPin, direct);
    // The middle byte of the event is not used; idx is the payload's first byte.
    connect(
        link, &TQEL2::OnSMSBackupPhoneNumber, this,
        [this](quint8 idx, quint8, const QByteArray& n) { smsBackupPhoneNumber(idx, n); }, direct);
    connect(link, &TQEL2::OnAdditionalSMSText, this, &ReadBackHandlers::additionalSmsText, direct);
    connect(link, &TQEL2::OnModemData, this, &ReadBackHandlers::modemDataArrived, direct);
    connect(link, &TQEL2::OnHeartBeatEventId, this, &ReadBackHandlers::heartbeatEventId, direct);
    // Only the additional CR is taken; the number in this event is ignored.
    connect(
        link, &TQEL2::OnPhoneNumberAdditionalCR, this,
        [this](quint8 idx, quint8 cr, const QByteArray&) { phoneNumberAdditionalCr(idx, cr); }, direct);
    connect(
        link, &TQEL2::OnCPCR, this, [](quint32) {}, direct);
    connect(link, &TQEL2::OnAES128Key, this, &ReadBackHandlers::aesKey, direct);
    connect(link, &TQEL2::OnZoneVoiceIndex, this, &ReadBackHandlers::zoneVoiceIndex, direct);
    connect(link, &TQEL2::OnPSTNKissOff, this, &ReadBackHandlers::kissOff, direct);
    connect(link, &TQEL2::OnAlarmSettings, this, &ReadBackHandlers::alarmSettings, direct);
    connect(link, &TQEL2::OnVoiceLanguageName, this, &ReadBackHandlers::voiceLanguageName, direct);
}

void ReadBackHandlers::connectionString(Channel channel, const QByteArray& text)
{
    // The text is split into its parts first, then those parts are written into the given
    // channel's items.
    config::CompositeValues::applyConnectionString(*m_model, channel, config::ValueCodecs::splitConnectionString(text));
}

void ReadBackHandlers::plainText(ConfigItem item, const QByteArray& text)
{
    m_model->setText(item, text);
}

void ReadBackHandlers::takeText(const QByteArray& text)
{
    // senderSignalIndex() gives the index of the answer signal that fired, and every signal
    // connected to this slot was entered in m_textItems by bind().
    plainText(m_textItems.value(senderSignalIndex(), ConfigItem::Count), text);
}

void ReadBackHandlers::tcpcr(quint32 word)
{
    config::FlagWordMapping::applyTcpcr(*m_model, word);
}

void ReadBackHandlers::reserveAccount(int idx, const QByteArray& text)
{
    // The index is a wire byte; it is mapped to a channel, and the text goes into that channel's
    // account item.
    m_model->setText(config::channelItems(protocol::channelFromWire(quint8(idx))).account, text);
}

void ReadBackHandlers::qel2cr(quint32 word)
{
    config::FlagWordMapping::applyQel2cr(*m_model, word);
}

void ReadBackHandlers::phoneNumber(quint8 idx, quint8 cr, const QByteArray& number)
{
    if (!accept(idx < ConfigModel::UserNumberCount))
        return;
    // Read-modify-write: the entry is fetched first so fields this answer does not carry, such as
    // addCr, survive.
    config::PhoneEntry e = m_model->phoneEntry(idx);
    e.cr = cr;
    e.number = number.left(ConfigModel::MaxNumberLength);
    m_model->setPhoneEntry(idx, e);
    // The panel is refreshed once user number 9 arrives.
    if (idx == PanelShownAtUserNumber)
        m_panel->showUser(0);
}

void ReadBackHandlers::smsPstnCr(quint32 word)
{
    config::FlagWordMapping::applySmsPstn(*m_model, word);
}

void ReadBackHandlers::smsPhrase(quint8 idx, const QByteArray& phrase)
{
    if (!accept(idx < ConfigModel::SmsPhraseCount))
        return;
    m_model->setSmsPhrase(idx, m_text.fromModule(phrase));
}

void ReadBackHandlers::helpText(quint8 idx, const QByteArray& piece)
{
    if (!accept(idx < HelpTextPieces))
        return;
    m_model->applyHelpTextPiece(idx, piece);
}

void ReadBackHandlers::inputSetting(quint8 idx, quint8 cr, quint8 violations, quint8 sensitivity,
                                    quint16 noSenseInterval, const QByteArray& cid)
{
    if (!accept(idx < ConfigModel::InputCount))
        return;
    // The current record is fetched first so smsText, which comes in another event, is kept.
    config::InputRecord r = m_model->inputRecord(idx);
    r.cr = cr;
    r.violations = violations;
    r.sensitivity = sensitivity;
    r.noSenseInterval = noSenseInterval;
    r.cid = cid;
    m_model->setInputRecord(idx, r);
}

void ReadBackHandlers::itemName(quint8 fdnr, quint8 idx, const QByteArray& name)
{
    // fdnr must name a known name list and idx must lie within the name slots; otherwise the
    // answer is dropped.
    if (!accept(protocol::nameList(fdnr) && idx < ConfigModel::NameSlots))
        return;
    m_model->setName(NameList(fdnr), idx, m_text.fromModule(name));
    // Example: fdnr 5 with idx 15 refreshes the grids; fdnr 4 with idx 15 does not.
    if (fdnr >= 5 && idx >= LastNameGridSlot)
        emit nameGridsRefresh();
}

void ReadBackHandlers::pgmPhoneNumber(quint8 idx, quint8 cr, const QByteArray& number)
{
    if (!accept(idx < ConfigModel::PgmNumberCount))
        return;
    // PGM numbers follow the user numbers in the same phone entry array, so PGM 0 sits at index
    // UserNumberCount.
    const int entry = ConfigModel::UserNumberCount + idx;
    config::PhoneEntry e = m_model->phoneEntry(entry);
    e.cr = cr;
    // Padding is trimmed before truncation, so trailing spaces do not use up the length limit.
    e.number = trimmedRight(number).left(ConfigModel::MaxNumberLength);
    m_model->setPhoneEntry(entry, e);
    if (idx == LastPgmNumber)
        emit pgmGridRefresh();
}

void ReadBackHandlers::outputSetting(quint8 idx, quint8 cr, quint16 impLength)
{
    if (!accept(idx < ConfigModel::OutputCount))
        return;
    config::OutputEditing::storeOutputSetting(*m_model, idx, cr, impLength);
    config::OutputEditing::showOutput(*m_model, idx);
    // Any output index of 3 or more emits the signal, once per such answer.
    if (idx >= 3)
        emit lastOutputArrived();
}

void ReadBackHandlers::inputSmsText(int idx, const QByteArray& text)
{
    // idx is an int here, so negative values are rejected too.
    if (!accept(idx >= 0 && idx < ConfigModel::InputCount))
        return;
    config::InputRecord r = m_model->inputRecord(idx);
    // The text is mapped from the module's alphabet, then cut to MaxSmsTextLength characters.
    r.smsText = m_text.fromModule(text).left(ConfigModel::MaxSmsTextLength);
    m_model->setInputRecord(idx, r);
    // Older firmware shows each input as its text arrives; newer ones at the end of the read-out.
    if (!protocol::hasFeature(m_model->context().firmwareVersion(), protocol::Feature::InputsShownAtReadOutEnd))
        config::InputEditing::showInput(*m_model, idx);
}

void ReadBackHandlers::accessPin(quint32 word)
{
    config::CompositeValues::applyAccessPin(*m_model, word);
}

void ReadBackHandlers::smsBackupPhoneNumber(quint8 idx, const QByteArray& number)
{
    // The first payload byte says whether the backup is on; a number behind a 0 is not taken.
    m_model->setFlag(ConfigItem::SmsBackupOn, idx != 0);
    // When the backup is off, the number is stored as empty.
    m_model->setText(ConfigItem::SmsBackupNumber, idx != 0 ? number : QByteArray());
}

void ReadBackHandlers::additionalSmsText(int idx, const QByteArray& text)
{
    // Only two additional texts exist; any other index is counted as dropped.
    if (!accept(idx == 0 || idx == 1))
        return;
    m_model->setText(idx == 0 ? ConfigItem::AdditionalSms0 : ConfigItem::AdditionalSms1, m_text.fromModule(text));
}

void ReadBackHandlers::modemDataArrived(const QByteArray& text)
{
    // Kept so modemData() returns the latest text.
    m_modemData = text;
    emit modemDataChanged(text);
}

void ReadBackHandlers::heartbeatEventId(quint16 word)
{
    config::CompositeValues::applyHeartbeatEventId(*m_model, word);
}

void ReadBackHandlers::phoneNumberAdditionalCr(quint8 idx, quint8 cr)
{
    if (!accept(idx < ConfigModel::UserNumberCount))
        return;
    config::PhoneEntry e = m_model->phoneEntry(idx);
    e.addCr = cr;
    m_model->setPhoneEntry(idx, e);
    if (idx == PanelShownAtAdditionalCr)
        m_panel->showUser(0);
}

void ReadBackHandlers::aesKey(quint8 idx, const QByteArray& key)
{
    config::CompositeValues::applyEncryptionKey(*m_model, protocol::channelFromWire(idx), key);
}

void ReadBackHandlers::zoneVoiceIndex(const QByteArray& block)
{
    // The model's bool result counts as the range check, so a block the model rejects adds to the
    // dropped count.
    accept(m_model->applyZoneVoiceBlock(block));
}

void ReadBackHandlers::kissOff(quint16 word)
{
    config::CompositeValues::applyKissOff(*m_model, word);
}

void ReadBackHandlers::alarmSettings(const QByteArray& block)
{
    config::AlarmSettingsMapping::applyAlarmSettings(*m_model, block);
}

void ReadBackHandlers::voiceLanguageName(const QByteArray& text)
{
    QByteArray name;
    for (char c : text) {
        // Control bytes below 32 and byte 255 are removed. Example: "Eng" followed by a zero and a
        // 255 byte is stored as "Eng".
        if (quint8(c) >= 32 && quint8(c) != 255)
            name += c;
    }
    m_model->setText(ConfigItem::VoiceLanguageName, name);
}

} // namespace qel::loader
