/*
 * Builds the wizard sheet: a styled list of step labels on the left, a stack of the eleven
 * configuration pages on the right, and a row of buttons beneath. WizardPages drives construction,
 * and each step label carries its page index in a property. The sheet's event filter turns clicks
 * and hovering on those labels into page changes and restyling. selectPage tells pages they are
 * left and entered, and shows Print and Export PDF only on the summary. Keyboard shortcuts move
 * among offered pages only. The step list's width is fixed to the widest step or title in any
 * loaded language.
 */
#include "WizardSheet.h"

#include "LanguageContext.h"
#include "LanguageFileCaptions.h"
#include "TabOrder.h"
#include "pages/advanced/AdvancedPage.h"
#include "pages/inputs/InputsPage.h"
#include "pages/modem/ModemPage.h"
#include "pages/names/NamesPage.h"
#include "pages/outputcontrol/OutputControlPage.h"
#include "pages/outputs/OutputsPage.h"
#include "pages/reporting/ReportingPage.h"
#include "pages/security/SecurityPage.h"
#include "pages/summary/SummaryPage.h"
#include "pages/users/UsersPage.h"
#include "pages/voiceindex/VoiceIndexPage.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace qel::ui {

namespace {

// The step list: light grey, underlined, small; the current step white, bold and one size larger.
constexpr char StepListStyle[] = "background-color: rgb(0, 61, 122);";
// highlightStep and styleStep swap these as whole style sheets; they differ only in colour, weight
// and size.
constexpr char StepStyle[] = "color: rgb(226, 226, 226); text-decoration: underline; font-size: 8pt;";
constexpr char HoveredStepStyle[] = "color: white; text-decoration: underline; font-size: 8pt;";
constexpr char CurrentStepStyle[] = "color: white; text-decoration: underline; font-weight: bold; font-size: 9pt;";
constexpr char StepTitleStyle[] = "color: white; font-weight: bold; font-size: 10pt;";
// Pixels between step labels.
constexpr int StepGap = 4;
// The 9pt of CurrentStepStyle. reserveHighlightedSize and stepListWidth measure with it.
constexpr int CurrentStepPointSize = 9;
// The 10pt of StepTitleStyle, used to measure the title.
constexpr int StepTitlePointSize = 10;
// Alt+1 to Alt+9 and Alt+0 open the first ten offered steps.
constexpr Qt::Key StepDigits[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,
                                  Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_0};

// A copy of base, bold and at pointSize; base is left as it was.
QFont boldFont(const QFont& base, int pointSize)
{
    QFont font = base;
    font.setBold(true);
    font.setPointSize(pointSize);
    return font;
}

// A step's label keeps room for its highlighted look, so that the list does not clip the current step.
void reserveHighlightedSize(QLabel* step)
{
    const QFontMetrics metrics(boldFont(step->font(), CurrentStepPointSize));
    // Two pixels beyond the bold advance. The height is one line of the bold font.
    step->setMinimumSize(metrics.horizontalAdvance(step->text()) + 2, metrics.height());
}

// Holds each step label's page index. The event filter passes on objects without it.
constexpr char IndexProperty[] = "stepIndex";

// Before a step whose page holds changes not sent yet.
QString unsentMark()
{
    // A bullet and a space, put before the step text by showStepText.
    return QStringLiteral("\u2022 ");
}

// Index 10, and any index outside 0–9, gives a summary page.
ConfigPage* makePage(int index)
{
    switch (index) {
    case 0:
        return new UsersPage;
    case 1:
        return new ReportingPage;
    case 2:
        return new InputsPage;
    case 3:
        return new OutputsPage;
    case 4:
        return new OutputControlPage;
    case 5:
        return new SecurityPage;
    case 6:
        return new ModemPage;
    case 7:
        return new AdvancedPage;
    case 8:
        return new NamesPage;
    case 9:
        return new VoiceIndexPage;
    default:
        return new SummaryPage;
    }
}

} // namespace

