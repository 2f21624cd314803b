// The names and SMS phrases page and the zone voice page, driven as a user would, in the real window on the
// emulated module.
#include "ConfigModel.h"
#include "ElementPicker.h"
#include "LanguageContext.h"
#include "LanguageSwitch.h"
#include "MainScreen.h"
#include "MessageDialog.h"
#include "PhraseNumbers.h"
#include "TextGrid.h"
#include "TextListModel.h"
#include "VoicePhraseMenu.h"
#include "WindowRig.h"
#include "ZoneVoiceTree.h"
#include "ZoneVoiceTreeModel.h"
#include "pages/names/NamesPage.h"
#include "pages/voiceindex/VoiceIndexPage.h"
#include "protocol/NameLists.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace qel;
using config::ConfigItem;
using config::NameList;
using ui::MessageDialog;

namespace {

// Positions passed to rig.openPage; they must match the order in which the window lists its pages,
// because namesPage and voicePage cast the result without a check.
constexpr int NamesPageIndex = 8;
constexpr int VoicePageIndex = 9;

// Each character as its own keystroke carrying that text (QTest::keyClicks narrows to Latin-1).
void typeText(QWidget* widget, const QString& text)
{
    // Each key event carries the character in its text with Qt::Key_unknown, so the editor takes
    // the letter from the text, and a Cyrillic or other non-Latin-1 character reaches it
    // unchanged.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Double click on the cell, the old text selected, the text typed and Enter: what a user does to rename.
bool typeIntoCell(QAbstractItemView* grid, int row, int column, const QString& text)
{
    // The index is in the grid's own model; callers pass the text column, for example column 1 in
    // the name grids or textColumn() in typedTexts.
    const QModelIndex index = grid->model()->index(row, column);
    // Scrolling first keeps visualRect inside the viewport; for a row out of view the click would
    // land on another cell.
    grid->scrollTo(index);
    // QTest's double click carries no press of its own: the view takes the cell from the click before it.
    const QPoint at = grid->visualRect(index).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    // The editor is looked up as a child of the viewport; when the double click opened none, false
    // makes the caller's QVERIFY fail.
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    if (!editor || !editor->isVisible())
        return false;
    // With the old text selected, the typed text replaces the name instead of being inserted
    // beside it.
    editor->selectAll();
    typeText(editor, text);
    // The QPointer turns null once the view deletes the editor, which is how the wait below learns
    // that the commit ran.
    const QPointer<QLineEdit> open(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits and closes the editor from its event queue.
    return spinUntil([&] { return open.isNull(); }, 2000);
}

// Picks the language by its shown name in the main screen's combo box and runs the switch;
// findText gives -1 for an unknown name, which would leave no entry selected.
void switchLanguage(WindowRig& rig, const QString& language)
{
    QComboBox* languages = rig.window->mainScreen()->languageList();
    languages->setCurrentIndex(languages->findText(language));
    rig.window->languageSwitch().run(true);
}

// The cast relies on NamesPageIndex being the names page; a wrong index would hand back another
// page type.
ui::NamesPage* namesPage(WindowRig& rig)
{
    return static_cast<ui::NamesPage*>(rig.openPage(NamesPageIndex));
}

ui::VoiceIndexPage* voicePage(WindowRig& rig)
{
    return static_cast<ui::VoiceIndexPage*>(rig.openPage(VoicePageIndex));
}

// Selects a voice slot with the mouse: the release over the selected slot opens the menu.
void clickVoiceSlot(ui::ZoneVoiceTree* tree, int zone, int slot, Qt::MouseButton button = Qt::LeftButton)
{
    // A slot index is a child of its zone row, so the zone is expanded first; a collapsed slot has
    // no visible rectangle to click.
    const QModelIndex index = tree->voiceModel()->slotIndex(zone, slot);
    tree->expand(index.parent());
    tree->scrollTo(index);
    // A click is a press and a release at the same point, so the release falls on the slot that
    // the press has just selected.
    QTest::mouseClick(tree->viewport(), button, {}, tree->visualRect(index).center());
}

// The numbers come back in menu order, so a test can compare them with a list such as {0, 702,
// number}, where 0 is the entry that empties a slot.
QList<int> menuNumbers(const ui::VoicePhraseMenu* menu)
{
    QList<int> numbers;
    for (const config::VoicePhrase& item : menu->items())
        numbers << item.number;
    return numbers;
}

} // namespace

class NamesVoicePagesTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // init runs before each test function and each data row, so the dialog history and the
        // language context start fresh; typedTexts counts shown dialogs and would otherwise see
        // those of an earlier row.
        MessageDialog::resetHistory();
        lang::LanguageContext::instance().reset();
    }

