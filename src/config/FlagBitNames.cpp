/*
 * Names the fields that differ between two values of a flag word. wordFields picks the bit layout
 * for a template key, either from the option word tables or from the user-flag table.
 * flagFieldChanges XORs the two numbers and keeps each field that a changed bit touches, plus each
 * changed bit that no field covers, sorted by first bit. differingFlagBits turns each change into
 * a line of text with the control's caption.
 */
#include "FlagBitNames.h"

#include "ConfigItem.h"
#include "OptionWordBits.h"
#include "TextValues.h"
#include "UserFlagBits.h"

#include <QList>

#include <algorithm>
#include <optional>

namespace qel::config {

namespace {

// A field of a word: its bits and the control that shows it.
struct BitSpan
{
    int firstBit;
    int width;
    QString control;
};

template <typename Fields> QList<BitSpan> spans(std::span<const FieldItem<Fields>> rows)
{
    QList<BitSpan> out;
    for (const FieldItem<Fields>& row : rows)
        out.append({row.firstBit, row.width, QString::fromLatin1(ConfigItems::info(row.item).control)});
    return out;
}

QList<BitSpan> userFlagSpans(UserFlagByte byte)
{
    QList<BitSpan> out;
    for (const UserFlagBit& row : UserFlagBits) {
        if (row.byte == byte)
            out.append({row.bit, 1, QString::fromLatin1(row.control)});
    }
    return out;
}

// The fields of the word a template key names; nullopt for a key that is no flag word.
std::optional<QList<BitSpan>> wordFields(const QByteArray& key)
{
    if (key == "CR")
        return spans(OptionWordBits::tcpcr());
    if (key == "QEL2CR")
        return spans(OptionWordBits::qel2cr());
    if (key == "SMSPSTNCR")
        return spans(OptionWordBits::smsPstn());
    // A numbered key needs at least one character after the stem, and that rest must parse as an
    // integer: "PnCR3" matches, "PnCR" and "PnCRx" do not.
    const auto numbered = [&key](const QByteArray& stem) {
        return key.startsWith(stem) && key.size() > stem.size() &&
               TextValues::parseInteger(key.mid(stem.size())).has_value();
    };
    if (numbered("PnAddCR"))
        return userFlagSpans(UserFlagByte::AddCr);
    if (numbered("PnCR"))
        return userFlagSpans(UserFlagByte::Cr);
    return std::nullopt;
}

quint32 bits(quint32 word, int firstBit, int width)
{
    // The width-32 case avoids shifting 1u by 32, which C++ leaves undefined. Example: firstBit 8
    // and width 2 give (word >> 8) & 3.
    const quint32 mask = width >= 32 ? 0xFFFFFFFFu : ((1u << width) - 1u);
    return (word >> firstBit) & mask;
}

QString describe(const FlagFieldChange& field, const QString& expectedName, const ControlCaption& caption)
{
    QString text = field.width == 1
                       ? QStringLiteral("bit %1").arg(field.firstBit)
                       : QStringLiteral("bits %1-%2").arg(field.firstBit).arg(field.firstBit + field.width - 1);
    // With no caption function or no control the name is left out, and the text holds only the bit
    // range.
    const QString name = field.control.isEmpty() || !caption ? QString() : caption(field.control).trimmed();
    if (!name.isEmpty())
        text += QLatin1Char(' ') + name;
    const auto value = [&field](quint32 v) {
        return field.width == 1 ? QString::fromLatin1(v ? "on" : "off") : QString::number(v);
    };
    return text +
           QStringLiteral(": %1 (%2), %3 (module)").arg(value(field.expected), expectedName, value(field.actual));
}

} // namespace

QList<FlagFieldChange> flagFieldChanges(const QByteArray& key, const QByteArray& expected, const QByteArray& actual)
{
    const std::optional<QList<BitSpan>> fields = wordFields(key);
    const std::optional<quint32> e = TextValues::parseUnsigned(expected);
    const std::optional<quint32> a = TextValues::parseUnsigned(actual);
    if (!fields || !e || !a)
        return {};
    // Example: expected 5 (bits 0 and 2) and actual 4 (bit 2) give changed = 1, so only the field
    // holding bit 0 is listed.
    const quint32 changed = *e ^ *a;
    QList<BitSpan> shown;
    quint32 declared = 0;
    for (const BitSpan& field : *fields) {
        // bits(~0, 0, width) gives width ones; shifted by firstBit this is the field's mask, e.g.
        // width 2 at bit 8 gives 0x300.
        const quint32 mask = bits(0xFFFFFFFFu, 0, field.width) << field.firstBit;
        declared |= mask;
        if (changed & mask)
            shown << field;
    }
    // Changed bits outside every declared field are each listed as a one-bit entry with an empty
    // control.
    for (int bit = 0; bit < 32; ++bit) {
        if ((changed & ~declared) & (1u << bit))
            shown.append({bit, 1, QString()});
    }
    std::sort(shown.begin(), shown.end(), [](const BitSpan& x, const BitSpan& y) { return x.firstBit < y.firstBit; });
    QList<FlagFieldChange> out;
    for (const BitSpan& field : shown)
        out.append({field.firstBit, field.width, field.control, bits(*e, field.firstBit, field.width),
                    bits(*a, field.firstBit, field.width)});
    return out;
}

QStringList differingFlagBits(const QByteArray& key, const QByteArray& expected, const QByteArray& actual,
                              const QString& expectedName, const ControlCaption& caption)
{
    QStringList out;
    for (const FlagFieldChange& field : flagFieldChanges(key, expected, actual))
        out << describe(field, expectedName, caption);
    return out;
}

} // namespace qel::config
