#pragma once
// The loader's working copy of one module's configuration: the values and their change signals, nothing
// else. It holds every item: the repeated records, the single-valued items (ConfigItem), the editing state
// of inputs and outputs, and the module context that decides how they are encoded. The rules that edit
// values (InputEditing, OutputEditing, UserFlagPanel, ...) and the mappings to the module's words
// (FlagWordMapping, CompositeValues, AlarmSettingsMapping) live in their own files and go through the
// setters here, so every change raises its signal whoever made it.

#include "CidDescription.h"
#include "ConfigItem.h"
#include "ConfigRecords.h"
#include "ModuleContext.h"
#include "PhraseSource.h"
#include "ZoneVoiceBlock.h"
#include "protocol/NameLists.h"

#include <QList>
#include <QObject>

#include <array>

namespace qel::config {

// What changes many values at once; pages and grids refresh once at its end instead of at every value.
enum class UpdateKind { ReadOut, TemplateLoad, FactoryReset, WorkModeChange };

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
    static constexpr int NameSlots = protocol::MaxNameSlots;
    static constexpr int SmsPhraseCount = 19;
    static constexpr int MaxNumberLength = 15;
    static constexpr int MaxSmsTextLength = 50;
    // The help text travels in three pieces of 47, 47 and 46 characters.
    static constexpr int HelpTextLength = 140;

    explicit ConfigModel(QObject* parent = nullptr);

    // The connected module; owned here so that every encoder and rule reads the same one.
    ModuleContext& context() { return m_context; }
    const ModuleContext& context() const { return m_context; }
    bool alarmSystemMode() const { return number(ConfigItem::WorkMode) == AlarmSystem; }

    // --- Updates of many values: updateStarted/updateFinished around the outermost begin/end pair ---
    void beginUpdate(UpdateKind kind);
    void endUpdate(UpdateKind kind);
    bool updating() const { return m_updateDepth > 0; }
    class UpdateScope
    {
    public:
        UpdateScope(ConfigModel& model, UpdateKind kind) : m_model(model), m_kind(kind) { model.beginUpdate(kind); }
        ~UpdateScope() { m_model.endUpdate(m_kind); }
        UpdateScope(const UpdateScope&) = delete;
        UpdateScope& operator=(const UpdateScope&) = delete;

    private:
        ConfigModel& m_model;
        UpdateKind m_kind;
    };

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

    // --- Contact ID descriptions (the event table of the inputs) ---
    const QList<CidDescription>& cidDescriptions() const { return m_cid; }
    void setCidDescriptions(const QList<CidDescription>& descriptions);

    // --- Phone numbers: 0-9 user numbers, 10-59 output-control numbers ---
    const PhoneEntry& phoneEntry(int entry) const;
    void setPhoneEntry(int entry, const PhoneEntry& value);
    PgmOutputs pgmOutputs(int pgmIndex) const;

    // --- Inputs: the record as the module holds it, the state as the controls show it ---
    const InputRecord& inputRecord(int input) const;
    void setInputRecord(int input, const InputRecord& record);
    const InputState& inputState(int input) const;
    void setInputState(int input, const InputState& state);

    // --- Outputs (0 OC1, 1 OC2, 2 Relay 1, 3 Relay 2) ---
    const OutputRecord& outputRecord(int output) const;
    void setOutputRecord(int output, const OutputRecord& record);
    const OutputState& outputState(int output) const;
    void setOutputState(int output, const OutputState& state);

    // --- Item names ---
    QByteArray name(NameList list, int slot) const;
    void setName(NameList list, int slot, const QByteArray& value);
    static QByteArray defaultName(NameList list, int slot, const PhraseSource& phrases);
    void setDefaultNames(const PhraseSource& phrases);

    // --- SMS phrases and texts ---
    QByteArray smsPhrase(int index) const;
    void setSmsPhrase(int index, const QByteArray& value);
    // 19 SMS phrases and the two additional texts; their defaults are phrases (PhraseNumbers.h).
    void setDefaultPhrases(const PhraseSource& phrases);

    // --- Help text (at most 140 characters, sent and received in three pieces) ---
    // A received piece: characters below 32 and 255 become "."; piece 0 starts the text, 1 appends, 2 appends
    // at most 46 characters and removes the trailing blanks of the whole text.
    void applyHelpTextPiece(int index, const QByteArray& piece);
    // Characters 1-47, 48-94 and 95-140 of the help text.
    QList<QByteArray> helpTextPieces() const;

    // --- Zone voice indexes ---
    const ZoneVoiceIndexes& zoneVoiceIndexes(int zone) const;
    // voiceNumber 0 (none) or 701 to 954; any other number is refused and changes nothing.
    void setZoneVoiceIndex(int zone, int slot, int voiceNumber);
    // zoneVoiceData.
    QByteArray zoneVoiceData(int zone) const;
    // applyZoneVoiceBlock: false when ignored (short block, unknown zone).
    bool applyZoneVoiceBlock(const QByteArray& block);
    void setDefaultZoneVoiceIndexes();

    // --- Alarm settings: the block as received; its six edited places are items (AlarmSettingsMapping) ---
    QByteArray alarmSettingsBlock() const { return m_alarmSettings; }
    void setAlarmSettingsBlock(const QByteArray& block);

signals:
    void itemChanged(qel::config::ConfigItem item);
    void phoneEntryChanged(int entry);
    void inputChanged(int input);
    void outputChanged(int output);
    void nameChanged(qel::config::NameList list, int slot);
    void smsPhraseChanged(int index);
    void zoneVoiceChanged(int zone);
    void alarmSettingsChanged();
    void cidDescriptionsChanged();
    void updateStarted(qel::config::UpdateKind kind);
    void updateFinished(qel::config::UpdateKind kind);

private:
    ModuleContext m_context;
    int m_updateDepth = 0;
    QList<QVariant> m_items;
    QList<CidDescription> m_cid;
    std::array<PhoneEntry, PhoneEntryCount> m_phones{};
    std::array<InputRecord, InputCount> m_inputRecords{};
    std::array<InputState, InputCount> m_inputStates{};
    std::array<OutputRecord, OutputCount> m_outputRecords{};
    std::array<OutputState, OutputCount> m_outputStates{};
    std::array<std::array<QByteArray, NameSlots>, protocol::NameLists.size()> m_names{};
    std::array<QByteArray, SmsPhraseCount> m_smsPhrases{};
    std::array<ZoneVoiceIndexes, ZoneCount> m_zoneVoice{};
    QByteArray m_alarmSettings;
};

} // namespace qel::config
