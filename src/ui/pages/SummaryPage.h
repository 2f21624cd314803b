#pragma once
// The summary page: every setting that will be sent, read-only, for reading and printing (Memo_Summ).

#include "ConfigPage.h"

#include <QTextEdit>
#include <QVBoxLayout>

namespace qel::ui {

class SummaryPage : public ConfigPage
{
    Q_OBJECT
public:
    explicit SummaryPage(QWidget* parent = nullptr) : ConfigPage(WizardPages[10], parent), m_summary(new QTextEdit)
    {
        m_summary->setObjectName(QStringLiteral("Memo_Summ"));
        m_summary->setReadOnly(true);
        contentLayout()->addWidget(m_summary, 1);
    }
    QTextEdit* summary() const { return m_summary; }

private:
    QTextEdit* m_summary;
};

} // namespace qel::ui
