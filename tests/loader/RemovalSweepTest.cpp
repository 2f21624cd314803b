// The module removed after its k-th report, for every k over a read-out and over a full write and a
// factory reset with their read-backs, through the loader's control (the window sees exactly this):
// nothing hangs, the busy window never stays up, every cut job ends as a failure, and the state after
// the removal is the no-module state the loader defines. A write or reset that began leaves one history
// entry: complete once its sequence went through, else incomplete with what the module held before. Many rigs run side
// by side, so the sweep stays quick although each case is a whole job.
#include "CompleteConfiguration.h"
#include "LoaderRig.h"
#include "LoaderSettings.h"
#include "ModuleHistory.h"
#include "PhraseNumbers.h"
#include "TemplateFile.h"

#include <gtest/gtest.h>
#include <iostream>
#include <list>

using namespace qel;

namespace {

enum class Job { ReadOut, FullWrite, FactoryReset };

// Where the removal fell, seen from the control when it noticed.
enum class Moment { BeforeTheJob, InTheReadOut, InTheSequence, BetweenSequenceAndReadBack, AfterTheJob };

constexpr int Batch = 64;
// A write's sequence is swept at every third report (each case costs a read-out and the write up to the
// removal) and its read-back, a read-out like the first one swept at every report, at every eighth.
constexpr int SequenceStride = 3;
constexpr int ReadBackStride = 8;
// Never reached unless something hangs; generous, since a batch of whole jobs under the sanitizers (each
// write also keeping its history files) takes several seconds.
constexpr int SettleMs = 30000;

emu::EmulatorOptions quickModule()
{
    emu::EmulatorOptions o;
    o.turnaroundMs = 0;
    return o;
}

// One case: a rig whose module goes away after its k-th report from the start of the job (0: never).
class SweepCase
{
public:
    SweepCase(Job job, int k) : m_job(job), m_k(k), rig(quickModule())
    {
        // Short watchdogs: a removal in a read-out fails it after the watchdog, as the loader defines.
        rig.link()->setWatchdogInterval(1000);
        rig.link()->setFirstAnswerInterval(250);
        loader::LoaderController* c = rig.controller.get();
        QObject::connect(c, &loader::LoaderController::disconnected, c, [this] { noticeRemoval(); });
        QObject::connect(c, &loader::LoaderController::readOutStarted, c, [this] { ++m_readOutsStarted; });
        QObject::connect(c, &loader::LoaderController::sequenceFinished, c,
                         [this] { m_sequenceReports = reportsOfTheJob(); });
        if (job == Job::ReadOut) {
            arm();
            return;
        }
        QObject::connect(c, &loader::LoaderController::readOutCompleted, c, [this] {
            if (rig.completed->count() == 1)
                QTimer::singleShot(0, rig.controller.get(), [this] { startJob(); });
        });
    }

    bool settled() const
    {
        if (m_k == 0)
            return rig.completed->count() == (m_job == Job::ReadOut ? 1 : 2);
        return m_removed && (m_moment != Moment::InTheReadOut || rig.failed->count() > 0) &&
               (m_moment != Moment::InTheSequence || rig.finished->count() > 0) && (!writeCutUnsaid()) &&
               (m_moment != Moment::AfterTheJob || rig.completed->count() == readOutsOfTheJob());
    }
    int readOutsOfTheJob() const { return m_job == Job::ReadOut ? 1 : 2; }
    // The message of a write cut short comes once the removal has been handled.
    bool writeCutUnsaid() const
    {
        const auto reports = rig.controller->sequenceReports();
        return m_moment == Moment::InTheSequence && reports.sent < reports.total &&
               !rig.ui.hasPhrase(lang::phrase::WriteCutByRemoval);
    }
    int sequenceReports() const { return m_sequenceReports; }
    int reportsOfTheJob() const { return rig.emulator.counters().outputReports - m_reportsBefore; }
    Moment moment() const { return m_moment; }

