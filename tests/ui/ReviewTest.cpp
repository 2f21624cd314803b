// What the window shows around a write, driven as a user would on the real link and the emulated module: the
// changes before "Send data to Module", the verification after it, the comparison with a template, unsent
// changes on closing and loading, undo and redo across pages, and the module's history.
#include "ChangeListDialog.h"
#include "HistoryDialog.h"
#include "LanguageContext.h"
#include "LanguageSwitch.h"
#include "MainScreen.h"
#include "MainWindow.h"
#include "MessageDialog.h"
#include "ModuleSettings.h"
#include "PhraseNumbers.h"
#include "SpinUntil.h"
#include "TemplateActions.h"
#include "TemplateFile.h"
#include "UnsentChanges.h"
#include "WindowRig.h"
#include "WizardSheet.h"
#include "WriteCheck.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

using namespace qel;
using config::ConfigItem;
using ui::MessageDialog;

namespace {

// The rig with the list of changes shown, as the loader starts without a setting.
constexpr char Reviewing[] = "Language=English\r\nShowChanges=1\r\n";

QString title(int page)
{
    return lang::widePhrase(ui::WizardPages[page].titlePhrase);
}

// The step list's marks, as page indexes.
QList<int> markedPages(const ui::WizardSheet& wizard)
{
    QList<int> pages;
    for (const ui::WizardPageInfo& info : ui::WizardPages) {
        if (wizard.stepMarked(info.index))
            pages << info.index;
    }
    return pages;
}

// The edits settle into the marks and the undo steps a moment after they were made.
bool settle(WindowRig& rig)
{
    rig.window->unsentChanges().refresh();
    return true;
}

QByteArray apnOf(const WindowRig& rig)
{
    return rig.emulator.payload(0x81, 0, 0).trimmed();
}

} // namespace

class ReviewTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { MessageDialog::resetHistory(); }

    // Edits on three pages: each listed with its page, name, the module's value and the new one (a secret
    // masked), the three steps marked; Cancel sends nothing, Send writes and the read-back verifies it.
    void changesBeforeSending()
    {
        WindowRig rig({}, Reviewing);
        QVERIFY(rig.waitReadOuts(1));
        config::ConfigModel& m = rig.model();
        const QByteArray heldApn = m.text(ConfigItem::Apn);
        const QByteArray heldPhrase = m.smsPhrase(2);
        const QByteArray heldNumber = m.phoneEntry(1).number;
        rig.openPage(ui::ReportingPageIndex);
        m.setText(ConfigItem::Apn, "review.example");
        config::PhoneEntry user = m.phoneEntry(1);
        user.number = "37060000002";
        m.setPhoneEntry(1, user);
        m.setSmsPhrase(2, "Door opened");
        m.setText(ConfigItem::AccessPin, "4321");
        QVERIFY(settle(rig));
        // The access PIN's field is on the users page.
        QCOMPARE(markedPages(*rig.window->wizard()),
                 (QList<int>{ui::UsersPageIndex, ui::ReportingPageIndex, ui::PhrasesPageIndex}));

        rig.window->wizard()->sendButton()->click();
        ui::ChangeListDialog* review = rig.window->reviewDialog();
        QVERIFY(review->isVisible());
        QCOMPARE(review->windowTitle(), lang::widePhrase(lang::phrase::ChangesTitle));
        const QList<QStringList> rows = review->rows();
        QVERIFY2(rows.contains(QStringList{title(ui::ReportingPageIndex), QStringLiteral("APN"),
                                           QString::fromLatin1(heldApn), QStringLiteral("review.example")}),
                 qPrintable(QDebug::toString(rows)));
        QVERIFY(rows.contains(QStringList{title(ui::UsersPageIndex), QStringLiteral("user 2 number"),
                                          QString::fromLatin1(heldNumber), QStringLiteral("37060000002")}));
        QVERIFY(rows.contains(QStringList{title(ui::PhrasesPageIndex), QStringLiteral("SMS phrase 3"),
                                          QString::fromLatin1(heldPhrase), QStringLiteral("Door opened")}));
        bool pinMasked = false;
        for (const QStringList& row : rows) {
            QVERIFY2(!row.join(QLatin1Char('|')).contains(QStringLiteral("4321")), qPrintable(row.join(u'|')));
            pinMasked = pinMasked || (row.value(1) == QStringLiteral("access PIN") &&
                                      row.value(3) == QLatin1String(config::SecretMask));
        }
        QVERIFY(pinMasked);
        QCOMPARE(review->acceptButton()->accessibleName(), review->acceptButton()->text());

        // Cancel: nothing is written, the changes stay.
        const int reportsBefore = rig.emulator.counters().outputReports;
        review->rejectButton()->click();
        QTest::qWait(300);
        QCOMPARE(rig.sequences->count(), 0);
        QCOMPARE(rig.emulator.counters().outputReports, reportsBefore);
        QCOMPARE(apnOf(rig), heldApn.trimmed());
        QCOMPARE(markedPages(*rig.window->wizard()).size(), 3);

        // Send: written, read back and verified item by item; nothing is left unsent.
        QVERIFY(rig.send());
        QCOMPARE(apnOf(rig), QByteArray("review.example"));
        const std::optional<loader::Verification>& v = rig.window->writeCheck().result();
        QVERIFY(v);
        QVERIFY(v->ok());
        QVERIFY(v->compared > 50);
        QCOMPARE(rig.window->notice()->text(), lang::widePhrase(lang::phrase::AllVerified).arg(v->compared));
        QVERIFY(!rig.window->verificationDialog()->isVisible());
        QVERIFY(settle(rig));
        QVERIFY(markedPages(*rig.window->wizard()).isEmpty());
        QCOMPARE(rig.window->unsentChanges().count(), 0);
    }

    // The box in the list turns it off for the next writes (a setting), which then go straight out.
    void listCanBeHidden()
    {
        WindowRig rig({}, Reviewing);
        QVERIFY(rig.waitReadOuts(1));
        rig.model().setText(ConfigItem::Apn, "first.example");
        rig.openPage(ui::ReportingPageIndex);
        rig.window->wizard()->sendButton()->click();
        ui::ChangeListDialog* review = rig.window->reviewDialog();
        QVERIFY(review->isVisible());
        QVERIFY(review->box()->isChecked());
        review->box()->setChecked(false);
        review->acceptButton()->click();
        QVERIFY(rig.waitReadOuts(2));
        QCOMPARE(config::SettingsFile(rig.dir.filePath(QStringLiteral("Settings.ini")))
                     .readSetting(config::SettingsSection, "ShowChanges", "1"),
                 QByteArray("0"));
        rig.model().setText(ConfigItem::Apn, "second.example");
        const int before = int(rig.readOuts->count());
        rig.window->wizard()->sendButton()->click();
        QVERIFY(!review->isVisible());
        QVERIFY(rig.waitReadOuts(before + 1));
        QCOMPARE(apnOf(rig), QByteArray("second.example"));
    }

    // A module that holds something else than what was sent, read back after the write: the verification
    // names the item with both values and is shown; nothing says verified.
    void differenceAfterSending()
    {
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        rig.model().setText(ConfigItem::Apn, "internet.example");
        rig.openPage(ui::ReportingPageIndex);
        // The module changes the APN behind the write, before it is read back.
        QObject guard;
        connect(&rig.window->controller(), &loader::LoaderController::readOutStarted, &guard, [&rig] {
            QByteArray apn = rig.emulator.payload(0x81, 0, 0);
            apn.replace(0, 3, "web");
            rig.emulator.setPayload(0x81, 0, 0, apn);
        });
        QVERIFY(rig.send());
        const std::optional<loader::Verification>& v = rig.window->writeCheck().result();
        QVERIFY(v);
        QCOMPARE(v->differences.size(), 1);
        QCOMPARE(v->differences.first().key, QByteArray("APN"));
        ui::ChangeListDialog* shown = rig.window->verificationDialog();
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->heading()->text(), lang::widePhrase(lang::phrase::SomeDiffer).arg(1).arg(v->compared));
        QCOMPARE(shown->rows().first(), (QStringList{QStringLiteral("APN"), QStringLiteral("internet.example"),
                                                     QStringLiteral("webernet.example")}));
        QVERIFY(!rig.window->notice()->text().contains(lang::widePhrase(lang::phrase::AllVerified).left(10)));
    }

    // A template saved with three settings changed: the comparison lists exactly those; "Leave it" keeps
    // the window's configuration, "Load the template" loads it.
    void compareWithTemplate()
    {
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        config::ConfigModel& m = rig.model();
        const QByteArray apn = m.text(ConfigItem::Apn);
        const QByteArray owner = m.text(ConfigItem::OwnerName);
        const QByteArray phrase = m.smsPhrase(0);
        m.setText(ConfigItem::Apn, "template.example");
        m.setText(ConfigItem::OwnerName, "Template owner");
        m.setSmsPhrase(0, "Template phrase");
        const QString path = rig.dir.filePath(QStringLiteral("compare.tpl"));
        QVERIFY(config::TemplateFile::save(path, m, "English", rig.window->options().templatePassPhrase));
        m.setText(ConfigItem::Apn, apn);
        m.setText(ConfigItem::OwnerName, owner);
        m.setSmsPhrase(0, phrase);

        rig.window->compareWithTemplate(path);
        ui::ChangeListDialog* review = rig.window->reviewDialog();
        QVERIFY(review->isVisible());
        QList<QStringList> rows = review->rows();
        std::sort(rows.begin(), rows.end(), [](const QStringList& a, const QStringList& b) { return a[1] < b[1]; });
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0], (QStringList{title(ui::ReportingPageIndex), QStringLiteral("APN"), QString::fromLatin1(apn),
                                       QStringLiteral("template.example")}));
        QCOMPARE(rows[1], (QStringList{title(ui::PhrasesPageIndex), QStringLiteral("SMS phrase 1"),
                                       QString::fromLatin1(phrase), QStringLiteral("Template phrase")}));
        QCOMPARE(rows[2].mid(1), (QStringList{QStringLiteral("owner name"), QString::fromLatin1(owner),
                                              QStringLiteral("Template owner")}));
        QVERIFY(!rows[2][0].isEmpty());
        QCOMPARE(review->acceptButton()->text(), lang::widePhrase(lang::phrase::LoadComparedTemplate));

        review->rejectButton()->click();
        QCOMPARE(m.text(ConfigItem::Apn), apn);

        rig.window->compareWithTemplate(path);
        MessageDialog::setNextAnswer(MessageDialog::ResultOk); // "Template loaded"
        review->acceptButton()->click();
        QCOMPARE(m.text(ConfigItem::Apn), QByteArray("template.example"));
        QCOMPARE(m.smsPhrase(0), QByteArray("Template phrase"));
    }

    // Ctrl+Z and Ctrl+Y go back and forth through edits on two pages.
    void undoAcrossPages()
    {
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        config::ConfigModel& m = rig.model();
        const QByteArray apn = m.text(ConfigItem::Apn);
        rig.openPage(ui::ReportingPageIndex);
        m.setText(ConfigItem::Apn, "undo.example");
        QVERIFY(settle(rig));
        rig.openPage(ui::PhrasesPageIndex);
        const QByteArray phrase = m.smsPhrase(4);
        m.setSmsPhrase(4, "Undone phrase");
        QVERIFY(settle(rig));

        rig.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(rig.window.get()));
        rig.window->wizard()->sendButton()->setFocus();
        QTest::keyClick(rig.window->wizard()->sendButton(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m.smsPhrase(4), phrase);
        QCOMPARE(m.text(ConfigItem::Apn), QByteArray("undo.example"));
        QTest::keyClick(rig.window->wizard()->sendButton(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m.text(ConfigItem::Apn), apn);
        QVERIFY(!rig.window->unsentChanges().canUndo());
        QCOMPARE(rig.window->unsentChanges().count(), 0);
        QTest::keyClick(rig.window->wizard()->sendButton(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(m.text(ConfigItem::Apn), QByteArray("undo.example"));
        QCOMPARE(m.smsPhrase(4), phrase);
        QTest::keyClick(rig.window->wizard()->sendButton(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(m.smsPhrase(4), QByteArray("Undone phrase"));
        QVERIFY(!rig.window->unsentChanges().canRedo());
    }

    // Unsent changes: closing and loading a template ask first, the factory reset's question says what is
    // lost, and a removal says it in the status bar.
    void unsentChangesAreNotLostSilently()
    {
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        // Nothing changed: closing asks nothing.
        QVERIFY(rig.window->unsentChanges().confirm(lang::phrase::CloseAnyway));
        QCOMPARE(MessageDialog::shownCount(), 0);

        rig.model().setText(ConfigItem::Apn, "unsent.example");
        const QString loss = lang::widePhrase(lang::phrase::UnsentChanges).arg(1);
        MessageDialog::setNextAnswer(MessageDialog::ResultNo);
        QVERIFY(!rig.window->close());
        QVERIFY(rig.window->isVisible());
        QCOMPARE(MessageDialog::lastText(), loss + u'\n' + lang::widePhrase(lang::phrase::CloseAnyway));

        MessageDialog::setNextAnswer(MessageDialog::ResultNo);
        rig.window->templateActions().chooseAndLoad(); // refused before any file dialog
        QCOMPARE(MessageDialog::lastText(), loss + u'\n' + lang::widePhrase(lang::phrase::LoadAnyway));

        MessageDialog::setNextAnswer(MessageDialog::ResultNo);
        rig.window->mainScreen()->factoryDefaultButton()->click();
        QVERIFY(MessageDialog::lastText().startsWith(loss));
        QCOMPARE(rig.model().text(ConfigItem::Apn), QByteArray("unsent.example"));

        // The module goes away during a write: the write's message, then the notice of what was lost.
        rig.emulator.removeAfterReports(1);
        rig.openPage(ui::ReportingPageIndex);
        MessageDialog::setNextAnswer(MessageDialog::ResultOk);
        rig.window->wizard()->sendButton()->click();
        QVERIFY(spinUntil([&] { return !rig.window->controller().link()->isConnected(); }, 10000));
        QCOMPARE(rig.window->notice()->text(), lang::widePhrase(lang::phrase::ChangesLostByRemoval).arg(1));
        // Without a module nothing is asked any more.
        const int shown = MessageDialog::shownCount();
        QVERIFY(rig.window->close());
        QCOMPARE(MessageDialog::shownCount(), shown);
    }

    // After a write, "Module History" lists it with the number of fields and, field by field, what changed.
    void historyOfTheModule()
    {
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        const QByteArray apn = rig.model().text(ConfigItem::Apn);
        rig.model().setText(ConfigItem::Apn, "history.example");
        rig.openPage(ui::ReportingPageIndex);
        QVERIFY(rig.send());
        QVERIFY(!rig.window->mainScreen()->historyButton()->isHidden());
        rig.window->mainScreen()->historyButton()->click();
        ui::HistoryDialog* history = rig.window->historyDialog();
        QVERIFY(history->isVisible());
        QCOMPARE(history->entryList()->topLevelItemCount(), 1);
        const QTreeWidgetItem* entry = history->entryList()->topLevelItem(0);
        QCOMPARE(entry->text(1), lang::widePhrase(lang::phrase::HistoryWrite));
        QCOMPARE(entry->text(2), QString::number(history->changeList()->topLevelItemCount()));
        bool apnListed = false;
        for (int i = 0; i < history->changeList()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = history->changeList()->topLevelItem(i);
            apnListed =
                apnListed || (row->text(0) == QStringLiteral("APN") && row->text(1) == QString::fromLatin1(apn) &&
                              row->text(2) == QStringLiteral("history.example"));
        }
        QVERIFY(apnListed);
    }

    // A template prepared before the module comes, for its product: the pages open without it (nothing to
    // send), the template is saved, and once a module of that class is read it loads and is written.
    void templatePreparedWithoutAModule()
    {
        WindowRig rig(emulatedProduct("QEL3 v.1024"));
        // Before the event loop lets the module in; the language as the window starts with it.
        QVERIFY(rig.window->languageSwitch().start());
        MessageDialog::setNextAnswer(MessageDialog::ResultOk);
        QVERIFY(!rig.window->prepareNewTemplate("a modem"));
        QVERIFY(rig.window->prepareNewTemplate("QEL3 v.1024"));
        QCOMPARE(rig.model().context().firmwareVersion(), 1024);
        QCOMPARE(rig.window->pageSet()->currentWidget(), rig.window->wizard());
        QVERIFY(!rig.window->wizard()->sendButton()->isEnabled());
        rig.model().setText(ConfigItem::Apn, "prepared.example");
        rig.model().setText(ConfigItem::OwnerName, "Prepared owner");
        rig.model().setText(ConfigItem::AccessPin, "2468");
        const QString path = rig.dir.filePath(QStringLiteral("prepared.tpl"));
        MessageDialog::setNextAnswer(MessageDialog::ResultOk); // "Template saved"
        QVERIFY(rig.window->templateActions().save(path));

        QVERIFY(rig.waitReadOuts(1));
        QVERIFY(rig.window->wizard()->sendButton()->isEnabled());
        QVERIFY(rig.model().text(ConfigItem::Apn) != "prepared.example");
        MessageDialog::setNextAnswer(MessageDialog::ResultOk); // "Template loaded"
        rig.window->templateActions().load(path);
        QCOMPARE(rig.model().text(ConfigItem::Apn), QByteArray("prepared.example"));
        rig.openPage(ui::ReportingPageIndex);
        QVERIFY(rig.send());
        QCOMPARE(apnOf(rig), QByteArray("prepared.example"));
        QVERIFY(rig.window->writeCheck().result() && rig.window->writeCheck().result()->ok());
    }
};

QTEST_MAIN(ReviewTest)
#include "ReviewTest.moc"
