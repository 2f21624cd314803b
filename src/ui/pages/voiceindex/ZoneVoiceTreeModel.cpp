/*
 * A fixed two-level model: ZoneCount zone rows, each with VoiceSlotsPerZone slot rows, which are
 * never inserted or removed. The internal id tells the levels apart: ZoneEntry (0) for a zone, and
 * zone + 1 for a slot, from which zone() and parent() recover the zone. Slot captions live in
 * m_captions, which refreshZone recomputes one zone at a time from the configuration's numbers and
 * the caption lookup. Zone names are read from the configuration at every data() call.
 */
#include "ZoneVoiceTreeModel.h"

#include "ConfigModel.h"
#include "LanguageContext.h"
#include "PhraseNumbers.h"
#include "TypedText.h"

#include <QBrush>
#include <QColor>

namespace qel::ui {

namespace {

// Zone entries carry no parent; a slot's internal id is its zone + 1.
constexpr quintptr ZoneEntry = 0;

} // namespace

ZoneVoiceTreeModel::ZoneVoiceTreeModel(config::ConfigModel* model, CaptionLookup captionOf, QObject* parent)
    : QAbstractItemModel(parent), m_model(model), m_captionOf(std::move(captionOf))
{
    for (int z = 0; z < config::ZoneCount; ++z)
        refreshZone(z);
    connect(model, &config::ConfigModel::zoneVoiceChanged, this, &ZoneVoiceTreeModel::refreshZone);
    connect(model, &config::ConfigModel::nameChanged, this, [this](config::NameList list, int slot) {
        // Renames in other lists, or past the last zone, are ignored.
        if (list == config::NameList::Zones && slot < config::ZoneCount)
            refreshZoneName(slot);
    });
}

bool ZoneVoiceTreeModel::isVoiceSlot(const QModelIndex& index) const
{
    return index.isValid() && index.internalId() != ZoneEntry;
}

int ZoneVoiceTreeModel::zone(const QModelIndex& index) const
{
    if (!index.isValid())
        return -1;
    // For example, a slot with internal id 5 belongs to zone 4.
    return isVoiceSlot(index) ? int(index.internalId() - 1) : index.row();
}

int ZoneVoiceTreeModel::slot(const QModelIndex& index) const
{
    return isVoiceSlot(index) ? index.row() : -1;
}

QModelIndex ZoneVoiceTreeModel::slotIndex(int zone, int slot) const
{
    // For example, slotIndex(3, 7) is row 7 under zone row 3, with internal id 4.
    return index(slot, 0, index(zone, 0));
}

void ZoneVoiceTreeModel::refreshAll()
{
    for (int z = 0; z < config::ZoneCount; ++z) {
        refreshZoneName(z);
        refreshZone(z);
    }
}

void ZoneVoiceTreeModel::refreshZone(int zone)
{
    if (zone < 0 || zone >= config::ZoneCount)
        return;
    const config::ZoneVoiceIndexes& numbers = m_model->zoneVoiceIndexes(zone);
    for (int s = 0; s < config::VoiceSlotsPerZone; ++s) {
        Caption& caption = m_captions[zone][s];
        const int number = numbers[s];
        // There are four cases. A 0 clears the slot to the placeholder. A caption from the menu
        // replaces the text. A number the lookup lacks keeps its old text while the number is
        // unchanged, so a slot holding 705 keeps its caption after a menu without 705. A new
        // number the lookup lacks shows its digits, so 800 shows "800".
        if (number == 0)
            caption = {};
        else if (const std::optional<QString> text = m_captionOf(number))
            caption = {number, *text};
        else if (caption.number != number)
            caption = {number, QString::number(number)};
    }
    // Signals all eight slots of the zone, whether they changed or not.
    emit dataChanged(slotIndex(zone, 0), slotIndex(zone, config::VoiceSlotsPerZone - 1));
}

void ZoneVoiceTreeModel::refreshZoneName(int zone)
{
    // Names are not cached, so announcing the change is all a rename needs.
    const QModelIndex entry = index(zone, 0);
    emit dataChanged(entry, entry);
}

QModelIndex ZoneVoiceTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column != 0 || row < 0)
        return {};
    if (!parent.isValid())
        return row < config::ZoneCount ? createIndex(row, 0, ZoneEntry) : QModelIndex();
    if (isVoiceSlot(parent) || row >= config::VoiceSlotsPerZone)
        return {};
    // The id is zone + 1 so that 0 stays free for zone entries.
    return createIndex(row, 0, quintptr(parent.row() + 1));
}

QModelIndex ZoneVoiceTreeModel::parent(const QModelIndex& child) const
{
    if (!isVoiceSlot(child))
        return {};
    return createIndex(zone(child), 0, ZoneEntry);
}

int ZoneVoiceTreeModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return config::ZoneCount;
    return isVoiceSlot(parent) ? 0 : config::VoiceSlotsPerZone;
}

int ZoneVoiceTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant ZoneVoiceTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (!isVoiceSlot(index)) {
        if (role == Qt::DisplayRole)
            return lang::decodeTypedText(m_model->name(config::NameList::Zones, index.row()));
        return {};
    }
    const Caption& caption = m_captions[zone(index)][slot(index)];
    const bool empty = caption.number == 0;
    switch (role) {
    case Qt::DisplayRole:
        // The placeholder text is fetched at each call, so it follows the current language.
        return empty ? lang::widePhrase(lang::phrase::EmptyVoiceSlot) : caption.text;
    case Qt::ForegroundRole:
        return empty ? QVariant(QBrush(QColor(Qt::gray))) : QVariant();
    case VoiceNumberRole:
        return caption.number;
    case PlaceholderRole:
        return empty;
    default:
        return {};
    }
}

Qt::ItemFlags ZoneVoiceTreeModel::flags(const QModelIndex& index) const
{
    // Every valid item is selectable, but none is editable.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace qel::ui
