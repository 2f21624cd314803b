#pragma once
// The "GSM signal" level (0 to 15): a row of steps rising to the right, the module's level filled and the
// rest drawn empty, so that a level of 0 still reads as a meter, followed by the level as a number.

#include <QProgressBar>

namespace qel::ui {

class SignalBar : public QProgressBar
{
    Q_OBJECT
public:
    static constexpr int MaxLevel = 15;

    explicit SignalBar(const QString& objectName, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int stepsWidth() const;
};

} // namespace qel::ui
