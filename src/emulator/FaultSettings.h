#pragma once
// Faults a test can inject into the simulated module. Each stays in force until it is cleared.

#include <QtGlobal>
#include <optional>

namespace qel::emu {

// A read request matched by its code and, optionally, its indexes (-1 matches any index).
struct ItemMatch
{
    quint8 code = 0;
    int firstIndex = -1;
    int secondIndex = -1;

    bool matches(quint8 c, quint8 i1, quint8 i2) const
    {
        return c == code && (firstIndex < 0 || firstIndex == i1) && (secondIndex < 0 || secondIndex == i2);
    }
};

// Answer a matching request with another item's code and stored value.
struct ItemRedirect
{
    ItemMatch asked;
    quint8 answerCode = 0;
};

// Answer a matching request with these index bytes in the payload (P[0], and P[1] when set), e.g. a phone
// number with index 200.
struct IndexOverride
{
    ItemMatch asked;
    quint8 firstIndex = 0;
    int secondIndex = -1;
};

struct FaultSettings
{
    bool mute = false;      // no input report at all
    bool busyStuck = false; // Busy never clears; the taken report waits
    std::optional<ItemMatch> silentItem;
    std::optional<ItemRedirect> wrongItem;
    std::optional<IndexOverride> indexOverride;
    int removeAfterReports = 0; // > 0: reports left until the module goes away
    // Every answer goes out twice: a second input report with the same answer under the next sequence number.
    bool answerTwice = false;
    // > 0: every n-th read request is answered with the answer before it again, under a new sequence
    // number; the asked item's own answer is lost.
    int repeatPreviousEvery = 0;
};

} // namespace qel::emu
