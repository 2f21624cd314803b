// How the window holds on a small screen and in every language: the start size, hints, the summary's wheel,
// the warning marks, the signal bars and the grids, on the real window against the emulated module.
#include "ConfigPage.h"
#include "LanguageContext.h"
#include "MainScreen.h"
#include "MainWindow.h"
#include "MessageDialog.h"
#include "SpinUntil.h"
#include "WindowRig.h"
#include "WizardPages.h"
#include "WizardSheet.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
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
};

QTEST_MAIN(WindowLayoutTest)
#include "WindowLayoutTest.moc"
