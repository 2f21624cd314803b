#pragma once
// The loader's window on an in-process emulated module, its timers shortened, for the page tests: the
// language file, event table and voice phrase lists of data/, a settings file in a temporary folder.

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

#include <memory>

struct EmulatedWindow
{
    // voicePhrasesDir: empty for the shipped lists.
    explicit EmulatedWindow(const QString& voicePhrasesDir = {}, qel::emu::EmulatorOptions module = {})
        : emulator(module)
    {
        QFile file(dir.filePath(QStringLiteral("Settings.ini")));
        file.open(QIODevice::WriteOnly);
        file.write("[Settings]\r\nLanguage=English\r\n");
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
        o.voicePhrasesDir =
            voicePhrasesDir.isEmpty() ? QStringLiteral(QEL_DATA_SOURCE_DIR "/voice phrases") : voicePhrasesDir;
        o.manualsDir = dir.filePath(QStringLiteral("Manuals"));
        window = std::make_unique<qel::ui::MainWindow>(new qel::VirtualHidBus(&emulator), o);
        window->controller().link()->setPacingInterval(1);
        readOuts =
            std::make_unique<QSignalSpy>(&window->controller(), &qel::loader::LoaderController::readOutCompleted);
        window->show();
    }

    bool waitReadOuts(int count)
    {
        return spinUntil([&] { return readOuts->count() >= count; }, 20000);
    }

    // "Manual Configuration", then the page of that index.
    qel::ui::ConfigPage* openPage(int index)
    {
        window->openConfiguration();
        window->wizard()->selectPage(index);
        return window->wizard()->page(index);
    }

    // "Send data to Module" and the read-back it arms.
    bool send()
    {
        const int before = int(readOuts->count());
        window->wizard()->sendButton()->click();
        return waitReadOuts(before + 1);
    }

    template <typename T = QWidget> T* find(const char* name) const
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }

    QTemporaryDir dir;
    qel::emu::ModuleEmulator emulator;
    std::unique_ptr<qel::ui::MainWindow> window;
    std::unique_ptr<QSignalSpy> readOuts;
};
