// make-manual, run as the build runs it: a Markdown file with images in, a PDF out, no display.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

#include <unistd.h>

namespace {

struct ToolRun
{
    int exitCode = -1;
    QString errors;
};

// The tool is started without any display and without a platform chosen for it, as on a build machine.
ToolRun runTool(const QStringList& args)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(MAKE_MANUAL_EXE), args);
    EXPECT_TRUE(process.waitForFinished(120000)) << "make-manual did not finish";
    ToolRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

void writeText(const QString& path, const QString& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    file.write(text.toUtf8());
}

// A page of the kind the manual is made of: headings, a list, a table, quoted control texts.
QString chapter(int n)
{
    QString text = QStringLiteral("## Chapter %1\n\n").arg(n);
    for (int p = 0; p < 4; ++p)
        text += QStringLiteral("Press \"Send data to Module\" when every page is filled in. The loader checks the "
                               "access PIN, the reporting channels and the work mode first, and then writes "
                               "the settings into the module, group by group, with short pauses.\n\n");
    text += QStringLiteral("- first item\n- second item\n\n| Control | What it does |\n|---|---|\n"
                           "| \"Unlock\" | sends the password |\n| \"Print\" | prints the summary |\n\n");
    return text;
}

struct Fixture
{
    QTemporaryDir dir;
    QString markdown;

    // chapters: how many chapters follow the images; 1 fits one page, 12 do not.
    explicit Fixture(int chapters)
    {
        QDir(dir.path()).mkpath(QStringLiteral("images"));
        QImage shot(300, 200, QImage::Format_RGB32);
        shot.fill(QColor(40, 90, 160));
        shot.save(dir.filePath(QStringLiteral("images/present.png")));
        QString text = QStringLiteral("# Test manual\n\n![Present](images/present.png)\n\n"
                                      "![Missing](images/absent.png)\n\n");
        for (int n = 1; n <= chapters; ++n)
            text += chapter(n);
        markdown = dir.filePath(QStringLiteral("Manual.md"));
        writeText(markdown, text);
    }
};

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Page objects, not the page tree ("/Type /Pages").
int pageCount(const QByteArray& pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return int(QString::fromLatin1(pdf).count(page));
}

int imageCount(const QByteArray& pdf)
{
    static const QRegularExpression image(QStringLiteral("/Subtype\\s*/Image"));
    return int(QString::fromLatin1(pdf).count(image));
}

struct Command
{
    int exitCode = -1;
    QByteArray output;
};

// The PDF tools of the machine read what make-manual wrote, as a viewer would.
Command runCommand(const QString& program, const QStringList& args)
{
    const QString path = QStandardPaths::findExecutable(program);
    EXPECT_FALSE(path.isEmpty()) << qPrintable(program) << " is missing: run scripts/setup-debian.sh";
    QProcess process;
    process.start(path, args);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), process.readAllStandardOutput() + process.readAllStandardError()};
}

