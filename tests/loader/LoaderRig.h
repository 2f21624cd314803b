/*
 * Builds a LoaderController over a VirtualHidBus wired to an in-process ModuleEmulator, with the
 * FakeUi as its windows and a fresh temporary folder for everything it writes. The short timings
 * and pacing make the control's periodic checks and link traffic fast enough for tests. Signal
 * spies on readOutCompleted, readOutFailed and sequenceFinished count the control's results, and
 * the wait helpers spin the event loop until a count is reached.
 */
#pragma once
// The loader's control on the real link and the in-process emulator, with short timers.

#include "ConfigModel.h"
#include "FakeUi.h"
#include "LoaderController.h"
#include "ModuleEmulator.h"
#include "SpinUntil.h"
#include "TQEL2.h"
#include "VirtualHidBus.h"

#include <QEventLoop>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

struct LoaderRig
{
    // emulatorOptions go to the emulator, which is built before the body runs, so the bus can be
    // pointed at it; serviceMode is passed through to the control's options.
    explicit LoaderRig(qel::emu::EmulatorOptions emulatorOptions = {}, bool serviceMode = false)
        : emulator(emulatorOptions)
    {
        qel::loader::LoaderOptions o;
        o.serviceMode = serviceMode;
        o.writableDir = dir.path();
        o.settingsFile = dir.filePath("Settings.ini");
        o.timings.statusLightsMs = 20;
        o.timings.identifyMs = 20;
        o.timings.lockCheckMs = 50;
        o.timings.outputPanelsMs = 10;
        // The bus is made with new and handed to the controller; the rig itself never deletes it
        // and only keeps the pointer.
        bus = new qel::VirtualHidBus(&emulator);
        controller = std::make_unique<qel::loader::LoaderController>(bus, &model, &ui, o);
        // The pacing is the link's own business, tested there; a shorter one keeps these tests quick.
        controller->link()->setPacingInterval(1);
        // The spies are made right after the controller and before any event loop runs, so the
        // first read-out the control starts on its own is counted.
        completed = std::make_unique<QSignalSpy>(controller.get(), &qel::loader::LoaderController::readOutCompleted);
        failed = std::make_unique<QSignalSpy>(controller.get(), &qel::loader::LoaderController::readOutFailed);
        finished = std::make_unique<QSignalSpy>(controller.get(), &qel::loader::LoaderController::sequenceFinished);
    }
    ~LoaderRig() { controller.reset(); }

    qel::TQEL2* link() const { return controller->link(); }
    // Counts are totals since construction: after one completed read-out, waitReadOuts(2) waits
    // for one more. The result is true once the count is reached.
    bool waitReadOuts(int count, int timeoutMs = 15000)
    {
        return spinUntil([&] { return completed->count() >= count; }, timeoutMs);
    }
    bool waitSequences(int count, int timeoutMs = 15000)
    {
        return spinUntil([&] { return finished->count() >= count; }, timeoutMs);
    }

    QTemporaryDir dir;
    qel::emu::ModuleEmulator emulator;
    qel::config::ConfigModel model;
    FakeUi ui;
    qel::VirtualHidBus* bus = nullptr;
    std::unique_ptr<qel::loader::LoaderController> controller;
    std::unique_ptr<QSignalSpy> completed;
    std::unique_ptr<QSignalSpy> failed;
    std::unique_ptr<QSignalSpy> finished;
};
