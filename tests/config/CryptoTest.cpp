// RC4 and SHA-1 against published test vectors; the encrypted line file against fixtures made by an
// independent RC4.

#include "EncryptedLineFile.h"
#include "PassPhraseCipher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qel::config;

namespace {

// Returns an empty array when the file can't be opened, so a missing fixture or output shows up as
// a failed comparison and not as a crash.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Fixtures are found through the QEL_TEST_DATA_DIR macro, which the build must define, so the
// tests don't depend on the working folder.
const QString fixture(const char* name)
{
    return QDir(QStringLiteral(QEL_TEST_DATA_DIR)).filePath(QString::fromLatin1(name));
}

} // namespace

TEST(Sha1, PublishedVectors)
{
    struct Case
    {
        QByteArray input;
        const char* digest;
    } cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {QByteArray(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    // Digests are compared as lowercase hex, which is what toHex gives. The failure message shows
    // only the first 20 input bytes, so the million-byte case stays readable.
    for (const Case& c : cases)
        EXPECT_EQ(PassPhraseCipher::sha1(c.input).toHex(), QByteArray(c.digest)) << c.input.left(20).constData();
}

TEST(Rc4, PublishedVectors)
{
    struct Case
    {
        QByteArray key;
        QByteArray plain;
        const char* cipher;
    } cases[] = {
        {"Key", "Plaintext", "bbf316e8d940af0ad3"},
        {"Wiki", "pedia", "1021bf0420"},
        {"Secret", "Attack at dawn", "4543cb48deea40ac797757fb1333"},
        // RFC 6229, 40-bit key 0102030405, keystream bytes 0 to 15.
        {QByteArray::fromHex("0102030405"), QByteArray(16, '\0'), "b2396305f03dc027ccc3524a0a1118a8"},
    };
    for (const Case& c : cases) {
        const QByteArray out = PassPhraseCipher::rc4(c.key, c.plain);
        EXPECT_EQ(out.toHex(), QByteArray(c.cipher)) << c.key.constData();
        // RC4 XORs the data with a keystream that depends only on the key, so a second pass with
        // the same key must give back the plaintext.
        EXPECT_EQ(PassPhraseCipher::rc4(c.key, out), c.plain) << "decrypting is the same operation";
    }
}

TEST(Rc4, Rfc6229KeystreamAtLaterOffsets)
{
    // RFC 6229, 40-bit key 0102030405: keystream bytes 16 to 31 and 240 to 255.
    const QByteArray stream = PassPhraseCipher::rc4(QByteArray::fromHex("0102030405"), QByteArray(256, '\0'));
    // Encrypting 256 zero bytes gives the bare keystream, so each slice of the output is the
    // keystream at that offset. This checks that the cipher's state carries on correctly past the
    // first 16 bytes.
    EXPECT_EQ(stream.mid(16, 16).toHex(), QByteArray("6982944f18fc82d589c403a47a0d0919"));
    EXPECT_EQ(stream.mid(240, 16).toHex(), QByteArray("28cb1132c96ce286421dcaadb8b69eae"));
}

TEST(EncryptedLineFile, FixedTemplateDecryptsToItsLines)
{
    const auto read = EncryptedLineFile::read(fixture("fixed_template.tpl"), "Mubor5Fendix");
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    const QList<QByteArray> expected = {
        "Language=English",
        "Loader_Version= v.3.10",
        "ConnectionString1=10.0.0.1:5000",
        "APN=omnitel",
        "Password=s3cret",
        "AccessPIN=1234",
        "EncryptionKey1=00112233445566778899AABBCCDDEEFF",
        "KISS_OFF=0,8",
    };
    EXPECT_EQ(read.lines, expected);

    // Writing the same lines gives the same bytes, starting with the fixed ones.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("again.tpl"));
    // Writing the decrypted lines again must give exactly the fixture's bytes, so the writer is
    // deterministic and uses the same format the reader expects.
    ASSERT_TRUE(EncryptedLineFile::write(path, expected, "Mubor5Fendix"));
    const QByteArray bytes = readAll(path);
    EXPECT_EQ(bytes, readAll(fixture("fixed_template.tpl")));
    // Fixes the first 16 bytes apart from the fixture file, so a writer and fixture that changed
    // together would still be caught.
    EXPECT_EQ(bytes.left(16).toHex(), QByteArray("fd4e5a6ee11d700d6f02f537be643f34"));
}

TEST(EncryptedLineFile, WrongPassPhraseGivesOtherText)
{
    // The pass phrase differs only in letter case. The read still reports ok, so a wrong pass
    // phrase can only be noticed from the decrypted lines.
    const auto read = EncryptedLineFile::read(fixture("fixed_template.tpl"), "mubor5fendix");
    ASSERT_TRUE(read.ok);
    EXPECT_FALSE(read.lines.contains("Language=English"));
}

TEST(EncryptedLineFile, MissingFileIsAnErrorWithTheName)
{
    const auto read = EncryptedLineFile::read(QStringLiteral("/nonexistent/x.tpl"), "Mubor5Fendix");
    EXPECT_FALSE(read.ok);
    // The error text must name the path that failed.
    EXPECT_TRUE(read.error.contains(QStringLiteral("/nonexistent/x.tpl")));
}

TEST(EncryptedLineFile, SplitAcceptsEveryLineBreak)
{
    // CRLF, LF and a lone CR each end a line, and a CRLF pair counts as one break.
    EXPECT_EQ(EncryptedLineFile::split("a\r\nb\nc\rd"), (QList<QByteArray>{"a", "b", "c", "d"}));
    // An empty line between two breaks is kept, but a final break does not add an empty last line.
    EXPECT_EQ(EncryptedLineFile::split("a\r\n\r\nb\r\n"), (QList<QByteArray>{"a", "", "b"}));
    // join puts CRLF after every line, the last one included, so split of join gives the lines
    // back.
    EXPECT_EQ(EncryptedLineFile::join({"a", "b"}), QByteArray("a\r\nb\r\n"));
}
