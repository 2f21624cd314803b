/*
 * Edits one help text or hint in a dialog that sets the editable destination memo beside a
 * read-only source memo in a splitter. setTexts fills both memos and hides the source side when
 * its text is empty, and showEvent puts the caret at the end of the destination text. Both the
 * Save button and Enter in the destination memo go through save, which lets the installed handler
 * decide whether the dialog closes.
 */
#include "HelpEditor.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace qel::editor {

namespace {
// The starting width of the source side; the rest of the 484-pixel starting width set by resize
// goes to the destination.
constexpr int SourcePartWidth = 185;
} // namespace

HelpEditor::HelpEditor(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormH")); // the form's name in the language file
    setWindowTitle(QStringLiteral("Hint"));
    resize(484, 350);
    setMinimumSize(284, 300);

    auto* destinationPart = new QWidget;
    m_destinationHeader = new QLabel(destinationPart);
    m_destinationHeader->setObjectName(QStringLiteral("destinationHeader"));
    m_destinationMemo = new QPlainTextEdit(destinationPart);
    m_destinationMemo->setObjectName(QStringLiteral("TntMemo1"));
    m_destinationMemo->setFrameShape(QFrame::NoFrame);
    // The memo would otherwise take Enter as a line break; the filter lets eventFilter turn it
    // into Save.
    m_destinationMemo->installEventFilter(this);
    auto* destinationLayout = new QVBoxLayout(destinationPart);
    destinationLayout->setContentsMargins(0, 0, 0, 0);
    destinationLayout->addWidget(m_destinationHeader);
    destinationLayout->addWidget(m_destinationMemo);

    m_sourcePart = new QWidget;
    m_sourceHeader = new QLabel(m_sourcePart);
    m_sourceHeader->setObjectName(QStringLiteral("sourceHeader"));
    m_sourceMemo = new QPlainTextEdit(m_sourcePart);
    m_sourceMemo->setObjectName(QStringLiteral("TntMemo2"));
    m_sourceMemo->setReadOnly(true);
    auto* sourceLayout = new QVBoxLayout(m_sourcePart);
    sourceLayout->setContentsMargins(0, 0, 0, 0);
    sourceLayout->addWidget(m_sourceHeader);
    sourceLayout->addWidget(m_sourceMemo);

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    m_splitter->addWidget(destinationPart);
    m_splitter->addWidget(m_sourcePart);
    // Only the destination side grows when the dialog is resized; the source side keeps its width.
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    m_splitter->setSizes({484 - SourcePartWidth, SourcePartWidth});

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* saveButton = buttons->addButton(QStringLiteral("Save"), QDialogButtonBox::AcceptRole);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    saveButton->setDefault(true);
    QPushButton* cancelButton = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // Enter means "Save" even on a focused "Cancel" (a focused auto-default button would take it).
    cancelButton->setAutoDefault(false);
    // Routed through save rather than accept, so that the handler can keep the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &HelpEditor::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_splitter, 1);
    layout->addWidget(buttons);
}

void HelpEditor::setTexts(const QString& destinationName, const QString& destinationText, const QString& sourceName,
                          const QString& sourceText)
{
    m_destinationHeader->setText(QStringLiteral("Destination: ") + destinationName);
    m_sourceHeader->setText(QStringLiteral("Source: ") + sourceName);
    m_destinationMemo->setPlainText(destinationText);
    m_sourceMemo->setPlainText(sourceText);
    m_sourcePart->setVisible(!sourceText.isEmpty());
    // The splitter handle goes with the source part.
    if (m_splitter->count() > 1)
        m_splitter->handle(1)->setVisible(!sourceText.isEmpty());
}

QString HelpEditor::destinationText() const
{
    return m_destinationMemo->toPlainText();
}

bool HelpEditor::sourceShown() const
{
    // isHidden reports only an explicit hide, so the answer is right even while the dialog itself
    // is not shown, when isVisible would return false.
    return !m_sourcePart->isHidden();
}

void HelpEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_destinationMemo->setFocus();
    // Runs on every show, so a reused dialog also starts with the caret after the existing text.
    m_destinationMemo->moveCursor(QTextCursor::End);
}

bool HelpEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_destinationMemo && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Both the main Return key and the keypad Enter save, whatever the modifiers; other keys
        // reach the memo unchanged.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            save();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void HelpEditor::save()
{
    // Without a handler the dialog always closes. With one, a false return leaves the dialog open
    // with the edited text in place.
    if (!m_saveHandler || m_saveHandler(destinationText()))
        accept();
}

} // namespace qel::editor