    // What the loader shows after the removal, by where it fell.
    void check() const
    {
        SCOPED_TRACE(::testing::Message() << "removal after report " << m_k << ", moment " << int(m_moment));
        const FakeUi& ui = rig.ui;
        EXPECT_FALSE(m_progressAtRemoval) << "the busy window is closed at once";
        EXPECT_FALSE(ui.progressShown) << "and stays closed";
        EXPECT_EQ(ui.removals, 1);
        EXPECT_FALSE(rig.link()->isConnected());
        EXPECT_TRUE(rig.controller->moduleCaption().isEmpty());
        EXPECT_FALSE(rig.controller->isSequenceRunning());
        const int readOutsBefore = m_job == Job::ReadOut ? 0 : 1;
        switch (m_moment) {
        case Moment::InTheReadOut:
            EXPECT_EQ(rig.failed->count(), 1);
            EXPECT_TRUE(ui.hasPhrase(lang::phrase::ReadOutFailed));
            EXPECT_EQ(rig.completed->count(), readOutsBefore);
            break;
        case Moment::InTheSequence:
            ASSERT_EQ(rig.finished->count(), 1);
            EXPECT_FALSE(rig.finished->first().at(0).toBool());
            EXPECT_FALSE(rig.finished->first().at(1).toString().isEmpty());
            EXPECT_EQ(rig.failed->count(), 0) << "no read-back of a module that is gone";
            EXPECT_EQ(rig.completed->count(), readOutsBefore);
            break;
        case Moment::BeforeTheJob:
        case Moment::BetweenSequenceAndReadBack:
            EXPECT_EQ(rig.failed->count(), 0);
            EXPECT_EQ(rig.completed->count(), readOutsBefore);
            break;
        case Moment::AfterTheJob:
            EXPECT_EQ(rig.completed->count(), readOutsBefore + 1);
            break;
        }
        // The read-out's failure, or a write cut short, is the only message; a removal itself asks nothing (the
        // window shows the no-module state).
        const auto errors = std::count_if(ui.messages.begin(), ui.messages.end(), [](const RecordedMessage& m) {
            return m.kind == loader::MessageKind::Error;
        });
        const bool writeCut = m_moment == Moment::InTheSequence &&
                              rig.controller->sequenceReports().sent < rig.controller->sequenceReports().total;
        EXPECT_EQ(errors, m_moment == Moment::InTheReadOut || writeCut ? 1 : 0);
        EXPECT_EQ(ui.hasPhrase(lang::phrase::WriteCutByRemoval), writeCut);
        if (m_job != Job::ReadOut)
            checkHistory();
    }

private:
    void checkHistory() const
    {
        const loader::ModuleHistory history(rig.dir.path(),
                                            config::LoaderSettings::defaultValue(config::Setting::TemplatePassPhrase));
        const QList<loader::ModuleHistory::Entry> entries = history.entries(m_serial);
        if (m_moment == Moment::BeforeTheJob) {
            EXPECT_TRUE(entries.isEmpty());
            return;
        }
        ASSERT_EQ(entries.size(), 1);
        EXPECT_EQ(entries.first().complete, m_moment != Moment::InTheSequence)
            << "incomplete exactly when the sequence was cut";
        QString error;
        const auto contents = history.read(entries.first(), &error);
        ASSERT_TRUE(contents) << error.toStdString();
        EXPECT_EQ(contents->before, m_held);
        EXPECT_EQ(contents->after.isEmpty(), !entries.first().complete);
    }
    void arm()
    {
        m_reportsBefore = rig.emulator.counters().outputReports;
        if (m_k > 0)
            rig.emulator.removeAfterReports(m_k);
    }
    void startJob()
    {
        m_serial = rig.link()->serialString();
        m_held = config::TemplateFile::buildLines(rig.model, {});
        fillModel(rig.model, &rig.controller->userPanel());
        arm();
        const bool started =
            m_job == Job::FullWrite ? rig.controller->sendToModule() : rig.controller->factoryReset(true);
        EXPECT_TRUE(started);
        m_jobStarted = true;
    }
    void noticeRemoval()
    {
        m_removed = true;
        m_progressAtRemoval = rig.ui.progressShown;
        TQEL2* link = rig.link();
        if (link->readOutActive() && !link->readOutFailed())
            m_moment = Moment::InTheReadOut;
        else if (rig.controller->isSequenceRunning())
            m_moment = Moment::InTheSequence;
        else if (m_job != Job::ReadOut && !m_jobStarted)
            m_moment = Moment::BeforeTheJob;
        else if (m_readOutsStarted == readOutsOfTheJob())
            m_moment = Moment::AfterTheJob; // the walk was complete; the read-out is being applied
        else if (m_job == Job::ReadOut)
            m_moment = Moment::BeforeTheJob; // gone before the read-out started
        else
            m_moment = Moment::BetweenSequenceAndReadBack;
    }

