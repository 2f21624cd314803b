// The loader's message box and busy window, as real widgets under the offscreen platform.
#include "LanguageContext.h"
#include "MessageDialog.h"
#include "PhraseNumbers.h"
#include "ProgressDialog.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace qel;
using ui::MessageDialog;
using ui::ProgressDialog;

class DialogsTest : public QObject
{
    Q_OBJECT
private slots:
    // The captions and button texts below are compared with `widePhrase` in the selected language,
    // so both the load and the selection must succeed before any test function runs.
    void initTestCase()
    {
        auto& languages = lang::LanguageContext::instance();
        QVERIFY(languages.load(QStringLiteral(QEL_DATA_SOURCE_DIR "/comps.txt")).ok);
        QVERIFY(languages.selectLanguage(QByteArray("Russian")));
    }
    // Runs before each test function, so `shownCount`, `lastText` and `lastCaption` count only
    // that function's boxes; for example, two calls in `queuedAnswersAreTakenInOrder` give a count
    // of exactly 2.
    void init() { MessageDialog::resetHistory(); }

    void captionsComeFromTheKindsPhrases_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("phrase");
        QTest::newRow("warning") << 0 << lang::phrase::WarningCaption;
        QTest::newRow("error") << 1 << lang::phrase::ErrorCaption;
        QTest::newRow("information") << 2 << lang::phrase::InformationCaption;
        QTest::newRow("confirmation") << 3 << lang::phrase::ConfirmationCaption;
        // Kind 4 has no caption phrase; its phrase 0 selects an empty expected caption below.
        QTest::newRow("kind without a phrase") << 4 << 0;
    }
    void captionsComeFromTheKindsPhrases()
    {
        QFETCH(int, kind);
        QFETCH(int, phrase);
        // With an answer queued, `show` returns that answer, so no timer has to click a box here.
        MessageDialog::setNextAnswer(MessageDialog::ResultOk);
        QCOMPARE(MessageDialog::show(nullptr, QStringLiteral("text"), kind, MessageDialog::Ok),
                 int(MessageDialog::ResultOk));
        QCOMPARE(MessageDialog::lastCaption(), phrase ? lang::widePhrase(phrase) : QString());
        // Guards against a phrase that resolves to an empty string, which would let the comparison
        // above pass trivially.
        if (phrase)
            QVERIFY(!MessageDialog::lastCaption().isEmpty());
    }

    // A real box: Yes, No, Cancel and OK read their phrases; the clicked one is the result.
    void aShownBoxNamesItsButtonsAndReturnsTheClickedOne()
    {
        QStringList texts;
        // `show` blocks in the box's own event loop, so this zero-delay timer fires while the box
        // is the active modal widget; a failed `QVERIFY` here only returns from the lambda.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QAbstractButton* b : box->buttons())
                texts << b->text();
            box->button(QMessageBox::No)->click();
        });
        const int result =
            MessageDialog::show(nullptr, QStringLiteral("question"), MessageDialog::Confirmation,
                                MessageDialog::Yes | MessageDialog::No | MessageDialog::Cancel | MessageDialog::Ok);
        QCOMPARE(result, int(MessageDialog::ResultNo));
        // Only membership is checked, not button order; the count of 4 below rules out extra
        // buttons.
        for (int phrase :
             {lang::phrase::YesButton, lang::phrase::NoButton, lang::phrase::CancelButton, lang::phrase::OkButton})
            QVERIFY2(texts.contains(lang::widePhrase(phrase)), qPrintable(texts.join(QLatin1Char('|'))));
        QCOMPARE(texts.size(), 4);
        QCOMPARE(MessageDialog::shownCount(), 1);
        QCOMPARE(MessageDialog::lastText(), QStringLiteral("question"));
    }

    void queuedAnswersAreTakenInOrder()
    {
        // Two queued answers are taken first-in-first-out, one per `show` call.
        MessageDialog::setNextAnswer(MessageDialog::ResultYes);
        MessageDialog::setNextAnswer(MessageDialog::ResultNo);
        QCOMPARE(MessageDialog::show(nullptr, QStringLiteral("a"), 3, MessageDialog::Yes | MessageDialog::No),
                 int(MessageDialog::ResultYes));
        QCOMPARE(MessageDialog::show(nullptr, QStringLiteral("b"), 3, MessageDialog::Yes | MessageDialog::No),
                 int(MessageDialog::ResultNo));
        QCOMPARE(MessageDialog::shownCount(), 2);
    }

    void theBusyWindowDisablesTheMainWindowWithoutBlocking()
    {
        QMainWindow main;
        main.resize(900, 640);
        main.show();
        // Parented to the main window, which the geometry check below needs: the busy window's
        // centre must fall inside the main window's frame.
        ProgressDialog progress(&main);
        auto* reading = progress.findChild<QLabel*>(QStringLiteral("readingLabel"));
        auto* writing = progress.findChild<QLabel*>(QStringLiteral("writingLabel"));
        QVERIFY(reading && writing);

        progress.showProgress(ProgressDialog::Line::Reading);
        QVERIFY(progress.isVisible());
        QVERIFY(!main.isEnabled());
        QVERIFY(progress.isEnabled());
        QVERIFY(reading->isVisibleTo(&progress) && !writing->isVisibleTo(&progress));
        QVERIFY(QApplication::overrideCursor());
        QVERIFY(main.frameGeometry().contains(progress.frameGeometry().center()));

        progress.showProgress(ProgressDialog::Line::Writing);
        QVERIFY(writing->isVisibleTo(&progress) && !reading->isVisibleTo(&progress));
        // `Unchanged` leaves the last chosen line, `Writing`, on show.
        progress.showProgress(ProgressDialog::Line::Unchanged);
        QVERIFY(writing->isVisibleTo(&progress));

        progress.closeProgress();
        // The repeated close must give back no busy cursor beyond the one taken, so the override
        // cursor stack ends empty.
        progress.closeProgress();
        QVERIFY(!progress.isVisible());
        QVERIFY(main.isEnabled());
        QVERIFY2(!QApplication::overrideCursor(), "every busy cursor given back once");
    }
};

QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
