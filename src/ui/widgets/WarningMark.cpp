/*
 * Paints the label's text in bold white, centred on a red disc. The disc's side is the bold
 * application font's line height plus two, so the widget's own font and style sheet never change
 * its size.
 */
#include "WarningMark.h"

#include <QApplication>
#include <QPainter>

namespace qel::ui {

namespace {

const QColor DiscColour(200, 30, 30);

QFont markFont()
{
    QFont font = QApplication::font();
    font.setBold(true);
    return font;
}

} // namespace

WarningMark::WarningMark(const QString& objectName, QWidget* parent) : QLabel(QStringLiteral("!"), parent)
{
    setObjectName(objectName);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize WarningMark::sizeHint() const
{
    const int side = QFontMetrics(markFont()).height() + 2;
    return {side, side};
}

void WarningMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The disc takes its size from sizeHint rather than from the widget. A widget stretched larger
    // centres a disc of unchanged size instead of a bigger one.
    const QSize side = sizeHint();
    const QRectF disc(QPointF((width() - side.width()) / 2.0, (height() - side.height()) / 2.0), side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(DiscColour);
    painter.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(Qt::white);
    painter.setFont(markFont());
    painter.drawText(disc, Qt::AlignCenter, text());
}

} // namespace qel::ui
