#include "ProgressDialog.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace qel::ui {

// Has no parent (see the header) and no close button in its title bar.
ProgressDialog::ProgressDialog(QWidget* mainWindow)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_mainWindow(mainWindow),
      m_writing(new QLabel(this)), m_reading(new QLabel(this)), m_wait(new QLabel(this)), m_busy(new QProgressBar(this))
{
    setObjectName(QStringLiteral("TForm5"));
    setWindowTitle(QStringLiteral("QEL4M Loader"));
    // The writing line's text comes from the language file; the other two carry their design texts.
    m_writing->setObjectName(QStringLiteral("writingLabel"));
    m_reading->setObjectName(QStringLiteral("readingLabel"));
    m_reading->setText(QStringLiteral("Reading QEL3 Settings"));
    m_wait->setObjectName(QStringLiteral("waitLabel"));
    m_wait->setText(QStringLiteral("Please wait..."));
    m_busy->setObjectName(QStringLiteral("busyBar"));
    m_busy->setRange(0, 0); // indeterminate: the bar moves on its own
    m_busy->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    for (QLabel* label : {m_writing, m_reading, m_wait}) {
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    layout->addWidget(m_busy);
    setMinimumWidth(320);
    setCursor(Qt::BusyCursor);
}

void ProgressDialog::showProgress(Line line)
{
    // Unchanged leaves both labels' visibility alone, such as when the window shows again for
    // another step.
    if (line != Line::Unchanged) {
        m_writing->setVisible(line == Line::Writing);
        m_reading->setVisible(line == Line::Reading);
    }
    // Without this guard, a second call would push another override cursor that a single
    // closeProgress() never pops, and would save the focus of an already disabled window.
    if (m_showing)
        return;
    m_showing = true;
    if (m_mainWindow) {
        // Saved before disabling, because disabling moves the focus away.
        m_focusBefore = m_mainWindow->focusWidget();
        m_mainWindow->setEnabled(false);
    }
    QApplication::setOverrideCursor(Qt::BusyCursor);
    placeOverMainWindow();
    show();
    raise();
}

void ProgressDialog::closeProgress()
{
    if (!m_showing)
        return;
    m_showing = false;
    hide();
    QApplication::restoreOverrideCursor();
    if (m_mainWindow) {
        m_mainWindow->setEnabled(true);
        // Disabling took the focus away; the keyboard goes on where it was.
        if (m_focusBefore && m_focusBefore->isVisible() && m_focusBefore->isEnabled())
            m_focusBefore->setFocus(Qt::OtherFocusReason);
    }
}

void ProgressDialog::placeOverMainWindow()
{
    // Resizes to the labels now visible, so the centring below uses the real size.
    adjustSize();
    if (!m_mainWindow)
        return;
    const QPoint centre = m_mainWindow->mapToGlobal(m_mainWindow->rect().center());
    // With the main window centred at (500, 400) and a 320 x 120 dialog, the dialog moves to (340,
    // 340).
    move(centre - QPoint(width() / 2, height() / 2));
}

} // namespace qel::ui