WizardSheet::WizardSheet(QWidget* parent)
    : QWidget(parent), m_stepList(new QWidget), m_stepTitle(new QLabel), m_stack(new QStackedWidget),
      m_saveTemplate(new QPushButton), m_print(new QPushButton), m_exportPdf(new QPushButton), m_send(new QPushButton)
{
    setObjectName(QStringLiteral("wzrd1"));
    QWidget* stepList = m_stepList;
    stepList->setObjectName(QStringLiteral("stepList"));
    // Needed for the #stepList background style to paint on a plain QWidget.
    stepList->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the background on the list itself and off its child labels.
    stepList->setStyleSheet(QString::fromLatin1("#stepList { %1 }").arg(QLatin1String(StepListStyle)));
    auto* steps = new QVBoxLayout(stepList);
    steps->setSpacing(StepGap);
    m_stepTitle->setObjectName(QStringLiteral("TntLabel59"));
    m_stepTitle->setStyleSheet(QLatin1String(StepTitleStyle));
    m_stepTitle->setWordWrap(true);
    steps->addWidget(m_stepTitle);
    steps->addSpacing(8);
    // Labels enter the list in WizardPages order, while m_steps and m_pages are filled at each
    // entry's index, so a step opens the page of its own index.
    for (const WizardPageInfo& info : WizardPages) {
        auto* step = new QLabel(QString::fromLatin1(info.title));
        step->setObjectName(QString::fromLatin1(info.step));
        step->setProperty(IndexProperty, info.index);
        // One line each: the list takes the width of its longest step, highlighted steps included.
        step->setCursor(Qt::PointingHandCursor);
        // The sheet sees the label's mouse and hover events first; see eventFilter.
        step->installEventFilter(this);
        reserveHighlightedSize(step);
        m_steps[info.index] = step;
        steps->addWidget(step);
        m_pages[info.index] = makePage(info.index);
        m_stack->addWidget(m_pages[info.index]);
        // Each page's Cancel is passed on as the sheet's own cancelClicked.
        connect(m_pages[info.index], &ConfigPage::cancelClicked, this, &WizardSheet::cancelClicked);
    }
    // The stretch keeps the steps at the top of the list.
    steps->addStretch(1);

    m_saveTemplate->setObjectName(QStringLiteral("TntButton26"));
    m_saveTemplate->setText(QStringLiteral("Save New Template"));
    m_print->setObjectName(QStringLiteral("printButton"));
    m_print->setText(QStringLiteral("Print"));
    m_exportPdf->setObjectName(QStringLiteral("exportPdfButton"));
    m_exportPdf->setText(QStringLiteral("Export PDF"));
    m_send->setObjectName(QStringLiteral("TntButton1"));
    m_send->setText(QStringLiteral("Send data to Module"));
    auto* buttons = new QHBoxLayout;
    // The row keeps the margins of the pages above it: "Save New Template" starts where a page's controls
    // start, "Send data to Module" ends where its Cancel ends.
    buttons->setContentsMargins(style()->pixelMetric(QStyle::PM_LayoutLeftMargin), 0,
                                style()->pixelMetric(QStyle::PM_LayoutRightMargin),
                                style()->pixelMetric(QStyle::PM_LayoutBottomMargin));
    buttons->addWidget(m_saveTemplate);
    buttons->addWidget(m_print);
    buttons->addWidget(m_exportPdf);
    buttons->addStretch(1);
    buttons->addWidget(m_send);

    auto* right = new QVBoxLayout;
    // The stack takes all height left above the buttons.
    right->addWidget(m_stack, 1);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stepList);
    layout->addLayout(right, 1);
    // A stack's first added widget becomes current, so step 0 is highlighted to match.
    highlightStep(0);
    // Run after every label exists, since the width is measured with the step labels' font.
    fitStepList();

    // Step keys work wherever the focus is on the sheet, like a click on the step.
    auto addKey = [this](const QKeySequence& key, auto action) {
        auto* shortcut = new QShortcut(key, this);
        // Active while the sheet's window is active, not only while the sheet has focus.
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    addKey(QKeySequence(Qt::CTRL | Qt::Key_PageDown), [this] { stepBy(1); });
    addKey(QKeySequence(Qt::CTRL | Qt::Key_PageUp), [this] { stepBy(-1); });
    // place counts offered steps, not page indexes: Alt+3 opens the third visible step.
    for (int place = 0; place < int(std::size(StepDigits)); ++place)
        addKey(QKeySequence(Qt::ALT | StepDigits[place]), [this, place] { stepTo(place); });
    // Run last, once every page and button exists.
    orderTabStops();
}

