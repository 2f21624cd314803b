// The window driven by keys alone and read through the accessibility interfaces: which pages keys reach,
// where the focus starts and how Tab walks a page, the step keys, the names fields are announced by, the
// voice phrase menu, and the step list that keeps one width in every language.
#include "LanguageContext.h"
#include "LanguageSwitch.h"
#include "LogPage.h"
#include "MainScreen.h"
#include "MessageDialog.h"
#include "PhraseNumbers.h"
#include "SpinUntil.h"
#include "TextPrompt.h"
#include "VoicePhraseMenu.h"
#include "WindowRig.h"
#include "WizardSheet.h"
#include "pages/summary/SummaryPage.h"
#include "pages/voiceindex/VoiceIndexPage.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

using namespace qel;
using ui::MessageDialog;

namespace {

// The widget keys go to: the focus of the window, else the window.
QWidget* keyTarget(const WindowRig& rig)
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : rig.window.get();
}

void press(const WindowRig& rig, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(keyTarget(rig), Qt::Key(key), modifiers);
}

// A caption as a reader of the screen says it: no mnemonic marks, no colon at its end.
QString spoken(QString caption)
{
    caption.remove(QLatin1Char('&'));
    caption = caption.trimmed();
    while (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption.trimmed();
}

QString accessibleName(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString();
}

// What a field is announced by: its name, or (a combo box on Linux, whose name is its current item) the
// label it is labelled by.
QStringList announcedBy(QWidget* field)
{
    QStringList captions{accessibleName(field)};
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(field);
    for (const auto& [label, relation] : face->relations(QAccessible::Label))
        captions << spoken(label->text(QAccessible::Name));
    return captions;
}

// A control the user edits that shows no caption of its own.
bool isField(const QWidget* w)
{
    if (qobject_cast<const QLabel*>(w) || !(w->focusPolicy() & Qt::TabFocus))
        return false;
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text().isEmpty();
    // Inner parts of a control (a spin box's or an editable combo's edit, a grid's viewport) are the control.
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractScrollArea*>(p))
            return qobject_cast<const QScrollArea*>(p) != nullptr;
    }
    return true;
}

QRect onWindow(const QWidget* w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// The field a label stands before on the screen: the nearest one to its right on the same line of the same
// panel, with no other caption between them.
QWidget* fieldRightOf(const QLabel* label)
{
    const QRect at = onWindow(label);
    QWidget* nearest = nullptr;
    int nearestX = INT_MAX;
    const QList<QWidget*> around = label->parentWidget()->findChildren<QWidget*>();
    for (QWidget* w : around) {
        if (!w->isVisible() || w == label)
            continue;
        const QRect r = onWindow(w);
        const bool sameLine = r.center().y() >= at.top() && r.center().y() <= at.bottom();
        if (!sameLine || r.left() < at.right() || r.left() >= nearestX)
            continue;
        const bool caption = (qobject_cast<QLabel*>(w) && !static_cast<QLabel*>(w)->text().isEmpty()) ||
                             (qobject_cast<QAbstractButton*>(w) && !static_cast<QAbstractButton*>(w)->text().isEmpty());
        if (caption || isField(w)) {
            nearest = caption ? nullptr : w;
            nearestX = r.left();
        }
    }
    return nearest;
}

// The visible controls of a page that Tab must reach.
QList<QWidget*> tabStopsOf(QWidget* page)
{
    QList<QWidget*> stops;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || qobject_cast<QLabel*>(w))
            continue;
        bool inner = false;
        for (const QWidget* p = w->parentWidget(); p && p != page; p = p->parentWidget())
            inner |= qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
                     (qobject_cast<const QAbstractScrollArea*>(p) && !qobject_cast<const QScrollArea*>(p));
        if (!inner && !qobject_cast<QScrollArea*>(w))
            stops << w;
    }
    return stops;
}

