// qelctl on USB: the modules are played through a stand-in for the hidapi library (HidapiStandIn), so the
// commands run the real HidapiBus with its reader thread and enumeration: a read-out, a full write with its
// verification, the list of plugged modules, the choice among several, and a module that cannot be opened.

#include "CommandRun.h"
#include "CompleteConfiguration.h"
#include "HidapiStandIn.h"
#include "LoaderSettings.h"
#include "ModuleEmulator.h"
#include "TemplateFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace qel;

namespace {

struct UsbModules : ::testing::Test
{
    UsbModules() { qunsetenv("QEL_HID_SOCKET"); }
    ~UsbModules() override { hidapistandin::reset(); }
    emu::ModuleEmulator& plug(const QString& path, const QString& serial)
    {
        emu::EmulatorOptions o;
        o.serial = serial;
        modules.push_back(std::make_unique<emu::ModuleEmulator>(o));
        hidapistandin::plug(path, modules.back().get());
        return *modules.back();
    }
    // A command on the module's configuration, with the shipped data files.
    CommandRun run(const QStringList& args)
    {
        return runQelctl(args + QStringList{"--data=" QEL_DATA_SOURCE_DIR, "--settings=" + dir.filePath("Settings.ini"),
                                            "--timeout", "3000"});
    }
    // A command on the device alone.
    static CommandRun look(const QStringList& args) { return runQelctl(args + QStringList{"--timeout", "3000"}); }
    QString makeTemplate()
    {
        config::ConfigModel m;
        m.context().setFirmwareVersion(4005);
        fillModel(m);
        const QString path = dir.filePath("usb.tpl");
        EXPECT_TRUE(config::TemplateFile::save(
            path, m, "English", config::LoaderSettings::defaultValue(config::Setting::TemplatePassPhrase)));
        return path;
    }
    QTemporaryDir dir;
    std::vector<std::unique_ptr<emu::ModuleEmulator>> modules;
};

} // namespace

TEST_F(UsbModules, AReadOutAndAFullWriteThroughHidapi)
{
    emu::ModuleEmulator& module = plug("/dev/hidraw-u1", "QEL000601");
    CommandRun r = run({"read"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("module: QEL4M v.4005 SN:QEL000601, firmware 4005")) << r.out.left(300).toStdString();

    r = run({"write", makeTemplate()});
    EXPECT_EQ(r.code, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(" 0 differ")) << r.out.toStdString();
    EXPECT_GT(module.counters().storedSets, 0);
    EXPECT_EQ(module.counters().writesWhileBusy, 0);
    EXPECT_EQ(hidapistandin::openHandles(), 0);
}

TEST_F(UsbModules, SeveralModulesAreListedAndOneMustBeNamed)
{
    plug("/dev/hidraw-u1", "QEL000611");
    plug("/dev/hidraw-u2", "QEL000612");
    CommandRun r = look({"devices"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("/dev/hidraw-u1  QEL4M v.4005  SN:QEL000611  firmware 4005\n")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("/dev/hidraw-u2  QEL4M v.4005  SN:QEL000612  firmware 4005\n")) << r.out.toStdString();

    r = look({"info"});
    EXPECT_EQ(r.code, 1) << r.out.toStdString();
    EXPECT_TRUE(r.err.contains("2 modules are plugged")) << r.err.toStdString();
    r = look({"info", "--device", "/dev/hidraw-u2"});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("QEL000612")) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains("QEL000611")) << r.out.toStdString();
}

TEST_F(UsbModules, AModuleThatCannotBeOpenedNamesTheUdevRule)
{
    plug("/dev/hidraw-u1", "QEL000621");
    hidapistandin::denyOpen("/dev/hidraw-u1");
    const CommandRun r = look({"info"});
    EXPECT_EQ(r.code, 2) << r.out.toStdString();
    EXPECT_TRUE(r.err.contains("/dev/hidraw-u1")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("60-qel-module.rules")) << r.err.toStdString();
}

// provision on USB: each module of the hub gets a port of its own, named by its HID device path.
TEST_F(UsbModules, ProvisionProgramsEveryModuleOfTheHub)
{
    plug("/dev/hidraw-u1", "QEL000631");
    plug("/dev/hidraw-u2", "QEL000632");
    const CommandRun r = run({"provision", makeTemplate(), "--count", "2", "--log", dir.filePath("bench.csv")});
    ASSERT_EQ(r.code, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("provisioned 2 modules: 2 verified, 0 differ, 0 incomplete, 0 failed\n"))
        << r.out.toStdString();
    for (const char* serial : {"QEL000631", "QEL000632"})
        EXPECT_TRUE(r.out.contains(QString::fromLatin1(serial) + ": verified, 0 differences\n")) << serial;
    EXPECT_TRUE(r.out.contains("/dev/hidraw-u2: unplug the module\n")) << r.out.toStdString();
}
