// The icons the programs give their windows: every size of the desktop's icon theme, each a drawn picture.
#include "ProgramIcon.h"

#include <QImage>

#include <gtest/gtest.h>

TEST(ProgramIcon, EachProgramHasItsIconAtEveryThemeSize)
{
    const QList<QSize> sizes = {QSize(16, 16), QSize(24, 24),   QSize(32, 32),  QSize(48, 48),
                                QSize(64, 64), QSize(128, 128), QSize(256, 256)};
    QImage first;
    for (const char* program : {"qel4m-loader", "tolkar"}) {
        SCOPED_TRACE(program);
        const QIcon icon = qel::start::programIcon(QString::fromLatin1(program));
        ASSERT_FALSE(icon.isNull());
        QList<QSize> available = icon.availableSizes();
        std::sort(available.begin(), available.end(),
                  [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
        EXPECT_EQ(available, sizes);
        const QImage picture = icon.pixmap(QSize(48, 48)).toImage();
        ASSERT_EQ(picture.size(), QSize(48, 48));
        // Drawn: the middle of the icon is not transparent.
        EXPECT_GT(qAlpha(picture.pixel(24, 24)), 0);
        if (first.isNull())
            first = picture;
        else
            EXPECT_NE(picture, first) << "each program has its own icon";
    }
    EXPECT_TRUE(qel::start::programIcon(QStringLiteral("no-such-program")).isNull());
}
