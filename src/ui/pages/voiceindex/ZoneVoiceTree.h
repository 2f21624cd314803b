#pragma once
// The zone voice tree (VST1). Releasing the left button over a voice slot that is selected opens the voice
// phrase menu at the mouse; while a slot has the focus, a right click or Enter opens it too. Zone entries
// never open it. The menu's choice becomes the slot's number in the configuration.

#include <QTreeView>

namespace qel::config {
class ConfigModel;
}

namespace qel::ui {

class VoicePhraseMenu;
class ZoneVoiceTreeModel;

class ZoneVoiceTree : public QTreeView
{
    Q_OBJECT
public:
    ZoneVoiceTree(VoicePhraseMenu* menu, QWidget* parent = nullptr);

    // The configuration to show; the tree's model is made with it.
    void setConfiguration(config::ConfigModel* model);
    ZoneVoiceTreeModel* voiceModel() const { return m_model; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void openMenu(const QModelIndex& slot, const QPoint& globalPos);
    void onChosen(int number);

    VoicePhraseMenu* m_menu;
    config::ConfigModel* m_config = nullptr;
    ZoneVoiceTreeModel* m_model = nullptr;
    QPersistentModelIndex m_menuSlot;
};

} // namespace qel::ui
