#pragma once
// A small round light with an optional caption beside it (the text property is what the language file
// translates for a light).

#include <QWidget>

namespace qel::ui {

class Led : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(bool lit READ isLit WRITE setLit)
public:
    explicit Led(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    bool isLit() const { return m_lit; }
    void setLit(bool lit);
    void setColor(const QColor& color) { m_color = color; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    bool m_lit = false;
    QColor m_color = QColor(0, 200, 0);
};

} // namespace qel::ui
