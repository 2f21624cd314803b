#pragma once
// The loader's window on an in-process emulated module, with the loader's timers shortened, for widget
// tests: real widgets, the real link, the module's stored items to look at.

#include "ChangeListDialog.h"
#include "ConfigModel.h"
#include "LoaderController.h"
#include "MainWindow.h"
#include "ModuleEmulator.h"
#include "SpinUntil.h"
#include "TQEL2.h"
#include "VirtualHidBus.h"
#include "WizardSheet.h"
#include "pages/ConfigPage.h"

#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>

struct WindowRig
{
    using Adjust = std::function<void(qel::ui::MainWindowOptions&)>;

    // settings: the lines of Settings.ini; "Code=58203" starts in service mode, as the program does.
    // prepare runs on the module before the window looks for it; adjust on the window's options.
    explicit WindowRig(qel::emu::EmulatorOptions module = {}, const QByteArray& settings = "Language=English\r\n",
                       const std::function<void(qel::emu::ModuleEmulator&)>& prepare = {}, const Adjust& adjust = {})
        : emulator(module)
    {
        if (prepare)
            prepare(emulator);
        QFile file(dir.filePath(QStringLiteral("Settings.ini")));
        file.open(QIODevice::WriteOnly);
        // The list of changes before a write is shown where a test asks for it ("ShowChanges=1").
        file.write("[Settings]\r\n" + settings + (settings.contains("ShowChanges") ? "" : "ShowChanges=0\r\n"));
        file.close();
        qel::ui::MainWindowOptions o;
        o.loader.writableDir = dir.path();
        o.loader.settingsFile = file.fileName();
        o.loader.serviceMode = settings.contains("Code=58203");
        o.loader.timings.statusLightsMs = 20;
        o.loader.timings.identifyMs = 20;
        o.loader.timings.lockCheckMs = 50;
        o.loader.timings.outputPanelsMs = 10;
        o.languageFile = QStringLiteral(QEL_DATA_SOURCE_DIR "/comps.txt");
        o.cidFile = QStringLiteral(QEL_DATA_SOURCE_DIR "/CID_Descriptions.txt");
        o.voicePhrasesDir = QStringLiteral(QEL_DATA_SOURCE_DIR "/voice phrases");
        o.manualsDir = dir.filePath(QStringLiteral("Manuals"));
        o.programDir = dir.path();
        if (adjust)
            adjust(o);
        window = std::make_unique<qel::ui::MainWindow>(new qel::VirtualHidBus(&emulator), o);
        window->controller().link()->setPacingInterval(1);
        readOuts =
            std::make_unique<QSignalSpy>(&window->controller(), &qel::loader::LoaderController::readOutCompleted);
        sequences =
            std::make_unique<QSignalSpy>(&window->controller(), &qel::loader::LoaderController::sequenceFinished);
        connects = std::make_unique<QSignalSpy>(&window->controller(), &qel::loader::LoaderController::connected);
        window->show();
    }
    bool waitReadOuts(int count)
    {
        return spinUntil([&] { return readOuts->count() >= count; }, 20000);
    }
    bool waitSequences(int count)
    {
        return spinUntil([&] { return sequences->count() >= count; }, 20000);
    }

    // "Manual Configuration", then the page of that index, as a user gets there.
    qel::ui::ConfigPage* openPage(int index)
    {
        window->openConfiguration();
        window->wizard()->selectPage(index);
        return window->wizard()->page(index);
    }

    // "Send data to Module", "Send" in the list of changes it shows, and the read-back it arms.
    bool send()
    {
        const int before = int(readOuts->count());
        window->wizard()->sendButton()->click();
        if (window->reviewDialog()->isVisible())
            window->reviewDialog()->acceptButton()->click();
        return waitReadOuts(before + 1);
    }

    template <typename W = QWidget> W* find(const QString& name) const { return window->findChild<W*>(name); }
    template <typename W = QWidget> W* find(const char* name) const { return find<W>(QString::fromLatin1(name)); }
    qel::config::ConfigModel& model() const { return window->model(); }

    QTemporaryDir dir;
    qel::emu::ModuleEmulator emulator;
    std::unique_ptr<qel::ui::MainWindow> window;
    std::unique_ptr<QSignalSpy> readOuts;
    std::unique_ptr<QSignalSpy> sequences;
    std::unique_ptr<QSignalSpy> connects;
};

inline qel::emu::EmulatorOptions emulatedProduct(const char* name)
{
    qel::emu::EmulatorOptions o;
    o.product = QString::fromLatin1(name);
    return o;
}
