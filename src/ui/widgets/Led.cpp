/*
 * Paints a fixed-size round light, in full colour when lit and darkened when not, with an optional
 * caption to its right; the size hint grows with the caption.
 */
#include "Led.h"

#include <QPainter>

namespace qel::ui {

namespace {

constexpr int Diameter = 12;
constexpr int Gap = 5;

} // namespace

Led::Led(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Led::setText(const QString& text)
{
    m_text = text;
    // The size hint depends on the text, so the layout is told to ask again.
    updateGeometry();
    update();
}

void Led::setLit(bool lit)
{
    // An unchanged state skips the repaint.
    if (m_lit == lit)
        return;
    m_lit = lit;
    update();
}

QSize Led::sizeHint() const
{
    const int textWidth = m_text.isEmpty() ? 0 : Gap + fontMetrics().horizontalAdvance(m_text);
    // For a caption 40 pixels wide: 12 + 2 + 5 + 40 = 59 wide, and as tall as the larger of 14 and
    // the font's line height.
    return {Diameter + 2 + textWidth, qMax(Diameter + 2, fontMetrics().height())};
}

void Led::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect light(1, (height() - Diameter) / 2, Diameter, Diameter);
    p.setPen(QColor(90, 90, 90));
    // darker(400) shows the light at a quarter of its brightness when off.
    p.setBrush(m_lit ? m_color : m_color.darker(400));
    p.drawEllipse(light);
    if (!m_text.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRect(light.right() + Gap, 0, width(), height()), Qt::AlignVCenter | Qt::AlignLeft, m_text);
    }
}

} // namespace qel::ui
