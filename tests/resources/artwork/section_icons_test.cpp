// The Print dialog's section pictures: each is drawn at its size and scale, shows something inside a clear
// edge, and no two sections look alike.
#include "resources/artwork/section_icons.h"

#include <QList>
#include <gtest/gtest.h>

namespace {

TEST(SectionIconsTest, EachSectionHasAPictureOfItsOwn) {
    QList<QImage> seen;
    for (const SectionTraits& traits : AllSectionTraits()) {
        SCOPED_TRACE(traits.nameId);
        for (const qreal ratio : {1.0, 2.0}) {
            const QImage icon = SectionIcon32(traits.id, ratio);
            ASSERT_EQ(icon.size(), QSize(32, 32) * ratio);
            EXPECT_EQ(icon.devicePixelRatio(), ratio);
            EXPECT_TRUE(icon.hasAlphaChannel());
            EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "the corners stay clear";
            EXPECT_GT(qAlpha(icon.pixel(icon.width() / 2, icon.height() / 2)), 0) << "the middle is drawn";
        }
        const QImage icon = SectionIcon32(traits.id);
        EXPECT_FALSE(seen.contains(icon));
        seen << icon;
    }
}

} // namespace
