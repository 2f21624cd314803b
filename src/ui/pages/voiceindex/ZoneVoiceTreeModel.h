#pragma once
// The zone voice tree's view of the configuration: 64 zone entries named after the zones list, each with
// its 8 voice slots. A slot shows the caption of its voice phrase; an empty slot (number 0) shows phrase 151
// in grey as a placeholder. A slot keeps its caption while its number stays, also when a new menu has no
// item for it; a new number that the menu has no item for shows as the number itself, so that a slot never
// shows another phrase's caption.

#include "ZoneVoiceBlock.h"

#include <QAbstractItemModel>

#include <array>
#include <functional>
#include <optional>

namespace qel::config {
class ConfigModel;
}

namespace qel::ui {

class ZoneVoiceTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum Role {
        VoiceNumberRole = Qt::UserRole + 1, // a slot's number: 0 none, else 701 to 954
        PlaceholderRole,                    // true for an empty slot showing the placeholder
    };
    // The menu's caption for a number, nothing when it has no such item.
    using CaptionLookup = std::function<std::optional<QString>(int number)>;

    ZoneVoiceTreeModel(config::ConfigModel* model, CaptionLookup captionOf, QObject* parent = nullptr);

    bool isVoiceSlot(const QModelIndex& index) const;
    // Zone (0 to 63) of a zone entry or of a slot; slot (0 to 7) of a slot, -1 for a zone entry.
    int zone(const QModelIndex& index) const;
    int slot(const QModelIndex& index) const;
    QModelIndex slotIndex(int zone, int slot) const;

    // The menu was rebuilt (a new language): captions from it, zone names in the new code page.
    void refreshAll();

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Caption
    {
        int number = 0;
        QString text;
    };
    void refreshZone(int zone);
    void refreshZoneName(int zone);

    config::ConfigModel* m_model;
    CaptionLookup m_captionOf;
    std::array<std::array<Caption, config::VoiceSlotsPerZone>, config::ZoneCount> m_captions{};
};

} // namespace qel::ui