// The text of every page, first page first.
QStringList pageTexts(const QString& pdfPath)
{
    QStringList pages;
    for (int page = 1;; ++page) {
        const QString number = QString::number(page);
        const Command text =
            runCommand(QStringLiteral("pdftotext"), {QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                                                     QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
        if (text.exitCode != 0)
            return pages;
        pages.append(QString::fromUtf8(text.output));
    }
}

// The page (from 1) where text first (or last) appears; 0 when nowhere.
int pageOf(const QStringList& pages, const QString& text, bool last = false)
{
    int found = 0;
    for (int i = 0; i < pages.size(); ++i) {
        if (pages.at(i).contains(text)) {
            found = i + 1;
            if (!last)
                break;
        }
    }
    return found;
}

} // namespace

TEST(MakeManual, WritesAnA4PdfWithItsImagesAndLeavesMissingOnesOut)
{
    struct Case
    {
        int chapters;
        int minPages;
        int maxPages;
    };
    const Case cases[] = {{1, 1, 1}, {12, 3, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapters);
        Fixture fixture(c.chapters);
        ASSERT_TRUE(fixture.dir.isValid());
        // The output folder does not exist yet: the tool creates it, as Manuals/ in a fresh build.
        const QString pdfPath = fixture.dir.filePath(QStringLiteral("out/Manuals/English.pdf"));

        const ToolRun run = runTool({fixture.markdown, pdfPath});

        EXPECT_EQ(run.exitCode, 0) << qPrintable(run.errors);
        EXPECT_TRUE(run.errors.contains(QStringLiteral("images/absent.png"))) << qPrintable(run.errors);
        EXPECT_TRUE(run.errors.contains(QStringLiteral("warning"))) << qPrintable(run.errors);
        EXPECT_FALSE(run.errors.contains(QStringLiteral("present.png"))) << qPrintable(run.errors);

        const QByteArray pdf = readAll(pdfPath);
        ASSERT_TRUE(pdf.startsWith("%PDF-")) << pdf.left(16).constData();
        EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
        const int pages = pageCount(pdf);
        EXPECT_GE(pages, c.minPages);
        EXPECT_LE(pages, c.maxPages);
        // The image that exists is found beside the Markdown file (not in the working folder) and embedded once.
        EXPECT_EQ(imageCount(pdf), 1);
        // A4 portrait in points.
        EXPECT_TRUE(pdf.contains("/MediaBox [0 0 595")) << "not A4";
    }
}

TEST(MakeManual, RenderingTwiceGivesTheSamePageCount)
{
    Fixture fixture(6);
    const QString pdfPath = fixture.dir.filePath(QStringLiteral("English.pdf"));
    ASSERT_EQ(runTool({fixture.markdown, pdfPath}).exitCode, 0);
    const int first = pageCount(readAll(pdfPath));
    ASSERT_EQ(runTool({fixture.markdown, pdfPath}).exitCode, 0);
    EXPECT_EQ(pageCount(readAll(pdfPath)), first);
    EXPECT_GT(first, 1);
}

TEST(MakeManual, FailuresExitNonZeroWithAMessageAndLeaveNoFile)
{
    Fixture fixture(1);
    const QString dir = fixture.dir.path();
    writeText(dir + QStringLiteral("/plain-file"), QStringLiteral("not a folder"));
    QDir(dir).mkpath(QStringLiteral("read-only"));
    QFile::setPermissions(dir + QStringLiteral("/read-only"), QFile::ReadOwner | QFile::ExeOwner);

    struct Case
    {
        const char* name;
        QStringList args;
        QString output; // must not exist afterwards
        int exitCode;
        QString message; // part of the error output
        bool needsNonRoot;
    };
    const Case cases[] = {
        {"output folder under a plain file",
         {fixture.markdown, dir + "/plain-file/Manuals/English.pdf"},
         dir + "/plain-file/Manuals/English.pdf",
         2,
         dir + "/plain-file/Manuals",
         false},
        {"read-only output folder",
         {fixture.markdown, dir + "/read-only/English.pdf"},
         dir + "/read-only/English.pdf",
         2,
         dir + "/read-only/English.pdf",
         true},
        {"output path is a folder", {fixture.markdown, dir}, QString(), 2, dir, false},
        {"missing Markdown file",
         {dir + "/absent.md", dir + "/out.pdf"},
         dir + "/out.pdf",
         2,
         dir + "/absent.md",
         false},
        {"no arguments", {}, QString(), 1, "Usage: make-manual", false},
        {"one argument", {fixture.markdown}, QString(), 1, "Usage: make-manual", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsNonRoot && geteuid() == 0) {
            // root writes into read-only folders; the plain-file case covers the failure path.
            continue;
        }
        const ToolRun run = runTool(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << qPrintable(run.errors);
        EXPECT_TRUE(run.errors.contains(c.message)) << qPrintable(run.errors);
        if (!c.output.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(c.output));
        }
    }
    // A failed render keeps the manual that was there.
    const QString previous = dir + QStringLiteral("/previous.pdf");
    writeText(previous, QStringLiteral("%PDF-1.4 the previous manual"));
    EXPECT_EQ(runTool({dir + QStringLiteral("/absent.md"), previous}).exitCode, 2);
    EXPECT_EQ(readAll(previous), QByteArray("%PDF-1.4 the previous manual"));
    // Nothing half-written anywhere in the read-only folder (no temporary file left behind either).
    EXPECT_TRUE(QDir(dir + "/read-only").entryList(QDir::Files | QDir::Hidden).isEmpty());
    QFile::setPermissions(dir + QStringLiteral("/read-only"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A command in a shipped manual is typed as printed: no line of a code block is wider than the page takes
// (85 characters at the code blocks' smaller size), where the PDF would cut it.
TEST(MakeManual, EveryCommandOfTheShippedManualsFitsItsLine)
{
    constexpr int WidestCodeLine = 85;
    const QDir folder(QStringLiteral(QEL_MANUAL_SOURCE_DIR));
    const QStringList manuals = folder.entryList({QStringLiteral("*.md")}, QDir::Files);
    ASSERT_FALSE(manuals.isEmpty());
    for (const QString& name : manuals) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        bool inCode = false;
        int number = 0;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            ++number;
            if (line.startsWith(QLatin1String("```"))) {
                inCode = !inCode;
                continue;
            }
            EXPECT_FALSE(inCode && line.size() > WidestCodeLine)
                << name.toStdString() << ":" << number << " is " << line.size() << " characters wide";
        }
    }
}

// A heading never ends a page away from its text, nor does a page end cut a short table; the chapters'
// lengths vary so that headings and tables fall on every part of the pages.
TEST(MakeManual, HeadingsStayWithTheirTextAndShortTablesStayWhole)
{
    constexpr int Chapters = 24;
    QTemporaryDir dir;
    QString text = QStringLiteral("# Layout manual\n\nAn introduction.\n\n");
    const QString sentence =
        QStringLiteral("The loader checks the access PIN, the reporting channels and the work mode. ");
    for (int n = 1; n <= Chapters; ++n) {
        const QString id = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        text += QStringLiteral("## Chapter %1 begins\n\nOpening%1 ").arg(id) + sentence.repeated(3 + n % 4) + "\n\n";
        for (int p = 0; p < n % 5; ++p)
            text += sentence.repeated(2 + (n * 7 + p) % 9) + "\n\n";
        text += QStringLiteral("### Section %1 follows\n\n#### Detail %1\n\nMarker%1 ").arg(id) + sentence.repeated(4) +
                "\n\n";
        text += QStringLiteral("| Column | Meaning |\n|---|---|\n| Top%1 | first |\n| b | second |\n| c | third "
                               "|\n| Bottom%1 | last |\n\n")
                    .arg(id);
    }
    const QString markdown = dir.filePath(QStringLiteral("Layout.md"));
    writeText(markdown, text);
    const QString pdfPath = dir.filePath(QStringLiteral("Layout.pdf"));
    const ToolRun run = runTool({markdown, pdfPath});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.errors);

    const QStringList pages = pageTexts(pdfPath);
    ASSERT_GT(pages.size(), 8);
    for (int n = 1; n <= Chapters; ++n) {
        const QString id = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        SCOPED_TRACE(id.toStdString());
        // The headings also stand in the table of contents: their own place is the last one.
        const int chapter = pageOf(pages, QStringLiteral("Chapter %1 begins").arg(id), true);
        EXPECT_EQ(chapter, pageOf(pages, QStringLiteral("Opening") + id));
        // A section with the subheading right under it, both kept with the text.
        EXPECT_EQ(pageOf(pages, QStringLiteral("Section %1 follows").arg(id), true),
                  pageOf(pages, QStringLiteral("Marker") + id));
        EXPECT_EQ(pageOf(pages, QStringLiteral("Top") + id), pageOf(pages, QStringLiteral("Bottom") + id));
        EXPECT_GT(chapter, 0);
    }
}

// Bookmarks for the chapters and sections (Cyrillic and Lithuanian headings read back as written), a table of
// contents with the right page numbers whose lines, like a link to a heading, lead to the headings' pages,
// and web links that stay web links.
TEST(MakeManual, BookmarksContentsAndLinksLeadToTheHeadings)
{
    QTemporaryDir dir;
    const QString filler =
        QStringLiteral("Press \"Send data to Module\" when every page is filled in. The loader checks the access "
                       "PIN, the reporting channels and the work mode first.\n\n")
            .repeated(14);
    struct Heading
    {
        int level;
        QString title;
    };
    const Heading headings[] = {
        {2, QString::fromUtf8("1. Подключение модуля")},
        {3, QString::fromUtf8("Šablonai ąčęėįšųūž")},
        {3, QStringLiteral("Second section")},
        {2, QString::fromUtf8("2. Шаблоны")},
        {3, QStringLiteral("2.1 Sending")},
        {2, QStringLiteral("3. Reset")},
    };
    QString text = QString::fromUtf8("# Руководство\n\nSee [the site](https://example.com/manual), "
                                     "[the templates](#2-шаблоны) and [nowhere](#absent).\n\n");
    for (const Heading& h : headings)
        text += QString(h.level, QLatin1Char('#')) + QLatin1Char(' ') + h.title + QStringLiteral("\n\n") + filler;
    const QString markdown = dir.filePath(QStringLiteral("Russian.md"));
    writeText(markdown, text);
    const QString pdfPath = dir.filePath(QStringLiteral("Russian.pdf"));
    const ToolRun run = runTool({markdown, pdfPath});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.errors);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("#absent"))) << qPrintable(run.errors);

    const Command check = runCommand(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdfPath});
    EXPECT_EQ(check.exitCode, 0) << check.output.constData();
    EXPECT_FALSE(check.output.contains("WARNING")) << check.output.constData();
    const Command json = runCommand(QStringLiteral("qpdf"), {QStringLiteral("--json"), pdfPath});
    ASSERT_EQ(json.exitCode, 0);
    const QJsonObject document = QJsonDocument::fromJson(json.output).object();
    const QJsonObject objects = document.value(QStringLiteral("qpdf")).toArray().at(1).toObject();
    const auto object = [&](const QJsonValue& reference) {
        return objects.value(QStringLiteral("obj:") + reference.toString()).toObject().value(QStringLiteral("value"));
    };
    const QJsonArray pageList = document.value(QStringLiteral("pages")).toArray();
    QHash<QString, int> pageNumbers; // page object -> page from 1
    for (const QJsonValue& page : pageList)
        pageNumbers.insert(page.toObject().value(QStringLiteral("object")).toString(),
                           page.toObject().value(QStringLiteral("pageposfrom1")).toInt());

    const QStringList pages = pageTexts(pdfPath);
    ASSERT_GT(pages.size(), 4);
    EXPECT_TRUE(pages.first().contains(QString::fromUtf8("Содержание")));
    // The bookmarks, chapters with their sections nested, in the order of the text.
    QList<QPair<QJsonObject, int>> bookmarks; // with their level
    for (const QJsonValue& chapter : document.value(QStringLiteral("outlines")).toArray()) {
        bookmarks.append({chapter.toObject(), 2});
        for (const QJsonValue& section : chapter.toObject().value(QStringLiteral("kids")).toArray())
            bookmarks.append({section.toObject(), 3});
    }
    ASSERT_EQ(bookmarks.size(), int(std::size(headings)));
    QList<int> headingPages;
    for (int i = 0; i < bookmarks.size(); ++i) {
        const Heading& h = headings[i];
        SCOPED_TRACE(h.title.toStdString());
        const int page = pageOf(pages, h.title, true);
        headingPages.append(page);
        EXPECT_EQ(bookmarks.at(i).first.value(QStringLiteral("title")).toString(), h.title);
        EXPECT_EQ(bookmarks.at(i).second, h.level);
        EXPECT_EQ(bookmarks.at(i).first.value(QStringLiteral("destpageposfrom1")).toInt(), page);
        // The contents line: the title, then its page at the right.
        const QRegularExpression line(QRegularExpression::escape(h.title) + QStringLiteral(" +") +
                                      QString::number(page) + QStringLiteral("\n"));
        EXPECT_TRUE(pages.first().contains(line)) << pages.first().toStdString();
        EXPECT_GT(page, 1);
    }
    const QJsonObject catalog = object(document.value(QStringLiteral("qpdf"))
                                           .toArray()
                                           .at(1)
                                           .toObject()
                                           .value(QStringLiteral("trailer"))
                                           .toObject()
                                           .value(QStringLiteral("value"))
                                           .toObject()
                                           .value(QStringLiteral("/Root")))
                                    .toObject();
    EXPECT_EQ(catalog.value(QStringLiteral("/PageMode")).toString(), QStringLiteral("/UseOutlines"));

    // The first page holds the web link and the jumps: one per contents line, one for "the templates".
    QList<int> jumps;
    QStringList webLinks;
    const QJsonValue firstPage = pageList.first().toObject().value(QStringLiteral("object"));
    for (const QJsonValue& reference :
         object(object(firstPage).toObject().value(QStringLiteral("/Annots"))).toArray()) {
        const QJsonObject link = object(reference).toObject();
        if (link.contains(QStringLiteral("/Dest")))
            jumps.append(pageNumbers.value(link.value(QStringLiteral("/Dest")).toArray().at(0).toString()));
        else
            webLinks.append(link.value(QStringLiteral("/A")).toObject().value(QStringLiteral("/URI")).toString());
    }
    QList<int> expectedJumps = headingPages;
    expectedJumps.append(pageOf(pages, QString::fromUtf8("2. Шаблоны"), true));
    std::sort(jumps.begin(), jumps.end());
    std::sort(expectedJumps.begin(), expectedJumps.end());
    EXPECT_EQ(jumps, expectedJumps);
    // qpdf marks a text string it read as Unicode with "u:".
    EXPECT_EQ(webLinks, QStringList{QStringLiteral("u:https://example.com/manual")});
}

