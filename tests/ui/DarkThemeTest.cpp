// The window under a dark theme: the texts the loader colours itself (the work-mode choice, the link to the
// output-control examples) are drawn in the theme's colours, as readable as on a light theme.
#include "MainScreen.h"
#include "WindowRig.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace qel;

namespace {

// A dark theme as desktops give one: light text on dark fields, a light link colour.
QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(53, 53, 53));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(35, 35, 35));
    p.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    p.setColor(QPalette::Button, QColor(60, 60, 60));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    p.setColor(QPalette::Link, QColor(110, 170, 255));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    return p;
}

// Relative luminance as the accessibility guidelines define it, for their contrast ratio.
double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The area's most common colour is its background; the text is the pixel that stands out most from it.
// Returns the text's contrast with the background, and the background in background.
double textContrast(const QImage& picture, const QRect& area, QRgb* background)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    *background = std::max_element(counts.keyValueBegin(), counts.keyValueEnd(), [](const auto& a, const auto& b) {
                      return a.second < b.second;
                  })->first;
    double most = 1.0;
    for (auto it = counts.keyBegin(); it != counts.keyEnd(); ++it)
        most = std::max(most, contrast(*it, *background));
    return most;
}

// Enough contrast for normal text by the accessibility guidelines.
constexpr double ReadableContrast = 4.5;

} // namespace

class DarkThemeTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_light = QApplication::palette();
        QApplication::setPalette(darkPalette());
    }
    void cleanupTestCase() { QApplication::setPalette(m_light); }

    // Every work mode shown, chosen or not: its caption stands out from its own background, and that
    // background is one of the theme's dark ones, not a light colour of the program's own.
    void workModeChoicesAreReadable()
    {
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        int shown = 0;
        for (int mode : {0, 2}) {
            rig.window->mainScreen()->showWorkMode(mode);
            for (QRadioButton* radio : rig.window->mainScreen()->findChildren<QRadioButton*>()) {
                if (!radio->isVisible())
                    continue;
                ++shown;
                QStyleOptionButton option;
                option.initFrom(radio);
                option.text = radio->text();
                const QRect text = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
                QRgb background = 0;
                const double ratio = textContrast(radio->grab().toImage(), text & radio->rect(), &background);
                const QByteArray what = radio->objectName().toLatin1() + (radio->isChecked() ? " (chosen)" : "");
                QVERIFY2(ratio >= ReadableContrast, what + " contrast " + QByteArray::number(ratio));
                QVERIFY2(luminance(background) < 0.2, what + " is drawn on a light background");
            }
        }
        QCOMPARE(shown, 4);
    }

    void theOutputControlExamplesLinkIsReadable()
    {
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        rig.openPage(0);
        auto* examples = rig.find<QLabel>("TntLabel9");
        QVERIFY(examples && examples->isVisible());
        QRgb background = 0;
        const double ratio = textContrast(examples->grab().toImage(), examples->rect(), &background);
        QVERIFY2(ratio >= ReadableContrast, "contrast " + QByteArray::number(ratio));
        QVERIFY2(luminance(background) < 0.2, "the link is drawn on a light background");
    }

private:
    QPalette m_light;
};

QTEST_MAIN(DarkThemeTest)
#include "DarkThemeTest.moc"