// Tab from the focus until the focus comes back to where it started (or a bound): the widgets met.
QList<QWidget*> tabWalk(const WindowRig& rig, int bound = 300)
{
    QList<QWidget*> walk;
    QWidget* start = QApplication::focusWidget();
    for (int i = 0; i < bound; ++i) {
        press(rig, Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (now == start)
            return walk;
        // A time edit takes Tab from section to section before it lets the focus go.
        if (walk.isEmpty() || walk.last() != now || !qobject_cast<QDateTimeEdit*>(now))
            walk << now;
    }
    return walk;
}

QString names(const QList<QWidget*>& widgets)
{
    QStringList list;
    for (const QWidget* w : widgets)
        list << (w ? w->objectName() + QLatin1Char('/') + QLatin1String(w->metaObject()->className())
                   : QStringLiteral("-"));
    return list.join(QLatin1String(", "));
}

void selectLanguage(WindowRig& rig, const char* language)
{
    QComboBox* list = rig.window->mainScreen()->languageList();
    list->setCurrentIndex(list->findText(QString::fromLatin1(language)));
    rig.window->languageSwitch().run(true);
}

// Clicks into the first text field of a sheet, as a user puts the keyboard there.
void clickIntoText(QWidget* sheet)
{
    for (QWidget* w : sheet->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled())
            continue;
        if (qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget()) &&
            !qobject_cast<QComboBox*>(w->parentWidget())) {
            QTest::mouseClick(w, Qt::LeftButton);
            return;
        }
        if (auto* text = qobject_cast<QAbstractScrollArea*>(w);
            text && (qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))) {
            QTest::mouseClick(text->viewport(), Qt::LeftButton);
            return;
        }
    }
}

bool activate(WindowRig& rig)
{
    rig.window->activateWindow();
    return QTest::qWaitForWindowActive(rig.window.get());
}

} // namespace

class KeyboardAccessTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        MessageDialog::resetHistory();
        ui::TextPrompt::resetHistory();
        lang::LanguageContext::instance().reset();
    }

    // Outside service mode no key leads to the Log page (and its "Program for Testing"), nor past "Manual
    // Configuration" to the pages; in service mode Ctrl+Tab moves between the two tabs shown.
    void theLogPageIsReachedByNoKeyOutsideServiceMode_data()
    {
        QTest::addColumn<bool>("service");
        QTest::addColumn<int>("from"); // -1 Main Screen, else a configuration page
        QTest::newRow("main screen") << false << -1;
        QTest::newRow("users page") << false << int(ui::UsersPageIndex);
        QTest::newRow("summary page") << false << int(ui::SummaryPageIndex);
        QTest::newRow("service mode") << true << -1;
    }
    void theLogPageIsReachedByNoKeyOutsideServiceMode()
    {
        QFETCH(bool, service);
        QFETCH(int, from);
        WindowRig rig({}, service ? "Language=English\r\nCode=58203\r\n" : "Language=English\r\n");
        QVERIFY(rig.waitReadOuts(1));
        QVERIFY(activate(rig));
        QTabWidget* pages = rig.window->pageSet();
        if (service)
            pages->setCurrentWidget(rig.window->mainScreen());
        if (from >= 0)
            rig.openPage(from);
        QWidget* before = pages->currentWidget();
        clickIntoText(before);
        QVERIFY(QApplication::focusWidget() && before->isAncestorOf(QApplication::focusWidget()));
        const QList<QPair<int, Qt::KeyboardModifiers>> keys{{Qt::Key_Tab, Qt::ControlModifier},
                                                            {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier}};
        for (const auto& [key, modifiers] : keys) {
            for (int i = 0; i < 3; ++i) {
                press(rig, key, modifiers);
                if (service) {
                    // Log and Main Screen take turns; the configuration pages are never among them.
                    QVERIFY(pages->currentWidget() == rig.window->logPage() ||
                            pages->currentWidget() == rig.window->mainScreen());
                    QCOMPARE(pages->currentWidget() == rig.window->logPage(), i % 2 == 0);
                } else {
                    QCOMPARE(pages->currentWidget(), before);
                }
            }
            if (service) // three presses leave the Log page in front; the next key starts from there
                pages->setCurrentWidget(rig.window->mainScreen());
        }
        if (!service) {
            // Tab walks never enter the Log page either.
            for (QWidget* w : tabWalk(rig))
                QVERIFY2(!rig.window->logPage()->isAncestorOf(w), qPrintable(w->objectName()));
        }
    }

    // The focus starts on "Manual Configuration"; Space there opens the pages with the focus on the users
    // page's first control, the top one of the page.
    void theFocusStartsWhereTheInstallerGoesOn()
    {
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        QVERIFY(activate(rig));
        QTRY_COMPARE(QApplication::focusWidget(), rig.window->mainScreen()->manualConfigurationButton());
        press(rig, Qt::Key_Space);
        QCOMPARE(rig.window->pageSet()->currentWidget(), rig.window->wizard());
        ui::ConfigPage* users = rig.window->wizard()->page(ui::UsersPageIndex);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && users->isAncestorOf(focus));
        QVERIFY(focus != users->cancelButton());
        for (QWidget* w : tabStopsOf(users)) {
            if (w != users->cancelButton())
                QVERIFY2(onWindow(w).top() >= onWindow(focus).top(), qPrintable(w->objectName()));
        }
    }

    // On every page Tab meets each control of the page once, in reading order, then Cancel, the sheet's
    // buttons, and comes back: it never stops in a scroll area or leaves for a hidden page.
    void tabWalksEachPageThenItsButtons_data()
    {
        QTest::addColumn<int>("page");
        for (const ui::WizardPageInfo& info : ui::WizardPages)
            QTest::newRow(info.page) << info.index;
    }
    void tabWalksEachPageThenItsButtons()
    {
        QFETCH(int, page);
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        QVERIFY(activate(rig));
        rig.window->openConfiguration();
        ui::WizardSheet* wizard = rig.window->wizard();
        for (int i = 0; i < page; ++i)
            press(rig, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(wizard->currentPage(), page);
        ui::ConfigPage* current = wizard->page(page);
        QWidget* start = QApplication::focusWidget();
        QVERIFY(start && current->isAncestorOf(start));

        QList<QWidget*> walk = tabWalk(rig);
        walk.prepend(start);
        QVERIFY2(walk.size() < 300, qPrintable(QStringLiteral("Tab never comes back: ") + names(walk.mid(0, 40))));
        QCOMPARE(QSet<QWidget*>(walk.begin(), walk.end()).size(), walk.size());

        QList<QWidget*> buttons{current->cancelButton(), wizard->saveTemplateButton()};
        if (page == ui::SummaryPageIndex)
            buttons << wizard->printButton() << wizard->exportPdfButton();
        buttons << wizard->sendButton();
        QCOMPARE(names(walk.mid(walk.size() - buttons.size())), names(buttons));
        const QList<QWidget*> controls = walk.mid(0, walk.size() - buttons.size());
        for (QWidget* w : controls)
            QVERIFY2(current->isAncestorOf(w) && !qobject_cast<QScrollArea*>(w), qPrintable(names({w})));
        for (QWidget* w : tabStopsOf(current))
            QVERIFY2(walk.contains(w), qPrintable(names({w}) + QStringLiteral(" is never reached")));
        // Reading order within each panel: a control never comes above the one before it, and on one line
        // it comes to the right.
        for (qsizetype i = 1; i < controls.size(); ++i) {
            if (controls[i]->parentWidget() != controls[i - 1]->parentWidget())
                continue;
            const QRect a = onWindow(controls[i - 1]);
            const QRect b = onWindow(controls[i]);
            const bool sameLine = b.center().y() >= a.top() && b.center().y() <= a.bottom();
            QVERIFY2(sameLine ? b.left() > a.left() : b.top() > a.top(),
                     qPrintable(names({controls[i - 1], controls[i]})));
        }
    }

    // Ctrl+PgDown and Ctrl+PgUp open the next and previous offered step, Alt with a number the offered step
    // of that place; a hidden step is skipped, and a step opened by key does what its click does.
    void stepKeysOpenTheOfferedSteps()
    {
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        QVERIFY(activate(rig));
        rig.window->openConfiguration();
        MessageDialog::setNextAnswer(MessageDialog::ResultYes);
        rig.window->mainScreen()->modeButton(config::AdvancedCommunicator)->click();
        rig.window->openConfiguration();
        ui::WizardSheet* wizard = rig.window->wizard();
        QVERIFY(!wizard->pageOffered(ui::InputsPageIndex));
        QSignalSpy steps(wizard, &ui::WizardSheet::stepClicked);

        press(rig, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(wizard->currentPage(), int(ui::ReportingPageIndex));
        press(rig, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(wizard->currentPage(), int(ui::OutputsPageIndex));
        press(rig, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(wizard->currentPage(), int(ui::ReportingPageIndex));
        QCOMPARE(steps.count(), 3);
        QCOMPARE(steps.at(1), (QVariantList{int(ui::ReportingPageIndex), int(ui::OutputsPageIndex)}));

        // The owner name typed on the security page reaches the summary opened by Alt+0 (the tenth offered
        // step here), which is rebuilt as its click rebuilds it.
        press(rig, Qt::Key_5, Qt::AltModifier);
        QCOMPARE(wizard->currentPage(), 5);
        QLineEdit* owner = rig.find<QLineEdit>("Edit8");
        QCOMPARE(QApplication::focusWidget(), owner);
        QTest::keyClicks(owner, QStringLiteral("Keyboard owner"));
        press(rig, Qt::Key_0, Qt::AltModifier);
        QCOMPARE(wizard->currentPage(), int(ui::SummaryPageIndex));
        QVERIFY(wizard->printButton()->isVisible());
        auto* summary = static_cast<ui::SummaryPage*>(wizard->page(ui::SummaryPageIndex));
        QVERIFY(summary->summary()->toPlainText().contains(QStringLiteral("Keyboard owner")));
        press(rig, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(wizard->currentPage(), int(ui::SummaryPageIndex));

        // The keys belong to the pages: on the Main Screen they open nothing.
        QTest::mouseClick(wizard->page(ui::SummaryPageIndex)->cancelButton(), Qt::LeftButton);
        const int before = int(steps.count());
        press(rig, Qt::Key_1, Qt::AltModifier);
        press(rig, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(rig.window->pageSet()->currentWidget(), rig.window->mainScreen());
        QCOMPARE(steps.count(), before);
    }

    // Every field that stands after its caption is announced by that caption, on every page and in each
    // language; every field is announced by some name.
    void fieldsAreAnnouncedByTheirCaptions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("channelCaptions"); // Address, Port, Account
        QTest::newRow("English") << QStringLiteral("English")
                                 << QStringList{QStringLiteral("Address"), QStringLiteral("Port"),
                                                QStringLiteral("Account")};
        QTest::newRow("Russian") << QStringLiteral("Russian")
                                 << QStringList{QStringLiteral("Адрес"), QStringLiteral("Порт"),
                                                QStringLiteral("Номер объекта")};
    }
    void fieldsAreAnnouncedByTheirCaptions()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, channelCaptions);
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        selectLanguage(rig, language.toLatin1().constData());
        int labelled = 0;
        QList<QWidget*> sheets{rig.window->mainScreen()};
        for (const ui::WizardPageInfo& info : ui::WizardPages)
            sheets << rig.openPage(info.index);
        for (QWidget* sheet : sheets) {
            if (sheet == rig.window->mainScreen())
                rig.window->showMainScreen();
            else
                rig.openPage(static_cast<ui::ConfigPage*>(sheet)->info().index);
            for (QLabel* label : sheet->findChildren<QLabel*>()) {
                if (!label->isVisible() || spoken(label->text()).isEmpty())
                    continue;
                if (QWidget* field = fieldRightOf(label)) {
                    ++labelled;
                    QVERIFY2(announcedBy(field).contains(spoken(label->text())),
                             qPrintable(names({field}) + QLatin1Char(' ') + announcedBy(field).join(QLatin1Char('|'))));
                }
            }
            for (QWidget* field : sheet->findChildren<QWidget*>()) {
                if (field->isVisible() && isField(field) && !qobject_cast<QScrollArea*>(field))
                    QVERIFY2(!accessibleName(field).isEmpty(), qPrintable(names({field})));
            }
        }
        QVERIFY2(labelled >= 21, qPrintable(QString::number(labelled)));

        // The channel panels' fields carry their own captions, not the panel's "Channel 2".
        rig.openPage(ui::ReportingPageIndex);
        for (const char* group : {"channel1Group", "channel2Group"}) {
            QWidget* panel = rig.find(group);
            int found = 0;
            for (QLabel* label : panel->findChildren<QLabel*>()) {
                const int at = int(channelCaptions.indexOf(spoken(label->text())));
                if (at < 0)
                    continue;
                ++found;
                QVERIFY(label->buddy());
                QCOMPARE(accessibleName(label->buddy()), channelCaptions[at]);
                QVERIFY(qobject_cast<QLineEdit*>(label->buddy()));
            }
            QCOMPARE(found, 3);
        }
    }

    // The voice phrase menu is a named popup menu to assistive technology, its items those of the list.
    // (Its opening and closing are announced too; the offscreen platform has no bus to watch that on.)
    void theVoicePhraseMenuIsAnAccessiblePopup()
    {
        WindowRig rig({}, "Language=Lithuanian\r\n");
        QVERIFY(rig.waitReadOuts(1));
        auto* page = static_cast<ui::VoiceIndexPage*>(rig.openPage(9));
        ui::VoicePhraseMenu* menu = page->menu();

        menu->popup(page->mapToGlobal(QPoint(10, 10)));
        QVERIFY(menu->isVisible());

        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
        QVERIFY(face && face->isValid());
        QCOMPARE(face->role(), QAccessible::PopupMenu);
        const QString name = lang::widePhrase(lang::phrase::VoicePhraseMenuName);
        QVERIFY(!name.isEmpty());
        QCOMPARE(face->text(QAccessible::Name), name);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(menu->list());
        QVERIFY(list && list->tableInterface());
        QCOMPARE(list->tableInterface()->rowCount(), menu->list()->count());
        QVERIFY(menu->list()->count() > 1);
        for (int row : {0, 1, menu->list()->count() - 1})
            QCOMPARE(list->tableInterface()->cellAt(row, 0)->text(QAccessible::Name), menu->list()->item(row)->text());
        QCOMPARE(face->child(0)->object(), menu->list());
        QTest::keyClick(menu->list(), Qt::Key_Escape);
        QVERIFY(!menu->isVisible());
    }

    // The step list has one width in every language, and neither a step nor the title above it is cut or
    // wrapped ("Advanced communicator" in the longest language included).
    void theStepListKeepsOneWidthThatFitsEveryLanguage()
    {
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        rig.window->openConfiguration();
        MessageDialog::setNextAnswer(MessageDialog::ResultYes);
        rig.window->mainScreen()->modeButton(config::AdvancedCommunicator)->click();
        ui::WizardSheet* wizard = rig.window->wizard();
        QWidget* stepList = rig.find("stepList");
        auto* title = rig.find<QLabel>("TntLabel59");
        int width = -1;
        for (const char* language : {"English", "Lithuanian", "Russian"}) {
            selectLanguage(rig, language);
            rig.window->openConfiguration();
            QCOMPARE(title->text(), rig.window->mainScreen()->modeButton(config::AdvancedCommunicator)->text());
            if (width < 0)
                width = stepList->width();
            QCOMPARE(stepList->width(), width);
            title->ensurePolished();
            QVERIFY2(title->fontMetrics().horizontalAdvance(title->text()) <= title->contentsRect().width(),
                     qPrintable(title->text()));
            QVERIFY(title->height() < 2 * title->fontMetrics().lineSpacing());
            for (const ui::WizardPageInfo& info : ui::WizardPages) {
                wizard->selectPage(info.index);
                QLabel* step = wizard->stepLabel(info.index);
                step->ensurePolished();
                QVERIFY2(step->fontMetrics().horizontalAdvance(step->text()) <=
                             stepList->contentsRect().width() - stepList->layout()->contentsMargins().left(),
                         qPrintable(step->text()));
            }
        }
    }

    // "Send data to Module" keeps the margin of the page above it, as "Save New Template" does on its side.
    void theSheetButtonsKeepThePageMargins()
    {
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        ui::ConfigPage* page = rig.openPage(ui::UsersPageIndex);
        ui::WizardSheet* wizard = rig.window->wizard();
        QTRY_VERIFY(wizard->sendButton()->isVisible());
        QCOMPARE(onWindow(wizard->sendButton()).right(), onWindow(page->cancelButton()).right());
        QCOMPARE(onWindow(wizard->saveTemplateButton()).left(),
                 onWindow(page->findChild<QLabel*>(QStringLiteral("WPage1Title"))).left());
    }
};

QTEST_MAIN(KeyboardAccessTest)
#include "KeyboardAccessTest.moc"