ConfigPage* WizardSheet::page(int index) const
{
    // Null outside the page range.
    return index >= 0 && index < int(m_pages.size()) ? m_pages[index] : nullptr;
}

int WizardSheet::currentPage() const
{
    return m_stack->currentIndex();
}

void WizardSheet::open()
{
    // selectPage(0) below sets Print and Export PDF again; page 0 keeps them hidden.
    m_print->hide();
    m_exportPdf->hide();
    m_send->show();
    m_saveTemplate->setVisible(!m_saveTemplateUnavailable);
    selectPage(0);
}

void WizardSheet::selectPage(int index)
{
    if (index < 0 || index >= int(m_pages.size()))
        return;
    const int previous = m_stack->currentIndex();
    // previous is -1 only for an empty stack. Choosing the current page again skips pageLeft but
    // still calls pageEntered.
    if (previous != index && previous >= 0)
        m_pages[previous]->pageLeft();
    m_stack->setCurrentIndex(index);
    highlightStep(index);
    m_print->setVisible(index == SummaryPageIndex);
    m_exportPdf->setVisible(index == SummaryPageIndex);
    // Entering again counts too: the summary is rebuilt on every click of its step.
    m_pages[index]->pageEntered();
}

void WizardSheet::setPageOffered(int index, bool offered)
{
    if (!page(index))
        return;
    // A page not offered is disabled and its step hidden. stepBy and stepTo skip it through
    // pageOffered; selectPage opens any index in range.
    m_pages[index]->setEnabled(offered);
    m_steps[index]->setVisible(offered);
}

bool WizardSheet::pageOffered(int index) const
{
    return page(index) && m_pages[index]->isEnabled();
}

void WizardSheet::setSaveTemplateUnavailable(bool unavailable)
{
    // Remembered, so that open() keeps the button hidden.
    m_saveTemplateUnavailable = unavailable;
    m_saveTemplate->setVisible(!unavailable);
}

void WizardSheet::setStepTitle(const QString& title)
{
    m_stepTitle->setText(title);
}

void WizardSheet::setStepTitleSources(const QList<QByteArray>& componentNames)
{
    m_stepTitleSources = componentNames;
    fitStepList();
}

int WizardSheet::stepListWidth() const
{
    QStringList steps;
    // The title starts from its current text, then adds each component caption in each language.
    QStringList titles{m_stepTitle->text()};
    for (const WizardPageInfo& info : WizardPages)
        steps << QString::fromLatin1(info.title);
    // Every loaded language is measured, so the width fits any of them.
    for (const lang::Language& language : lang::LanguageContext::instance().table()) {
        const config::LanguageFileCaptions captions(&language, language.codePage);
        for (const WizardPageInfo& info : WizardPages)
            steps << captions.phrase(info.titlePhrase);
        for (const QByteArray& name : m_stepTitleSources)
            titles << captions.caption(QString::fromLatin1(name));
    }
    // Measured in the highlighted font, the widest a step is drawn.
    const QFontMetrics stepMetrics(boldFont(m_steps[0]->font(), CurrentStepPointSize));
    const QFontMetrics titleMetrics(boldFont(m_stepTitle->font(), StepTitlePointSize));
    int width = 0;
    for (const QString& step : steps)
        width = qMax(width, stepMetrics.horizontalAdvance(step));
    for (const QString& title : titles)
        width = qMax(width, titleMetrics.horizontalAdvance(title));
    const QMargins margins = m_stepList->layout()->contentsMargins();
    // A few pixels beyond the text: a label's own frame and rounding of the advances.
    return width + margins.left() + margins.right() + 4;
}

void WizardSheet::fitStepList()
{
    m_stepList->setFixedWidth(stepListWidth());
}

void WizardSheet::orderTabStops()
{
    QList<QWidget*> order;
    // Pages in index order, which is also their order in WizardPages.
    for (ConfigPage* page : m_pages) {
        QList<QWidget*> controls = controlsInReadingOrder(page);
        // Cancel stands in the page's header but comes after the page's controls.
        controls.removeAll(page->cancelButton());
        order << controls << page->cancelButton();
        // Tab leaves a grid for the next control (arrows move within it), so that a list of 64 names is one
        // stop, not 64.
        for (QAbstractItemView* grid : page->findChildren<QAbstractItemView*>())
            grid->setTabKeyNavigation(false);
    }
    // The bottom buttons follow the last page's controls.
    order << m_saveTemplate << m_print << m_exportPdf << m_send;
    chainTabOrder(order);
}