    // What a typed text leaves in the configuration: the grids and the additional SMS texts take at most
    // their length and only characters of the language's code page (English: windows-1250), converted.
    void typedTexts_data()
    {
        // The control is an object name passed to rig.find; stored is the bytes expected in the
        // model and refused tells whether a message dialog must appear.
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("row"); // -1: a line editor
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("language");
        // Seventeen letters typed into a 16-character cell: the first 16 are kept and no dialog
        // shows, since the length cut is silent.
        QTest::newRow("SMS phrase: the 17th character refused")
            << "StringGrid7" << 0 << "ABCDEFGHIJKLMNOPQ" << QByteArray("ABCDEFGHIJKLMNOP") << false << "English";
        QTest::newRow("zone name converted to the code page")
            << "StringGrid3" << 2 << QStringLiteral("Kuchyn\u011B") << QByteArray("Kuchyn\xEC") << false << "English";
        QTest::newRow("zone name: a Cyrillic letter refused")
            << "StringGrid3" << 2 << QStringLiteral("Hall\u0436") << QByteArray("Hall") << true << "English";
        // After the switch to Russian the same grid accepts Cyrillic letters and stores them in
        // that language's code page.
        QTest::newRow("zone name in Russian: Cyrillic taken")
            << "StringGrid3" << 2 << QStringLiteral("\u041A\u0443\u0445\u043D\u044F")
            << QByteArray("\xCA\xF3\xF5\xED\xFF") << false << "Russian";
        QTest::newRow("PGM name: 17th character refused")
            << "StringGrid8" << 15 << "Pump in cellar 12" << QByteArray("Pump in cellar 1") << false << "English";
        QTest::newRow("SMS phrase: a Cyrillic letter refused")
            << "StringGrid7" << 18 << QStringLiteral("\u0416OK") << QByteArray("OK") << true << "English";
        QTest::newRow("additional SMS text: a Cyrillic letter refused")
            << "AdSMSEdit0" << -1 << QStringLiteral("Link lost\u0436!") << QByteArray("Link lost!") << true
            << "English";
    }
    // Order: wait for the first read-out, switch the language, open the names page, answer the
    // next dialog in advance, type, then read the stored bytes back from the model.
    void typedTexts()
    {
        QFETCH(QString, control);
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        QFETCH(bool, refused);
        QFETCH(QString, language);
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        switchLanguage(rig, language);
        namesPage(rig);
        // The answer is queued before typing so that a refusal dialog opened during typing closes
        // with Ok.
        MessageDialog::setNextAnswer(MessageDialog::ResultOk);
        config::ConfigModel& m = rig.window->model();
        QByteArray now;
        if (row < 0) {
            auto* edit = rig.find<QLineEdit>(control.toLatin1().constData());
            edit->selectAll();
            typeText(edit, typed);
            // This branch always reads AdditionalSms0, whatever the control is named, so only
            // AdSMSEdit0 fits a row with -1.
            now = m.text(ConfigItem::AdditionalSms0);
        } else {
            auto* grid = rig.find<ui::TextGrid>(control.toLatin1().constData());
            QVERIFY(typeIntoCell(grid, row, grid->textModel()->textColumn(), typed));
            // The object name chooses the model list: StringGrid7 holds SMS phrases, StringGrid3
            // zone names, and any other grid PGM names.
            now = control == QLatin1String("StringGrid7")   ? m.smsPhrase(row)
                  : control == QLatin1String("StringGrid3") ? m.name(NameList::Zones, row)
                                                            : m.name(NameList::Pgms, row);
        }
        QCOMPARE(now, stored);
        // A row that expects a refusal waits up to 2000 ms for the dialog; the other rows give
        // only 50 ms, enough for a queued dialog to show while keeping those rows fast.
        QCOMPARE(spinUntil([] { return MessageDialog::shownCount() > 0; }, refused ? 2000 : 50), refused);
        if (refused) {
            // QVERIFY2 prints the dialog text when it does not name the code page.
            QVERIFY2(MessageDialog::lastText().contains(QStringLiteral("windows-1250")),
                     qPrintable(MessageDialog::lastText()));
            QVERIFY(!now.contains('?'));
        }
    }

