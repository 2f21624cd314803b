#pragma once
// "Load Template" and "Save New Template" from the window: the file dialogs, the overwrite question, the
// template file itself and the messages that tell how it went.

class QString;

namespace qel::ui {

class MainWindow;

class TemplateActions
{
public:
    explicit TemplateActions(MainWindow& window);

    // The buttons: a file dialog, then the action with the chosen file.
    void chooseAndLoad();
    void chooseAndSave();
    // With a chosen file. A template in another language switches the window to it first.
    void load(const QString& path);
    bool save(const QString& path);

private:
    MainWindow& m_window;
};

} // namespace qel::ui
