#pragma once
// The installation an emulated module is switched on with (--emulate-state): the demo installation
// (DemoInstallation) or a template's configuration, turned into the set commands that "Send data to Module"
// sends for it, so that the module holds what writing it would have left. The programs read it here, above the
// configuration and the emulator, and hand the commands to the emulator (EmulatorOptions).

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace qel {

// The files an installation is read with.
struct EmulatedStateFiles
{
    QString languageFile; // comps.txt: phrases, default names and code pages
    QByteArray language;  // the language its texts are written in, as the language file names it
    QString cidFile;      // CID_Descriptions.txt: the events the inputs report
    QByteArray templatePassPhrase;

    // The running program's data files and settings (QCoreApplication must exist), or those of another
    // settings file and data folder; English when the settings name no language.
    static EmulatedStateFiles forApplication(const QString& settingsFile = {}, const QString& dataDir = {});
};

class EmulatedState
{
public:
    // The option's value that names the demo installation.
    static constexpr char Demo[] = "demo";
    // An installed module reports its GSM engine's traffic in monitoring blocks this often.
    static constexpr int MonitoringPeriodMs = 1000;

    // The set commands for a module of the product: state is Demo or the path of a template. Nothing, with
    // *error set (without the option's name), when the files cannot be read, the template does not load or
    // the write refuses it.
    static std::optional<QList<QByteArray>> setCommands(const QString& state, const QString& product,
                                                        const EmulatedStateFiles& files, QString* error);
};

} // namespace qel
