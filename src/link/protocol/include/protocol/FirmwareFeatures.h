#pragma once
// What each firmware generation added, by the first firmware version that has it. Every firmware
// threshold of the loader, the link and the emulator asks hasFeature() instead of comparing numbers.

#include <array>

namespace qel::protocol {

// Described in FirmwareFeatures.
enum class Feature {
    ModemData,
    SimPin,
    AdditionalFlagsAndHeartbeat,
    InputsShownAtReadOutEnd,
    EncryptionKeysSent,
    EncryptionReadBack,
    FibroProtocol,
    RelaylessQel4m,
    AdvancedCommunicator,
    SixtyFourUserNames,
    KissOffAndZoneVoice,
    VoiceLanguageName,
};

struct FeatureRow
{
    Feature feature;
    int fromVersion; // first firmware version that has it
    const char* description;
};

inline constexpr std::array<FeatureRow, 12> FirmwareFeatures{{
    {Feature::ModemData, 1022, "the modem data item answers"},
    {Feature::SimPin, 1024, "the SIM PIN item answers; the \"SIM PIN\" group is offered"},
    {Feature::AdditionalFlagsAndHeartbeat, 1026,
     "user numbers' additional flags, the heart-beat event and CPCR are read and written"},
    {Feature::InputsShownAtReadOutEnd, 1026, "inputs are shown when the read-out ends, not as each input text arrives"},
    {Feature::EncryptionKeysSent, 2020, "the two channel encryption keys are written"},
    {Feature::EncryptionReadBack, 2030,
     "the keys answer and TCPCR bits 25 and 29 hold the encryption; templates keep both"},
    {Feature::FibroProtocol, 2030, "\"Fibro\" is offered as a third receiver protocol"},
    {Feature::RelaylessQel4m, 3000, "a QEL4M has no relays and is no longer a compact module"},
    {Feature::AdvancedCommunicator, 4000, "a QEL4M offers the Advanced communicator work mode"},
    {Feature::SixtyFourUserNames, 4003, "64 user names instead of 32"},
    {Feature::KissOffAndZoneVoice, 4003, "PSTN kiss-off, zone voice indexes and the alarm-settings block"},
    {Feature::VoiceLanguageName, 4005, "the uploaded voice language's name answers"},
}};

inline constexpr const FeatureRow& featureRow(Feature feature)
{
    for (const FeatureRow& row : FirmwareFeatures)
        if (row.feature == feature)
            return row;
    // Unreachable for a listed feature; a missing row fails the static check below at compile time.
    return FirmwareFeatures[0];
}

inline constexpr int firstVersionWith(Feature feature)
{
    return featureRow(feature).fromVersion;
}

inline constexpr bool hasFeature(int firmwareVersion, Feature feature)
{
    return firmwareVersion >= firstVersionWith(feature);
}

namespace detail {
inline constexpr bool everyFeatureListedOnce()
{
    for (int f = 0; f <= int(Feature::VoiceLanguageName); ++f) {
        int rows = 0;
        for (const FeatureRow& row : FirmwareFeatures)
            rows += int(row.feature) == f;
        if (rows != 1)
            return false;
    }
    return true;
}
} // namespace detail
static_assert(detail::everyFeatureListedOnce(), "each feature needs exactly one row");

} // namespace qel::protocol
