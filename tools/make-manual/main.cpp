// make-manual MARKDOWN PDF: renders an installer's manual written in Markdown into a PDF, at build time,
// on machines without a display.

#include "ManualRenderer.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

namespace {

void printLine(FILE* stream, const QString& text)
{
    std::fprintf(stream, "make-manual: %s\n", qPrintable(text));
}

} // namespace

int main(int argc, char* argv[])
{
    // The build has no display: text layout needs a GUI application, never a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The same pages on every machine: the layout takes 96 dots per inch, whatever the screen says.
    QGuiApplication::setAttribute(Qt::AA_Use96Dpi);
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2 || args.first().startsWith('-')) {
        std::fprintf(stderr, "Usage: make-manual MARKDOWN PDF\n"
                             "Renders MARKDOWN into the A4 PDF file PDF. Images are looked up relative to the\n"
                             "Markdown file's folder; missing ones are left out with a warning.\n");
        return 1;
    }

    ManualRenderer renderer;
    if (!renderer.load(args.at(0))) {
        printLine(stderr, QStringLiteral("error: ") + renderer.error());
        return 2;
    }
    for (const QString& warning : renderer.warnings())
        printLine(stderr, QStringLiteral("warning: ") + warning);
    if (!renderer.writePdf(args.at(1))) {
        printLine(stderr, QStringLiteral("error: ") + renderer.error());
        return 2;
    }
    return 0;
}
