#pragma once
// What a configuration page works with once the window has made it: the configuration, the loader control
// (for what is sent at once), the window's files and the window's own reactions a page may ask for.

#include <functional>

class QWidget;

namespace qel::config {
class ConfigModel;
}
namespace qel::loader {
class LoaderController;
}

namespace qel::ui {

struct MainWindowOptions;

struct PageContext
{
    config::ConfigModel* model = nullptr;
    loader::LoaderController* controller = nullptr;
    const MainWindowOptions* options = nullptr;
    // The parent of the page's message boxes.
    QWidget* window = nullptr;
    // Makes a configuration page current (WizardPage index), as a step click would.
    std::function<void(int page)> selectPage;
    // Starts the "Alarm SMS" attention blink on the users page.
    std::function<void()> blinkAlarmSms;
};

} // namespace qel::ui
