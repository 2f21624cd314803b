#pragma once
// What a template value may be for the module to hold it as it stands: a text of at most so many characters
// (any, hexadecimal or PIN digits), a whole number or a number within bounds, or one of a few words. A value
// beyond its limit is refused by the load, never cut or wrapped on its way to the module.

#include <QByteArray>
#include <QString>

#include <functional>

namespace qel::config {

struct ValueLimit
{
    enum class Kind { Characters, HexDigits, PinDigits, WholeNumber, Number, Words };

    Kind kind = Kind::Characters;
    double low = 0;
    double high = 0;  // the most characters, or the highest number
    QByteArray words; // Words: the words, comma separated

    static ValueLimit characters(int most) { return {Kind::Characters, 0, double(most), {}}; }
    static ValueLimit hexDigits(int most) { return {Kind::HexDigits, 0, double(most), {}}; }
    static ValueLimit pinDigits(int most) { return {Kind::PinDigits, 0, double(most), {}}; }
    static ValueLimit wholeNumber(qint64 low, qint64 high)
    {
        return {Kind::WholeNumber, double(low), double(high), {}};
    }
    static ValueLimit number(double low, double high) { return {Kind::Number, low, high, {}}; }
    static ValueLimit oneOf(const QByteArray& words) { return {Kind::Words, 0, 0, words}; }

    // Whether a text of these bytes is within a text limit (length and characters).
    bool admitsText(const QByteArray& text) const;
    // "at most 50 characters", in the language `phrase` gives.
    QString describe(const std::function<QString(int)>& phrase) const;
};

} // namespace qel::config
