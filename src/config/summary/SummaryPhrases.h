#pragma once
// The phrases the summary writes by number.

namespace qel::config::summaryphrase {

inline constexpr int Yes = 30;
inline constexpr int No = 31;
inline constexpr int ReportingHeading = 57;
inline constexpr int InputsHeading = 59;
inline constexpr int OutputsHeading = 61;
inline constexpr int SecurityHeading = 65;
inline constexpr int ModemHeading = 67;
inline constexpr int UsersHeading = 75;
inline constexpr int Address = 76;
inline constexpr int WithRestore = 77;
inline constexpr int Parameters = 78;
inline constexpr int OutputControlHeading = 79;
inline constexpr int Hours = 83;
inline constexpr int Minutes = 84;
inline constexpr int Seconds = 85;
inline constexpr int CustomEvent = 86;
inline constexpr int FirstInputFunction = 93;  // "Not Used", then "Send CID", "Send SMS", the fourth function
inline constexpr int InputFunctionCount = 4;
inline constexpr int FirstOutputFunction = 97; // "Manual", then the function codes 1 to 5 in order
inline constexpr int OutputFunctionCount = 6;
inline constexpr int On = 153;
inline constexpr int Off = 154;

} // namespace qel::config::summaryphrase
