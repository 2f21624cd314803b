#pragma once
// The write sequences as data: each builds, from the configuration model and its module context, the list
// of steps (reports, pauses, actions) that the link then sends in order. Building never changes the model:
// where a sequence changes the configuration (the factory reset's defaults, the stored flag panel), its
// prepare step does that first, and the steps are then built from the values it left. Nothing here touches
// a device.

#include "ConfigModel.h"
#include "LoaderText.h"
#include "ModuleClass.h"
#include "SendStep.h"
#include "UserFlagPanel.h"

#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

namespace qel::loader {

// What a sequence needs beside the model (the module's firmware and lock are the model's context).
struct WriteContext
{
    bool templateLoaded = false;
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
    int input = -1; // the input (0 to 5) the message names, if any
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

    // A single-valued setting whose command no step of the full write or the factory reset handles is sent
    // at their end, its body laid out by its item's answer shape: a setting added to ModuleSettings' rows is
    // written without a step of its own. `handled`: the command bytes the steps send or decline.
    static QList<QByteArray> unsentSettings(const config::ConfigModel& model, const QSet<quint8>& handled);

    // The checks of "Send data to Module", in their order; nullopt when all pass.
    static std::optional<WriteCheckFailure> checkFullWrite(const config::ConfigModel& model,
                                                           const config::ModuleClass& moduleClass);
    // What "Send data to Module" takes from the controls first: the flag panel into the selected user
    // number, the alarm controls into their block.
    static void prepareFullWrite(config::ConfigModel& model, config::UserFlagPanel& panel);
    // "Send data to Module". A non-hexadecimal key or a non-digit access PIN ends the list at that step
    // (error set, no read-back).
    static SequenceResult fullWrite(const config::ConfigModel& model, const WriteContext& context,
                                    const WriteHooks& hooks = {});
    // The factory reset's changes to the configuration (work mode, defaults, user flags, names and phrases),
    // the flag panel showing its user again from the reset entries.
    static void prepareFactoryReset(config::ConfigModel& model, const WriteContext& context, bool withNamesAndPhrases,
                                    const QByteArray& factoryAccessPin, config::UserFlagPanel* panel = nullptr);
    // The factory reset; with names and phrases it ends by arming the read-back.
    static QList<SendStep> factoryReset(const config::ConfigModel& model, const WriteContext& context,
                                        bool withNamesAndPhrases, const QByteArray& factoryAccessPin,
                                        const WriteHooks& hooks = {});
    // The records the factory reset sends without storing them (user number texts, inputs, outputs and
    // output-control numbers), put into the model as the module holds them afterwards; for comparing a
    // verifying read-out with what the reset sent.
    static void storeResetRecords(config::ConfigModel& model, const LoaderText& text);
    // The test programming after its reset, with the test number decided: user number 0 becomes the test
    // number (CR 67, or nothing for an empty number) and is shown; the inputs send SMS.
    static void prepareTestProgramming(config::ConfigModel& model, config::UserFlagPanel& panel,
                                       const QByteArray& testNumber);
    static QList<SendStep> testProgramming(const config::ConfigModel& model, const WriteContext& context);
    // "Save new PIN".
    static SequenceResult savePin(const config::ConfigModel& model);
    // "Clear selected number": the user number's entry emptied and shown again; false for entries above 9.
    static bool prepareClearUserNumber(config::ConfigModel& model, config::UserFlagPanel& panel, int entry);
    // Its steps for user number 0 to 9 (empty list otherwise).
    static QList<SendStep> clearUserNumber(const config::ConfigModel& model, int entry);
};

} // namespace qel::loader
