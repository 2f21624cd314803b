/*
 * Compares the model's configuration lines with the lines the controller holds from the module,
 * and keeps snapshots of the configuration for undo and redo. Model edits restart a single-shot
 * timer, so a burst of edits leads to one refresh. refresh counts pending changes, marks wizard
 * steps and appends a snapshot when the lines differ from the current one. A connection or a
 * finished read-out restarts the history. undo and redo apply a stored snapshot while m_applying
 * and m_looking keep the model signals this causes from counting as edits.
 */
#include "UnsentChanges.h"

#include "ChangeReview.h"
#include "LanguageContext.h"
#include "MainWindow.h"
#include "MessageDialog.h"
#include "PhraseNumbers.h"
#include "TQEL2.h"
#include "TemplateFile.h"
#include "WizardSheet.h"

namespace qel::ui {

namespace {

// Edits closer together than this are one step of undo, and the marks follow after it.
constexpr int SettleMs = 150;

} // namespace

UnsentChanges::UnsentChanges(MainWindow& window) : m_window(window)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    connect(&m_settle, &QTimer::timeout, this, &UnsentChanges::refresh);
    config::ConfigModel& model = window.model();
    const auto edited = [this] { onEdited(); };
    connect(&model, &config::ConfigModel::itemChanged, this, edited);
    connect(&model, &config::ConfigModel::phoneEntryChanged, this, edited);
    connect(&model, &config::ConfigModel::inputChanged, this, edited);
    connect(&model, &config::ConfigModel::outputChanged, this, edited);
    connect(&model, &config::ConfigModel::nameChanged, this, edited);
    connect(&model, &config::ConfigModel::smsPhraseChanged, this, edited);
    connect(&model, &config::ConfigModel::zoneVoiceChanged, this, edited);
    connect(&model, &config::ConfigModel::alarmSettingsChanged, this, edited);
    loader::LoaderController& controller = window.controller();
    connect(&controller, &loader::LoaderController::readOutCompleted, this, &UnsentChanges::restart);
    connect(&controller, &loader::LoaderController::connected, this, &UnsentChanges::restart);
}

void UnsentChanges::onEdited()
{
    // Each other edit restarts the timer. With 150 ms, edits at 0, 100 and 200 ms give one refresh
    // at 350 ms.
    if (!m_applying && !m_looking)
        m_settle.start();
}

QList<loader::PendingChange> UnsentChanges::changes()
{
    loader::LoaderController& controller = m_window.controller();
    // With no held lines there is nothing read to compare against.
    if (controller.heldLines().isEmpty())
        return {};
    return loader::PendingChanges::between(controller.heldLines(), controller.configurationLines());
}

void UnsentChanges::refresh()
{
    m_settle.stop();
    loader::LoaderController& controller = m_window.controller();
    // While the module is read, the model is in between; the read-out's end looks again.
    if (controller.link() && controller.link()->readOutActive())
        return;
    const bool connected = controller.link() && controller.link()->isConnected();
    // Taking the flag panel into its user is no edit of the user's.
    m_looking = true;
    // The flag is set only around this read, so signals it emits do not restart the timer.
    const QList<QByteArray> lines = controller.configurationLines();
    m_looking = false;
    const QList<loader::PendingChange> list = connected && !controller.heldLines().isEmpty()
                                                  ? loader::PendingChanges::between(controller.heldLines(), lines)
                                                  : QList<loader::PendingChange>{};
    // While disconnected the count is left as it was, keeping the number a removal lost.
    if (connected)
        m_count = int(list.size());
    WizardSheet* wizard = m_window.wizard();
    // While disconnected the list is empty, so every mark is cleared.
    const QList<int> pages = ChangeReview::pagesOf(list, *wizard);
    for (const WizardPageInfo& info : WizardPages)
        wizard->setStepMarked(info.index, pages.contains(info.index));
    // No snapshot during an undo or redo; applyStep records its own step.
    if (m_applying || !connected)
        return;
    // Redo steps beyond the current position are dropped before appending. E.g. [A,B,C] at
    // position 0 with new lines D becomes [A,D], position 1.
    if (m_position < 0 || m_steps[m_position] != lines) {
        m_steps.resize(m_position + 1);
        m_steps << lines;
        m_position = m_steps.size() - 1;
    }
}

void UnsentChanges::restart()
{
    // With position -1 the refresh below stores what was read as step 0, when connected.
    m_steps.clear();
    m_position = -1;
    m_count = 0;
    refresh();
}

QString UnsentChanges::lossText() const
{
    // The phrase takes the count as its %1 argument.
    return m_count > 0 ? lang::widePhrase(lang::phrase::UnsentChanges).arg(m_count) : QString();
}

bool UnsentChanges::confirm(int questionPhrase)
{
    // Without a module nothing is left to lose: a removal has said what was lost.
    const loader::LoaderController& controller = m_window.controller();
    if (!controller.link() || !controller.link()->isConnected())
        return true;
    // Refreshed first, so an edit still waiting on the timer is counted.
    refresh();
    if (m_count == 0)
        return true;
    return MessageDialog::show(&m_window, lossText() + QLatin1Char('\n') + lang::widePhrase(questionPhrase),
                               MessageDialog::Confirmation,
                               MessageDialog::Yes | MessageDialog::No) == MessageDialog::ResultYes;
}

bool UnsentChanges::undo()
{
    refresh();
    // canUndo needs position > 0, so step 0, the configuration as read, is the earliest.
    return canUndo() && applyStep(m_position - 1);
}

bool UnsentChanges::redo()
{
    refresh();
    return canRedo() && applyStep(m_position + 1);
}

bool UnsentChanges::applyStep(qsizetype position)
{
    config::TemplateLanguages names;
    for (const lang::Language& language : lang::LanguageContext::instance().table())
        names.names << language.name;
    m_applying = true;
    const config::TemplateLoadResult result =
        config::TemplateFile::apply(m_steps[position], m_window.model(), names, &m_window.controller().userPanel());
    m_window.applyWorkMode();
    m_looking = true;
    // The rules a load runs may settle a value; the step is what they left.
    const QList<QByteArray> lines = m_window.controller().configurationLines();
    m_looking = false;
    m_applying = false;
    // On failure the position and the stored steps stay as they were.
    if (!result.ok())
        return false;
    m_position = position;
    // The step becomes what the load left, so the next refresh compares equal and adds nothing.
    m_steps[position] = lines;
    refresh();
    return true;
}

} // namespace qel::ui
