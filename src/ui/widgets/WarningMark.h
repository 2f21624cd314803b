#pragma once
// The warning mark beside a setting that will not work as the user may expect: one look on every page, a
// red disc with its caption ("!", from the language file) in white. It keeps its size whatever the fonts and
// style sheets of the page around it.

#include <QLabel>

namespace qel::ui {

class WarningMark : public QLabel
{
    Q_OBJECT
public:
    explicit WarningMark(const QString& objectName, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace qel::ui
