#pragma once
// What the factory reset changes in the configuration. The reset's steps are then built from the values
// set here, so that the model afterwards holds what was sent.

#include "ConfigModel.h"
#include "PhraseSource.h"
#include "UserFlagPanel.h"

namespace qel::config::FactoryReset {

// The single-valued items that the reset sets: the channel, APN and password items are left alone while
// the settings are locked; the alarm-settings controls only change on firmware that has them.
void applyFactoryDefaults(ConfigModel& model, const QByteArray& factoryAccessPin);

// Everything the reset changes: the items above, the flags of the ten user numbers (their numbers stay),
// the default zone voice indexes and the alarm-settings block on firmware that has them, and with names
// and phrases the default SMS phrases and item names; then the rules a click applies hold (on the given flag
// panel, which shows its user again, or on one of its own).
void apply(ConfigModel& model, const QByteArray& factoryAccessPin, bool withNamesAndPhrases,
           const PhraseSource& phrases, UserFlagPanel* panel = nullptr);

} // namespace qel::config::FactoryReset
