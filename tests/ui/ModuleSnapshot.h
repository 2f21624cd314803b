#pragma once
// Every item an emulated module holds, over the indexes its read-out walk reads, to compare a module before
// and after the window wrote it.

#include "ModuleEmulator.h"
#include "protocol/ItemTable.h"

#include <QMap>
#include <QString>

#include <tuple>

using ItemKey = std::tuple<int, int, int>; // read code, first index, second index
using ModuleItems = QMap<ItemKey, QByteArray>;

inline ModuleItems moduleItems(const qel::emu::ModuleEmulator& module)
{
    ModuleItems items;
    for (const qel::protocol::ReadItem& item : qel::protocol::ItemTable) {
        for (int first = item.walk.firstFrom; first <= item.walk.lastFirst; ++first) {
            for (int second = 0; second <= item.walk.lastSecond; ++second) {
                const QByteArray payload = module.payload(item.code, quint8(first), quint8(second));
                if (!payload.isEmpty())
                    items.insert({item.code, first, second}, payload);
            }
        }
    }
    return items;
}

inline QString describe(const ItemKey& key)
{
    return QStringLiteral("item 0x%1 [%2, %3]")
        .arg(std::get<0>(key), 2, 16, QLatin1Char('0'))
        .arg(std::get<1>(key))
        .arg(std::get<2>(key));
}
