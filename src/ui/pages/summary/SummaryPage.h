#pragma once
// The summary page (WPage9): every setting that will be sent, read-only, rebuilt from the current values
// each time the page is entered, for reading, printing and exporting (Memo_Summ).

#include "ConfigPage.h"
#include "SummaryDocument.h"

class QTextEdit;

namespace qel::ui {

class SummaryPage : public ConfigPage
{
    Q_OBJECT
public:
    explicit SummaryPage(QWidget* parent = nullptr);

    QTextEdit* summary() const { return m_summary; }
    // The summary as last built.
    const config::SummaryDocument& document() const { return m_document; }
    // Builds the summary from the current values and shows it from its top.
    void rebuild();

    void pageEntered() override { rebuild(); }

protected:
    // The wheel moves the summary one line a notch.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTextEdit* m_summary;
    config::SummaryDocument m_document;
    int m_wheelRest = 0; // a high-resolution wheel's part of a notch
};

} // namespace qel::ui
