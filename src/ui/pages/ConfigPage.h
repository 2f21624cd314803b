#pragma once
// What every configuration page has: a low header with its title, its controls in a scroll area (so a
// small screen still reaches all of them), and a Cancel button that leaves the configuration pages.

#include "PageContext.h"
#include "WizardPages.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace qel::ui {

class ConfigPage : public QWidget
{
    Q_OBJECT
public:
    explicit ConfigPage(const WizardPageInfo& info, QWidget* parent = nullptr);

    const WizardPageInfo& info() const { return m_info; }
    // Title and subtitle from the current language's phrases; Cancel from its phrase.
    void applyPhrases();
    QString title() const;
    QString subtitle() const { return m_subtitle; }
    QPushButton* cancelButton() const { return m_cancel; }

    // The window hands over what the page works with, once, after every page exists. A page that shows
    // stored values connects to the model here.
    virtual void attach(const PageContext& context) { m_context = context; }
    const PageContext& context() const { return m_context; }

    // After a language's texts reached the widgets by object name: texts built in code (captions from
    // phrases, lists) are set again.
    virtual void applyLanguage() {}
    // The work mode (0 Communicator, 1 Alarm System, 2 Advanced communicator, 3 Magellan) was applied.
    virtual void applyWorkMode(int mode) { Q_UNUSED(mode); }
    // The module's class is known (at connect).
    virtual void applyModuleClass() {}
    // The module's GPRS settings lock (at connect, after an unlock attempt).
    virtual void applyLockState(bool locked, bool wrongPassword)
    {
        Q_UNUSED(locked);
        Q_UNUSED(wrongPassword);
    }
    // The page became the current page, or stopped being it.
    virtual void pageEntered() {}
    virtual void pageLeft() {}

signals:
    void cancelClicked();

protected:
    // Where a page puts its controls.
    QWidget* content() const { return m_content; }
    QVBoxLayout* contentLayout() const { return m_contentLayout; }

private:
    PageContext m_context;
    WizardPageInfo m_info;
    QLabel* m_title;
    QString m_subtitle;
    QScrollArea* m_scroll;
    QWidget* m_content;
    QVBoxLayout* m_contentLayout;
    QPushButton* m_cancel;
};

} // namespace qel::ui
