#pragma once
// The loader's window on an in-process emulated module, with the loader's timers shortened, for widget
// tests of the pages: real widgets, the real link, the module's stored items to look at.

#include "LoaderController.h"
#include "MainWindow.h"
#include "ModuleEmulator.h"
#include "SpinUntil.h"
#include "TQEL2.h"
#include "VirtualHidBus.h"
#include "WizardSheet.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

struct WindowRig
{
    explicit WindowRig(qel::emu::EmulatorOptions module = {}, const QByteArray& settings = "Language=English\r\n",
                       const std::function<void(qel::emu::ModuleEmulator&)>& prepare = {})
        : emulator(module)
    {
        if (prepare)
            prepare(emulator);
        QFile file(dir.filePath(QStringLiteral("Settings.ini")));
        file.open(QIODevice::WriteOnly);
        file.write("[Settings]\r\n" + settings);
        file.close();
        qel::ui::MainWindowOptions o;
        o.loader.writableDir = dir.path();
        o.loader.settingsFile = file.fileName();
        o.loader.timings.statusLightsMs = 20;
        o.loader.timings.identifyMs = 20;
        o.loader.timings.lockCheckMs = 50;
        o.loader.timings.outputPanelsMs = 10;
        o.languageFile = QStringLiteral(QEL_DATA_SOURCE_DIR "/comps.txt");
        o.cidFile = QStringLiteral(QEL_DATA_SOURCE_DIR "/CID_Descriptions.txt");
        o.manualsDir = dir.filePath(QStringLiteral("Manuals"));
        window = std::make_unique<qel::ui::MainWindow>(new qel::VirtualHidBus(&emulator), o);
        window->controller().link()->setPacingInterval(1);
        readOuts =
            std::make_unique<QSignalSpy>(&window->controller(), &qel::loader::LoaderController::readOutCompleted);
        sequences =
            std::make_unique<QSignalSpy>(&window->controller(), &qel::loader::LoaderController::sequenceFinished);
        window->show();
    }
    bool waitReadOuts(int count)
    {
        return spinUntil([&] { return readOuts->count() >= count; }, 15000);
    }
    // The configuration pages open at a page, as a user gets there.
    void openPage(int index)
    {
        window->openConfiguration();
        window->wizard()->selectPage(index);
    }
    template <typename W = QWidget> W* find(const char* name) const
    {
        return window->findChild<W*>(QString::fromLatin1(name));
    }

    QTemporaryDir dir;
    qel::emu::ModuleEmulator emulator;
    std::unique_ptr<qel::ui::MainWindow> window;
    std::unique_ptr<QSignalSpy> readOuts;
    std::unique_ptr<QSignalSpy> sequences;
};

inline qel::emu::EmulatorOptions emulatedProduct(const char* name)
{
    qel::emu::EmulatorOptions o;
    o.product = QString::fromLatin1(name);
    return o;
}
