/*
 * Shows a read-only summary of every setting in a text view and rebuilds it each time the page is
 * entered. rebuild passes the model, the window's current captions and the language's code page to
 * buildSummary. It keeps the result in m_document and renders it into the view. An event filter on
 * the view's viewport turns plain vertical wheel turns into steps of whole lines.
 */
#include "SummaryPage.h"

#include "ConfigModel.h"
#include "LanguageContext.h"
#include "SummaryBuilder.h"
#include "SummaryRichText.h"
#include "WidgetCaptions.h"

#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace qel::ui {

SummaryPage::SummaryPage(QWidget* parent) : ConfigPage(WizardPages[SummaryPageIndex], parent), m_summary(new QTextEdit)
{
    m_summary->setObjectName(QStringLiteral("Memo_Summ"));
    m_summary->setReadOnly(true);
    // The filter is installed on the viewport because the text edit receives its wheel events
    // there.
    m_summary->viewport()->installEventFilter(this);
    contentLayout()->addWidget(m_summary, 1);
}

void SummaryPage::rebuild()
{
    if (!context().model)
        return;
    // The captions are read from the window now, so the summary uses the texts of the current
    // language.
    const WidgetCaptions captions(context().window);
    config::SummaryOptions options;
    options.codePage = lang::LanguageContext::instance().currentCodePage();
    m_document = config::buildSummary(*context().model, captions, options);
    config::renderSummaryRichText(m_document, m_summary->document(), m_summary->font());
    m_summary->moveCursor(QTextCursor::Start);
    m_summary->verticalScrollBar()->setValue(0);
    m_summary->horizontalScrollBar()->setValue(0);
}

bool SummaryPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_summary->viewport() || event->type() != QEvent::Wheel)
        return ConfigPage::eventFilter(watched, event);
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (wheel->modifiers() != Qt::NoModifier || wheel->angleDelta().y() == 0)
        return ConfigPage::eventFilter(watched, event);
    // With 120 deltas per notch, three high-resolution events of 40 add up to one notch with a
    // rest of 0. A delta of 200 gives one notch and keeps 80. A positive delta scrolls up, because
    // the notches are subtracted from the bar's value.
    m_wheelRest += wheel->angleDelta().y();
    const int notches = m_wheelRest / QWheelEvent::DefaultDeltasPerStep;
    m_wheelRest %= QWheelEvent::DefaultDeltasPerStep;
    QScrollBar* bar = m_summary->verticalScrollBar();
    bar->setValue(bar->value() - notches * QFontMetrics(m_summary->document()->defaultFont()).lineSpacing());
    // Returning true keeps the text edit from also scrolling by its own wheel step.
    return true;
}

} // namespace qel::ui
