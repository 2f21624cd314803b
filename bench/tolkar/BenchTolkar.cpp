// How fast the phrase editor opens a large language file and filters it: a file of 20 languages with
// 2,000 entries each is generated in a temporary folder; the times to open it in the window and of one
// filter pass (one key typed into the filter) are printed as ratios to reading the file alone.

#include "EditorWindow.h"
#include "LanguageFileReader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int LanguageCount = 20;
constexpr int FormCount = 20;
constexpr int ComponentsPerForm = 24; // with the form caption 25 entries per form, 500 per language
constexpr int PhraseCount = 1500;     // 500 + 1500 = 2,000 entries per language
constexpr int Charsets[] = {0, 186, 204, 161, 162, 238};

// A word of the language: ASCII with a few national letters of its code page.
QByteArray word(int language, int n)
{
    QByteArray text = "txt" + QByteArray::number(language) + "w" + QByteArray::number(n) + " ";
    text += char(0xE0 + (n % 30));
    text += char(0xC0 + (language % 30));
    return text + " sample text";
}

QByteArray generate()
{
    QByteArray out = "@FileVersion\t3.00\r\n";
    for (int l = 0; l < LanguageCount; ++l) {
        out += "%Language" + QByteArray::number(l) + '\t' + QByteArray::number(Charsets[l % 6]) + '\t' +
               QByteArray::number(l % 12) + "\r\n";
        int n = 0;
        for (int f = 0; f < FormCount; ++f) {
            out += "=TForm" + QByteArray::number(f) + '\t' + word(l, n++) + "\r\n";
            for (int c = 0; c < ComponentsPerForm; ++c) {
                const QByteArray name = "Control" + QByteArray::number(c);
                out += '&' + name;
                if (c % 6 == 0) {
                    out += "\tTTntComboBox";
                    for (int item = 0; item < 3; ++item)
                        out += '\t' + word(l, n++);
                } else if (c % 6 == 1) {
                    out += "\tTTntRadioGroup\t" + word(l, n++) + "\tOne\tTwo";
                } else {
                    out += "\tTTntLabel\t" + word(l, n) + '\t' + (c % 2 ? word(l, n + 1) : QByteArray());
                    ++n;
                }
                out += "\r\n";
            }
        }
        for (int p = 0; p < PhraseCount; ++p)
            out += '$' + word(l, n++) + (p >= 109 && p <= 138 ? "\\help line\\second line" : "") + "\r\n";
    }
    return out;
}

template <typename F> double millisecondsOf(F&& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("comps.txt"));
    {
        QFile file(path);
        const QByteArray bytes = generate();
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 2;
        }
        std::printf("file: %d languages, %lld bytes\n", LanguageCount, static_cast<long long>(bytes.size()));
    }

    std::vector<double> reads;
    for (int i = 0; i < 7; ++i) {
        reads.push_back(millisecondsOf([&] {
            qel::lang::LanguageList table;
            const auto result = qel::lang::loadLanguageFile(path, table, qel::lang::ReaderVariant::Editor);
            if (!result.ok || table.size() != LanguageCount)
                std::fprintf(stderr, "read failed: %s\n", qPrintable(result.error));
        }));
    }
    const double read = median(reads);

    // Opening: reading, completing, building both lists, showing and painting the window once.
    std::vector<double> opens;
    for (int i = 0; i < 5; ++i) {
        qel::editor::EditorWindow window;
        opens.push_back(millisecondsOf([&] {
            window.openFile(path);
            window.show();
            QCoreApplication::processEvents();
            window.grab();
        }));
        window.hide();
    }
    const double open = median(opens);

    // Filtering: one key typed into the filter, until the lists are laid out and painted again.
    qel::editor::EditorWindow window;
    window.openFile(path);
    window.show();
    QCoreApplication::processEvents();
    auto* filter = window.centralWidget()->findChild<QLineEdit*>(QStringLiteral("Edit5"));
    const QString typed = QStringLiteral("txt0w12"); // narrows from every row to a few
    std::vector<double> passes;
    for (int round = 0; round < 5; ++round) {
        for (qsizetype k = 1; k <= typed.size(); ++k) {
            passes.push_back(millisecondsOf([&] {
                filter->setText(typed.left(k));
                QCoreApplication::processEvents();
                window.grab();
            }));
        }
        passes.push_back(millisecondsOf([&] {
            filter->clear();
            QCoreApplication::processEvents();
            window.grab();
        }));
    }
    const double pass = median(passes);
    const double worst = *std::max_element(passes.begin(), passes.end());

    std::printf("read file alone:     %8.2f ms\n", read);
    std::printf("open in the window:  %8.2f ms  = %5.2f x read\n", open, open / read);
    std::printf("one filter pass:     %8.2f ms  = %5.2f x read (median of %zu keys; slowest %.2f ms = %.2f x)\n", pass,
                pass / read, passes.size(), worst, worst / read);
    return 0;
}
