#pragma once
// The loader's working copy of one module's configuration. It holds every item: the repeated records, the
// single-valued items (ConfigItem) and the editing state of inputs, outputs and the user-number flag panel.
// Read-back, template, write sequence and pages all go through it; every setter emits a change signal when
// the value changes, so that dependent rules run whoever changed it.

#include "AlarmSettingsBlock.h"
#include "CidDescription.h"
#include "ConfigItem.h"
#include "ConfigRecords.h"
#include "FlagWords.h"
#include "PhraseSource.h"
#include "ValueCodecs.h"
#include "ZoneVoiceBlock.h"

#include <QList>
#include <QObject>

#include <array>

namespace qel::config {

class ConfigModel : public QObject
{
    Q_OBJECT

public:
    static constexpr int PhoneEntryCount = 60;
    static constexpr int UserNumberCount = 10;
    static constexpr int PgmNumberCount = 50; // entries 10 to 59; the module uses the first 32
    static constexpr int PgmNumbersUsed = 32;
    static constexpr int InputCount = 6;
    static constexpr int OutputCount = 4;
    static constexpr int NameSlots = 64;
    static constexpr int SmsPhraseCount = 19;
    static constexpr int MaxNumberLength = 15;
    static constexpr int MaxSmsTextLength = 50;

    explicit ConfigModel(QObject* parent = nullptr);

    // --- Module context: decides what is written and how words decode ---
    // 0 until a module has been connected.
    int firmwareVersion() const { return m_firmwareVersion; }
    void setFirmwareVersion(int version);
    // Items of the protocol combos: 5 (the window's list) before any connect, then 3 from firmware 2030, else 2.
    int protocolCount() const;
    bool settingsLocked() const { return m_settingsLocked; }
    void setSettingsLocked(bool locked) { m_settingsLocked = locked; }
    // The settings file's PSTN option: "Put same to PSTN" boxes shown.
    bool pstnOptionVisible() const { return m_pstnOptionVisible; }
    void setPstnOptionVisible(bool visible) { m_pstnOptionVisible = visible; }
    bool alarmSystemMode() const { return number(ConfigItem::WorkMode) == AlarmSystem; }

    // --- Single-valued items ---
    QVariant value(ConfigItem item) const;
    QByteArray text(ConfigItem item) const;
    bool flag(ConfigItem item) const;
    int number(ConfigItem item) const;
    double real(ConfigItem item) const;
    void setValue(ConfigItem item, const QVariant& value);
    void setText(ConfigItem item, const QByteArray& value) { setValue(item, value); }
    void setFlag(ConfigItem item, bool value) { setValue(item, value); }
    void setNumber(ConfigItem item, int value) { setValue(item, value); }
    void setReal(ConfigItem item, double value) { setValue(item, value); }

    // Every item, record and state to its start-up default (names and phrases from the phrase source).
    void resetToStartupDefaults(const PhraseSource& phrases = {});
    // The single-valued items that the factory reset sets: the channel, APN and password items are left
    // alone while settingsLocked(); the alarm-settings controls only change above firmware 4002.
    void applyFactoryDefaults(const QByteArray& factoryAccessPin);

    // --- Contact ID descriptions (the event table of the inputs) ---
    const QList<CidDescription>& cidDescriptions() const { return m_cid; }
    void setCidDescriptions(const QList<CidDescription>& descriptions);

    // --- Phone numbers: 0-9 user numbers, 10-59 output-control numbers ---
    const PhoneEntry& phoneEntry(int entry) const;
    void setPhoneEntry(int entry, const PhoneEntry& value);
    // The flag panel of the user-number page (shows one user number).
    const UserFlags& phonePanel() const { return m_phonePanel; }
    void setPhonePanel(const UserFlags& flags);
    // StorePhonePanel: entries above 9 are refused; an empty number stores CR = AddCR = 0.
    bool StorePhonePanel(int entry);
    // ShowPhoneEntry.
    void ShowPhoneEntry(int entry);
    PgmOutputs pgmOutputs(int pgmIndex) const;

    // --- Inputs ---
    const InputRecord& inputRecord(int input) const;
    void setInputRecord(int input, const InputRecord& record);
    const InputState& inputState(int input) const;
    void setInputState(int input, const InputState& state);
    // EncodeInput: the record as the controls give it (the SMS text is the record's).
    InputRecord EncodeInput(int input) const;
    // ShowInput: the controls from the record.
    void ShowInput(int input);
    // The data part of an event change: restore and 24H defaults, element slots, custom fields.
    void selectInputEvent(int input, int eventIndex);

    // --- Outputs (0 OC1, 1 OC2, 2 Relay 1, 3 Relay 2) ---
    const OutputRecord& outputRecord(int output) const;
    void setOutputRecord(int output, const OutputRecord& record);
    // Stores a value as the module sends it: ImpLength halved for mode 5.
    void storeOutputSetting(int output, quint8 cr, quint16 moduleImpLength);
    const OutputState& outputState(int output) const;
    void setOutputState(int output, const OutputState& state);
    // EncodeOutput: CR and the module's form of the impulse length (doubled for mode 5).
    OutputRecord EncodeOutput(int output) const;
    // ShowOutput: a mode that the current work mode does not offer leaves the mode unchanged.
    void ShowOutput(int output);
    // Modes the mode combo offers in the current work mode.
    QList<int> offeredOutputModes() const;
    // Output names are partition names 4 to 7.
    QByteArray outputName(int output) const { return name(NameList::Partitions, output + 4); }
    void setOutputName(int output, const QByteArray& value) { setName(NameList::Partitions, output + 4, value); }