    void aZoneRenamedInTheGridShowsInTheVoiceTreeAndThePickers()
    {
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        // Input 3 reports a burglary: its picker's second slot is the zone of its own number, zone 3.
        const QList<config::CidDescription>& events = rig.model().cidDescriptions();
        // The burglary is found by its CID code; if the code occurred more than once, the last
        // match would be taken.
        int burglary = -1;
        for (int i = 0; i < events.size(); ++i)
            if (events[i].code == "1130")
                burglary = i;
        QVERIFY(burglary >= 0);
        rig.openPage(ui::InputsPageIndex);
        auto* function = rig.find<QComboBox>("ComboBox8");
        // ComboBox8 and ComboBox19 are the third input's function and event boxes, so input 3
        // sends a CID burglary, as the comment above describes.
        function->setCurrentIndex(function->findData(1)); // "Send CID"
        auto* event = rig.find<QComboBox>("ComboBox19");
        event->setCurrentIndex(event->findData(burglary));
        auto* picker = rig.find<ui::ElementPicker>("VTIN3");
        QVERIFY(picker);

        auto* grid = namesPage(rig)->nameGrid(NameList::Zones);
        QVERIFY(typeIntoCell(grid, 2, 1, QStringLiteral("Kitchen")));
        QCOMPARE(rig.window->model().name(NameList::Zones, 2), QByteArray("Kitchen"));
        auto* tree = rig.find<ui::ZoneVoiceTree>("VST1");
        QCOMPARE(tree->model()->index(2, 0).data().toString(), QStringLiteral("Kitchen"));
        QCOMPARE(grid->model()->index(2, 0).data().toString(), QStringLiteral("Z3"));
        // The picker's first row shows the new name in its Name2 column right after the rename,
        // without a new read-out.
        QCOMPARE(picker->item(0, ui::ElementPicker::Name2)->text(), QStringLiteral("Kitchen"));
    }

    void setDefaultRestoresNamesAndPhrases()
    {
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        ui::NamesPage* page = namesPage(rig);
        config::ConfigModel& m = rig.window->model();
        QVERIFY(typeIntoCell(page->nameGrid(NameList::Users), 5, 1, QStringLiteral("Anna")));
        QVERIFY(typeIntoCell(page->smsPhraseGrid(), 3, 0, QStringLiteral("Off")));
        page->additionalSmsEdit(1)->selectAll();
        typeText(page->additionalSmsEdit(1), QStringLiteral("Stats"));
        QCOMPARE(m.text(ConfigItem::AdditionalSms1), QByteArray("Stats"));
        QTest::mouseClick(page->setDefaultButton(), Qt::LeftButton);
        // A default user name is the list's default phrase followed by the row number, so row 5
        // becomes the phrase bytes plus "5", which the English grid shows as "User5".
        const int userNamePhrase = protocol::nameList(int(NameList::Users))->defaultNamePhrase;
        QCOMPARE(m.name(NameList::Users, 5), lang::phraseBytes(userNamePhrase) + "5");
        QCOMPARE(page->nameGrid(NameList::Users)->model()->index(5, 1).data().toString(), QStringLiteral("User5"));
        // SMS phrase defaults are consecutive phrases from SmsPhraseDefaults, so row 3 takes
        // SmsPhraseDefaults + 3.
        QCOMPARE(m.smsPhrase(3), lang::phraseBytes(lang::phrase::SmsPhraseDefaults + 3));
        QCOMPARE(page->additionalSmsEdit(1)->text(), lang::widePhrase(lang::phrase::AdditionalSmsText1));
    }

    void theAlarmSystemModeLeavesOnlyThePgmNamesEditable_data()
    {
        // The list travels through the data table as an int and is cast back to NameList below.
        QTest::addColumn<int>("list");
        QTest::addColumn<bool>("editableInAlarmSystem");
        QTest::newRow("zones") << int(NameList::Zones) << false;
        QTest::newRow("users") << int(NameList::Users) << false;
        QTest::newRow("modules") << int(NameList::Modules) << false;
        QTest::newRow("partitions") << int(NameList::Partitions) << false;
        QTest::newRow("PGMs") << int(NameList::Pgms) << true;
    }
    void theAlarmSystemModeLeavesOnlyThePgmNamesEditable()
    {
        QFETCH(int, list);
        QFETCH(bool, editableInAlarmSystem);
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        ui::NamesPage* page = namesPage(rig);
        QWidget* grid = page->nameGrid(NameList(list));
        // isEnabledTo(page) looks only at the grid and its parents up to the page, so the result
        // does not depend on whether the page itself is enabled.
        QVERIFY(grid->isEnabledTo(page));
        rig.window->controller().applyWorkMode(config::AlarmSystem);
        QCOMPARE(grid->isEnabledTo(page), editableInAlarmSystem);
        // Going back to Communicator must enable every grid again, so the mode switch works both
        // ways.
        rig.window->controller().applyWorkMode(config::Communicator);
        QVERIFY(grid->isEnabledTo(page));
    }

