#pragma once
// What the loader's control needs from the windows. The main window implements it; tests and qelctl
// fake it. Every call comes on the GUI thread. Progress calls are idempotent: showing a shown window or
// closing a closed one changes nothing.

#include <QByteArray>
#include <QString>
#include <optional>

namespace qel::loader {

enum class MessageKind { Error, Information, Confirmation };

// Which line the progress window shows (the test programming keeps the lines as they are).
enum class ProgressKind { Reading, Writing, Unchanged };

class LoaderUi
{
public:
    virtual ~LoaderUi() = default;

    // "Enter QEL2 password" / "Password", masked, empty proposal. nullopt: the user cancelled.
    virtual std::optional<QByteArray> askPassword() = 0;
    // A question with a proposal (test number); nullopt: cancelled.
    virtual std::optional<QByteArray> askText(const QString& title, const QString& prompt,
                                              const QByteArray& proposal) = 0;
    virtual void showProgress(ProgressKind kind) = 0;
    virtual void closeProgress() = 0;
    // phrase: the phrase number the text came from, 0 for the system's own texts.
    virtual void showMessage(MessageKind kind, int phrase, const QString& text) = 0;
    // The settings lock panel: shown while locked; wrongPassword shows "Password you entered is incorrect".
    virtual void applyLockState(bool locked, bool wrongPassword) = 0;
    // After a read-out: lay out the window for the model's work mode and show every input and output.
    virtual void applyWorkMode() = 0;

    // A question with Yes and No (phrase: its phrase number); without a window the answer is No, which
    // keeps every value as it is.
    virtual bool askYesNo(int /*phrase*/, const QString& /*text*/) { return false; }

    // Optional window work; the defaults do nothing.
    virtual void applyModuleClass() {}
    virtual void moduleRemoved() {}
    virtual void refreshOutputPanels() {}
    // A check of the full write failed: go to this wizard step (-1: show the Main Screen and blink
    // "Communicator").
    virtual void showWriteCheckFailure(int /*wizardStep*/) {}
};

} // namespace qel::loader
