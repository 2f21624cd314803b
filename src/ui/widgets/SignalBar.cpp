/*
 * Draws a QProgressBar's value as a row of rising steps with the level as a number to their right.
 * sizeHint and paintEvent share stepsWidth, so the number always starts just past the last step.
 */
#include "SignalBar.h"

#include <QPainter>

namespace qel::ui {

namespace {

constexpr int StepWidth = 5;
constexpr int StepGap = 2;
constexpr int LowestStep = 3; // height of the first step; the last is the bar's full height
constexpr int TextGap = 6;
const QColor FilledColour(40, 150, 60);
const QColor EmptyColour(205, 205, 205);

} // namespace

SignalBar::SignalBar(const QString& objectName, QWidget* parent) : QProgressBar(parent)
{
    setObjectName(objectName);
    setRange(0, MaxLevel);
    setValue(0);
    setTextVisible(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

int SignalBar::stepsWidth() const
{
    // Steps plus one gap between each pair: for the 15 steps of MaxLevel, 15*5 + 14*2 = 103
    // pixels.
    return maximum() * StepWidth + (maximum() - 1) * StepGap;
}

QSize SignalBar::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    return {stepsWidth() + TextGap + metrics.horizontalAdvance(QString::number(maximum())), metrics.height() + 4};
}

void SignalBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int steps = maximum() - minimum();
    const int full = height() - 2;
    // A value below minimum clamps to 0, so no step is filled.
    const int level = std::max(0, value() - minimum());
    for (int i = 0; i < steps; ++i) {
        // Heights rise linearly from LowestStep to full. With a height of 20 (full 18), step 7 of
        // 15 is 3 + 15*7/14 = 10. max(1, …) keeps a single-step bar from dividing by zero.
        const int stepHeight = LowestStep + (full - LowestStep) * i / std::max(1, steps - 1);
        const QRect step(i * (StepWidth + StepGap), height() - 1 - stepHeight, StepWidth, stepHeight);
        painter.fillRect(step, i < level ? FilledColour : EmptyColour);
    }
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(QRect(stepsWidth() + TextGap, 0, width() - stepsWidth() - TextGap, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, QString::number(level));
}

} // namespace qel::ui
