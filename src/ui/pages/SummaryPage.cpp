/*
 * Fills the read-only summary view. rebuild has the summary builder make a document from the
 * model, the window's widget captions and the current language's code page. It then renders that
 * document as rich text in the view's font and puts the cursor and both scroll bars back at the
 * start.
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

namespace qel::ui {

SummaryPage::SummaryPage(QWidget* parent) : ConfigPage(WizardPages[SummaryPageIndex], parent), m_summary(new QTextEdit)
{
    m_summary->setObjectName(QStringLiteral("Memo_Summ"));
    m_summary->setReadOnly(true);
    contentLayout()->addWidget(m_summary, 1);
}

void SummaryPage::rebuild()
{
    // Before attach there is no model, and the view stays as it was.
    if (!context().model)
        return;
    const WidgetCaptions captions(context().window);
    config::SummaryOptions options;
    options.codePage = lang::LanguageContext::instance().currentCodePage();
    m_document = config::BuildSummary(*context().model, captions, options);
    config::RenderSummaryRichText(m_document, m_summary->document(), m_summary->font());
    m_summary->moveCursor(QTextCursor::Start);
    m_summary->verticalScrollBar()->setValue(0);
    m_summary->horizontalScrollBar()->setValue(0);
}

} // namespace qel::ui
