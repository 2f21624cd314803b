#pragma once
// Which items of a firmware's read-out walk were answered. The link's walk moves on from whatever item an
// answer names, so a module that answers out of turn (answers left over from an earlier connection, a
// wrong item) can end a walk early; only an answer for every item of the walk makes a read-out complete.

#include "protocol/ReadOutWalk.h"

#include <QList>
#include <QSet>
#include <QString>

namespace qel::loader {

class ReadOutCoverage
{
public:
    // A new read-out of a module with this firmware: nothing answered yet.
    void start(int firmwareVersion);
    // An answer, by the indexes it is acknowledged with.
    void answered(protocol::WalkItem item);

    int expectedCount() const { return protocol::walkItemCount(m_firmwareVersion); }
    // Items of the walk without an answer, in walk order.
    QList<protocol::WalkItem> missing() const;
    // "OnHelpText 1, OnItemName 2/5 and 12 more": the first few items, by their event names.
    static QString describe(const QList<protocol::WalkItem>& items, int shown = 5);
    // "the module answered OnHelpText 1 again while OnHelpText 2 was asked": why a walk failed on an answer
    // given again.
    static QString describeRepeat(protocol::WalkItem answered, protocol::WalkItem asked);

private:
    static quint32 key(protocol::WalkItem item) { return item.code << 16 | item.first << 8 | item.second; }

    int m_firmwareVersion = protocol::DefaultFirmwareVersion;
    QSet<quint32> m_answered;
};

} // namespace qel::loader