    // --- Item names ---
    QByteArray name(NameList list, int slot) const;
    void setName(NameList list, int slot, const QByteArray& value);
    static QByteArray defaultName(NameList list, int slot, const PhraseSource& phrases);
    void DefaultNames(const PhraseSource& phrases);

    // --- SMS phrases and texts ---
    QByteArray smsPhrase(int index) const;
    void setSmsPhrase(int index, const QByteArray& value);
    // 19 SMS phrases (phrases 1-15, 143-146) and the two additional texts (phrases 16, 17).
    void SetDefaultPhrases(const PhraseSource& phrases);

    // --- Help text (at most 140 characters, sent and received in three pieces) ---
    // A received piece: characters below 32 and 255 become "."; piece 0 starts the text, 1 appends, 2 appends
    // at most 46 characters and removes the trailing blanks of the whole text.
    void applyHelpTextPiece(int index, const QByteArray& piece);
    // Characters 1-47, 48-94 and 95-140 of the help text.
    QList<QByteArray> helpTextPieces() const;

    // --- Zone voice indexes ---
    const ZoneVoiceIndexes& zoneVoiceIndexes(int zone) const;
    void setZoneVoiceIndex(int zone, int slot, int voiceNumber);
    // GetZoneVoiceData.
    QByteArray GetZoneVoiceData(int zone) const;
    // ApplyZoneVoiceBlock: false when ignored (short block, unknown zone).
    bool ApplyZoneVoiceBlock(const QByteArray& block);
    void SetDefaultZoneVoiceIndexes();

    // --- Alarm settings ---
    QByteArray alarmSettingsBlock() const { return m_alarmSettings; }
    AlarmControls alarmControls() const;
    void setAlarmControls(const AlarmControls& controls);
    // ApplyAlarmSettings: keeps the block; sets the six controls when it has at least 16 bytes.
    void ApplyAlarmSettings(const QByteArray& block);
    // AlarmSettingsForSend: edits the controls into the stored block and gives it.
    QByteArray AlarmSettingsForSend();

    // --- Flag words ---
    TcpcrFields tcpcrFields() const;
    quint32 encodeTcpcr() const;
    // The "Put same to PSTN" bits apply only while the boxes are visible.
    void applyTcpcr(quint32 word, bool applyEncryptionBits = true);
    Qel2crFields qel2crFields() const;
    quint32 encodeQel2cr() const;
    // As received: every option, the work mode and the SIM PIN state.
    void applyQel2cr(quint32 word);
    // From a template: USB password, heartbeat check and period, modem restart period, TCP statistics.
    void applyTemplateQel2cr(quint32 word);
    quint32 encodeSmsPstn() const;
    void applySmsPstn(quint32 word, bool includeLimitedTrouble = true);

    // --- Composite values (channel 1 or 2) ---
    QByteArray connectionString(int channel) const;
    void applyConnectionString(int channel, const AddressAndPort& parts);
    Encoded<quint32> encodeAccessPin() const;
    void applyAccessPin(quint32 word);
    quint16 encodeHeartbeatEventId() const;
    void applyHeartbeatEventId(quint16 word);
    Encoded<QByteArray> encodeEncryptionKey(int channel) const;
    void applyEncryptionKey(int channel, const QByteArray& key);
    quint16 encodeKissOff() const;
    void applyKissOff(quint16 word);

signals:
    void itemChanged(qel::config::ConfigItem item);
    void phoneEntryChanged(int entry);
    void phonePanelChanged();
    void inputChanged(int input);
    void outputChanged(int output);
    void nameChanged(qel::config::NameList list, int slot);
    void smsPhraseChanged(int index);
    void zoneVoiceChanged(int zone);
    void alarmSettingsChanged();
    void cidDescriptionsChanged();

private:
    void resetSlots(InputState& state, int input, const CidDescription& description) const;

    int m_firmwareVersion = 0;
    bool m_settingsLocked = false;
    bool m_pstnOptionVisible = false;
    QList<QVariant> m_items;
    QList<CidDescription> m_cid;
    std::array<PhoneEntry, PhoneEntryCount> m_phones{};
    UserFlags m_phonePanel;
    std::array<InputRecord, InputCount> m_inputRecords{};
    std::array<InputState, InputCount> m_inputStates{};
    std::array<OutputRecord, OutputCount> m_outputRecords{};
    std::array<OutputState, OutputCount> m_outputStates{};
    std::array<std::array<QByteArray, NameSlots>, 5> m_names{};
    std::array<QByteArray, SmsPhraseCount> m_smsPhrases{};
    std::array<ZoneVoiceIndexes, ZoneCount> m_zoneVoice{};
    QByteArray m_alarmSettings;
};

} // namespace qel::config
