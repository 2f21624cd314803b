#pragma once
// What the program decides before its window exists: the module's bus (USB, a hid-socket peer, or the
// in-process emulated module), the files it reads and writes, and the settings that select service mode.

#include "BusOptions.h"
#include "MainWindow.h"
#include "ModuleEmulator.h"

#include <QString>

#include <memory>
#include <optional>

namespace qel::app {

struct StartupOptions
{
    BusOptions bus;     // --emulate PRODUCT [--emulate-state demo|TEMPLATE] or --hid-socket PATH
    QString language;   // a language name instead of the settings file's
    QString screenshot; // render the window into this PNG and exit
    QString dataDir;    // the folder of comps.txt, CID_Descriptions.txt, APN.txt ... instead of the usual places
};

struct Startup
{
    ui::MainWindowOptions window;
    std::unique_ptr<emu::ModuleEmulator> emulator; // lives as long as the window
    HidBus* bus = nullptr;                         // taken over by the window's link
};

// The bus and the window's options; nullopt with a message when the options cannot work.
std::optional<Startup> prepare(const StartupOptions& options, QString* error);

} // namespace qel::app
