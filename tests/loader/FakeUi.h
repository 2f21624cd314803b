/*
 * Stands in for the loader's windows in tests by appending every call the control makes to a
 * public list or counter, so a test can check afterwards what was shown and asked, and in which
 * order. Prompts are answered by popping the front of the passwords or texts queue that a test
 * fills beforehand. An empty queue answers with no value. Every Yes/No question gets the single
 * answerYes value. progressShown follows the last showProgress or closeProgress call, while
 * progressKinds keeps every kind ever shown.
 */
#pragma once
// A LoaderUi that records what the control asked of the windows and answers prompts from queues.

#include "LoaderUi.h"

#include <QList>
#include <QString>
#include <deque>

// One shown message or asked question, kept with the phrase number and text exactly as the control
// passed them.
struct RecordedMessage
{
    qel::loader::MessageKind kind;
    int phrase;
    QString text;
};

class FakeUi : public qel::loader::LoaderUi
{
public:
    // The prompt is counted before the queue is looked at, so passwordPrompts also counts prompts
    // that found the queue empty.
    std::optional<QByteArray> askPassword() override
    {
        ++passwordPrompts;
        if (passwords.empty())
            return std::nullopt;
        // A queued std::nullopt is returned as it is, so a test can script a prompt that gives no
        // password even while later answers are still queued.
        const std::optional<QByteArray> p = passwords.front();
        passwords.pop_front();
        return p;
    }
    // The title and proposal are recorded even when no answer is queued; the second argument is
    // not kept.
    std::optional<QByteArray> askText(const QString& title, const QString&, const QByteArray& proposal) override
    {
        textTitles << title;
        proposals << proposal;
        if (texts.empty())
            return std::nullopt;
        const std::optional<QByteArray> t = texts.front();
        texts.pop_front();
        return t;
    }
    void showProgress(qel::loader::ProgressKind kind) override
    {
        progressShown = true;
        progressKinds << kind;
    }
    void closeProgress() override { progressShown = false; }
    void showMessage(qel::loader::MessageKind kind, int phrase, const QString& text) override
    {
        messages << RecordedMessage{kind, phrase, text};
    }
    void applyLockState(bool locked, bool wrongPassword) override { lockStates << qMakePair(locked, wrongPassword); }
    void applyWorkMode() override { ++workModeApplied; }
    // Each question is recorded with the Confirmation kind and never lands in messages, so
    // hasPhrase does not see it.
    bool askYesNo(int phrase, const QString& text) override
    {
        questions << RecordedMessage{qel::loader::MessageKind::Confirmation, phrase, text};
        return answerYes;
    }
    void showWriteCheckFailure(int wizardStep) override { wizardSteps << wizardStep; }
    void refreshOutputPanels() override { ++outputPanelRefreshes; }
    void moduleRemoved() override { ++removals; }

    // Looks only at messages, not at questions; true if any message, at any position, carried the
    // phrase.
    bool hasPhrase(int phrase) const
    {
        for (const RecordedMessage& m : messages)
            if (m.phrase == phrase)
                return true;
        return false;
    }

    std::deque<std::optional<QByteArray>> passwords;
    std::deque<std::optional<QByteArray>> texts;
    int passwordPrompts = 0;
    QList<QString> textTitles;
    QList<QByteArray> proposals;
    bool progressShown = false;
    QList<qel::loader::ProgressKind> progressKinds;
    QList<RecordedMessage> messages;
    QList<RecordedMessage> questions; // Yes/No questions, answered with answerYes
    bool answerYes = false;
    // One pair per applyLockState call: first the locked flag, second the wrongPassword flag.
    QList<QPair<bool, bool>> lockStates;
    int workModeApplied = 0;
    int outputPanelRefreshes = 0;
    int removals = 0;
    QList<int> wizardSteps;
};
