/*
 * A tree view over ZoneVoiceTreeModel that opens the shared phrase menu on a voice slot and stores
 * the chosen number in the configuration. openMenu remembers the slot, and onChosen, reached
 * through the menu's chosen signal, writes to it. Nothing here updates the caption; the model
 * changes it when the configuration emits zoneVoiceChanged. Until setConfiguration runs there is
 * no model, and no menu opens.
 */
#include "ZoneVoiceTree.h"

#include "ConfigModel.h"
#include "VoicePhraseMenu.h"
#include "ZoneVoiceTreeModel.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace qel::ui {

ZoneVoiceTree::ZoneVoiceTree(VoicePhraseMenu* menu, QWidget* parent) : QTreeView(parent), m_menu(menu)
{
    setObjectName(QStringLiteral("VST1"));
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformRowHeights(true);
    connect(m_menu, &VoicePhraseMenu::chosen, this, &ZoneVoiceTree::onChosen);
}

void ZoneVoiceTree::setConfiguration(config::ConfigModel* model)
{
    m_config = model;
    m_model = new ZoneVoiceTreeModel(
        model, [menu = m_menu](int number) { return menu->caption(number); }, this);
    setModel(m_model);
    // The first zone open shows how a zone's slots look.
    expand(m_model->index(0, 0));
}

void ZoneVoiceTree::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeView::mouseReleaseEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    if (!m_model || !m_model->isVoiceSlot(at))
        return;
    // The base handling runs first. A left release must land on a selected slot, and a right
    // release on the current slot while the tree has the focus.
    const bool left = event->button() == Qt::LeftButton && selectionModel()->isSelected(at);
    const bool right = event->button() == Qt::RightButton && currentIndex() == at && hasFocus();
    if (left || right)
        openMenu(at, event->globalPosition().toPoint());
}

void ZoneVoiceTree::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (m_model && (key == Qt::Key_Return || key == Qt::Key_Enter) && m_model->isVoiceSlot(currentIndex())) {
        const QRect cell = visualRect(currentIndex());
        // visualRect is in viewport coordinates, so it is mapped through the viewport; the menu
        // opens below the slot's left edge.
        openMenu(currentIndex(), viewport()->mapToGlobal(cell.bottomLeft()));
        return;
    }
    QTreeView::keyPressEvent(event);
}

void ZoneVoiceTree::openMenu(const QModelIndex& slot, const QPoint& globalPos)
{
    m_menuSlot = slot;
    m_menu->popup(globalPos);
}

void ZoneVoiceTree::onChosen(int number)
{
    if (!m_menuSlot.isValid() || !m_config)
        return;
    m_config->setZoneVoiceIndex(m_model->zone(m_menuSlot), m_model->slot(m_menuSlot), number);
    // The slot is cleared so that no later choice is written to it.
    m_menuSlot = QPersistentModelIndex();
}

} // namespace qel::ui
