/*
 * Builds the screen shown while no module is attached: a large centred prompt, a drawing of a
 * module on its cable, and a row with an editable product list and a New Template button. Clicking
 * the button emits the chosen or typed product, trimmed and converted to Latin-1 bytes.
 * applyPhrases() sets the row's texts and accessible names from the current language, falling back
 * to English when a phrase is missing. It is public so it can be run again later.
 */
#include "ConnectPrompt.h"

#include "LanguageContext.h"
#include "PhraseNumbers.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace qel::ui {

namespace {

// A module with its antenna and status lights, and the USB cable to a plug.
class Illustration : public QWidget
{
public:
    Illustration()
    {
        setObjectName(QStringLiteral("illustration"));
        // The minimum keeps the drawing unit at about 9 pixels: (360-20)/36 is 9.44 and
        // (220-20)/22 is 9.09, and the smaller value is used.
        setMinimumSize(360, 220);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF area = QRectF(rect()).adjusted(10, 10, -10, -10);
        // The drawing lives on a 36 by 22 grid scaled the same on both axes; the smaller ratio
        // keeps the whole grid inside the margins.
        const qreal unit = qMin(area.width() / 36.0, area.height() / 22.0);
        // Moving back by half the grid from the centre puts the drawing in the middle of the
        // widget.
        const QPointF origin = area.center() - QPointF(18 * unit, 11 * unit);
        // Converts grid coordinates to pixels, so every shape below is written in grid units.
        auto at = [&](qreal x, qreal y) { return origin + QPointF(x * unit, y * unit); };

        // The cable from the module to the plug.
        QPainterPath cable(at(15, 14));
        // The cable ends at x 30, inside the plug body drawn from 29.5, so no gap shows between
        // them.
        cable.cubicTo(at(20, 20), at(26, 8), at(30, 14));
        p.setPen(QPen(QColor(60, 60, 60), unit * 0.8, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(cable);
        // The filled shapes that follow are drawn without an outline.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 150, 150));
        p.drawRoundedRect(QRectF(at(29.5, 12.5), at(34, 15.5)), unit * 0.4, unit * 0.4);
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(at(34, 13.2), at(35.5, 14.8)));

        // The antenna and the module's case with its lights.
        p.setBrush(QColor(40, 40, 40));
        p.drawRoundedRect(QRectF(at(3, 1), at(4.2, 8)), unit * 0.5, unit * 0.5);
        p.setBrush(QColor(0, 61, 122));
        p.drawRoundedRect(QRectF(at(1, 6), at(15, 18)), unit, unit);
        // A translucent band on the case; the label text is later centred in the same rectangle.
        p.setBrush(QColor(255, 255, 255, 60));
        p.drawRoundedRect(QRectF(at(2, 7), at(14, 10)), unit * 0.6, unit * 0.6);
        const QColor lights[] = {QColor(0, 200, 0), QColor(255, 170, 0), QColor(220, 40, 40)};
        for (int i = 0; i < 3; ++i) {
            p.setBrush(lights[i]);
            // The three lights are spaced 3.5 units apart, at x 4, 7.5 and 11.
            p.drawEllipse(at(4 + 3.5 * i, 14), unit * 0.8, unit * 0.8);
        }
        // drawText uses the pen, not the brush, for its colour.
        p.setPen(QColor(255, 255, 255));
        QFont f = font();
        f.setBold(true);
        // The pixel size follows the unit and is truncated: at a unit of 9.09 it is 16 pixels.
        f.setPixelSize(int(unit * 1.8));
        p.setFont(f);
        p.drawText(QRectF(at(2, 7), at(14, 10)), Qt::AlignCenter, QStringLiteral("QEL"));
    }
};

// The products a template is most often prepared for; any other product string can be typed.
constexpr const char* Products[] = {"QEL4M v.4005", "QEL4M v.3010", "QEL3 v.1024", "QEL3M v.1133"};

} // namespace

ConnectPrompt::ConnectPrompt(QWidget* parent)
    : QWidget(parent), m_productLabel(new QLabel), m_products(new QComboBox), m_newTemplate(new QPushButton)
{
    setObjectName(QStringLiteral("connectPrompt"));
    auto* text = new QLabel(QStringLiteral("Please connect QEL module..."));
    text->setObjectName(QStringLiteral("connectLabel"));
    QFont font = text->font();
    // Twice the default point size makes the prompt the dominant text.
    font.setPointSizeF(font.pointSizeF() * 2);
    font.setBold(true);
    text->setFont(font);
    text->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(text);
    layout->addWidget(new Illustration, 2);
    layout->addStretch(1);

    m_productLabel->setObjectName(QStringLiteral("productLabel"));
    m_products->setObjectName(QStringLiteral("productList"));
    // Editable, so a product string not in the list can be typed.
    m_products->setEditable(true);
    for (const char* product : Products)
        m_products->addItem(QString::fromLatin1(product));
    // The buddy lets the label's mnemonic move focus to the list.
    m_productLabel->setBuddy(m_products);
    m_newTemplate->setObjectName(QStringLiteral("newTemplateButton"));
    connect(m_newTemplate, &QPushButton::clicked, this,
            [this] { emit newTemplateRequested(m_products->currentText().trimmed().toLatin1()); });
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(m_productLabel);
    row->addWidget(m_products);
    row->addWidget(m_newTemplate);
    row->addStretch(1);
    layout->addLayout(row);
    // Sets the texts now, because the constructor leaves the label and the button empty.
    applyPhrases();
}

void ConnectPrompt::applyPhrases()
{
    m_productLabel->setText(lang::widePhraseOr(lang::phrase::PrepareTemplateLabel,
                                               QStringLiteral("Prepare a template without a module for:")));
    // The combo box is announced by the label's text, which is set on the line above.
    m_products->setAccessibleName(m_productLabel->text());
    m_newTemplate->setText(lang::widePhraseOr(lang::phrase::NewTemplateButton, QStringLiteral("New Template")));
    m_newTemplate->setAccessibleName(m_newTemplate->text());
}

} // namespace qel::ui