namespace {

// What a translation must keep of the English manual: the heading levels in order, the pictures by name (each
// from the translation's own folder of pictures), and the commands of the code blocks with their comments
// left out (a comment may be translated).
struct ManualOutline
{
    QStringList headingLevels;
    QStringList pictures;
    QStringList pictureFolders;
    QStringList commands;
};

ManualOutline outlineOf(const QString& path)
{
    ManualOutline outline;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    static const QRegularExpression picture(QStringLiteral(R"(!\[[^\]]*\]\((images/(?:([a-z]+)/)?)([^)/]+)\))"));
    static const QRegularExpression comment(QStringLiteral(R"((^|\s+)#( .*)?$)"));
    bool inCode = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("```"))) {
            inCode = !inCode;
            continue;
        }
        if (inCode) {
            if (const QString command = QString(line).remove(comment).trimmed(); !command.isEmpty())
                outline.commands << command;
            continue;
        }
        if (line.startsWith(QLatin1Char('#')))
            outline.headingLevels << line.section(QLatin1Char(' '), 0, 0);
        for (const QRegularExpressionMatch& m : picture.globalMatch(line)) {
            outline.pictureFolders << m.captured(1);
            outline.pictures << m.captured(3);
        }
    }
    return outline;
}

// A list as gtest shows it when it differs: one entry a line.
std::string lines(const QStringList& list)
{
    return list.join(QLatin1Char('\n')).toStdString();
}

} // namespace