    Job m_job;
    int m_k;
    QByteArray m_serial;
    QList<QByteArray> m_held; // the configuration read before the job
    int m_reportsBefore = 0;
    int m_readOutsStarted = 0;
    int m_sequenceReports = 0;
    bool m_jobStarted = false;
    bool m_removed = false;
    bool m_progressAtRemoval = false;
    Moment m_moment = Moment::AfterTheJob;

public:
    LoaderRig rig;
};

// Every k over a read-out; over a write or a reset, from the first reports on, by the strides above.
QList<int> removalPoints(Job job)
{
    SweepCase whole(job, 0);
    EXPECT_TRUE(spinUntil([&] { return whole.settled(); }, SettleMs));
    const int reports = whole.reportsOfTheJob();
    EXPECT_GT(reports, 300);
    const int sequence = job == Job::ReadOut ? reports : whole.sequenceReports();
    QList<int> ks;
    const int stride = job == Job::ReadOut ? 1 : SequenceStride;
    for (int k = 1; k <= reports; k += k < 8 ? 1 : k <= sequence + 2 ? stride : ReadBackStride)
        ks << k;
    if (ks.last() != reports)
        ks << reports;
    return ks;
}

// Runs the cases Batch at a time; counts the moments the removals fell at.
std::map<Moment, int> sweep(Job job)
{
    const QList<int> ks = removalPoints(job);
    std::map<Moment, int> moments;
    for (qsizetype first = 0; first < ks.size(); first += Batch) {
        std::list<SweepCase> cases;
        for (int k : ks.mid(first, Batch))
            cases.emplace_back(job, k);
        const bool settled = spinUntil(
            [&] { return std::all_of(cases.begin(), cases.end(), [](const SweepCase& c) { return c.settled(); }); },
            SettleMs);
        EXPECT_TRUE(settled) << "a job hangs after a removal among k = " << ks.at(first) << "..";
        // Ticks still due after the removal (identify, read-out watch) have their turn.
        spinFor(60);
        for (const SweepCase& c : cases) {
            c.check();
            ++moments[c.moment()];
        }
        if (::testing::Test::HasFailure())
            break;
    }
    std::cout << "removals after " << ks.size() << " different reports:";
    for (const auto& [moment, count] : moments)
        std::cout << " " << count << " at moment " << int(moment);
    std::cout << std::endl;
    return moments;
}

} // namespace

TEST(RemovalSweep, ReadOut)
{
    std::map<Moment, int> moments = sweep(Job::ReadOut);
    EXPECT_GT(moments[Moment::InTheReadOut], 340);
}

TEST(RemovalSweep, FullWrite)
{
    std::map<Moment, int> moments = sweep(Job::FullWrite);
    EXPECT_GT(moments[Moment::InTheSequence], 100);
    EXPECT_GT(moments[Moment::InTheReadOut], 40) << "the read-back is swept too";
}

TEST(RemovalSweep, FactoryReset)
{
    std::map<Moment, int> moments = sweep(Job::FactoryReset);
    EXPECT_GT(moments[Moment::InTheSequence], 100);
    EXPECT_GT(moments[Moment::InTheReadOut], 40);
}
