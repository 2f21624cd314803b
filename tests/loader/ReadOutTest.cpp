// End to end: the loader's control reads a module (the in-process emulator behind the real link) into the
// configuration model.
#include "HeadlessSession.h"
#include "LanguageContext.h"
#include "LoaderRig.h"
#include "ModuleCharMap.h"
#include "ModuleItems.h"
#include "PhraseNumbers.h"
#include "ReadBackHandlers.h"

#include <gtest/gtest.h>

using namespace qel;
using config::ConfigItem;
using config::NameList;
using namespace moduleitems;

TEST(LoaderReadOut, FillsTheModelWithExactlyTheModulesItems)
{
    // The rig joins the controller to the in-process emulator over the real link. A read-out
    // starts on its own, and waitReadOuts waits for the given count of finished ones.
    LoaderRig rig;
    fillModule(rig.emulator);
    ASSERT_TRUE(rig.waitReadOuts(1));
    EXPECT_TRUE(rig.emulator.lastHour().has_value());
    EXPECT_EQ(rig.model.context().firmwareVersion(), 4005);
    // Firmware 4005 reads 348 items, one request each. 4003 reads one fewer, and 4002 reads 98
    // fewer than 4003, so any change to the walk must keep readOutItemCount and the requests in
    // step.
    EXPECT_EQ(rig.emulator.counters().readRequests, 348);
    EXPECT_EQ(loader::HeadlessSession::readOutItemCount(4005), 348);
    EXPECT_EQ(loader::HeadlessSession::readOutItemCount(4003), 347);
    EXPECT_EQ(loader::HeadlessSession::readOutItemCount(4002), 347 - 64 - 1 - 1 - 32);
    // Every item the emulator holds must match the model, and no answer may have been dropped.
    expectModelHoldsModule(rig.model, rig.emulator);
    EXPECT_EQ(rig.controller->readBack()->droppedAnswers(), 0);
    EXPECT_EQ(rig.model.text(ConfigItem::Channel1Key), "00112233445566778899AABBCCDDEEFF");
    EXPECT_EQ(rig.model.real(ConfigItem::KissOff), 1.1);
    // The end of the read-out closed the busy window and applied the work mode.
    EXPECT_FALSE(rig.ui.progressShown);
    ASSERT_FALSE(rig.ui.progressKinds.isEmpty());
    EXPECT_EQ(rig.ui.progressKinds.front(), loader::ProgressKind::Reading);
    EXPECT_EQ(rig.ui.workModeApplied, 1);
    // The fourth output re-runs the output panels a little later.
    EXPECT_TRUE(spinUntil([&] { return rig.ui.outputPanelRefreshes == 1; }, 1000));
    EXPECT_TRUE(spinUntil([&] { return rig.emulator.endExchangeSeen(); }, 1000));
    EXPECT_EQ(rig.controller->moduleClass().advancedCapableModule, true);
}

TEST(LoaderReadOut, TheModelAnnouncesOneUpdateForAReadOutAndForAFactoryReset)
{
    LoaderRig rig;
    // The spies are attached before the first read-out, so its updateStarted is counted.
    QSignalSpy started(&rig.model, &config::ConfigModel::updateStarted);
    QSignalSpy finished(&rig.model, &config::ConfigModel::updateFinished);
    ASSERT_TRUE(rig.waitReadOuts(1));
    ASSERT_EQ(started.size(), 1) << "hundreds of values, one refresh";
    EXPECT_EQ(started.front().at(0).value<config::UpdateKind>(), config::UpdateKind::ReadOut);
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.front().at(0).value<config::UpdateKind>(), config::UpdateKind::ReadOut);
    EXPECT_FALSE(rig.model.updating());

    // A factory reset announces its own update and is followed by a fresh read-out. This gives
    // ReadOut, FactoryReset, ReadOut, with three finishes.
    ASSERT_TRUE(rig.controller->factoryReset());
    ASSERT_TRUE(rig.waitReadOuts(2));
    QList<config::UpdateKind> kinds;
    for (const QList<QVariant>& args : started)
        kinds << args.at(0).value<config::UpdateKind>();
    EXPECT_EQ(kinds, (QList<config::UpdateKind>{config::UpdateKind::ReadOut, config::UpdateKind::FactoryReset,
                                                config::UpdateKind::ReadOut}));
    EXPECT_EQ(finished.size(), 3);
}

TEST(LoaderReadOut, NamesAndTextsAreMappedBackFromTheModulesAlphabet)
{
    auto& languages = lang::LanguageContext::instance();
    // The language is switched before the rig exists, so the read-out maps text with its code
    // page.
    ASSERT_NE(languages.selectLanguage(QByteArray("Lithuanian")), nullptr);
    const int page = languages.moduleCodePage();
    LoaderRig rig;
    // A Lithuanian letter in the language's code page and its module character.
    const QByteArray word = QByteArray("Zon") + char(0xE0); // 'ą' in windows-1257
    const QByteArray onModule = lang::toModuleText(word, page);
    ASSERT_NE(onModule, word) << "the Lithuanian table maps this letter";
    // The same module text goes into a zone name, an SMS phrase and the USB password, all set
    // before the read-out begins.
    rig.emulator.setPayload(0x90, 1, 0, QByteArray(1, 1) + char(0) + padded(onModule, 16));
    rig.emulator.setPayload(0x8D, 0, 0, QByteArray(1, 0) + padded(onModule, 16));
    rig.emulator.setPayload(0x87, 0, 0, padded(onModule, 16));
    const bool read = rig.waitReadOuts(1);
    // English is restored before any assertion, since a failing ASSERT returns at once and would
    // leave Lithuanian selected for the tests that follow.
    languages.selectLanguage(QByteArray("English"));
    ASSERT_TRUE(read);
    EXPECT_EQ(rig.model.name(NameList::Zones, 0), word);
    EXPECT_EQ(rig.model.smsPhrase(0), word);
    // Passwords are stored as received.
    EXPECT_EQ(rig.model.text(ConfigItem::UsbPassword), onModule);
}

