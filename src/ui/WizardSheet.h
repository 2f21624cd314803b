#pragma once
// The "Wizard" sheet (wzrd1): the step list on the left, the eleven configuration pages, and the buttons
// "Save New Template", "Print" and "Send data to Module" below. A step opens the page of its own index;
// a page the module class or the work mode does not offer is disabled and its step hidden, taking no room.

#include "WizardPages.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace qel::ui {

class ConfigPage;

class WizardSheet : public QWidget
{
    Q_OBJECT
public:
    explicit WizardSheet(QWidget* parent = nullptr);

    ConfigPage* page(int index) const;
    int currentPage() const;

    // "Manual Configuration": first page, first step highlighted, "Print" hidden, "Send data to Module" shown.
    void open();
    // Select page: the page becomes current (a disabled one too) and its step is highlighted; "Print" and
    // "Export PDF" are shown on the summary page only.
    void selectPage(int index);
    void setPageOffered(int index, bool offered);
    bool pageOffered(int index) const;
    // "Save New Template" while the GPRS settings are locked.
    void setSaveTemplateUnavailable(bool unavailable);
    // The title above the steps: the caption of the selected work-mode button.
    void setStepTitle(const QString& title);
    // Titles, step labels and Cancel from the current language's phrases.
    void applyPhrases();

    QPushButton* saveTemplateButton() const { return m_saveTemplate; }
    QPushButton* printButton() const { return m_print; }
    // "Export PDF", beside "Print" and shown with it.
    QPushButton* exportPdfButton() const { return m_exportPdf; }
    QPushButton* sendButton() const { return m_send; }
    QLabel* stepLabel(int index) const { return m_steps[index]; }

signals:
    // A step was clicked, before its page is selected: index of the page the user leaves and of the step.
    void stepClicked(int fromPage, int toPage);
    void cancelClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onStepClicked(int index);
    void highlightStep(int index);
    void styleStep(int index, bool hovered);

    std::array<QLabel*, WizardPages.size()> m_steps{};
    std::array<ConfigPage*, WizardPages.size()> m_pages{};
    QLabel* m_stepTitle;
    QStackedWidget* m_stack;
    QPushButton* m_saveTemplate;
    QPushButton* m_print;
    QPushButton* m_exportPdf;
    QPushButton* m_send;
    bool m_saveTemplateUnavailable = false;
};

} // namespace qel::ui
