// The binder at device pixel ratios above one, rendered by the real program: the picture has the screen's
// own pixels (no image drawn small and blown up), and its thinnest rules stay one device pixel.
#include "app/program_run.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

class ScaleFactor {
public:
    explicit ScaleFactor(const QByteArray& factor) { qputenv("QT_SCALE_FACTOR", factor); }
    ~ScaleFactor() { qunsetenv("QT_SCALE_FACTOR"); }
    ScaleFactor(const ScaleFactor&) = delete;
    ScaleFactor& operator=(const ScaleFactor&) = delete;
};

TEST(HighResolution, TheBinderIsDrawnOnTheScreensOwnPixels) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* factor : {"1", "1.25", "1.5", "2"}) {
        const qreal ratio = QByteArray(factor).toDouble();
        const QString picture = dir.filePath(QStringLiteral("binder.png"));
        {
            ScaleFactor scale(factor);
            const ProgramResult result = RunProgram(
                QDir(dir.path()), {"--render", picture, "--size", "800x560", "--date", "1996-09-27"});
            ASSERT_EQ(result.exitCode, 0) << factor << result.err.toStdString();
        }
        const QImage image(picture);
        ASSERT_EQ(image.size(), QSize(800, 560) * ratio) << factor;
        // The stack edges at the pages' outer bottom corner alternate black and white one logical pixel
        // apart: drawn at the ratio, each black edge is one device pixel wide.
        int edges = 0;
        const int y = image.height() / 2;
        for (int x = 1; x + 1 < image.width() / 8; ++x)
            if (image.pixel(x, y) == qRgb(0, 0, 0)) {
                EXPECT_NE(image.pixel(x + 1, y), qRgb(0, 0, 0)) << factor << " at " << x;
                ++edges;
            }
        EXPECT_GE(edges, 3) << factor;
    }
}

} // namespace
