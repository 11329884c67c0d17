// The binder's zoom in the real window: the keys and Ctrl+wheel step it, the binder is laid out for the
// window's size at that zoom and drawn on the window's own pixels, clicks land on what they point at, the
// zoom is kept for the next start, and printing does not see it.
#include "app/empty_planner.h"
#include "app/main_frame.h"
#include "app/program_run.h"
#include "app/tessarine_app.h"
#include "binder/section_tab.h"
#include "binder/tessarine_view.h"
#include "data/diary_event.h"
#include "data/task.h"
#include "data/tessarine_doc.h"
#include "platform/settings.h"
#include "support/pdf_tools.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kZoom = QStringLiteral("Zoom");

class ZoomWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings::Remove(kSettings, kZoom);
        Settings::Remove(kSettings, QStringLiteral("LastUsedFile"));
    }
    void TearDown() override { Settings::Remove(kSettings, kZoom); }
    void Start(CTessarineApp& app) {
        ASSERT_TRUE(app.InitInstance({}, QSize(1200, 800)));
        app.Frame()->show();
        app.Frame()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(app.Frame()));
        app.View()->setFocus();
    }
};

TEST_F(ZoomWindowTest, KeysStepTheZoomTheBinderFollowsAndTheNextStartKeepsIt) {
    {
        CTessarineApp app;
        Start(app);
        CTessarineView& view = *app.View();
        const QSize window = view.size();
        EXPECT_EQ(view.ZoomPercent(), 100);
        struct Row {
            Qt::Key key;
            int zoom;
        };
        for (const Row& row : {Row{Qt::Key_Plus, 110}, Row{Qt::Key_Equal, 125}, Row{Qt::Key_Minus, 110},
                               Row{Qt::Key_0, 100}, Row{Qt::Key_Plus, 110}, Row{Qt::Key_Plus, 125}}) {
            QTest::keyClick(&view, row.key, Qt::ControlModifier);
            EXPECT_EQ(view.ZoomPercent(), row.zoom) << row.key;
        }
        view.SetZoom(200);
        // Laid out for half the window, on a backing image of the window's own pixels.
        EXPECT_EQ(view.LogicalSize(), QSize((window.width() + 1) / 2, (window.height() + 1) / 2));
        EXPECT_LE(view.BinderRect().right, view.LogicalSize().width());
        const QImage& backing = view.BackingImage();
        EXPECT_EQ(backing.size(), window * view.devicePixelRatioF());
        EXPECT_DOUBLE_EQ(backing.devicePixelRatio(), 2 * view.devicePixelRatioF());
    }
    EXPECT_EQ(Settings::ReadInt(kSettings, kZoom, 0), 200);
    CTessarineApp again;
    Start(again);
    EXPECT_EQ(again.View()->ZoomPercent(), 200);
}

TEST_F(ZoomWindowTest, CtrlWheelZoomsAndAClickLandsOnTheTabItPointsAt) {
    CTessarineApp app;
    Start(app);
    CTessarineView& view = *app.View();
    const QPointF middle(view.width() / 2.0, view.height() / 2.0);
    for (int i = 0; i < 3; ++i) {
        QWheelEvent wheel(middle, view.mapToGlobal(middle), QPoint(),
                          QPoint(0, QWheelEvent::DefaultDeltasPerStep), Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &wheel);
    }
    EXPECT_EQ(view.ZoomPercent(), 150);
    view.BackingImage();
    const Rect tab = view.TabOf(SectionId::Tasks)->GetRect();
    const QPoint inTab((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
    ASSERT_EQ(view.HitTestElement(inTab.x(), inTab.y()), view.TabOf(SectionId::Tasks));
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, view.ToWidget(inTab));
    EXPECT_EQ(view.CurrentSection(), SectionId::Tasks);
}

// The printed pages come from the print layout alone: the same file prints the same at any zoom.
TEST_F(ZoomWindowTest, PrintingIsTheSameAtAnyZoom) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString planner = dir.filePath(QStringLiteral("Zoom.zmt"));
    {
        CTessarineDoc doc;
        doc.OnNewDocument();
        DiaryEventFields fields;
        fields.description = QStringLiteral("Dentist");
        fields.date = MakeTime(27, 9, 1996);
        doc.Tasks().Insert(std::make_unique<CTask>(fields, false));
        doc.SaveAs(planner);
        doc.Close();
    }
    QStringList words;
    for (const char* zoom : {"", "Zoom=200\n"}) {
        QFile settings(ProgramSettingsFile(QDir(dir.path())));
        QDir().mkpath(QFileInfo(settings).path());
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(QByteArray("[Settings]\n") + zoom);
        settings.close();
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        const ProgramResult result = RunProgram(QDir(dir.path()), {"--print-pdf", pdf, "--section", "Tasks", planner});
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        // Every word with its box; the file's own dates left out.
        QStringList lines =
            RunPdfTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")})
                .split(u'\n');
        lines.removeIf([](const QString& line) { return line.contains(QLatin1String("<meta")); });
        words << lines.join(u'\n');
    }
    EXPECT_TRUE(words[0].contains(QLatin1String(">Dentist<")));
    EXPECT_EQ(words[0], words[1]);
}

} // namespace
