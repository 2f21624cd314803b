#pragma once
// "Load Template" and "Save New Template" from the window: the file dialogs, the overwrite question, the
// template file itself and the messages that tell how it went.

#include <QString>

namespace qel::config {
struct TemplateLoadResult;
}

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
    // A template opened from outside the window (the command line, a double-click in the file manager):
    // loaded as "Load Template" loads it, at once when a module has been read, else after the next read-out.
    void requestLoad(const QString& path);

    // What the window says after loading a template: loaded, or why not.
    static QString loadMessage(const config::TemplateLoadResult& result, const QString& fileName);

private:
    bool moduleRead() const;

    MainWindow& m_window;
    QString m_requested;
    bool m_readOutDone = false;
};

} // namespace qel::ui
