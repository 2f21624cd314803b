#pragma once
// The "Wizard" sheet (wzrd1): the step list on the left, the eleven configuration pages, and the buttons
// "Save New Template", "Print" and "Send data to Module" below. A step opens the page of its own index;
// a page the module class or the work mode does not offer is disabled and its step hidden, taking no room.
// Keys: Ctrl+PgDown and Ctrl+PgUp open the next and the previous offered step, Alt with a number the
// offered step of that place (Alt+0 the tenth); Tab walks a page's controls, then Cancel and the buttons.

#include "WizardPages.h"

#include <QWidget>

#include <QList>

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
    // A mark before the step while its page holds changes not sent to the module.
    void setStepMarked(int index, bool marked);
    bool stepMarked(int index) const { return m_marked[index]; }
    // The title above the steps: the caption of the selected work-mode button.
    void setStepTitle(const QString& title);
    // The object names of the components whose captions the title can show, so that the step list is
    // wide enough for each of them in every language.
    void setStepTitleSources(const QList<QByteArray>& componentNames);
    // Titles, step labels and Cancel from the current language's phrases.
    void applyPhrases();
    // After the pages' texts and controls are complete (a language applied): Tab walks each page's
    // controls in reading order, then its Cancel, "Save New Template", "Print", "Export PDF" and "Send data
    // to Module".
    void orderTabStops();
    // The first control of the current page that can take the focus gets it.
    void focusCurrentPage();
    // One width for the step list: its longest step or title in any language of the language table, so
    // that the pages keep their place when the language changes.
    int stepListWidth() const;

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
    // The next offered step in that direction (1 down, -1 up), and the offered step at that place.
    void stepBy(int direction);
    void stepTo(int place);
    void fitStepList();
    void highlightStep(int index);
    void styleStep(int index, bool hovered);

    void showStepText(int index);

    std::array<QLabel*, WizardPages.size()> m_steps{};
    std::array<QString, WizardPages.size()> m_stepTexts{};
    std::array<bool, WizardPages.size()> m_marked{};
    std::array<ConfigPage*, WizardPages.size()> m_pages{};
    QList<QByteArray> m_stepTitleSources;
    QWidget* m_stepList;
    QLabel* m_stepTitle;
    QStackedWidget* m_stack;
    QPushButton* m_saveTemplate;
    QPushButton* m_print;
    QPushButton* m_exportPdf;
    QPushButton* m_send;
    bool m_saveTemplateUnavailable = false;
};

} // namespace qel::ui
