// The summary of a full configuration (all ten users with flags, all six inputs, all four outputs of a
// QEL3, all fifty output-control numbers): the median time of (a) rebuilding it as the summary page does
// (build and rich text) and (b) exporting it as a PDF, each beside the time of building the document alone.
//
//   bench_summary [--runs N] [--pdf PATH]   (default 21 runs; --pdf keeps the exported PDF)

#include "CidDescriptionFile.h"
#include "ConfigModel.h"
#include "InputEditing.h"
#include "LanguageContext.h"
#include "LanguageFileCaptions.h"
#include "SummaryBuilder.h"
#include "SummaryPdf.h"
#include "SummaryRichText.h"

#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

using namespace qel::config;
using I = ConfigItem;

// Startup defaults come first, so items not set below keep their startup values; the CID list is
// loaded next because the inputs below pick their events from it.
void fullConfiguration(ConfigModel& m)
{
    m.resetToStartupDefaults([](int n) { return qel::lang::phraseBytes(n); });
    m.setCidDescriptions(
        CidDescriptionFile::load(QStringLiteral(QEL_DATA_SOURCE_DIR "/CID_Descriptions.txt")).descriptions);
    // Same product text and firmware as the SummaryModule in main, so the document and the PDF
    // header describe one module.
    m.context().setModule("QEL3 v.2031", 2031);
    m.setNumber(I::WorkMode, Communicator);
    for (int i = 0; i < ConfigModel::UserNumberCount; ++i)
        m.setPhoneEntry(i, {"3706100000" + QByteArray::number(i), quint8(0xF7 - i), quint8(0xBF - 4 * i)});
    m.setText(I::AccessPin, "12345678");
    m.setNumber(I::Channel1Used, 1);
    m.setText(I::Channel1Address, "receiver.example.net");
    m.setText(I::Channel1Port, "7001");
    m.setText(I::Channel1Account, "1234");
    m.setNumber(I::Channel2Mode, 2);
    m.setText(I::Channel2Address, "10.0.0.2");
    m.setText(I::Channel2Port, "7002");
    m.setText(I::Channel2Account, "BC12");
    m.setText(I::Apn, "internet");
    m.setText(I::ApnUserName, "gprs");
    m.setText(I::ApnPassword, "secret");
    m.setFlag(I::HeartbeatCheck, true);
    m.setFlag(I::HeartbeatEventIdOn, true);
    m.setText(I::OwnerName, "Owner");
    m.setFlag(I::UsbPasswordOn, true);
    m.setText(I::UsbPassword, "password");
    m.setFlag(I::SimPinOn, true);
    m.setText(I::SimPin, "1234");
    const QList<CidDescription>& events = m.cidDescriptions();
    for (int i = 0; i < ConfigModel::InputCount; ++i) {
        InputState state = m.inputState(i);
        // Even inputs get function 1 and odd ones 2, with no-reaction times 100*i+5 (input 0: 5 s,
        // input 5: 505 s); only function-1 inputs choose an event, index i*7 modulo the list size,
        // so input 2 takes event 14 when the list has more than 14 entries, and an empty list
        // skips the choice.
        state.flags.function = i % 2 == 0 ? 1 : 2;
        state.noReactionSeconds = 100 * i + 5;
        m.setInputState(i, state);
        if (state.flags.function == 1 && !events.isEmpty())
            InputEditing::selectInputEvent(m, i, int(i * 7 % events.size()));
    }
    for (int k = 0; k < ConfigModel::OutputCount; ++k) {
        OutputState state = m.outputState(k);
        // Output k takes mode k and 30*(k+1) seconds: output 2 gets mode 2 and 90 seconds.
        state.flags.mode = k;
        state.durationSeconds = 30 * (k + 1);
        m.setOutputState(k, state);
    }
    // Output-control numbers follow the user numbers in the same phone list; their flags cycle
    // 0x10, 0x20, 0x40, 0x80 as p % 4 goes 0 to 3.
    for (int p = 0; p < ConfigModel::PgmNumberCount; ++p)
        m.setPhoneEntry(ConfigModel::UserNumberCount + p,
                        {"8612000" + QByteArray::number(p), quint8(0x10 << (p % 4)), 0});
}

double medianMs(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer clock;
        clock.start();
        work();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    // The middle element after sorting: with 21 runs it is index 10, the eleventh fastest; for an
    // even count it is the upper of the two middle values.
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    // Keeps a platform given in the environment and otherwise uses offscreen, set before
    // QGuiApplication is built so fonts are available without a display.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    int runs = 21;
    QString keep;
    const QStringList args = app.arguments();
    // Arguments are read in pairs; an unknown name skips its value, and a trailing name without a
    // value is ignored.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--runs"))
            runs = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--pdf"))
            keep = args[i + 1];
    }

    auto& languages = qel::lang::LanguageContext::instance();
    if (!languages.load(QStringLiteral(QEL_DATA_SOURCE_DIR "/comps.txt")).ok ||
        !languages.selectLanguage(QByteArray("English"))) {
        std::fprintf(stderr, "bench_summary: the language file could not be read\n");
        return 1;
    }
    const LanguageFileCaptions captions(languages.current(), languages.currentCodePage());
    ConfigModel model;
    fullConfiguration(model);
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);

    SummaryDocument summary;
    // Building alone is the baseline both ratios divide by; summary keeps the last build, which
    // the PDF step reuses.
    const double buildMs = medianMs(runs, [&] { summary = buildSummary(model, captions); });
    QTextDocument shown;
    const double rebuildMs = medianMs(runs, [&] {
        summary = buildSummary(model, captions);
        renderSummaryRichText(summary, &shown, font);
    });
    QTemporaryDir dir;
    const QString path = keep.isEmpty() ? dir.filePath(QStringLiteral("summary.pdf")) : keep;
    const SummaryModule module{QStringLiteral("QEL3 v.2031"), QStringLiteral("QEL000101"), 2031, QDate::currentDate()};
    bool written = true;
    // Once a write fails, written stays false and && skips the later writes, though those skipped
    // runs still add their times to the median.
    const double pdfMs = medianMs(runs, [&] { written = written && writeSummaryPdf(summary, path, module); });
    if (!written) {
        std::fprintf(stderr, "bench_summary: the PDF could not be written to %s\n", qPrintable(path));
        return 1;
    }
    int items = 0;
    for (const SummarySection& section : summary.sections)
        items += int(section.items.size());
    std::printf("summary of a full configuration: %lld sections, %d items, %d runs\n",
                static_cast<long long>(summary.sections.size()), items, runs);
    std::printf("build the document:          %8.2f ms (median)\n", buildMs);
    std::printf("rebuild the summary page:    %8.2f ms (median), %.1f x the document alone\n", rebuildMs,
                rebuildMs / buildMs);
    std::printf("export as PDF:               %8.2f ms (median), %.1f x the document alone\n", pdfMs, pdfMs / buildMs);
    return 0;
}
