#pragma once
// How the loader shows hints (tooltips): they appear as soon as the mouse rests on a control, each stays 30
// seconds, and a long one is broken into lines at most 500 pixels wide. A widget can keep the platform's width for a
// hint laid out in lines of its own.

#include <QObject>

class QFont;
class QWidget;

namespace qel::ui {

class HintPolicy : public QObject
{
    Q_OBJECT
public:
    static constexpr int HoldMs = 30000;
    static constexpr int MaxWidth = 500;

    // Applies to every window of the program while owner lives.
    static void install(QObject* owner);
    // The widget's hint is shown with the platform's width, its lines as they are.
    static void keepPlatformWidth(QWidget* widget);
    // The hint's plain text broken into lines that fit the hint box in font.
    static QString wrapped(const QString& hint, const QFont& font);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace qel::ui
