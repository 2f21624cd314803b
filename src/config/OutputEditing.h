#pragma once
// The four outputs between their records (as the module holds them) and their editing state.

#include "ConfigModel.h"

#include <QList>

#include <functional>

namespace qel::config::OutputEditing {

// The longest duration of an output, and of one in "Arm Status".
inline constexpr int MaxDuration = 65535;
inline constexpr int MaxArmStatusDuration = 32767;

// Stores a value as the module sends it: ImpLength halved for mode 5.
void storeOutputSetting(ConfigModel& model, int output, quint8 cr, quint16 moduleImpLength);
// encodeOutput: CR and the module's form of the impulse length (doubled for mode 5).
OutputRecord encodeOutput(const ConfigModel& model, int output);
// showOutput: a mode that the current work mode does not offer leaves the mode unchanged.
void showOutput(ConfigModel& model, int output);
// Modes the mode combo offers in the current work mode.
QList<int> offeredOutputModes(const ConfigModel& model);
// Output names are partition names 4 to 7.
inline constexpr int FirstOutputNameSlot = 4;
QByteArray outputName(const ConfigModel& model, int output);
void setOutputName(ConfigModel& model, int output, const QByteArray& value);
// The duration picker's value: above the output's maximum it becomes the maximum, zero becomes 1 second.
void setDuration(ConfigModel& model, int output, int seconds);
// The output's longest duration: 32767 s in "Arm Status", 65535 s otherwise.
int maxDuration(const ConfigModel& model, int output);

} // namespace qel::config::OutputEditing

namespace qel::config::OutputEditing {

// The output-control entries (0 to 49) allowed to switch an output.
QList<int> controllingEntries(const ConfigModel& model, int output);
// Removes an output from every output-control entry; an entry left with no output loses its number.
void removeFromControlList(ConfigModel& model, int output);

// The functions that only pulse ("Arm", "Disarm", "Clear Alarm", "Siren"): "Biswitch" is not offered.
bool pulseOnly(int mode);
// Function numbers the rules name.
inline constexpr int ManualMode = 0;
inline constexpr int SirenMode = 4;
inline constexpr int ArmStatusMode = 5;

// Asked before a non-manual output is taken from the numbers that switch it: the entries, true to remove.
using RemovalQuestion = std::function<bool(int output, const QList<int>& entries)>;

// The rule that runs when an output's function changes (and for all four after the function lists are
// rebuilt, after a read-out's outputs and after a template load): "Pulse" forced for the functions that
// only pulse and the "Arm Status" duration cap. Only the user's own choice of a function passes ask: then,
// outside a read-out, the numbers that switch an output the module offers and that is now non-manual may
// lose it. A read-out, a template or a mode change shows what it brought and asks nothing.
void applyFunctionRule(ConfigModel& model, int output, bool readOutRunning, const RemovalQuestion& ask = {});

} // namespace qel::config::OutputEditing