void WizardSheet::focusCurrentPage()
{
    ConfigPage* current = page(currentPage());
    if (!current)
        return;
    const QList<QWidget*> controls = controlsInReadingOrder(current);
    for (QWidget* control : controls) {
        // The first control in reading order that is visible within the page, enabled and not
        // Cancel. Cancel takes the focus when none qualifies.
        if (control != current->cancelButton() && control->isVisibleTo(current) && control->isEnabled()) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    current->cancelButton()->setFocus(Qt::TabFocusReason);
}

void WizardSheet::applyPhrases()
{
    auto& languages = lang::LanguageContext::instance();
    for (const WizardPageInfo& info : WizardPages) {
        m_pages[info.index]->applyPhrases();
        const QString step = languages.widePhrase(info.titlePhrase);
        // An empty phrase falls back to the English title.
        m_stepTexts[info.index] = step.isEmpty() ? QString::fromLatin1(info.title) : step;
        showStepText(info.index);
    }
    // Refit, because the new texts may be wider or narrower.
    fitStepList();
}

void WizardSheet::setStepMarked(int index, bool marked)
{
    // Out of range or unchanged: the text is left alone.
    if (index < 0 || index >= int(m_steps.size()) || m_marked[index] == marked)
        return;
    m_marked[index] = marked;
    showStepText(index);
}

void WizardSheet::showStepText(int index)
{
    // Before any phrases are applied the text is empty, so the English title is used.
    if (m_stepTexts[index].isEmpty())
        m_stepTexts[index] = QString::fromLatin1(WizardPages[index].title);
    m_steps[index]->setText(m_marked[index] ? unsentMark() + m_stepTexts[index] : m_stepTexts[index]);
    // The mark changes the text's width, so room is reserved again.
    reserveHighlightedSize(m_steps[index]);
}

void WizardSheet::onStepClicked(int index)
{
    // Emitted before the switch, with the page being left as the first argument.
    emit stepClicked(currentPage(), index);
    selectPage(index);
    focusCurrentPage();
}

void WizardSheet::stepBy(int direction)
{
    // Starts next to the current page and stops at the first offered one; past either end nothing
    // happens. E.g. current 3, page 4 not offered, direction 1: page 5 opens.
    for (int index = currentPage() + direction; index >= 0 && index < int(m_pages.size()); index += direction) {
        if (pageOffered(index)) {
            onStepClicked(index);
            return;
        }
    }
}

void WizardSheet::stepTo(int place)
{
    int offered = 0;
    for (int index = 0; index < int(m_pages.size()); ++index) {
        // offered++ runs only for offered pages. With 0 offered and 1, 2 not, place 1 opens page
        // 3.
        if (pageOffered(index) && offered++ == place) {
            onStepClicked(index);
            return;
        }
    }
}

void WizardSheet::highlightStep(int index)
{
    for (int i = 0; i < int(m_steps.size()); ++i) {
        // Every step is reset, which also drops any hover look left on the old current step.
        m_steps[i]->setStyleSheet(QLatin1String(i == index ? CurrentStepStyle : StepStyle));
    }
}

// The current step keeps its highlighted style whatever the mouse does.
void WizardSheet::styleStep(int index, bool hovered)
{
    // The highlighted step keeps its look whatever the mouse does.
    if (index != currentPage())
        m_steps[index]->setStyleSheet(QLatin1String(hovered ? HoveredStepStyle : StepStyle));
}

bool WizardSheet::eventFilter(QObject* watched, QEvent* event)
{
    // Only step labels carry the property; everything else goes straight to the base filter.
    const QVariant index = watched->property(IndexProperty);
    if (!index.isValid())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        // Release, not press, opens the page; returning true consumes the event.
        onStepClicked(index.toInt());
        return true;
    case QEvent::Enter:
        // Enter and Leave only restyle and still reach the base filter.
        styleStep(index.toInt(), true);
        break;
    case QEvent::Leave:
        styleStep(index.toInt(), false);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qel::ui
