/*
 * Edits one help text in a dialog: the destination text in an editable memo, with the source text
 * beside it in a read-only memo inside a splitter. setTexts fills both memos and hides the source
 * pane and its handle when there is no source text. The Save button, and Return or Enter in the
 * destination memo, both lead to save. save passes the memo text to the handler set by the caller
 * and closes the dialog only when no handler is set or the handler returns true.
 */
#include "TFormH.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace qel::editor {

namespace {
// Starting width of the source pane. The rest of the 484-wide dialog goes to the destination pane.
constexpr int SourcePartWidth = 185;
} // namespace

TFormH::TFormH(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormH"));
    setWindowTitle(QStringLiteral("Hint"));
    resize(484, 350);
    setMinimumSize(284, 300);

    auto* destinationPart = new QWidget;
    destinationHeader_ = new QLabel(destinationPart);
    destinationHeader_->setObjectName(QStringLiteral("destinationHeader"));
    destinationMemo_ = new QPlainTextEdit(destinationPart);
    destinationMemo_->setObjectName(QStringLiteral("TntMemo1"));
    destinationMemo_->setFrameShape(QFrame::NoFrame);
    // The filter sees key presses before the memo does, so eventFilter can turn Return and Enter
    // into Save.
    destinationMemo_->installEventFilter(this);
    auto* destinationLayout = new QVBoxLayout(destinationPart);
    destinationLayout->setContentsMargins(0, 0, 0, 0);
    destinationLayout->addWidget(destinationHeader_);
    destinationLayout->addWidget(destinationMemo_);

    sourcePart_ = new QWidget;
    sourceHeader_ = new QLabel(sourcePart_);
    sourceHeader_->setObjectName(QStringLiteral("sourceHeader"));
    sourceMemo_ = new QPlainTextEdit(sourcePart_);
    sourceMemo_->setObjectName(QStringLiteral("TntMemo2"));
    sourceMemo_->setReadOnly(true);
    auto* sourceLayout = new QVBoxLayout(sourcePart_);
    sourceLayout->setContentsMargins(0, 0, 0, 0);
    sourceLayout->addWidget(sourceHeader_);
    sourceLayout->addWidget(sourceMemo_);

    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName(QStringLiteral("splitter"));
    splitter_->addWidget(destinationPart);
    splitter_->addWidget(sourcePart_);
    // When the dialog is resized, the extra width goes to the destination pane and the source pane
    // keeps its size.
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 0);
    splitter_->setSizes({484 - SourcePartWidth, SourcePartWidth});

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* saveButton = buttons->addButton(QStringLiteral("Save"), QDialogButtonBox::AcceptRole);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    saveButton->setDefault(true);
    QPushButton* cancelButton = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // Enter means "Save" even on a focused "Cancel" (a focused auto-default button would take it).
    cancelButton->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &TFormH::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter_, 1);
    layout->addWidget(buttons);
}

void TFormH::setTexts(const QString& destinationName, const QString& destinationText, const QString& sourceName,
                      const QString& sourceText)
{
    destinationHeader_->setText(QStringLiteral("Destination: ") + destinationName);
    sourceHeader_->setText(QStringLiteral("Source: ") + sourceName);
    destinationMemo_->setPlainText(destinationText);
    sourceMemo_->setPlainText(sourceText);
    // An empty source text hides the whole source pane, so the destination memo uses the full
    // width.
    sourcePart_->setVisible(!sourceText.isEmpty());
    // The splitter handle goes with the source part.
    if (splitter_->count() > 1)
        splitter_->handle(1)->setVisible(!sourceText.isEmpty());
}

QString TFormH::destinationText() const
{
    return destinationMemo_->toPlainText();
}

bool TFormH::sourceShown() const
{
    // isHidden reports the pane's own setting even while the dialog is closed, whereas isVisible
    // would be false for every pane then.
    return !sourcePart_->isHidden();
}

void TFormH::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Focus is set after the base showEvent, and the cursor goes to the end of the text.
    destinationMemo_->setFocus();
    destinationMemo_->moveCursor(QTextCursor::End);
}

bool TFormH::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == destinationMemo_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            save();
            // The key is consumed, so the memo never gets a line break from the keyboard.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFormH::save()
{
    // A false result from the handler keeps the dialog open with its text; a missing handler just
    // closes it.
    if (!saveHandler_ || saveHandler_(destinationText()))
        accept();
}

} // namespace qel::editor
