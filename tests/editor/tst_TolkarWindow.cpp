// The editor's window driven like a translator would: real views, edit boxes, dialogs, keys and clicks under
// the offscreen platform. Message boxes are answered through MessageBox::setNextAnswer.

#include "CodePage.h"
#include "EditorWindow.h"
#include "EntryListModel.h"
#include "EntryListView.h"
#include "FileSizeLimit.h"
#include "HelpEditor.h"
#include "LanguageFileCheck.h"
#include "LanguageFileReader.h"
#include "MessageBox.h"
#include "NewLanguageDialog.h"
#include "PhraseNumbers.h"
#include "PhraseText.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QtTest>

using namespace qel::editor;
using qel::lang::phrase::FirstHelpPhrase;
using qel::lang::phrase::LastEventName;

namespace {

// Gives the whole file, or an empty array when the path cannot be opened for reading, so a path
// that is gone or is a directory compares as empty instead of stopping the test here.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Types text key by key. QTest::keyClicks knows only Latin-1 keys, so other letters arrive as key events
// that carry just their text, as an input method delivers them.
void typeText(QWidget* widget, const QString& text)
{
    for (const QChar ch : text) {
        // Only characters below 0x80 take the key-click path, where toLatin1 gives them back
        // unchanged; any letter from 0x80 up, such as 'ū' or 'Ж', goes the second way even if
        // Latin-1 could hold it.
        if (ch.unicode() < 0x80) {
            QTest::keyClick(widget, ch.toLatin1());
            continue;
        }
        // With Qt::Key_unknown and no modifiers, only the event's text tells the widget what to
        // insert, so each press and release pair inserts one character.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// Phrase n of the small fixtures sits at this row of every list (seven rows of forms come first).
int phraseRow(int n)
{
    // Phrases count from 1, so phrase 1 lands on row 7, right after rows 0 to 6; phrase 20 is row
    // 26.
    return 6 + n;
}

} // namespace

// Each test gets a fresh EditorWindow and a fresh temporary directory from init, and both are
// destroyed again in cleanup, so no edits, dialogs or files pass from one test to the next.
class TolkarWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void editsFilterNewLanguageAndSaveGiveTheExpectedFile();
    void compsForChoosesTheMarksAndTheHeader();
    void closeQuestion_data();
    void closeQuestion();
    void aFailedSaveKeepsTheWindowTheEditsAndTheOldFile();
    void aSaveBeyondTheFileSizeLimitNamesTheCauseAndKeepsTheOldFile();
    void completesLanguagesThatLackEntries();
    void rowsALanguageLacksAreShownEmptyAndTheProgramGoesOn();
    void theLongerListScrollsToItsEnd();
    void newLanguageDialogReportsEachCheck_data();
    void newLanguageDialogReportsEachCheck();
    void closingTheWindowClosesTheNewLanguageDialog();
    void newLanguageDialogSizeAndAPastedNameOnOneLine();
    void helpEditorShowsSourceOnlyWithTextAndCancelKeepsTheTable();
    void unreadableFileOpensEmptyAndIsNotOverwritten();
    void opensTheShippedLanguageFile();
    void showsAndEditsTheEventNamesBeyondTheLoadersPhrases();

private:
    QString copyFixture(const QString& name);
    void open(const QString& path);
    EntryListView* view(const char* name) const;
    QModelIndex indexAt(EntryListView* view, int sourceRow, int column) const;
    QLineEdit* openEditorByDoubleClick(EntryListView* view, int sourceRow);
    QLineEdit* openEditorByEnter(EntryListView* view, int sourceRow);
    void typeIntoEditor(QLineEdit* editor, const QString& text);
    QString shownText(EntryListView* view, int sourceRow) const;
    // Looks only under the central widget by object name, so the help editor and new-language
    // dialog are searched through their own findChild calls instead. The Q_ASSERT stops debug
    // builds on a wrong name; other builds return null.
    template <typename T> T* child(const char* name) const
    {
        T* widget = m_window->centralWidget()->findChild<T*>(QString::fromLatin1(name));
        Q_ASSERT(widget);
        return widget;
    }

    // Holds the copy of the fixture that the window opens and saves.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<EditorWindow> m_window;
};

void TolkarWindowTest::init()
{
    // Clears the box record so that shownCount and lastText in each test see only the boxes that
    // test raised.
    MessageBox::resetHistory();
    m_dir = std::make_unique<QTemporaryDir>();
    m_window = std::make_unique<EditorWindow>();
}

void TolkarWindowTest::cleanup()
{
    // The window is destroyed before the temporary directory that holds the file it opened.
    m_window.reset();
    m_dir.reset();
}

QString TolkarWindowTest::copyFixture(const QString& name)
{
    // Every fixture is stored as comps.txt, the name that the corrupt-file message in
    // rowsALanguageLacksAreShownEmptyAndTheProgramGoesOn quotes.
    const QString path = m_dir->filePath(QStringLiteral("comps.txt"));
    // QFile::copy refuses to overwrite an existing file, so an earlier copy is removed first.
    QFile::remove(path);
    // An empty path comes back when the copy fails, and the test then opens nothing useful and
    // fails on its own checks.
    if (!QFile::copy(QStringLiteral(QEL_TEST_DATA_DIR "/") + name, path))
        return {};
    // Owner read and write, so the save tests can replace the copy whatever rights the file in the
    // data folder had.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

void TolkarWindowTest::open(const QString& path)
{
    // The file is loaded before the window shows, so the lists are filled by the time it is
    // exposed. A failed QVERIFY returns only from this helper; the test is still marked failed.
    m_window->openFile(path);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

EntryListView* TolkarWindowTest::view(const char* name) const
{
    return child<EntryListView>(name);
}

QModelIndex TolkarWindowTest::indexAt(EntryListView* view, int sourceRow, int column) const
{
    // The view shows a QSortFilterProxyModel over the entry model. Tests address entries by source
    // row so that a filter or sort does not shift them. mapFromSource gives an invalid index for a
    // row the filter hides.
    auto* proxy = qobject_cast<QSortFilterProxyModel*>(view->model());
    return proxy->mapFromSource(proxy->sourceModel()->index(sourceRow, column));
}

QLineEdit* TolkarWindowTest::openEditorByDoubleClick(EntryListView* view, int sourceRow)
{
    // Scrolled into view first, so that visualRect gives a point inside the viewport.
    const QModelIndex index = indexAt(view, sourceRow, EntryListModel::TextColumn);
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    // The single click makes the row current before the double click. qWaitFor then polls for a
    // visible line edit in the viewport for up to its default five seconds.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    QLineEdit* editor = nullptr;
    const bool opened =
        QTest::qWaitFor([&] { return (editor = view->viewport()->findChild<QLineEdit*>()) && editor->isVisible(); });
    // A null result makes the QVERIFY2 in typeIntoEditor fail with "no edit box opened".
    return opened ? editor : nullptr;
}

QLineEdit* TolkarWindowTest::openEditorByEnter(EntryListView* view, int sourceRow)
{
    // The view needs focus, or the Return key would go to some other widget.
    view->setFocus();
    view->setCurrentSourceRow(sourceRow);
    QTest::keyClick(view, Qt::Key_Return);
    QLineEdit* editor = nullptr;
    const bool opened =
        QTest::qWaitFor([&] { return (editor = view->viewport()->findChild<QLineEdit*>()) && editor->isVisible(); });
    return opened ? editor : nullptr;
}

void TolkarWindowTest::typeIntoEditor(QLineEdit* editor, const QString& text)
{
    // A null editor ends the helper here, so nothing is typed into a missing box.
    QVERIFY2(editor, "no edit box opened");
    // The whole old text is selected, so the typed text replaces it instead of being inserted into
    // it.
    editor->selectAll();
    typeText(editor, text);
    // Return commits the edit; the tests wait with QTRY_ macros for the model to show it.
    QTest::keyClick(editor, Qt::Key_Return);
}

QString TolkarWindowTest::shownText(EntryListView* view, int sourceRow) const
{
    // Reads the source model directly, so it also sees rows the filter hides. For example, phrase
    // 20 is read while only one row is shown.
    auto* proxy = qobject_cast<QSortFilterProxyModel*>(view->model());
    return proxy->sourceModel()->index(sourceRow, EntryListModel::TextColumn).data().toString();
}

void TolkarWindowTest::editsFilterNewLanguageAndSaveGiveTheExpectedFile()
{
    // Each check in this test builds on the steps before it; the file written at the end must
    // match small_expected.txt byte for byte.
    const QString path = copyFixture(QStringLiteral("small.txt"));
    open(path);
    QCOMPARE(MessageBox::shownCount(), 0);
    QVERIFY(!m_window->isChanged());
    // VST2 serves as the source list and VST1 as the destination list in every test.
    EntryListView* source = view("VST2");
    EntryListView* destination = view("VST1");
    // The opened file's last language starts as the destination. Edit2 shows the charset number
    // and Edit4 the code page name that the new-language dialog later takes in ComboBox2.
    QCOMPARE(child<QComboBox>("ComboBox3")->currentText(), QStringLiteral("Lietuvių"));
    QCOMPARE(child<QLineEdit>("Edit2")->text(), QStringLiteral("186"));
    QCOMPARE(child<QLineEdit>("Edit4")->text(), QStringLiteral("Lithuanian"));
    const int firstHelpRow = phraseRow(FirstHelpPhrase);
    QCOMPARE(shownText(destination, firstHelpRow), QStringLiteral("Gaisras")); // help part not shown
    // A red "?" in the Step column marks a row that has help to edit.
    QCOMPARE(indexAt(destination, firstHelpRow, EntryListModel::StepColumn).data().toString(), QStringLiteral("?"));
    QCOMPARE(indexAt(destination, firstHelpRow, EntryListModel::StepColumn).data(Qt::ForegroundRole).value<QBrush>(),
             QBrush(Qt::red));

    // A phrase, by double click; then a list item, by Enter.
    typeIntoEditor(openEditorByDoubleClick(destination, phraseRow(2)), QStringLiteral("Įjungta sargyba"));
    QTRY_COMPARE(shownText(destination, phraseRow(2)), QStringLiteral("Įjungta sargyba"));
    QVERIFY(m_window->isChanged());
    // Source row 3 lies in the form rows, so this edits a list item, not a phrase. Row 4 is
    // checked next to show that the edit touched only one row.
    typeIntoEditor(openEditorByEnter(destination, 3), QStringLiteral("Žalsva"));
    QTRY_COMPARE(shownText(destination, 3), QStringLiteral("Žalsva"));
    QCOMPARE(shownText(destination, 4), QStringLiteral("Mėlyna"));

    // A character Windows-1257 cannot hold is refused with a message; the phrase stays.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    typeIntoEditor(openEditorByDoubleClick(destination, phraseRow(1)), QStringLiteral("Тревога"));
    QTRY_VERIFY(MessageBox::lastText().contains(QStringLiteral("cannot be written in code page windows-1257")));
    // The destination is Lithuanian, so Cyrillic letters are refused and the old phrase stays.
    QCOMPARE(shownText(destination, phraseRow(1)), QStringLiteral("Aliarmas"));

    // The help of the first help phrase, from a click on its Step cell; a pasted line break becomes a help line.
    HelpEditor* help = m_window->helpDialog();
    // A click on the Step cell, not on the text, opens the help editor.
    const QModelIndex step = indexAt(destination, phraseRow(FirstHelpPhrase), EntryListModel::StepColumn);
    destination->scrollTo(step);
    QTest::mouseClick(destination->viewport(), Qt::LeftButton, {}, destination->visualRect(step).center());
    QTRY_VERIFY(help->isVisible());
    auto* memo = help->findChild<QPlainTextEdit*>(QStringLiteral("TntMemo1"));
    // TntMemo1 holds the destination's help and TntMemo2 the source's. Help lines appear here
    // joined by a backslash, while the list shows only the caption.
    QCOMPARE(memo->toPlainText(), QStringLiteral("Gaisro jutiklis\\Įvykis 110"));
    QCOMPARE(help->findChild<QPlainTextEdit*>(QStringLiteral("TntMemo2"))->toPlainText(),
             QStringLiteral("Fire detector\\Event 110"));
    // The source language has help for this phrase, so its part is shown.
    QVERIFY(help->sourceShown());
    memo->selectAll();
    typeText(memo, QStringLiteral("Gaisro detektorius"));
    QApplication::clipboard()->setText(QStringLiteral("\nĮvykis 110"));
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    // The memo itself keeps the pasted break as a real line break; only the stored text joins the
    // help lines.
    QCOMPARE(memo->toPlainText(), QStringLiteral("Gaisro detektorius\nĮvykis 110"));
    QTest::keyClick(memo, Qt::Key_Return); // Enter saves
    QTRY_VERIFY(!help->isVisible());
    // Changing the help leaves the caption in the list as it was.
    QCOMPARE(shownText(destination, phraseRow(FirstHelpPhrase)), QStringLiteral("Gaisras"));

    // The hint of Label1, from F1; a pasted line break in a hint becomes a space.
    destination->setFocus();
    destination->setCurrentSourceRow(1);
    QTest::keyClick(destination, Qt::Key_F1);
    QTRY_VERIFY(help->isVisible());
    QCOMPARE(memo->toPlainText(), QStringLiteral("Jūsų vardas"));
    // F1 puts the caret after the last character, so typing extends the hint unless the text is
    // first selected.
    QCOMPARE(memo->textCursor().position(), memo->toPlainText().size()); // caret at the end
    memo->selectAll();
    typeText(memo, QStringLiteral("Jūsų pilnas vardas"));
    QApplication::clipboard()->setText(QStringLiteral("\r\nantra eilutė"));
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    // The Save button is used here, where the help above was saved with Enter, so both ways of
    // saving run.
    QTest::mouseClick(help->findChild<QPushButton*>(QStringLiteral("saveButton")), Qt::LeftButton);
    QTRY_VERIFY(!help->isVisible());

    // Filter the destination: only phrase 20 stays, in both lists; "<" shows everything again.
    const int allRows = destination->model()->rowCount();
    QTest::mouseClick(m_window->centralWidget()->findChild<QRadioButton*>(QStringLiteral("RadioGroup1Item1")),
                      Qt::LeftButton);
    // "zONA" still finds "Zona", so the filter ignores letter case.
    typeText(child<QLineEdit>("Edit5"), QStringLiteral("zONA"));
    QTRY_COMPARE(destination->model()->rowCount(), 1);
    QCOMPARE(source->model()->rowCount(), 1);
    QCOMPARE(shownText(destination, phraseRow(20)), QStringLiteral("Zona"));
    // The one remaining row's Name column holds 26, the source row of phrase 20 (6 + 20).
    QCOMPARE(destination->model()->index(0, EntryListModel::NameColumn).data().toInt(), phraseRow(20));
    // The source list is filtered to the same entry and shows its English text.
    QCOMPARE(source->model()->index(0, EntryListModel::TextColumn).data().toString(), QStringLiteral("Zone"));
    // The partner row follows the selection.
    destination->setCurrentIndex(destination->model()->index(0, 0));
    // Making the destination row current moves the source list's current row to the same source
    // row.
    QCOMPARE(source->currentSourceRow(), phraseRow(20));
    QTest::mouseClick(child<QPushButton>("clearFilterButton"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>("Edit5")->text(), QString());
    QCOMPARE(destination->model()->rowCount(), allRows);
    QCOMPARE(source->model()->rowCount(), allRows);

    // A new language, a copy of the source (English), becomes the destination.
    QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
    NewLanguageDialog* dialog = m_window->newLanguageDialog();
    QTRY_VERIFY(dialog->isVisible());
    QVERIFY(!m_window->centralWidget()->isEnabled());
    typeText(dialog->findChild<QLineEdit*>(QStringLiteral("Edit1")), QStringLiteral("Русский"));
    typeText(dialog->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->lineEdit(), QStringLiteral("Russian"));
    dialog->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(3); // (204) Cyrilic
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    QTRY_VERIFY(!dialog->isVisible());
    QVERIFY(m_window->centralWidget()->isEnabled());
    // Three languages now: the new one becomes the destination, and the source stays English.
    QCOMPARE(child<QComboBox>("ComboBox3")->count(), 3);
    QCOMPARE(child<QComboBox>("ComboBox3")->currentText(), QStringLiteral("Русский"));
    QCOMPARE(child<QComboBox>("ComboBox1")->currentText(), QStringLiteral("English"));
    QCOMPARE(child<QLineEdit>("Edit2")->text(), QStringLiteral("204"));
    QCOMPARE(child<QLineEdit>("Edit4")->text(), QStringLiteral("Russian"));
    // The new language starts as a copy of the source, so phrase 1 shows the English text.
    QCOMPARE(shownText(destination, phraseRow(1)), QStringLiteral("Alarm"));
    // The text refused earlier in Lithuanian is accepted in the new language's code page.
    typeIntoEditor(openEditorByDoubleClick(destination, phraseRow(1)), QStringLiteral("Тревога"));
    QTRY_COMPARE(shownText(destination, phraseRow(1)), QStringLiteral("Тревога"));

    // Save writes exactly the expected bytes.
    QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
    QVERIFY(!m_window->isChanged());
    QCOMPARE(readFile(path), readFile(QStringLiteral(QEL_TEST_DATA_DIR "/small_expected.txt")));
    QCOMPARE(MessageBox::shownCount(), 1); // only the refused character
    // With nothing unsaved, close returns true without raising a box, so the count stays at 1.
    QVERIFY(m_window->close());            // nothing left to ask
    QCOMPARE(MessageBox::shownCount(), 1);
}

void TolkarWindowTest::compsForChoosesTheMarksAndTheHeader()
{
    const QString path = copyFixture(QStringLiteral("small.txt"));
    open(path);
    // small.txt opens with the QEL3 mark, and RadioGroup3Item1 shows it.
    QCOMPARE(m_window->fileMark(), qel::lang::FileMark::Qel3);
    QVERIFY(child<QRadioButton>("RadioGroup3Item1")->isChecked());
    EntryListView* destination = view("VST1");
    const QModelIndex helpPhrase = indexAt(destination, phraseRow(FirstHelpPhrase), EntryListModel::StepColumn);
    const QModelIndex label = indexAt(destination, 1, EntryListModel::StepColumn);
    QCOMPARE(helpPhrase.data().toString(), QStringLiteral("?"));

    // For QEL2 phrases carry no mark; a component's hint still shows.
    QTest::mouseClick(child<QRadioButton>("RadioGroup3Item0"), Qt::LeftButton);
    QCOMPARE(m_window->fileMark(), qel::lang::FileMark::Qel2);
    QCOMPARE(helpPhrase.data().toString(), QString());
    QCOMPARE(label.data().toString(), QStringLiteral("?"));
    QCOMPARE(label.data(Qt::ForegroundRole).value<QBrush>(), QBrush(Qt::red));

    QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
    // The header "@FileVersion\t2.00\r\n" is 12 + 1 + 4 + 2 = 19 bytes, so from byte 19 on, the
    // saved file must equal the original.
    const QByteArray written = readFile(path);
    QVERIFY(written.startsWith("@FileVersion\t2.00\r\n"));
    const QByteArray original = readFile(QStringLiteral(QEL_TEST_DATA_DIR "/small.txt"));
    QVERIFY(original.startsWith("@FileVersion\t3.00\r\n"));
    QCOMPARE(written.mid(19), original.mid(19)); // the rest unchanged
}

void TolkarWindowTest::closeQuestion_data()
{
    // The answer is stored as an int and cast back to a StandardButton before it is queued.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Yes saves and closes") << int(QMessageBox::Yes) << true << true;
    QTest::newRow("No closes without saving") << int(QMessageBox::No) << true << false;
    QTest::newRow("Cancel keeps the window") << int(QMessageBox::Cancel) << false << false;
}

void TolkarWindowTest::closeQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, saved);
    const QString path = copyFixture(QStringLiteral("small.txt"));
    const QByteArray original = readFile(path);
    open(path);
    // One edit, so that closing has unsaved changes to ask about.
    typeIntoEditor(openEditorByEnter(view("VST1"), phraseRow(5)), QStringLiteral("Penkta"));
    QTRY_VERIFY(m_window->isChanged());

    MessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
    // close returns whether the window really closed, which only the Cancel row keeps from
    // happening.
    QCOMPARE(m_window->close(), closes);
    QCOMPARE(MessageBox::lastText(), QStringLiteral("Language file has been changed. Do you wish to save changes?"));
    QCOMPARE(m_window->isVisible(), !closes);
    QCOMPARE(m_window->isChanged(), !saved);
    const QByteArray now = readFile(path);
    // The file on disk differs from the copy exactly when the answer saved it.
    QCOMPARE(now != original, saved);
    if (saved)
        QVERIFY(now.contains("\r\n$Penkta\r\n"));
}

void TolkarWindowTest::aFailedSaveKeepsTheWindowTheEditsAndTheOldFile()
{
    // The file's folder holds a directory where the new file would be renamed to, so the rename fails.
    const QString path = copyFixture(QStringLiteral("small.txt"));
    open(path);
    typeIntoEditor(openEditorByEnter(view("VST1"), phraseRow(5)), QStringLiteral("Penkta"));
    QTRY_VERIFY(m_window->isChanged());
    // The file is removed and a non-empty directory is made under its name, so the rename has no
    // target it can replace.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path + QStringLiteral("/kept")));

    // Answers are used in the order the boxes appear: first the close question, then the failure
    // report.
    MessageBox::setNextAnswer(QMessageBox::Yes); // the close question
    MessageBox::setNextAnswer(QMessageBox::Ok);  // the failure
    // The save failed, so close keeps the window open.
    QVERIFY(!m_window->close());
    QVERIFY(MessageBox::lastText().contains(QStringLiteral("The previous file was kept unchanged.")));
    QVERIFY(MessageBox::lastText().contains(QStringLiteral("Cannot save")));
    QCOMPARE(MessageBox::shownCount(), 2);
    QVERIFY(m_window->isVisible());
    QVERIFY(m_window->isChanged());
    QVERIFY(QFileInfo(path + QStringLiteral("/kept")).isDir());
    // The folder holds only the comps.txt directory, so no temporary file was left behind after
    // the failed rename.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());       // no stray temporary file
    QCOMPARE(shownText(view("VST1"), phraseRow(5)), QStringLiteral("Penkta")); // the edit is still there

    // Once the way is clear, the same window saves.
    QVERIFY(QDir(path).removeRecursively());
    QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
    QVERIFY(!m_window->isChanged());
    QVERIFY(readFile(path).contains("\r\n$Penkta\r\n"));
}

void TolkarWindowTest::aSaveBeyondTheFileSizeLimitNamesTheCauseAndKeepsTheOldFile()
{
    // A full disk or a size limit used to leave a truncated file and no message.
    const QString path = copyFixture(QStringLiteral("small.txt"));
    const QByteArray original = readFile(path);
    open(path);
    // The new text is meant to make the saved file larger than the original copy.
    typeIntoEditor(openEditorByEnter(view("VST1"), phraseRow(5)), QStringLiteral("Penkta, a longer phrase"));
    QTRY_VERIFY(m_window->isChanged());

    MessageBox::setNextAnswer(QMessageBox::Ok); // the failure
    {
        // The limit is set to the original file's size and lasts only inside these braces, so the
        // reads after them are not bound by it.
        const FileSizeLimit limit(rlim_t(original.size()));
        QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
    }
    QVERIFY2(MessageBox::lastText().contains(QStringLiteral("the file would be too large")),
             qPrintable(MessageBox::lastText()));
    QVERIFY(MessageBox::lastText().contains(QStringLiteral("The previous file was kept unchanged.")));
    QVERIFY(m_window->isChanged());
    // The copy on disk still holds the original bytes, not a truncated file.
    QCOMPARE(readFile(path), original);
    // Only comps.txt is left in the folder; no partly written file stays next to it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
}

void TolkarWindowTest::completesLanguagesThatLackEntries()
{
    const QString path = copyFixture(QStringLiteral("incomplete.txt"));
    open(path);
    QCOMPARE(MessageBox::shownCount(), 0);
    const auto& table = m_window->table();
    // Two languages; the second one is filled up to the first one's 112 phrases.
    QCOMPARE(table.size(), 2);
    QCOMPARE(table[1].phrases.size(), 112);
    // mid(107) takes the last 5 phrases (indexes 107 to 111), which were copied from the first
    // language.
    QCOMPARE(table[1].phrases.mid(107), table[0].phrases.mid(107));
    QCOMPARE(table[1].phrases[0].text, QByteArray("Aliarmas"));
    QCOMPARE(table[1].forms.size(), 2);
    QCOMPARE(table[1].forms[0].components.size(), 4);
    // The missing fourth component of the first form and the whole second form come from the first
    // language.
    QCOMPARE(table[1].forms[0].components[3], table[0].forms[0].components[3]);
    QCOMPARE(table[1].forms[1], table[0].forms[1]);
    // Filling in the missing entries counts as a change, because the file on disk still lacks
    // them.
    QVERIFY(m_window->isChanged());
    QCOMPARE(m_window->fileMark(), qel::lang::FileMark::Qel2);

    // The destination list shows the copied entries; phrases carry no mark for a QEL2 file.
    EntryListView* destination = view("VST1");
    QCOMPARE(destination->model()->rowCount(), view("VST2")->model()->rowCount());
    // Rows: the first form (7 rows, the radio group copied), the copied form (2 rows), then the phrases.
    QCOMPARE(shownText(destination, 6), QStringLiteral("Mode"));
    QCOMPARE(shownText(destination, 7), QStringLiteral("New language section"));
    // Phrase 107 keeps its own Lithuanian text; phrases from 108 on show the copied English.
    QCOMPARE(shownText(destination, 8 + 107), QStringLiteral("Frazė 107"));
    QCOMPARE(shownText(destination, 8 + FirstHelpPhrase), QStringLiteral("Fire")); // copied
    QCOMPARE(shownText(destination, 8 + 112), QStringLiteral("Water"));
    // The file carries the QEL2 mark, so even the first help phrase shows no "?".
    QCOMPARE(indexAt(destination, 8 + FirstHelpPhrase, EntryListModel::StepColumn).data().toString(), QString());

    // Nothing was written yet, so closing asks.
    MessageBox::setNextAnswer(QMessageBox::No);
    QVERIFY(m_window->close());
    QCOMPARE(MessageBox::lastText(), QStringLiteral("Language file has been changed. Do you wish to save changes?"));
}

void TolkarWindowTest::rowsALanguageLacksAreShownEmptyAndTheProgramGoesOn()
{
    // The destination rows come from the last language, which has a form the first one lacks.
    const QString path = copyFixture(QStringLiteral("extra_entries.txt"));
    open(path);
    EntryListView* destination = view("VST1");
    // With the extra form, phrase 1 sits at row 9.
    const int extraRow = 7; // caption of the extra form, then its label; phrase n is row 8 + n
    QCOMPARE(shownText(destination, extraRow), QStringLiteral("Papildoma forma"));
    typeIntoEditor(openEditorByEnter(destination, 8 + 1), QStringLiteral("Aliarmas!"));
    QTRY_VERIFY(m_window->isChanged());

    MessageBox::setNextAnswer(QMessageBox::Ok);
    // Switching the destination to the first language runs at once, so the corrupt-file message
    // can be read without waiting. That language lacks the extra form's 2 rows.
    child<QComboBox>("ComboBox3")->setCurrentIndex(0);
    QVERIFY(MessageBox::lastText().startsWith(QStringLiteral("comps.txt file is corrupt")));
    QVERIFY(MessageBox::lastText().contains(QStringLiteral("lacks 2 entries")));
    QVERIFY(m_window->isVisible());
    // The missing row shows empty and cannot be edited, but the window stays open.
    QCOMPARE(shownText(destination, extraRow), QString());
    QVERIFY(!(indexAt(destination, extraRow, EntryListModel::TextColumn).flags() & Qt::ItemIsEditable));
    // F1 on such a row does nothing; the other rows still edit.
    destination->setCurrentSourceRow(extraRow + 1);
    QTest::keyClick(destination, Qt::Key_F1);
    QVERIFY(!m_window->helpDialog()->isVisible());
    typeIntoEditor(openEditorByEnter(destination, 8 + 3), QStringLiteral("Third"));
    // Phrase 3 is at index 2 of the table, since table phrases count from 0 and phrase rows from
    // 1.
    QTRY_COMPARE(m_window->table()[0].phrases[2].text, QByteArray("Third"));
    // The Lithuanian edit made before the switch is still in the second language.
    QCOMPARE(m_window->table()[1].phrases[0].text, QByteArray("Aliarmas!")); // the earlier edit is kept
}

void TolkarWindowTest::theLongerListScrollsToItsEnd()
{
    // The destination rows come from the last language, which has two rows more than the source list.
    open(copyFixture(QStringLiteral("extra_entries.txt")));
    QScrollBar* source = view("VST2")->verticalScrollBar();
    QScrollBar* destination = view("VST1")->verticalScrollBar();
    // The destination has the larger scroll range, and the source can scroll too.
    QVERIFY(destination->maximum() > source->maximum());
    QVERIFY(source->maximum() > 0);

    // Moved to its end in one go, the longer list stays there; the shorter one goes as far as it can.
    destination->triggerAction(QAbstractSlider::SliderToMaximum);
    QCOMPARE(destination->value(), destination->maximum());
    // The shorter list stops at its own maximum instead of taking the longer list's value.
    QCOMPARE(source->value(), source->maximum());

    // Back up from there, both lists take the same offset again.
    destination->setValue(source->maximum() - 3);
    QCOMPARE(source->value(), source->maximum() - 3);
    source->setValue(1);
    QCOMPARE(destination->value(), 1);
}

void TolkarWindowTest::newLanguageDialogReportsEachCheck_data()
{
    // A charset of -1 leaves the dialog's charset box with no selection. An empty error marks a
    // row that must succeed.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<int>("charset");
    QTest::addColumn<QString>("error");
    QTest::newRow("no name") << QString() << QStringLiteral("Latvian") << 2 << QStringLiteral("Enter language name");
    QTest::newRow("name only") << QStringLiteral("Latviešu") << QString() << -1
                               << QStringLiteral("Select QEL2 Codepage");
    // A code page typed by hand that is not in the list counts as none selected.
    QTest::newRow("typed code page") << QStringLiteral("Latviešu") << QStringLiteral("Klingon") << 2
                                     << QStringLiteral("Select QEL2 Codepage");
    // "Language already exsists" is spelled the way the dialog spells it, and the comparison is
    // exact.
    QTest::newRow("existing name") << QStringLiteral("English") << QStringLiteral("English") << 4
                                   << QStringLiteral("Language already exsists");
    QTest::newRow("no charset") << QStringLiteral("Latviešu") << QStringLiteral("Latvian") << -1
                                << QStringLiteral("Select CharSet");
    // An existing name with letters of its own code page is found before the charset is looked at.
    QTest::newRow("existing national name, no charset") << QStringLiteral("Lietuvių") << QStringLiteral("Lithuanian")
                                                        << -1 << QStringLiteral("Language already exsists");
    QTest::newRow("existing national name, other charset") << QStringLiteral("Lietuvių") << QStringLiteral("Lithuanian")
                                                           << 4 << QStringLiteral("Language already exsists");
    QTest::newRow("name outside the code page")
        << QStringLiteral("Русский") << QStringLiteral("Russian") << 2
        << QStringLiteral("The language name cannot be written in code page windows-1257.");
    // "english" differs from "English" in letter case, so it is a new name and is accepted.
    QTest::newRow("letter case counts") << QStringLiteral("english") << QStringLiteral("English") << 4 << QString();
    QTest::newRow("letters spelled with marks")
        << QStringLiteral("Tiếng Việt") << QStringLiteral("English") << 7 << QString(); // (163)Vietnamese
}

void TolkarWindowTest::newLanguageDialogReportsEachCheck()
{
    QFETCH(QString, name);
    QFETCH(QString, codePage);
    QFETCH(int, charset);
    QFETCH(QString, error);
    open(copyFixture(QStringLiteral("small.txt")));
    QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
    NewLanguageDialog* dialog = m_window->newLanguageDialog();
    QTRY_VERIFY(dialog->isVisible());
    auto* charsetCombo = dialog->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    // The charset box starts with nothing selected and shows its placeholder text.
    QCOMPARE(charsetCombo->currentIndex(), -1);
    QCOMPARE(charsetCombo->placeholderText(), QStringLiteral("Select CharSet"));
    auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    typeText(nameEdit, name);
    typeText(dialog->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->lineEdit(), codePage);
    charsetCombo->setCurrentIndex(charset);

    // A box answer is queued only for rows that expect a box.
    if (!error.isEmpty())
        MessageBox::setNextAnswer(QMessageBox::Ok);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    if (error.isEmpty()) {
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(m_window->table().size(), 3);
        const qel::lang::Language& added = m_window->table().last();
        // The name read back through its code page is brought to composed form before the
        // comparison, so a name stored with separate marks still matches the typed one.
        QCOMPARE(qel::lang::toUnicode(added.name, added.codePage).normalized(QString::NormalizationForm_C), name);
        QVERIFY(m_window->isChanged());
        // A row that succeeds raises no box at all.
        QCOMPARE(MessageBox::shownCount(), 0);
        return;
    }
    QCOMPARE(MessageBox::lastText(), error);
    // After an error, the dialog stays open, the table keeps its 2 languages, and the main
    // controls stay disabled.
    QVERIFY(dialog->isVisible());
    QCOMPARE(m_window->table().size(), 2);
    QVERIFY(!m_window->isChanged());
    QVERIFY(!m_window->centralWidget()->isEnabled());
    // Cancel gives the window back, and showing again starts empty.
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    QTRY_VERIFY(!dialog->isVisible());
    QVERIFY(m_window->centralWidget()->isEnabled());
    QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
    QTRY_VERIFY(dialog->isVisible());
    // Reopening after Cancel shows empty name and code page fields.
    QCOMPARE(nameEdit->text(), QString());
    QCOMPARE(dialog->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->currentText(), QString());
}

void TolkarWindowTest::closingTheWindowClosesTheNewLanguageDialog()
{
    open(copyFixture(QStringLiteral("small.txt")));
    QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
    QTRY_VERIFY(m_window->newLanguageDialog()->isVisible());
    // Nothing was changed, so close asks nothing. It also hides the dialog and enables the
    // controls again without adding a language.
    QVERIFY(m_window->close());
    QVERIFY(!m_window->newLanguageDialog()->isVisible());
    QVERIFY(m_window->centralWidget()->isEnabled());
    QCOMPARE(m_window->table().size(), 2);
}

void TolkarWindowTest::newLanguageDialogSizeAndAPastedNameOnOneLine()
{
    const QString path = copyFixture(QStringLiteral("small.txt"));
    open(path);
    QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
    NewLanguageDialog* dialog = m_window->newLanguageDialog();
    QTRY_VERIFY(dialog->isVisible());
    // The failure message gives the real size, so a dialog smaller than 243 by 147 can be seen at
    // once.
    QVERIFY2(dialog->width() >= 243 && dialog->height() >= 147,
             qPrintable(QStringLiteral("%1 x %2").arg(dialog->width()).arg(dialog->height())));
    // Equal minimum and maximum sizes mean the user cannot resize the dialog.
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize()); // a fixed border

    // A tab or line break pasted into the name would break the language line, and every later save would
    // fail: it becomes a space like in every other one-line text.
    auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    QApplication::clipboard()->setText(QStringLiteral("Lat\tvie\r\nšu"));
    nameEdit->setFocus();
    QTest::keyClick(nameEdit, Qt::Key_V, Qt::ControlModifier);
    // The line edit keeps the tab and the line break as pasted; they are replaced only when OK is
    // pressed.
    QCOMPARE(nameEdit->text(), QStringLiteral("Lat\tvie\r\nšu"));
    typeText(dialog->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->lineEdit(), QStringLiteral("Latvian"));
    dialog->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(2); // (186) Baltic
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    QTRY_VERIFY(!dialog->isVisible());
    // The tab becomes one space, and the CR LF pair also becomes just one space: "Lat\tvie\r\nšu"
    // gives "Lat vie šu".
    QCOMPARE(child<QComboBox>("ComboBox3")->currentText(), QStringLiteral("Lat vie šu"));

    QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
    QCOMPARE(MessageBox::shownCount(), 0);
    QVERIFY(!m_window->isChanged());
    // The expected language line is encoded in the file's own code page. fromUnicode gives nothing
    // when that fails, which the check below catches.
    const auto line = qel::lang::fromUnicode(QStringLiteral("\r\n%Lat vie šu\t186\t5\r\n"), 1257);
    QVERIFY(line && readFile(path).contains(*line));
}

void TolkarWindowTest::helpEditorShowsSourceOnlyWithTextAndCancelKeepsTheTable()
{
    open(copyFixture(QStringLiteral("small.txt")));
    EntryListView* destination = view("VST1");
    HelpEditor* help = m_window->helpDialog();
    // A copy of the table, so that each cancelled or refused edit can be shown to leave it
    // unchanged.
    const auto before = m_window->table();

    // The second help phrase has no help in either language: no source part. Esc cancels.
    destination->setFocus();
    destination->setCurrentSourceRow(phraseRow(FirstHelpPhrase + 1));
    QTest::keyClick(destination, Qt::Key_F1);
    QTRY_VERIFY(help->isVisible());
    // Neither language has help for this phrase, so no source part is shown.
    QVERIFY(!help->sourceShown());
    auto* memo = help->findChild<QPlainTextEdit*>(QStringLiteral("TntMemo1"));
    typeText(memo, QStringLiteral("nauja"));
    // Esc closes the editor without storing the typed "nauja".
    QTest::keyClick(memo, Qt::Key_Escape);
    QTRY_VERIFY(!help->isVisible());
    QCOMPARE(m_window->table(), before);
    QVERIFY(!m_window->isChanged());

    // Rows without the help mark (a tab sheet, phrase 100) open nothing; F2 does nothing either.
    for (int row : {5, phraseRow(100)}) {
        destination->setCurrentSourceRow(row);
        QTest::keyClick(destination, Qt::Key_F1);
        QTest::keyClick(destination, Qt::Key_F2);
        QVERIFY(!help->isVisible());
        // Passes when no line edit exists at all or when the one that exists is hidden.
        QVERIFY(!destination->viewport()->findChild<QLineEdit*>() ||
                !destination->viewport()->findChild<QLineEdit*>()->isVisible());
    }

    // A help text the code page cannot hold is refused and the editor stays open.
    destination->setCurrentSourceRow(phraseRow(FirstHelpPhrase));
    QTest::keyClick(destination, Qt::Key_F1);
    QTRY_VERIFY(help->isVisible());
    QVERIFY(help->sourceShown());
    // No selectAll here, so " Ж" is appended to the existing help.
    typeText(memo, QStringLiteral(" Ж"));
    MessageBox::setNextAnswer(QMessageBox::Ok);
    QTest::keyClick(memo, Qt::Key_Return);
    // The message names the refused character in quotes, and the editor stays open with the table
    // untouched.
    QVERIFY(MessageBox::lastText().contains(QStringLiteral("\"Ж\"")));
    QVERIFY(help->isVisible());
    QCOMPARE(m_window->table(), before);
    QTest::keyClick(memo, Qt::Key_Escape);
    QTRY_VERIFY(!help->isVisible());

    // Enter means "Save" wherever the focus is, on the Cancel button too.
    QTest::keyClick(destination, Qt::Key_F1);
    QTRY_VERIFY(help->isVisible());
    memo->selectAll();
    typeText(memo, QStringLiteral("Naujas"));
    auto* cancel = help->findChild<QPushButton*>(QStringLiteral("cancelButton"));
    cancel->setFocus();
    // Return on the focused Cancel button still saves.
    QTest::keyClick(cancel, Qt::Key_Return);
    QTRY_VERIFY(!help->isVisible());
    QVERIFY(m_window->isChanged());
    // The destination is the second language, and phrase FirstHelpPhrase is at index
    // FirstHelpPhrase - 1. Its stored text ends with the new help after a backslash.
    QVERIFY(m_window->table()[1].phrases[FirstHelpPhrase - 1].text.endsWith("\\Naujas"));
}

void TolkarWindowTest::unreadableFileOpensEmptyAndIsNotOverwritten()
{
    const QString path = m_dir->filePath(QStringLiteral("comps.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray bad = "@FileVersion\t4.00\r\n%English\t0\t0\r\n$Alarm\r\n";
    file.write(bad);
    file.close();

    MessageBox::setNextAnswer(QMessageBox::Ok);
    open(path);
    QCOMPARE(MessageBox::lastText(), QStringLiteral("comps.txt: error in line 1"));
    QCOMPARE(view("VST1")->model()->rowCount(), 0);
    // The failed load leaves no languages, no rows, and a disabled Save button.
    QCOMPARE(child<QComboBox>("ComboBox1")->count(), 0);
    QVERIFY(!child<QPushButton>("Button2")->isEnabled());
    MessageBox::setNextAnswer(QMessageBox::Ok);
    // Calling save directly, not through the disabled button, still writes nothing; the bad bytes
    // stay as they were.
    QVERIFY(!m_window->save());
    QCOMPARE(readFile(path), bad);

    // A file that does not exist yet opens the same way, but may be created.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    // A name that does not exist also opens empty with a message, but here Save stays enabled so
    // that the file can be created.
    m_window->openFile(m_dir->filePath(QStringLiteral("new.txt")));
    QCOMPARE(MessageBox::lastText(), QStringLiteral("Not found new.txt"));
    QVERIFY(child<QPushButton>("Button2")->isEnabled());
}

void TolkarWindowTest::opensTheShippedLanguageFile()
{
    // The shipped file is opened where it is, not copied; this test never saves.
    open(QStringLiteral(QEL_DATA_SOURCE_DIR "/comps.txt"));
    QCOMPARE(MessageBox::shownCount(), 0);
    auto* sourceCombo = child<QComboBox>("ComboBox1");
    auto* destinationCombo = child<QComboBox>("ComboBox3");
    QVERIFY(sourceCombo->count() >= 3);
    QCOMPARE(destinationCombo->count(), sourceCombo->count());
    QCOMPARE(sourceCombo->currentIndex(), 0);
    // The source starts on the first language and the destination on the last one.
    QCOMPARE(destinationCombo->currentIndex(), destinationCombo->count() - 1);
    QStringList names;
    for (int i = 0; i < sourceCombo->count(); ++i)
        names << sourceCombo->itemText(i);
    QVERIFY(names.contains(QStringLiteral("English")));
    QVERIFY(names.contains(QStringLiteral("Lithuanian")));
    QVERIFY(names.contains(QStringLiteral("Russian")));

    // Every language can be shown on both sides without a missing entry.
    EntryListView* destination = view("VST1");
    QVERIFY(destination->model()->rowCount() > 100);
    // Each language is put on both sides in turn. Any missing entry would raise a box and change
    // the count.
    for (int i = 0; i < sourceCombo->count(); ++i) {
        sourceCombo->setCurrentIndex(i);
        destinationCombo->setCurrentIndex(i);
        QCOMPARE(MessageBox::shownCount(), 0);
        QVERIFY(!shownText(destination, 0).isEmpty());
    }
    // Scrolling either list scrolls the other to the same offset.
    EntryListView* source = view("VST2");
    destination->verticalScrollBar()->setValue(40);
    QCOMPARE(source->verticalScrollBar()->value(), 40);
    source->verticalScrollBar()->setValue(90);
    QCOMPARE(destination->verticalScrollBar()->value(), 90);

    // Russian texts appear in Cyrillic letters, Lithuanian ones with their own letters.
    destinationCombo->setCurrentIndex(names.indexOf(QStringLiteral("Russian")));
    const QString russian = shownText(destination, 0);
    // Checks that the first character of row 0 lies in the range 0x0400 to 0x04FF.
    QVERIFY2(russian.at(0) >= QChar(0x0400) && russian.at(0) <= QChar(0x04FF), qPrintable(russian));
    destinationCombo->setCurrentIndex(names.indexOf(QStringLiteral("Lithuanian")));
    QString lithuanian;
    // The text of all rows is joined, since any one row holding a Lithuanian letter is enough.
    for (int r = 0; r < destination->model()->rowCount(); ++r)
        lithuanian += shownText(destination, r);
    QVERIFY(lithuanian.contains(QRegularExpression(QStringLiteral("[ąčęėįšųūžĄČĘĖĮŠŲŪŽ]"))));
}

void TolkarWindowTest::showsAndEditsTheEventNamesBeyondTheLoadersPhrases()
{
    // The rows of the windows' captions come first, then one row per phrase. Phrase 161 names Contact ID
    // event 1102.
    const QString path = m_dir->filePath(QStringLiteral("comps.txt"));
    // The shipped file is copied here, because this test saves it.
    QVERIFY(QFile::copy(QStringLiteral(QEL_DATA_SOURCE_DIR "/comps.txt"), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    open(path);
    QCOMPARE(MessageBox::shownCount(), 0);
    EntryListView* source = view("VST2");
    EntryListView* destination = view("VST1");
    auto* destinationCombo = child<QComboBox>("ComboBox3");
    QCOMPARE(destinationCombo->currentText(), QStringLiteral("Russian"));
    // The phrases up to LastEventName end with the last event name; phrases added after the event names follow it.
    qel::lang::LanguageList shipped;
    // The file is loaded a second time outside the window, so that the phrase count of the third
    // language can be known without relying on the window.
    QVERIFY(qel::lang::loadLanguageFile(path, shipped).ok);
    const qsizetype phraseCount = shipped[2].phrases.size();
    QVERIFY(phraseCount >= LastEventName);
    const int lastRow = destination->model()->rowCount() - 1;
    // Phrases fill the end of the list. For example, with 300 rows and 200 phrases, lastRow is 299
    // and phrase 1 is at row 100.
    const int firstPhraseRow = lastRow - int(phraseCount - 1);
    const int lastEventRow = firstPhraseRow + LastEventName - 1;
    QVERIFY(firstPhraseRow > 0);
    QCOMPARE(source->model()->rowCount(), destination->model()->rowCount());

    // A caption-only phrase is shown whole and carries no help mark; a help phrase shows its caption.
    const int eventName = firstPhraseRow + 160;
    QCOMPARE(shownText(source, eventName), QStringLiteral("Fail to report in"));
    QCOMPARE(shownText(destination, eventName), QStringLiteral("Нет отметки в срок"));
    // This event name has no help part, so it carries no "?".
    QCOMPARE(indexAt(destination, eventName, EntryListModel::StepColumn).data().toString(), QString());
    // As with phrase 161, phrase FirstHelpPhrase sits FirstHelpPhrase - 1 rows after the first
    // phrase row.
    const int firstHelpRow = firstPhraseRow + FirstHelpPhrase - 1;
    QCOMPARE(shownText(destination, firstHelpRow), QStringLiteral("Пожарная тревога"));
    QCOMPARE(indexAt(destination, firstHelpRow, EntryListModel::StepColumn).data().toString(), QStringLiteral("?"));
    QCOMPARE(shownText(destination, lastEventRow), QStringLiteral("Изменено расписание доступа"));

    // F1 on a caption-only phrase opens no help editor: there is no help to edit.
    destination->setFocus();
    destination->setCurrentSourceRow(eventName);
    QTest::keyClick(destination, Qt::Key_F1);
    // F1 leaves the help editor closed on this row.
    QVERIFY(!m_window->helpDialog()->isVisible());

    typeIntoEditor(openEditorByDoubleClick(destination, eventName), QStringLiteral("Нет отметки вовремя"));
    QTRY_COMPARE(shownText(destination, eventName), QStringLiteral("Нет отметки вовремя"));
    QVERIFY(m_window->isChanged());

    // Lithuanian shows its own name for the same event.
    destinationCombo->setCurrentIndex(1);
    QCOMPARE(shownText(destination, eventName), QStringLiteral("Laiku nepranešta"));

    QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
    QVERIFY(!m_window->isChanged());
    // The loader reads the edited name back as the whole caption of phrase 161; nothing else moved.
    qel::lang::LanguageList table;
    const auto loaded = qel::lang::loadLanguageFile(path, table);
    QVERIFY2(loaded.ok, qPrintable(loaded.error));
    QCOMPARE(table.size(), 3);
    QCOMPARE(table[2].phrases.size(), phraseCount);
    // Index 160 is phrase 161. helpCaption returning the whole text shows that no help part was
    // split off.
    const QByteArray name = table[2].phrases[160].text;
    QCOMPARE(qel::lang::toUnicode(name, 1251), QStringLiteral("Нет отметки вовремя"));
    QCOMPARE(qel::lang::helpCaption(name), name);
    // Phrase 162 keeps its shipped text, so the edit did not shift the phrases after it.
    QCOMPARE(qel::lang::toUnicode(table[2].phrases[161].text, 1251), QStringLiteral("Возгорание"));
    // The checker of the saved table reports only "Done".
    QCOMPARE(qel::lang::checkLanguageTable(table), QStringList{QStringLiteral("Done")});
}

QTEST_MAIN(TolkarWindowTest)
#include "tst_TolkarWindow.moc"
