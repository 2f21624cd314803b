// The whole way through the window: read the emulated module, change one value on each configuration page
// by user input, send, and compare everything the module holds before and after. Exactly the changed items
// differ. One row per page.
#include "ConfigModel.h"
#include "LanguageContext.h"
#include "MessageDialog.h"
#include "ModuleSnapshot.h"
#include "TextGrid.h"
#include "TextListModel.h"
#include "VoicePhraseMenu.h"
#include "WindowRig.h"
#include "ZoneVoiceTree.h"
#include "ZoneVoiceTreeModel.h"
#include "pages/names/NamesPage.h"
#include "pages/outputcontrol/OutputControlGrid.h"
#include "pages/outputcontrol/OutputControlPage.h"
#include "pages/voiceindex/VoiceIndexPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <functional>
#include <tuple>

using namespace qel;

namespace {

void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// --- the user's input on each page ---

// A name typed into a name grid's cell.
void renameInGrid(WindowRig& rig, const char* grid, int row, const QString& name)
{
    auto* view = rig.find<ui::TextGrid>(grid);
    const QModelIndex index = view->model()->index(row, view->textModel()->textColumn());
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    auto* editor = view->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->selectAll();
    typeText(editor, name);
    const QPointer<QLineEdit> open(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits and closes the editor from its event queue.
    QVERIFY(spinUntil([&] { return open.isNull(); }, 2000));
}

// A voice slot clicked, the menu's item chosen with the arrow keys and Enter.
void chooseVoice(WindowRig& rig, int zone, int slot, int menuRow)
{
    auto* tree = rig.find<ui::ZoneVoiceTree>("VST1");
    const QModelIndex index = tree->voiceModel()->slotIndex(zone, slot);
    tree->expand(index.parent());
    tree->scrollTo(index);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(index).center());
    auto* menu = rig.find<ui::VoicePhraseMenu>("VoicePop1");
    QVERIFY(menu && menu->isVisible());
    for (int i = 0; i < menuRow; ++i)
        QTest::keyClick(menu->list(), Qt::Key_Down);
    QTest::keyClick(menu->list(), Qt::Key_Return);
}

// A list's item chosen as a user does: the list's keyboard, one step at a time.
void chooseItem(QComboBox* combo, int function)
{
    const int wanted = combo->findData(function);
    QVERIFY2(wanted >= 0, qPrintable(combo->objectName()));
    combo->setFocus();
    while (combo->currentIndex() != wanted)
        QTest::keyClick(combo, combo->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
}

// An item as the module held it before, with bytes from `at` on replaced.
QByteArray patched(const QByteArray& before, int at, const QByteArray& bytes)
{
    QByteArray item = before;
    item.replace(at, bytes.size(), bytes);
    return item;
}

struct PageEdit
{
    const char* what;
    int page; // WizardPages index
    std::function<void(WindowRig&)> edit;
    // The module's items the edit changes, as the module then holds them (from what it held before).
    std::function<ModuleItems(const ModuleItems& before)> expected;
};

const PageEdit PageEdits[] = {
    {"reporting: the APN typed", 1,
     [](WindowRig& rig) {
         auto* apn = rig.find<QLineEdit>("Edit2");
         apn->selectAll();
         QTest::keyClicks(apn, QStringLiteral("internet.example"));
         QCOMPARE(apn->text(), QStringLiteral("internet.example"));
     },
     [](const ModuleItems& before) {
         const ItemKey key{0x81, 0, 0};
         return ModuleItems{{key, patched(before.value(key), 0, QByteArray("internet.example"))}};
     }},
    {"inputs: input 2 sends an SMS", 2, [](WindowRig& rig) { chooseItem(rig.find<QComboBox>("ComboBox7"), 2); },
     [](const ModuleItems& before) {
         const ItemKey key{0x8F, 1, 0};
         const QByteArray held = before.value(key);
         return ModuleItems{{key, patched(held, 1, QByteArray(1, char((quint8(held.at(1)) & ~7) | 2)))}};
     }},
    {"outputs: OC1 toggles (Biswitch)", 3,
     [](WindowRig& rig) { QTest::mouseClick(rig.find<QRadioButton>("output1BiswitchButton"), Qt::LeftButton); },
     [](const ModuleItems& before) {
         const ItemKey key{0x92, 0, 0};
         const QByteArray held = before.value(key);
         return ModuleItems{{key, patched(held, 1, QByteArray(1, char(quint8(held.at(1)) & ~8)))}};
     }},
    {"output control: number 3 may switch OC2", 4,
     [](WindowRig& rig) {
         auto* page = static_cast<ui::OutputControlPage*>(rig.window->wizard()->page(4));
         page->grid()->selectRow(2);
         QTest::keyClicks(page->numberEdit(), QStringLiteral("37069999999"));
         QTest::mouseClick(page->outputBox(1), Qt::LeftButton);
         QTest::mouseClick(page->saveButton(), Qt::LeftButton);
     },
     [](const ModuleItems& before) {
         const ItemKey key{0x91, 2, 0};
         return ModuleItems{
             {key, patched(before.value(key), 1, "\x40" + QByteArray("37069999999").leftJustified(15, ' '))}};
     }},
    {"names: zone 3 renamed", 8, [](WindowRig& rig) { renameInGrid(rig, "StringGrid3", 2, QStringLiteral("Kitchen")); },
     [](const ModuleItems&) {
         return ModuleItems{{{0x90, 1, 2}, QByteArray("\x01\x02") + QByteArray("Kitchen").leftJustified(16, ' ')}};
     }},
    {"zone voice: zone 5, third slot, the first voice phrase (701)", 9,
     [](WindowRig& rig) { chooseVoice(rig, 4, 2, 1); },
     [](const ModuleItems&) {
         return ModuleItems{{{0x9D, 4, 0}, QByteArray::fromHex("040000010000000000")}};
     }},
};

} // namespace

class RoundTripTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ui::MessageDialog::resetHistory();
        lang::LanguageContext::instance().reset();
    }

    void theModuleHoldsExactlyTheValuesChangedOnThePages()
    {
        WindowRig rig;
        QVERIFY(rig.waitReadOuts(1));
        // A factory module is not in the form the loader writes (its reporting word 0 names no protocol and
        // clears the bits of the hidden PSTN boxes), so the comparison starts from a module the loader has
        // written once, unchanged.
        rig.openPage(0);
        QVERIFY(rig.send());
        const ModuleItems before = moduleItems(rig.emulator);
        QVERIFY(before.size() > 300);

        ModuleItems expected = before;
        for (const PageEdit& row : PageEdits) {
            rig.openPage(row.page);
            QCOMPARE(rig.window->wizard()->currentPage(), row.page);
            row.edit(rig);
            if (QTest::currentTestFailed())
                QFAIL(row.what);
            const ModuleItems changed = row.expected(before);
            for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
                QVERIFY2(before.value(it.key()) != it.value(), row.what);
                expected.insert(it.key(), it.value());
            }
        }
        QVERIFY(rig.send());
        QVERIFY2(ui::MessageDialog::shownCount() == 0, qPrintable(ui::MessageDialog::lastText()));

        const ModuleItems after = moduleItems(rig.emulator);
        QStringList differences;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            if (after.value(it.key()) != it.value())
                differences << describe(it.key()) + QStringLiteral(": expected ") +
                                   QString::fromLatin1(it.value().toHex()) + QStringLiteral(", holds ") +
                                   QString::fromLatin1(after.value(it.key()).toHex());
        }
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (!expected.contains(it.key()))
                differences << describe(it.key()) + QStringLiteral(" appeared");
        }
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(RoundTripTest)
#include "RoundTripTest.moc"
