// The bytes a complete configuration becomes, against a file kept beside the test: the template's lines,
// the full write and the factory reset, for firmware of every band that changes what is sent. Any change
// of a request body, a pause, the order or a template line shows here as the first differing line.
// Phrases are the shipped English ones. QEL_WRITE_FIXTURES=1 writes the file anew (for a deliberate change of the
// forms; review its diff).
#include "CompleteConfiguration.h"
#include "TemplateFile.h"
#include "WriteSequences.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace qel;

namespace {

const QString FixturePath = QDir(QStringLiteral(QEL_TEST_DATA_DIR)).filePath("complete_configuration_forms.txt");

QByteArray stepLines(const QList<SendStep>& steps)
{
    QByteArray out;
    for (const SendStep& s : steps) {
        switch (s.kind) {
        case SendStep::Kind::Report: {
            // Trailing zero bytes are the body's fill; the length stays visible through the count.
            QByteArray body = s.body;
            qsizetype used = body.size();
            while (used > 1 && body.at(used - 1) == '\0')
                --used;
            out += "report " + body.left(used).toHex() + " (" + QByteArray::number(body.size()) + ")\n";
            break;
        }
        case SendStep::Kind::Pause:
            out += "pause " + QByteArray::number(s.pauseMs) + "\n";
            break;
        case SendStep::Kind::Action:
            out += "action " + s.name.toLatin1() + "\n";
            break;
        }
    }
    return out;
}

QByteArray formsOf(int firmware)
{
    const loader::LoaderText text = loader::LoaderText::fromLanguage();
    QByteArray out = "== firmware " + QByteArray::number(firmware) + "\n";

    config::ConfigModel model;
    model.context().setFirmwareVersion(firmware);
    config::UserFlagPanel panel(&model);
    fillModel(model, &panel);

    out += "-- template\n";
    for (const QByteArray& line : config::TemplateFile::buildLines(model, "English"))
        out += line + "\n";

    loader::WriteContext context;
    context.text = text;
    context.templateLoaded = true;
    const loader::SequenceResult write = loader::WriteSequences::fullWrite(model, context);
    out += "-- full write" + (write.error.isEmpty() ? QByteArray() : " (" + write.error.toUtf8() + ")") + "\n";
    out += stepLines(write.steps);

    loader::WriteSequences::prepareFactoryReset(model, context, true, "7394", &panel);
    out += "-- factory reset\n" + stepLines(loader::WriteSequences::factoryReset(model, context, true, "7394"));
    return out;
}

QByteArray allForms()
{
    QByteArray out;
    // One firmware of each band the write or the template tells apart.
    for (int firmware : {1024, 1026, 2020, 4002, 4005})
        out += formsOf(firmware);
    return out;
}

} // namespace

TEST(ByteExactForms, CompleteConfigurationMatchesTheKeptFile)
{
    const QByteArray actual = allForms();
    if (qEnvironmentVariableIntValue("QEL_WRITE_FIXTURES") == 1) {
        QFile out(FixturePath);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(actual);
        GTEST_SKIP() << "wrote " << FixturePath.toStdString();
    }
    QFile in(FixturePath);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << FixturePath.toStdString();
    const QList<QByteArray> expected = in.readAll().split('\n');
    const QList<QByteArray> got = actual.split('\n');
    for (qsizetype i = 0; i < std::min(expected.size(), got.size()); ++i)
        ASSERT_EQ(got.at(i).toStdString(), expected.at(i).toStdString()) << "line " << i + 1;
    EXPECT_EQ(got.size(), expected.size());
}