TEST(LoaderReadOut, PasswordPromptWrongPasswordAndRightOne)
{
    emu::EmulatorOptions o;
    o.usbPassword = "secret";
    LoaderRig rig(o);
    // Prompts take their answers from this list in turn, so the refused first password makes the
    // loader ask again.
    rig.ui.passwords = {QByteArray("wrong"), QByteArray("secret")};
    ASSERT_TRUE(rig.waitReadOuts(1));
    EXPECT_EQ(rig.ui.passwordPrompts, 2);
    EXPECT_EQ(rig.emulator.counters().passwordAttempts, 2);
    EXPECT_FALSE(rig.emulator.passwordRequired());
    EXPECT_EQ(rig.model.text(ConfigItem::UsbPassword), "secret");
}

TEST(LoaderReadOut, CancelledPasswordPromptEndsTheProgramWithoutReading)
{
    emu::EmulatorOptions o;
    o.usbPassword = "secret";
    LoaderRig rig(o);
    // No passwords are queued, so the prompt is cancelled and the controller asks to quit instead
    // of reading.
    QSignalSpy quit(rig.controller.get(), &loader::LoaderController::quitRequested);
    ASSERT_TRUE(spinUntil([&] { return quit.count() == 1; }, 3000));
    // The pause lets any late request reach the emulator before the counters are checked.
    spinFor(100);
    EXPECT_EQ(rig.ui.passwordPrompts, 1);
    EXPECT_EQ(rig.emulator.counters().readRequests, 0);
    EXPECT_EQ(rig.emulator.counters().passwordAttempts, 0);
}

TEST(LoaderReadOut, RemovalDuringTheReadOutClosesTheBusyWindowAtOnceAndReportsPhrase39)
{
    LoaderRig rig;
    // Short link timings let the loss be noticed within the waits below.
    rig.link()->setWatchdogInterval(1000);
    rig.link()->setFirstAnswerInterval(300);
    // The module goes away in the middle of the item names.
    rig.emulator.removeAfterReports(60);
    QSignalSpy removed(rig.controller.get(), &loader::LoaderController::disconnected);
    // The busy window closes as soon as the link reports the removal, while phrase 39 appears only
    // when the read-out's failure arrives afterwards.
    ASSERT_TRUE(spinUntil([&] { return rig.ui.progressShown; }, 3000));
    ASSERT_TRUE(spinUntil([&] { return removed.count() == 1; }, 3000));
    EXPECT_FALSE(rig.ui.progressShown);
    EXPECT_FALSE(rig.ui.hasPhrase(lang::phrase::ReadOutFailed));
    ASSERT_TRUE(spinUntil([&] { return rig.failed->count() == 1; }, 5000));
    EXPECT_TRUE(rig.ui.hasPhrase(lang::phrase::ReadOutFailed));
    EXPECT_EQ(rig.ui.messages.back().kind, loader::MessageKind::Error);
    EXPECT_FALSE(rig.ui.messages.back().text.isEmpty());
    // The failure also leaves a debug log in the rig's folder, and the read-out never counts as
    // completed.
    EXPECT_TRUE(QFile::exists(rig.dir.filePath("Debug/Debug.txt")));
    EXPECT_EQ(rig.completed->count(), 0);
}

TEST(LoaderReadOut, SilentItemFailsTheReadOutAndKeepsWhatWasRead)
{
    LoaderRig rig;
    rig.link()->setWatchdogInterval(1000);
    fillModule(rig.emulator);
    // The emulator stays silent on this 0x8F item, so the watchdog fails the read-out.
    rig.emulator.setSilentItem(emu::ItemMatch{0x8F, 0, -1});
    ASSERT_TRUE(spinUntil([&] { return rig.failed->count() == 1; }, 5000));
    // Items read before the silent one are kept, while zone names, read after it, keep their
    // defaults.
    EXPECT_EQ(rig.model.smsPhrase(3), "Phrase3");
    EXPECT_EQ(rig.model.name(NameList::Zones, 0), config::ConfigModel::defaultName(NameList::Zones, 0, {}))
        << "names come after the silent item";
    EXPECT_FALSE(rig.ui.progressShown);
}

TEST(LoaderReadOut, OutOfRangeIndexIsDroppedNotWritten)
{
    LoaderRig rig;
    fillModule(rig.emulator);
    // Phone number 3 answers as index 200: the answer is dropped; the walk goes on from its own indexes.
    rig.emulator.setIndexOverride(emu::IndexOverride{emu::ItemMatch{0x8B, 3, -1}, 200, -1});
    rig.link()->setWatchdogInterval(1000);
    // The walk may end either way; the test only needs it to have ended.
    spinUntil([&] { return rig.failed->count() + rig.completed->count() > 0; }, 5000);
    EXPECT_GE(rig.controller->readBack()->droppedAnswers(), 1);
    EXPECT_EQ(rig.model.phoneEntry(3).number, QByteArray()) << "nothing stored for the dropped answer";
    // The neighbouring entry shows that the walk kept its own indexes past the dropped answer.
    EXPECT_EQ(rig.model.phoneEntry(2).number, "37060000002");
}
