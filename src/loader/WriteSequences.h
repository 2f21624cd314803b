#pragma once
// The write sequences as data: each builds, from the configuration model and the module's class, the list
// of steps (reports, pauses, actions) that the link then sends in order. Building changes the model where
// the sequence itself changes the configuration (the factory reset's defaults, the stored phone panel).
// Nothing here touches a device.

#include "ConfigModel.h"
#include "LoaderText.h"
#include "ModuleClass.h"
#include "SendStep.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace qel::loader {

struct WriteContext
{
    int firmwareVersion = 0;
    bool settingsLocked = false;
    bool templateLoaded = false;
    int selectedUserNumber = -1; // the user number whose flags the phone panel shows; -1 none
    LoaderText text = LoaderText::plain();
};

// Actions that end or mark a sequence; empty functions still give their (named) steps.
struct WriteHooks
{
    std::function<void()> armReadBack;         // "armReadBack": the 100 ms identification timer
    std::function<void()> clearTemplateLoaded; // "clearTemplateLoaded"
};

// A failed check of the full write: its phrase and the wizard step to show (-1: the Main Screen).
struct WriteCheckFailure
{
    int phrase = 0;
    int wizardStep = 0;
    bool operator==(const WriteCheckFailure&) const = default;
};

struct SequenceResult
{
    QList<SendStep> steps; // what is sent, up to the step that failed
    QString error;         // the message that stopped the sequence; empty when it is complete
    bool ok() const { return error.isEmpty(); }
};

class WriteSequences
{
public:
    static constexpr int StepPauseMs = 5;
    static constexpr int HelpTextPauseMs = 50;
    static constexpr int AdditionalTextPauseMs = 50;
    static constexpr int TestProgrammingWaitMs = 100;
    static constexpr quint8 TestNumberCR = 67; // arming, disarming and alarm SMS
    static constexpr int MinAccessPinLength = 4;

    static constexpr char ArmReadBack[] = "armReadBack";
    static constexpr char ClearTemplateLoaded[] = "clearTemplateLoaded";

    // The three checks of "Send data to Module", in their order; nullopt when all pass.
    static std::optional<WriteCheckFailure> checkFullWrite(const config::ConfigModel& model,
                                                           const ModuleClass& moduleClass);
    // "Send data to Module". A non-hexadecimal key or a non-digit access PIN ends the list at that step
    // (error set, no read-back).
    static SequenceResult fullWrite(config::ConfigModel& model, const WriteContext& context,
                                    const WriteHooks& hooks = {});
    // The factory reset; with names and phrases it ends by arming the read-back.
    static QList<SendStep> factoryReset(config::ConfigModel& model, const WriteContext& context,
                                        bool withNamesAndPhrases, const QByteArray& factoryAccessPin,
                                        const WriteHooks& hooks = {});
    // The records the factory reset sends without storing them (user number texts, inputs, outputs and
    // output-control numbers), put into the model as the module holds them afterwards; for comparing a
    // verifying read-out with what the reset sent.
    static void storeResetRecords(config::ConfigModel& model, const LoaderText& text);
    // The part of the test programming after its reset, with the test number decided.
    static QList<SendStep> testProgramming(config::ConfigModel& model, const WriteContext& context,
                                           const QByteArray& testNumber);
    // "Save new PIN".
    static SequenceResult savePin(const config::ConfigModel& model);
    // "Clear selected number" for user number 0 to 9 (empty list otherwise).
    static QList<SendStep> clearUserNumber(config::ConfigModel& model, const WriteContext& context, int entry);
};

} // namespace qel::loader
