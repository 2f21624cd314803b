#pragma once
// The loader's modal input boxes (the module's USB password, a test number), their OK and Cancel in the
// current language. Tests queue the answers of the next boxes, so that no box waits for a user.

#include <QString>

#include <optional>

class QWidget;

namespace qel::ui {

class TextPrompt
{
public:
    // nullopt when the user cancelled. secret hides the typed characters.
    static std::optional<QString> ask(QWidget* parent, const QString& title, const QString& prompt,
                                      const QString& proposal = {}, bool secret = false, int maxLength = 0);

    // Queues an answer (nullopt: cancel) for the next box.
    static void setNextAnswer(std::optional<QString> answer);
    static QString lastTitle();
    static int shownCount();
    static void resetHistory();
};

} // namespace qel::ui