// Every translated manual is the whole English one: no section, picture or command left out or added, and its
// pictures come from one folder of its own (images/<code>/), where the pictures of its window's language are.
TEST(MakeManual, EveryTranslatedManualKeepsTheSectionsPicturesAndCommandsOfTheEnglishOne)
{
    const QDir folder(QStringLiteral(QEL_MANUAL_SOURCE_DIR));
    const ManualOutline english = outlineOf(folder.filePath(QStringLiteral("English.md")));
    ASSERT_FALSE(english.headingLevels.isEmpty());
    ASSERT_FALSE(english.pictures.isEmpty());
    QStringList translations = folder.entryList({QStringLiteral("*.md")}, QDir::Files);
    translations.removeOne(QStringLiteral("English.md"));
    EXPECT_TRUE(translations.contains(QStringLiteral("Russian.md")));
    EXPECT_TRUE(translations.contains(QStringLiteral("Lithuanian.md")));
    for (const QString& name : translations) {
        const ManualOutline translated = outlineOf(folder.filePath(name));
        EXPECT_EQ(lines(translated.headingLevels), lines(english.headingLevels)) << name.toStdString();
        EXPECT_EQ(lines(translated.pictures), lines(english.pictures)) << name.toStdString();
        EXPECT_EQ(lines(translated.commands), lines(english.commands)) << name.toStdString();
        ASSERT_FALSE(translated.pictureFolders.isEmpty()) << name.toStdString();
        const QString own = translated.pictureFolders.first();
        EXPECT_NE(own, QStringLiteral("images/")) << name.toStdString() << " shows the English pictures";
        EXPECT_EQ(lines(translated.pictureFolders), lines(QStringList(translated.pictureFolders.size(), own)))
            << name.toStdString();
    }
}