    // A byte 255 reads as an empty slot showing the placeholder and goes back to the module as 0.
    void voiceByte255ShowsThePlaceholderAndIsWrittenAs0()
    {
        WindowRig rig;
        // The payload is set before waitReadOuts, so the window's first read-out takes this
        // content from the module.
        QVERIFY(rig.emulator.setPayload(0x9D, 7, 0, QByteArray::fromHex("07ff05ff0000000000")));
        QVERIFY(rig.waitReadOuts(1));
        auto* tree = voicePage(rig)->tree();
        const ui::ZoneVoiceTreeModel* model = tree->voiceModel();
        const QModelIndex empty = model->slotIndex(7, 0);
        QVERIFY(model->data(empty, ui::ZoneVoiceTreeModel::PlaceholderRole).toBool());
        QCOMPARE(empty.data().toString(), lang::widePhrase(lang::phrase::EmptyVoiceSlot));
        // The next slot keeps its number, 705, and shows its English caption.
        QCOMPARE(model->data(model->slotIndex(7, 1), ui::ZoneVoiceTreeModel::VoiceNumberRole).toInt(), 705);
        QCOMPARE(model->slotIndex(7, 1).data().toString(), QStringLiteral("Garage"));
        // send writes the configuration to the emulator; reading the item back shows the empty
        // slots written as 0 and the numbered ones unchanged.
        QVERIFY(rig.send());
        QCOMPARE(rig.emulator.payload(0x9D, 7, 0), QByteArray::fromHex("070005000000000000"));
    }

