#pragma once
// Switching the loader's language, step by step in the order the window runs them: at start the language
// file, the event descriptions and the language of the settings file; on a change of the language list the
// texts by object name, the window title, the settings file, the module label, the captions built in code,
// the kept list choices and the manual button.

class QString;

namespace qel::lang {
struct LanguageLoadResult;
}

namespace qel::ui {

class MainWindow;

class LanguageSwitch
{
public:
    explicit LanguageSwitch(MainWindow& window);

    // The language start-up. False when the language file or the event descriptions could not be read
    // (their message shown; without the event descriptions the window closes). Settings that cannot be read
    // are a warning: the window runs on its defaults.
    bool start();
    // The language list changed: byUser is false for a forced re-application. The choice is stored in the
    // settings file.
    void run(bool byUser);
    // "Open manual": the manual in the chosen language, else the English one.
    void openManual();

private:
    void applyCodeCaptions();
    QString badLanguageFileText(const lang::LanguageLoadResult& loaded) const;
    void showManualButton(bool open);

    MainWindow& m_window;
    // False while the start applies a language named on the command line: it is for this run only, so a
    // picture or a demo in another language leaves the user's choice as it was.
    bool m_storesChoice = true;
};

} // namespace qel::ui
