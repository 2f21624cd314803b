/*
 * Builds a shown main window whose loader talks through a VirtualHidBus to an in-process
 * ModuleEmulator, with settings and working files placed in a temporary directory. The constructor
 * writes a Settings.ini there and shortens the loader's timings and link pacing. It then creates
 * the window and attaches spies to the controller's read-out and sequence signals before showing
 * it. Tests wait on those spy counts and look up controls by object name. Members are declared
 * dir, emulator, window, so the directory and emulator exist before the window is built and are
 * destroyed after it.
 */
#pragma once
// The loader's main window on an in-process emulated module, with the loader's timers shortened, for widget
// tests of the configuration pages.

#include "LoaderController.h"
#include "MainWindow.h"
#include "ModuleEmulator.h"
#include "SpinUntil.h"
#include "TQEL2.h"
#include "VirtualHidBus.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace qel::testing {

struct PagesRig
{
    explicit PagesRig(bool serviceMode = false, emu::EmulatorOptions module = {}) : emulator(module)
    {
        // The file must exist before the options point at it; the entries are written with CRLF
        // line ends.
        QFile file(dir.filePath(QStringLiteral("Settings.ini")));
        file.open(QIODevice::WriteOnly);
        file.write("[Settings]\r\nLanguage=English\r\n");
        file.close();
        ui::MainWindowOptions o;
        o.loader.writableDir = dir.path();
        o.loader.settingsFile = file.fileName();
        o.loader.serviceMode = serviceMode;
        // Millisecond periods cut down so the loader's periodic work runs quickly under test.
        o.loader.timings.statusLightsMs = 20;
        o.loader.timings.identifyMs = 20;
        o.loader.timings.lockCheckMs = 50;
        o.loader.timings.outputPanelsMs = 10;
        o.languageFile = QStringLiteral(QEL_DATA_SOURCE_DIR "/comps.txt");
        o.cidFile = QStringLiteral(QEL_DATA_SOURCE_DIR "/CID_Descriptions.txt");
        o.manualsDir = dir.filePath(QStringLiteral("Manuals"));
        o.programDir = dir.path();
        window = std::make_unique<ui::MainWindow>(new VirtualHidBus(&emulator), o);
        window->controller().link()->setPacingInterval(1);
        // Both spies exist before show(), so every signal the controller emits from then on is
        // counted.
        readOuts = std::make_unique<QSignalSpy>(&window->controller(), &loader::LoaderController::readOutCompleted);
        sequences = std::make_unique<QSignalSpy>(&window->controller(), &loader::LoaderController::sequenceFinished);
        window->show();
    }
    bool waitReadOuts(int count)
    {
        // Counts are cumulative since construction, so waiting for a second read-out means passing
        // 2; the wait is bounded at 15000 ms.
        return spinUntil([&] { return readOuts->count() >= count; }, 15000);
    }
    bool waitSequences(int count)
    {
        return spinUntil([&] { return sequences->count() >= count; }, 15000);
    }
    // Searches the whole window by object name; Qt's findChild gives nullptr when no child
    // matches.
    template <typename W = QWidget> W* find(const QString& name) const { return window->findChild<W*>(name); }
    config::ConfigModel& model() { return window->model(); }

    QTemporaryDir dir;
    emu::ModuleEmulator emulator;
    std::unique_ptr<ui::MainWindow> window;
    std::unique_ptr<QSignalSpy> readOuts;
    std::unique_ptr<QSignalSpy> sequences;
};

} // namespace qel::testing
