// The pictures of docs/ and the manual for what the window shows around a write: the changes before sending,
// a verification that found a difference, the module compared with a template and the module's history, each
// made on the emulated module with the demo installation in the language asked for. Run by
// scripts/docs-screenshots.sh:
//   review-screenshots OUTDIR LANGUAGE SUFFIX   (writes OUTDIR/changes-list-SUFFIX.png, ...)
#include "ChangeListDialog.h"
#include "EmulatedState.h"
#include "HistoryDialog.h"
#include "MainScreen.h"
#include "MessageDialog.h"
#include "TemplateFile.h"
#include "WindowRig.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

using namespace qel;
using config::ConfigItem;

namespace {

constexpr QSize DialogSize(760, 420);

bool shoot(QWidget* dialog, const QString& path)
{
    dialog->resize(DialogSize);
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    const bool saved = dialog->grab().save(path, "PNG");
    QTextStream(stdout) << path << Qt::endl;
    return saved;
}

void edit(config::ConfigModel& m)
{
    m.setText(ConfigItem::Apn, "internet.example");
    config::PhoneEntry user = m.phoneEntry(1);
    user.number = "37060000002";
    m.setPhoneEntry(1, user);
    m.setSmsPhrase(2, "Door opened");
    m.setText(ConfigItem::AccessPin, "4321");
    m.setText(ConfigItem::OwnerName, "Shop 12");
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        QTextStream(stderr) << "usage: review-screenshots OUTDIR LANGUAGE SUFFIX\n";
        return 1;
    }
    const QDir out(args[1]);
    const QString suffix = args[3];
    auto file = [&](const char* name) { return out.filePath(QStringLiteral("%1-%2.png").arg(name, suffix)); };
    emu::EmulatorOptions module;
    const EmulatedStateFiles files{QStringLiteral(QEL_DATA_SOURCE_DIR "/comps.txt"), args[2].toLatin1(),
                                   QStringLiteral(QEL_DATA_SOURCE_DIR "/CID_Descriptions.txt"),
                                   ui::MainWindowOptions().templatePassPhrase};
    QString error;
    const auto installation = EmulatedState::setCommands(EmulatedState::Demo, module.product, files, &error);
    if (!installation) {
        QTextStream(stderr) << "review-screenshots: " << error << "\n";
        return 2;
    }
    module.installedSetCommands = *installation;
    // The language as the program's --language gives it.
    WindowRig rig(module, "Language=" + args[2].toLatin1() + "\r\nShowChanges=1\r\n", {},
                  [&args](ui::MainWindowOptions& o) { o.language = args[2]; });
    if (!rig.waitReadOuts(1))
        return 2;
    spinFor(300);
    ui::MessageDialog::setNextAnswer(ui::MessageDialog::ResultOk);

    // The changes before sending, then sent.
    edit(rig.model());
    rig.openPage(ui::ReportingPageIndex);
    rig.window->wizard()->sendButton()->click();
    bool ok = shoot(rig.window->reviewDialog(), file("changes-list"));
    ok = rig.send() && ok;

    // The module changes the APN behind the next write: the verification shows the difference.
    rig.model().setText(ConfigItem::Apn, "backup.example");
    QObject::connect(&rig.window->controller(), &loader::LoaderController::readOutStarted, &app, [&rig] {
        QByteArray apn = rig.emulator.payload(0x81, 0, 0);
        apn.replace(0, 6, "mobile");
        rig.emulator.setPayload(0x81, 0, 0, apn);
    });
    ok = rig.send() && ok;
    ok = shoot(rig.window->verificationDialog(), file("verification")) && ok;
    rig.window->verificationDialog()->reject();

    // A template with other values, compared with the module.
    config::ConfigModel& m = rig.model();
    m.setText(ConfigItem::Apn, "company.example");
    m.setText(ConfigItem::OwnerName, "Warehouse 3");
    m.setSmsPhrase(0, "Warehouse alarm");
    const QString tpl = out.filePath(QStringLiteral("compare-%1.tpl").arg(suffix));
    ok = config::TemplateFile::save(tpl, m, args[2].toLatin1(), rig.window->options().templatePassPhrase) && ok;
    rig.window->compareWithTemplate(tpl);
    ok = shoot(rig.window->reviewDialog(), file("compare")) && ok;
    rig.window->reviewDialog()->reject();
    QFile::remove(tpl);

    // The module's history after the two writes.
    rig.window->showMainScreen();
    rig.window->showHistory();
    ok = shoot(rig.window->historyDialog(), file("history")) && ok;
    return ok ? 0 : 3;
}
