/*
 * Implements the phrase popup as a frame around a borderless list with one row per item, in item
 * order, so a row number indexes m_items directly. popup sizes, places and shows the frame.
 * Hovering moves the current row, and a click or Enter (caught by an event filter on the list)
 * goes to choose, which closes the frame and then emits chosen with the item's number. Showing and
 * hiding send the accessibility start and end events, and a factory installed once per process has
 * the frame report itself as a popup menu.
 */
#include "VoicePhraseMenu.h"

#include "LanguageContext.h"
#include "PhraseNumbers.h"
#include "TypedText.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace qel::ui {

namespace {

// A frame has no role of its own to announce; this one is a popup menu.
QAccessibleInterface* menuInterface(const QString& className, QObject* object)
{
    auto* menu = qobject_cast<VoicePhraseMenu*>(object);
    // Returning null for any other object leaves it to the other factories; the class-name check
    // also turns away subclasses.
    if (!menu || className != QLatin1String(VoicePhraseMenu::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(menu, QAccessible::PopupMenu);
}

void announce(QWidget* menu, QAccessible::Event what)
{
    QAccessibleEvent event(menu, what);
    QAccessible::updateAccessibility(&event);
}

} // namespace

VoicePhraseMenu::VoicePhraseMenu(QWidget* parent) : QFrame(parent, Qt::Popup), m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("VoicePop1"));
    setFrameShape(QFrame::Box);
    // A function-local static is initialized once, so only the first menu built installs the
    // factory.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(menuInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    m_list->setObjectName(QStringLiteral("voicePhraseList"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(true);
    m_list->setUniformItemSizes(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_list);
    // This relies on the mouse tracking set above: the current row then follows the pointer, as in
    // a menu.
    connect(m_list, &QListWidget::itemEntered, this, [this](QListWidgetItem* item) { m_list->setCurrentItem(item); });
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { choose(m_list->row(item)); });
}

void VoicePhraseMenu::setItems(const QList<config::VoicePhrase>& items)
{
    // The items come with each language; so does the name the menu is announced by.
    const QString name = lang::widePhrase(lang::phrase::VoicePhraseMenuName);
    setAccessibleName(name);
    m_list->setAccessibleName(name);
    m_items = items;
    m_list->clear();
    for (const config::VoicePhrase& item : items) {
        auto* row = new QListWidgetItem(lang::decodeTypedText(item.caption), m_list);
        row->setSizeHint(QSize(0, RowHeight));
    }
}

std::optional<QString> VoicePhraseMenu::caption(int number) const
{
    for (const config::VoicePhrase& item : m_items) {
        if (item.number == number)
            return lang::decodeTypedText(item.caption);
    }
    return std::nullopt;
}

void VoicePhraseMenu::popup(const QPoint& globalPos)
{
    int width = 0;
    for (int row = 0; row < m_list->count(); ++row)
        width = qMax(width, m_list->fontMetrics().horizontalAdvance(m_list->item(row)->text()));
    // The width is the widest caption plus two average characters, for example 120 + 2 * 6 = 132
    // pixels. The scroll bar's width is added only when there are more than 20 rows. The height is
    // always 20 rows.
    width += m_list->fontMetrics().averageCharWidth() * 2;
    if (m_list->count() > VisibleRows)
        width += m_list->verticalScrollBar()->sizeHint().width();
    const int margins = 2 * (layout()->contentsMargins().left() + frameWidth());
    resize(width + margins, VisibleRows * RowHeight + margins);
    QPoint at = globalPos;
    // Keep the list on the screen it opens on.
    if (const QScreen* screen = QWidget::screen()) {
        const QRect area = screen->availableGeometry();
        // The local width hides the widget's own, hence QFrame::width(). qMax keeps the upper
        // bound no lower than the left edge, so a menu wider than the screen is pinned to the
        // left. For example, a 200-pixel menu asked for at x 1800, on a screen whose right edge is
        // 1919, moves to 1719.
        at.setX(qBound(area.left(), at.x(), qMax(area.left(), area.right() - QFrame::width())));
        at.setY(qBound(area.top(), at.y(), qMax(area.top(), area.bottom() - QFrame::height())));
    }
    move(at);
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    show();
    // Giving the list the focus routes its key presses through the event filter below.
    m_list->setFocus();
}

void VoicePhraseMenu::choose(int row)
{
    // An empty list gives row -1, which is ignored here.
    if (row < 0 || row >= m_items.size())
        return;
    const int number = m_items.at(row).number;
    // Closing first means the menu is already hidden when receivers handle chosen.
    close();
    emit chosen(number);
}

void VoicePhraseMenu::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    announce(this, QAccessible::PopupMenuStart);
}

void VoicePhraseMenu::hideEvent(QHideEvent* event)
{
    announce(this, QAccessible::PopupMenuEnd);
    QFrame::hideEvent(event);
}

bool VoicePhraseMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            choose(m_list->currentRow());
            return true;
        }
        if (key == Qt::Key_Escape) {
            close();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

bool VoicePhraseMenu::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate && isVisible())
        close();
    return QFrame::event(event);
}

} // namespace qel::ui