    // Only the numbers a slot byte carries are offered.
    void theMenuOffersVoiceNumbers701To954Only_data()
    {
        // Each row lies on one side of the 701 to 954 bounds.
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("offered");
        QTest::newRow("700") << 700 << false;
        QTest::newRow("701") << 701 << true;
        QTest::newRow("954") << 954 << true;
        QTest::newRow("955") << 955 << false;
    }
    void theMenuOffersVoiceNumbers701To954Only()
    {
        QFETCH(int, number);
        QFETCH(bool, offered);
        // A temporary directory holds an English list of only two lines, and voicePhrasesDir
        // points the window at it, so the menu offers no other phrases.
        QTemporaryDir phrases;
        QFile list(phrases.filePath(QStringLiteral("English.txt")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        // The first line carries 702 and the second carries the number under test, so the menu
        // holds 702 and, when that number is in range, the number too.
        list.write("1.0702_16.8=Door\r\n2." + QByteArray::number(number) + "_16.8=Tested\r\n");
        list.close();
        // The rig starts in English, so English.txt is the list that is read.
        WindowRig rig({}, "Language=English\r\n", {},
                      [&](ui::MainWindowOptions& o) { o.voicePhrasesDir = phrases.path(); });
        QVERIFY(rig.waitReadOuts(1));
        ui::VoiceIndexPage* page = voicePage(rig);
        clickVoiceSlot(page->tree(), 0, 0);
        QVERIFY(page->menu()->isVisible());
        // The clear entry, number 0, comes first, followed by the file's phrases in file order.
        const QList<int> expected = offered ? QList<int>{0, 702, number} : QList<int>{0, 702};
        QCOMPARE(menuNumbers(page->menu()), expected);
        // The list widget must hold one row per menu item, so a number out of range is left out of
        // both.
        QCOMPARE(page->menu()->list()->count(), expected.size());
        QCOMPARE(page->menu()->list()->item(0)->text(), lang::widePhrase(lang::phrase::ClearVoiceSlot));
    }

    // The menu opens on a voice slot only; click or Enter chooses, Esc or losing the focus closes it.
    void theVoiceMenu_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("slotNumber"); // the slot's number afterwards
        QTest::newRow("Down, Enter") << "enter" << 702;
        QTest::newRow("click on the third item") << "click" << 703;
        QTest::newRow("Esc") << "escape" << 701;
        QTest::newRow("focus lost") << "deactivate" << 701;
        QTest::newRow("first item empties") << "first" << 0;
    }
    void theVoiceMenu()
    {
        QFETCH(QString, action);
        QFETCH(int, slotNumber);
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        // The slot is set to 701 beforehand so that each row can tell whether its action changed
        // it; Esc and focus loss must leave it at 701.
        rig.window->model().setZoneVoiceIndex(3, 4, 701);
        ui::VoiceIndexPage* page = voicePage(rig);
        ui::VoicePhraseMenu* menu = page->menu();
        ui::ZoneVoiceTree* tree = page->tree();

        // A zone entry never opens it.
        const QModelIndex zone = tree->voiceModel()->index(3, 0);
        tree->scrollTo(zone);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(zone).center());
        QVERIFY(!menu->isVisible());

        clickVoiceSlot(tree, 3, 4);
        QVERIFY(menu->isVisible());
        QListWidget* list = menu->list();
        // The list height is fixed at VisibleRows rows of RowHeight pixels each.
        QCOMPARE(list->height(), ui::VoicePhraseMenu::VisibleRows * ui::VoicePhraseMenu::RowHeight);
        if (action == QLatin1String("enter")) {
            // The list opens on row 0, the clear entry; rows 1, 2 and 3 hold 701, 702 and 703, so
            // two Downs and Enter choose 702.
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Return);
        } else if (action == QLatin1String("click")) {
            // Row 3 is the third phrase after the clear entry, number 703.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
        } else if (action == QLatin1String("escape")) {
            QTest::keyClick(list, Qt::Key_Down);
            // Down only moves the current row; Esc closes without choosing, so the slot stays 701.
            QTest::keyClick(list, Qt::Key_Escape);
        } else if (action == QLatin1String("deactivate")) {
            QTest::keyClick(list, Qt::Key_Down);
            // The deactivation is sent straight to the menu; it closes the menu and the row that
            // Down moved to is not taken.
            QEvent lost(QEvent::WindowDeactivate);
            QApplication::sendEvent(menu, &lost);
        } else {
            // Return on row 0 chooses the clear entry, number 0, which the slot shows as the empty
            // placeholder.
            QTest::keyClick(list, Qt::Key_Return);
        }
        QVERIFY(!menu->isVisible());
        QCOMPARE(rig.window->model().zoneVoiceIndexes(3)[4], slotNumber);
        const QModelIndex slot = tree->voiceModel()->slotIndex(3, 4);
        // caption returns an optional; value_or gives an empty string when the menu has no caption
        // for the number.
        QCOMPARE(slot.data().toString(), slotNumber == 0 ? lang::widePhrase(lang::phrase::EmptyVoiceSlot)
                                                         : menu->caption(slotNumber).value_or(QString()));
    }

    void theFocusedSlotOpensTheMenu_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("right click") << false;
        QTest::newRow("Enter") << true;
    }
    void theFocusedSlotOpensTheMenu()
    {
        QFETCH(bool, byKey);
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        ui::VoiceIndexPage* page = voicePage(rig);
        ui::ZoneVoiceTree* tree = page->tree();
        // The window is made active so that setFocus gives the tree the focus that hasFocus then
        // checks.
        QApplication::setActiveWindow(rig.window.get());
        tree->setFocus();
        const QModelIndex slot = tree->voiceModel()->slotIndex(0, 1);
        tree->expand(slot.parent());
        tree->setCurrentIndex(slot);
        QVERIFY(tree->hasFocus());
        // Enter and a right click both open the menu on the current slot.
        if (byKey)
            QTest::keyClick(tree, Qt::Key_Return);
        else
            QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, tree->visualRect(slot).center());
        QVERIFY(page->menu()->isVisible());
        // Esc closes the menu before the rig is torn down.
        QTest::keyClick(page->menu()->list(), Qt::Key_Escape);
    }

    // A new language rebuilds the menu from its own list: the slots keep their numbers and take the new
    // captions; zone names show in the new code page.
    void aLanguageSwitchRebuildsTheMenuAndKeepsTheNumbers()
    {
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        config::ConfigModel& m = rig.window->model();
        // Zone 0's first slot gets 705, whose English caption is "Garage".
        m.setZoneVoiceIndex(0, 0, 705);
        m.setName(NameList::Zones, 1, "\xC4\xE2\xE5\xF0\xFC"); // "Дверь" in windows-1251
        ui::VoiceIndexPage* page = voicePage(rig);
        const QModelIndex slot = page->tree()->voiceModel()->slotIndex(0, 0);
        const QString english = slot.data().toString();
        QCOMPARE(english, QStringLiteral("Garage"));

        switchLanguage(rig, QStringLiteral("Russian"));
        // The number survives the switch; only the caption changes, to the Russian menu's caption
        // for 705.
        QCOMPARE(m.zoneVoiceIndexes(0)[0], 705);
        QCOMPARE(slot.data().toString(), page->menu()->caption(705).value());
        QVERIFY(slot.data().toString() != english);
        // The clear entry is rebuilt in the new language as well.
        QCOMPARE(page->menu()->list()->item(0)->text(), lang::widePhrase(lang::phrase::ClearVoiceSlot));
        QCOMPARE(page->tree()->voiceModel()->index(1, 0).data().toString(),
                 QStringLiteral("\u0414\u0432\u0435\u0440\u044C"));
        auto* zones = rig.find<ui::TextGrid>("StringGrid3");
        // The label in the number column also takes its Russian form after the switch.
        QCOMPARE(zones->model()->index(1, 0).data().toString(), QStringLiteral("\u04172"));
        QCOMPARE(zones->model()->index(1, 1).data().toString(), QStringLiteral("\u0414\u0432\u0435\u0440\u044C"));
    }

    // A number the new menu has no item for keeps the caption the slot had; a number no menu captioned
    // shows as the number, never as another phrase's caption.
    void aVoiceNumberWithoutAMenuItem()
    {
        QTemporaryDir phrases;
        // Each language has a one-line list: English captions 701 and Russian only 702, so 701 has
        // no Russian item.
        const std::pair<const char*, QByteArray> lists[] = {{"English.txt", "1.0701_16.8=Door\r\n"},
                                                            {"Russian.txt", "1.0702_16.8=\xCE\xEA\xED\xEE\r\n"}};
        for (const auto& [name, content] : lists) {
            QFile file(phrases.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        WindowRig rig({}, "Language=English\r\n", {},
                      [&](ui::MainWindowOptions& o) { o.voicePhrasesDir = phrases.path(); });
        // Set before the first read-out, so zone 2's slots arrive holding the numbers the asserts
        // below expect.
        QVERIFY(rig.emulator.setPayload(0x9D, 2, 0, QByteArray::fromHex("020170000000000000")));
        QVERIFY(rig.waitReadOuts(1));
        const ui::ZoneVoiceTreeModel* model = voicePage(rig)->tree()->voiceModel();
        QCOMPARE(model->slotIndex(2, 0).data().toString(), QStringLiteral("Door"));
        // No list captions 812, so the slot shows its number as text.
        QCOMPARE(model->slotIndex(2, 1).data().toString(), QStringLiteral("812"));
        switchLanguage(rig, QStringLiteral("Russian"));
        // The Russian menu has no 701, so the slot keeps the English caption it had, and its
        // number stays 701.
        QCOMPARE(model->slotIndex(2, 0).data().toString(), QStringLiteral("Door"));
        QCOMPARE(model->data(model->slotIndex(2, 0), ui::ZoneVoiceTreeModel::VoiceNumberRole).toInt(), 701);
        // Setting 702 through the model makes the slot take the Russian caption of 702.
        rig.window->model().setZoneVoiceIndex(2, 0, 702);
        QCOMPARE(model->slotIndex(2, 0).data().toString(), QStringLiteral("\u041E\u043A\u043D\u043E"));
    }

    void theUploadedVoiceLanguageIsShown()
    {
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        voicePage(rig);
        // The emulated module reports its factory voice language.
        QCOMPARE(rig.find<QLabel>("TntLabel107")->text(), QStringLiteral("English"));
        QVERIFY(rig.find<QLabel>("uploadedVoiceLanguageLabel")->isVisible());
        // The statistics text's label says where the value goes.
        QVERIFY(rig.find<QLabel>("adSmsLabel1")->toolTip().contains(QStringLiteral("appended")));
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test, with init before each
// one; the moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(NamesVoicePagesTest)
#include "NamesVoicePagesTest.moc"
