// A difference in a flag word is named by its bits and the controls that show them.

#include "FlagBitNames.h"

#include <gtest/gtest.h>

using qel::config::differingFlagBits;

TEST(FlagBitNames, EachDifferingFieldByItsControl)
{
    const auto caption = [](const QString& objectName) { return QLatin1Char('<') + objectName + QLatin1Char('>'); };
    struct Case
    {
        QByteArray key, expected, actual;
        QStringList named;
    };
    const Case cases[] = {
        // 0x3B11 against 0x3011: channel 2's mode (two bits) and channel 1 in use.
        {"CR",
         "15121",
         "12305",
         {"bits 8-9 <ComboBox2>: 3 (template), 0 (module)", "bit 11 <ComboBox4>: on (template), off (module)"}},
        // A bit no field declares is still named by its number.
        {"QEL2CR", "2", "0", {"bit 1: on (template), off (module)"}},
        {"QEL2CR", "1", "0", {"bit 0 <TntCheckBox3>: on (template), off (module)"}},
        // A user's flag bytes: the smartphone type's bit and the last flag of the second byte.
        {"PnCR3", "9", "1", {"bit 3 <TntComboBox17>: on (template), off (module)"}},
        {"PnAddCR0", "0", "128", {"bit 7 <TntCheckBox54>: off (template), on (module)"}},
        {"CR", "7", "7", {}},
        {"Sensivity0", "1", "2", {}},
        {"PnCRx", "1", "2", {}},
        {"CR", "seven", "7", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString() + " " + c.expected.toStdString() + " " + c.actual.toStdString());
        EXPECT_EQ(differingFlagBits(c.key, c.expected, c.actual, QStringLiteral("template"), caption), c.named);
    }
}
