// How the window holds on a small screen and in every language: the start size, hints, the summary's wheel,
// the warning marks, the signal bars and the grids, on the real window against the emulated module.
#include "ConfigPage.h"
#include "LanguageContext.h"
#include "MainScreen.h"
#include "MainWindow.h"
#include "MessageDialog.h"
#include "PhraseNumbers.h"
#include "SpinUntil.h"
#include "WindowRig.h"
#include "WizardPages.h"
#include "WizardSheet.h"

#include "HintPolicy.h"
#include "InputEditing.h"
#include "LoaderController.h"
#include "LogPage.h"
#include "RecordCodecs.h"
#include "pages/summary/SummaryPage.h"

#include <QAbstractEventDispatcher>
#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolTip>
#include <QWheelEvent>
#include <QtTest>

using namespace qel;

namespace {

WindowRig::Adjust onScreen(QSize available)
{
    return [available](ui::MainWindowOptions& o) { o.screen = available; };
}

// The scroll area that holds a configuration page's controls.
QScrollArea* pageScroll(ui::ConfigPage* page)
{
    return page->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
}

// A configuration page's index by its object name.
int pageIndex(const char* page)
{
    for (const ui::WizardPageInfo& info : ui::WizardPages) {
        if (qstrcmp(info.page, page) == 0)
            return info.index;
    }
    return -1;
}

// The box a hint is shown in, while one is shown.
QWidget* hintBox()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible())
            return w;
    }
    return nullptr;
}

// Hovers widget long enough for its hint, as the platform would after the mouse rests on it.
void askForHint(QWidget* widget)
{
    const QPoint at = widget->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
}

// The longest time a timer of the hint box runs: how long the hint stays.
int hintHoldMs(QWidget* box)
{
    int longest = 0;
    for (const QAbstractEventDispatcher::TimerInfo& timer : QAbstractEventDispatcher::instance()->registeredTimers(box))
        longest = std::max(longest, timer.interval);
    return longest;
}

// The separate upright marks in the row of pixels just above the bottom of image: runs of pixels that pass.
template <typename Pass> int marksInBottomRow(const QImage& image, Pass pass)
{
    int marks = 0;
    bool inMark = false;
    const int y = image.height() - 2;
    for (int x = 0; x < image.width(); ++x) {
        const bool on = pass(image.pixelColor(x, y));
        marks += on && !inMark ? 1 : 0;
        inMark = on;
    }
    return marks;
}

QString withoutSpaces(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

} // namespace

class WindowLayoutTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ui::MessageDialog::resetHistory();
        lang::LanguageContext::instance().reset();
    }

    // On a low screen the window fits the screen, and on every page the "Send data to Module" row is in
    // view without scrolling the window: what does not fit scrolls inside the page.
    void aLowScreenKeepsTheSendRowInView_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("screen");
        QTest::newRow("English 1024x540") << QStringLiteral("English") << QSize(1024, 540);
        QTest::newRow("Russian 1024x540") << QStringLiteral("Russian") << QSize(1024, 540);
        QTest::newRow("Lithuanian 1024x600") << QStringLiteral("Lithuanian") << QSize(1024, 600);
    }
    void aLowScreenKeepsTheSendRowInView()
    {
        QFETCH(QString, language);
        QFETCH(QSize, screen);
        WindowRig rig({}, "Language=" + language.toLatin1() + "\r\n", {}, onScreen(screen));
        QVERIFY(rig.waitReadOuts(1));
        QVERIFY2(rig.window->height() + 40 <= screen.height(), "the window and its title bar fit the screen");
        QScrollArea* window = rig.window->windowScrollArea();
        bool somePageScrolls = false;
        for (const ui::WizardPageInfo& info : ui::WizardPages) {
            if (!rig.window->wizard()->pageOffered(info.index))
                continue;
            ui::ConfigPage* page = rig.openPage(info.index);
            QPushButton* send = rig.window->wizard()->sendButton();
            QTRY_VERIFY(send->isVisible());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QVERIFY2(!window->verticalScrollBar()->isVisible(), info.page);
            const QRect sendInWindow(send->mapTo(rig.window.get(), QPoint(0, 0)), send->size());
            QVERIFY2(sendInWindow.bottom() < rig.window->statusBar()->geometry().top(), info.page);
            QVERIFY2(sendInWindow.right() < rig.window->width(), info.page);
            somePageScrolls = somePageScrolls || pageScroll(page)->verticalScrollBar()->isVisible();
        }
        QVERIFY2(somePageScrolls, "a page taller than the screen scrolls its own content");
    }

    // Every hint appears at once and stays 30 seconds; a long one is broken into lines within 500 pixels and loses no
    // word; the output-control examples keep their own lines.
    void hintsStayLongAndFitTheirWidth_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("English");
        QTest::newRow("Russian") << QStringLiteral("Russian");
        QTest::newRow("Lithuanian") << QStringLiteral("Lithuanian");
    }
    void hintsStayLongAndFitTheirWidth()
    {
        QFETCH(QString, language);
        WindowRig rig({}, "Language=" + language.toLatin1() + "\r\n");
        QVERIFY(rig.waitReadOuts(1));
        rig.openPage(ui::UsersPageIndex);
        const QFontMetrics metrics(QToolTip::font());
        auto widest = [&](const QString& text) {
            int width = 0;
            for (const QString& line : text.split(QLatin1Char('\n')))
                width = std::max(width, metrics.horizontalAdvance(line));
            return width;
        };

        // A long translated text as a control's hint: the examples' lines run together.
        QStringList examples;
        for (int i = 0; i < lang::phrase::OutputControlExampleLines; ++i)
            examples << lang::widePhrase(lang::phrase::OutputControlExamples + i).trimmed();
        QWidget* longHint = rig.find("Edit1");
        QVERIFY(longHint);
        longHint->setToolTip(examples.join(QLatin1Char(' ')));
        QVERIFY(widest(longHint->toolTip()) > 2 * ui::HintPolicy::MaxWidth);
        askForHint(longHint);
        QTRY_VERIFY(hintBox());
        QVERIFY(QToolTip::text().contains(QLatin1Char('\n')));
        QVERIFY(widest(QToolTip::text()) <= ui::HintPolicy::MaxWidth);
        QVERIFY(hintBox()->width() <= ui::HintPolicy::MaxWidth);
        QCOMPARE(withoutSpaces(QToolTip::text()), withoutSpaces(longHint->toolTip()));
        QCOMPARE(hintHoldMs(hintBox()), ui::HintPolicy::HoldMs);
        QToolTip::hideText();
        QTRY_VERIFY(!hintBox());
        // Hints appear as soon as the mouse rests on a control.
        QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 0);

        // A short hint is shown as it is, held as long.
        auto* examplesLabel = rig.find<QLabel>("TntLabel9");
        QVERIFY(examplesLabel);
        QWidget* shortHint = nullptr;
        for (QWidget* w : rig.window->findChildren<QWidget*>()) {
            if (!w->toolTip().isEmpty() && widest(w->toolTip()) < ui::HintPolicy::MaxWidth / 2 &&
                !w->toolTip().contains(QLatin1Char('\n'))) {
                shortHint = w;
                break;
            }
        }
        QVERIFY2(shortHint, "the language file gives some control a short hint");
        askForHint(shortHint);
        QTRY_VERIFY(hintBox());
        QCOMPARE(QToolTip::text(), shortHint->toolTip());
        QCOMPARE(hintHoldMs(hintBox()), ui::HintPolicy::HoldMs);
        QToolTip::hideText();
        QTRY_VERIFY(!hintBox());

        // The examples keep their lines, however wide.
        askForHint(examplesLabel);
        QTRY_VERIFY(hintBox());
        QCOMPARE(QToolTip::text(), examplesLabel->toolTip());
        QCOMPARE(hintHoldMs(hintBox()), ui::HintPolicy::HoldMs);
        QToolTip::hideText();
    }

    // The summary moves one line of its text per wheel notch, either way.
    void theSummaryScrollsOneLineANotch()
    {
        WindowRig rig({}, "Language=English\r\n", {}, onScreen({1024, 540}));
        QVERIFY(rig.waitReadOuts(1));
        for (int user = 0; user < 10; ++user)
            rig.model().setPhoneEntry(user, {QByteArray("3706000000") + QByteArray::number(user), 0xFF, 0});
        auto* page = static_cast<ui::SummaryPage*>(rig.openPage(ui::SummaryPageIndex));
        QTextEdit* summary = page->summary();
        QScrollBar* bar = summary->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 200);
        // The height of one line of the summary's text, as its layout has it.
        const QTextBlock last = summary->document()->lastBlock();
        QVERIFY(last.layout() && last.layout()->lineCount() > 0);
        const qreal line = last.layout()->lineAt(0).height();

        QWidget* viewport = summary->viewport();
        auto turn = [&](int notches) {
            const QPoint at = viewport->rect().center();
            QWheelEvent wheel(at, viewport->mapToGlobal(at), {}, QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &wheel);
        };
        turn(-1);
        QVERIFY2(std::abs(bar->value() - line) <= 1, qPrintable(QString::number(bar->value())));
        turn(-2);
        QVERIFY2(std::abs(bar->value() - 3 * line) <= 2, qPrintable(QString::number(bar->value())));
        turn(1);
        QVERIFY2(std::abs(bar->value() - 2 * line) <= 2, qPrintable(QString::number(bar->value())));
    }

    // The three warning marks (a user's "SMS backup" without reports, SMS backup while channel 1 is not used,
    // an input sending SMS no user receives) look the same.
    void warningMarksLookTheSameOnEveryPage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("English");
        QTest::newRow("Russian") << QStringLiteral("Russian");
    }
    void warningMarksLookTheSameOnEveryPage()
    {
        QFETCH(QString, language);
        WindowRig rig({}, "Language=" + language.toLatin1() + "\r\n");
        QVERIFY(rig.waitReadOuts(1));
        config::UserFlags backupOnly;
        backupOnly.smsBackup = true;
        const config::RecordCodecs::UserCr cr = config::RecordCodecs::encodeUserFlags(backupOnly);
        for (int user = 0; user < config::ConfigModel::UserNumberCount; ++user)
            rig.model().setPhoneEntry(user, user == 0 ? config::PhoneEntry{"37060000000", cr.cr, cr.addCr}
                                                      : config::PhoneEntry{});
        rig.model().setNumber(config::ConfigItem::Channel1Used, 0);

        struct Mark
        {
            int page;
            const char* name;
        };
        const Mark marks[] = {{ui::UsersPageIndex, "smsBackupWarning"},
                              {ui::ReportingPageIndex, "smsBackupWarningMark"},
                              {ui::InputsPageIndex, "input1WarningLabel"}};
        QList<QImage> looks;
        for (const Mark& mark : marks) {
            rig.openPage(mark.page);
            if (mark.page == ui::UsersPageIndex) {
                // The first user's boxes show what the module holds once the user is chosen again.
                auto* backup = rig.find<QCheckBox>("TntCheckBox38");
                QVERIFY(backup);
                if (!backup->isChecked())
                    backup->click();
            }
            if (mark.page == ui::InputsPageIndex) {
                auto* function = rig.find<QComboBox>("ComboBox5");
                QVERIFY(function && function->findData(config::InputEditing::SendSms) >= 0);
                function->setCurrentIndex(function->findData(config::InputEditing::SendSms));
            }
            QWidget* widget = rig.find(mark.name);
            QVERIFY2(widget, mark.name);
            QTRY_VERIFY2(widget->isVisible(), mark.name);
            looks << widget->grab().toImage();
        }
        QVERIFY(!looks.first().isNull());
        QVERIFY(looks.first().width() >= 10);
        for (qsizetype i = 1; i < looks.size(); ++i)
            QVERIFY2(looks[i] == looks.first(), marks[i].name);
    }

    // The "GSM signal" level reads as a meter at every level, 0 included: one step per level, the module's
    // level filled, on the GSM modem page and on the Log page.
    void theSignalBarShowsItsStepsAtEveryLevel_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("bar");
        QTest::newRow("GSM modem page") << QByteArray("Language=English\r\n") << QStringLiteral("gprsSignalBar");
        QTest::newRow("Log page") << QByteArray("Language=English\r\nCode=58203\r\n") << QStringLiteral("gsmSignalBar");
    }
    void theSignalBarShowsItsStepsAtEveryLevel()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, bar);
        WindowRig rig({}, settings);
        QVERIFY(rig.waitReadOuts(1));
        if (bar == QLatin1String("gprsSignalBar"))
            rig.openPage(pageIndex("WPage7")); // GSM modem settings
        else
            rig.window->pageSet()->setCurrentWidget(rig.window->logPage());
        auto* signal = rig.find<QProgressBar>(bar);
        QVERIFY(signal);
        QTRY_VERIFY(signal->isVisible());
        const QColor background = signal->grab().toImage().pixelColor(0, 0);
        auto drawn = [&](const QColor& c) { return c != background; };
        auto filled = [](const QColor& c) { return c.green() > c.red() + 40 && c.green() > c.blue() + 40; };
        for (int level : {0, 1, 11, signal->maximum()}) {
            signal->setValue(level);
            const QImage image = signal->grab().toImage();
            QVERIFY2(marksInBottomRow(image, drawn) >= signal->maximum(), qPrintable(QString::number(level)));
            QCOMPARE(marksInBottomRow(image, filled), level);
        }
    }

    // The five name grids and the SMS phrases share the page's width and show their text column in full
    // width, in every language.
    void theNameGridsShareThePageWidth_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("English");
        QTest::newRow("Russian") << QStringLiteral("Russian");
        QTest::newRow("Lithuanian") << QStringLiteral("Lithuanian");
    }
    void theNameGridsShareThePageWidth()
    {
        QFETCH(QString, language);
        WindowRig rig({}, "Language=" + language.toLatin1() + "\r\n");
        QVERIFY(rig.waitReadOuts(1));
        ui::ConfigPage* page = rig.openPage(ui::PhrasesPageIndex);
        QWidget* content = pageScroll(page)->widget();
        QTRY_VERIFY(content->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // The right column's grids end where the texts below them end.
        const QRect failureText(rig.find("AdSMSEdit0")->mapTo(content, QPoint(0, 0)), rig.find("AdSMSEdit0")->size());
        for (const char* name : {"StringGrid5", "StringGrid7"}) {
            auto* grid = rig.find<QTableView>(name);
            QVERIFY2(grid, name);
            const QRect inContent(grid->mapTo(content, QPoint(0, 0)), grid->size());
            QVERIFY2(failureText.right() - inContent.right() <= 2, name);
            // The text column reaches the grid's scroll bar.
            const int textColumn = grid->model()->columnCount() - 1;
            QVERIFY2(grid->columnViewportPosition(textColumn) + grid->columnWidth(textColumn) >=
                         grid->viewport()->width() - 1,
                     name);
        }
        // The three columns are as wide as each other.
        const int zones = rig.find("StringGrid3")->width();
        for (const char* name : {"StringGrid8", "StringGrid5", "StringGrid6", "StringGrid4", "StringGrid7"})
            QVERIFY2(std::abs(rig.find(name)->width() - zones) <= 2, name);
    }

    // No page is wider than its place at the window's normal size, in any language and work mode: nothing
    // is cut at the right edge, no page needs a horizontal scroll bar, and the buttons below the pages (four
    // on the summary) show their whole captions.
    void everyPageFitsTheWindowsWidth_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("mode");
        for (const char* language : {"English", "Russian", "Lithuanian"}) {
            for (int mode : {config::Communicator, config::AdvancedCommunicator})
                QTest::addRow("%s, mode %d", language, mode) << QString::fromLatin1(language) << mode;
        }
    }
    void everyPageFitsTheWindowsWidth()
    {
        QFETCH(QString, language);
        QFETCH(int, mode);
        WindowRig rig({}, "Language=" + language.toLatin1() + "\r\n");
        QVERIFY(rig.waitReadOuts(1));
        rig.window->controller().applyWorkMode(mode);
        for (const ui::WizardPageInfo& info : ui::WizardPages) {
            if (!rig.window->wizard()->pageOffered(info.index))
                continue;
            ui::ConfigPage* page = rig.openPage(info.index);
            QTRY_VERIFY(page->isVisible());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QScrollArea* scroll = pageScroll(page);
            const int needed = scroll->widget()->minimumSizeHint().width();
            QVERIFY2(needed <= scroll->viewport()->width(), qPrintable(QStringLiteral("%1 needs %2 of %3")
                                                                           .arg(QLatin1String(info.page))
                                                                           .arg(needed)
                                                                           .arg(scroll->viewport()->width())));
            QVERIFY2(!scroll->horizontalScrollBar()->isVisible(), info.page);
            QVERIFY2(!rig.window->windowScrollArea()->horizontalScrollBar()->isVisible(), info.page);
            ui::WizardSheet* wizard = rig.window->wizard();
            for (QPushButton* button : {wizard->saveTemplateButton(), wizard->printButton(), wizard->exportPdfButton(),
                                        wizard->sendButton()}) {
                if (!button->isVisible())
                    continue;
                QVERIFY2(button->width() >= button->sizeHint().width(),
                         qPrintable(QStringLiteral("%1 on %2: %3 of %4")
                                        .arg(button->text(), QLatin1String(info.page))
                                        .arg(button->width())
                                        .arg(button->sizeHint().width())));
            }
        }
    }

    // The password field's hint ("Enter password") is read whole in every language.
    void thePasswordHintIsReadWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("English");
        QTest::newRow("Russian") << QStringLiteral("Russian");
        QTest::newRow("Lithuanian") << QStringLiteral("Lithuanian");
    }
    void thePasswordHintIsReadWhole()
    {
        QFETCH(QString, language);
        WindowRig rig({}, "Language=" + language.toLatin1() + "\r\n");
        QVERIFY(rig.waitReadOuts(1));
        rig.openPage(pageIndex("WPage6")); // security settings
        auto* password = rig.find<QLineEdit>("Edit9");
        QVERIFY(password);
        QTRY_VERIFY(password->isVisible());
        QCOMPARE(password->text(), QString());
        QVERIFY(!password->placeholderText().isEmpty());
        // The text's room: the field less its frame and the margins it keeps beside the text.
        const int frame = password->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, password);
        const int room = password->width() - 2 * frame - 4;
        QVERIFY2(password->fontMetrics().horizontalAdvance(password->placeholderText()) <= room,
                 qPrintable(password->placeholderText()));
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "WindowLayoutTest.moc"
