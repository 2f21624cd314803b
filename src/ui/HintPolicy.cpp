/*
 * An application-wide event filter takes over every ToolTip event sent to a widget. It looks up
 * the hint under the mouse: an item's hint in a list or grid viewport, otherwise the view's or
 * widget's own. It wraps plain text to fit MaxWidth unless the owning widget carries the
 * keep-width property, then shows the hint for HoldMs and consumes the event. install also
 * replaces the application style with a proxy that sets the tooltip wake-up delay to zero.
 */
#include "HintPolicy.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QStyle>
#include <QTextLayout>
#include <QToolTip>
#include <QWidget>

namespace qel::ui {

namespace {

// Set by keepPlatformWidth and read in eventFilter on the owning widget, which is the view itself
// when the event arrives at its viewport.
constexpr char KeepWidthProperty[] = "hintKeepsPlatformWidth";
// The hint box's frame and margins around its text, on each side.
constexpr int BoxPadding = 8;

// The hint a widget shows at pos: its own, or that of the item under the mouse in a list or grid.
QString hintAt(QWidget* widget, const QPoint& pos)
{
    // Tooltip events for a list or grid go to its viewport, and pos is in viewport coordinates,
    // which is what indexAt expects.
    if (auto* view = qobject_cast<QAbstractItemView*>(widget->parentWidget()); view && view->viewport() == widget) {
        const QModelIndex index = view->indexAt(pos);
        if (index.isValid()) {
            const QString item = index.data(Qt::ToolTipRole).toString();
            if (!item.isEmpty())
                return item;
        }
        // No item under the mouse, or an item without a hint, falls back to the view's own hint.
        return view->toolTip();
    }
    return widget->toolTip();
}

// The platform's look, with hints that do not wait before they appear.
class HintTimingStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

void HintPolicy::install(QObject* owner)
{
    // The filter is a child of owner, so it is deleted with owner, and a deleted object stops
    // filtering events.
    qApp->installEventFilter(new HintPolicy(owner));
    // A second install keeps the existing proxy rather than wrapping it again; QApplication takes
    // ownership of the new style.
    if (!dynamic_cast<HintTimingStyle*>(QApplication::style()))
        QApplication::setStyle(new HintTimingStyle);
}

void HintPolicy::keepPlatformWidth(QWidget* widget)
{
    widget->setProperty(KeepWidthProperty, true);
}

QString HintPolicy::wrapped(const QString& hint, const QFont& font)
{
    // Rich text lays itself out; only plain text is broken here.
    if (Qt::mightBeRichText(hint))
        return hint;
    // With MaxWidth 500 and padding 8 on each side, lines are broken at 484 pixels.
    const qreal width = MaxWidth - 2 * BoxPadding;
    QStringList lines;
    for (const QString& paragraph : hint.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.beginLayout();
        bool any = false;
        // QTextLayout makes one line per call until the paragraph is used up, breaking each line
        // at the width it is given.
        while (true) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
            QString text = paragraph.mid(line.textStart(), line.textLength());
            // The space at a break point stays at the end of the line's text range, so it is
            // trimmed off before the line is kept.
            while (!text.isEmpty() && text.back().isSpace())
                text.chop(1);
            lines << text;
            any = true;
        }
        layout.endLayout();
        // A paragraph that produced no line still adds an empty one, so blank lines in the hint
        // are kept.
        if (!any)
            lines << QString();
    }
    return lines.join(QLatin1Char('\n'));
}

bool HintPolicy::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    auto* help = static_cast<QHelpEvent*>(event);
    const QString hint = hintAt(widget, help->pos());
    // Without a hint the event takes the default path, so Qt's own handling decides what to show.
    if (hint.isEmpty())
        return QObject::eventFilter(watched, event);
    // The property is looked up on the view when the widget is a view's child, matching where
    // keepPlatformWidth is usually called.
    const QWidget* owner = widget->parentWidget() && qobject_cast<QAbstractItemView*>(widget->parentWidget())
                               ? widget->parentWidget()
                               : widget;
    const bool keepWidth = owner->property(KeepWidthProperty).toBool();
    QToolTip::showText(help->globalPos(), keepWidth ? hint : wrapped(hint, QToolTip::font()), widget, {}, HoldMs);
    // Returning true consumes the event, so Qt's default tooltip handling does not show the hint a
    // second time.
    return true;
}

} // namespace qel::ui
