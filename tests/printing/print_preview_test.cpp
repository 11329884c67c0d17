// The print preview over numbered sheets: stepping through them, going back to the first (which reads the
// range again), the buttons' states, the empty range, and the window's placement between previews.
#include "data/tessarine_doc.h"
#include "dialogs/context_help.h"
#include "dialogs/help.h"
#include "platform/gui/frame_placement.h"
#include "platform/setting_entries.h"
#include "printing/fake_print_section.h"
#include "printing/print_preview.h"
#include "support/message_recorder.h"

#include <QGraphicsView>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Opens the preview over a FakePrintSection whose page range the test sets itself, so the number
// of sheets is known beforehand. Start composes the sheets and reports whether there is anything
// to show, and it comes before the checks on sheets, zoom and printing. After that the tests click
// the real buttons and read the state back from the frame. Between two previews only the window's
// placement is carried over, through the settings.
class PrintPreviewTest : public ::testing::Test {
protected:
    // Placement and page format live in the settings and would outlast a test, so both are
    // cleared. With no stored format the preview uses full pages, one to a sheet.
    PrintPreviewTest()
        : document_(false, [](CTessarineDoc& doc, SectionId id) {
              return std::make_unique<FakePrintSection>(doc, id);
          }) {
        document_.OnNewDocument();
        Settings::Remove(Settings::kPreviewPlacement);
        Settings::Remove(Settings::kPageFormat, Section().Name());
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(dir_.filePath(QStringLiteral("out.pdf")));
    }
    FakePrintSection& Section() {
        return *static_cast<FakePrintSection*>(document_.GetSection(SectionId::Tasks));
    }
    // A full-page range of `sheets` pages.
    std::unique_ptr<CPrintPreviewFrame> Open(int sheets) {
        // The end is exclusive: a range from 0 to 3 holds three pages, and one from 0 to 0 is
        // empty.
        Section().rangeFirst = 0;
        Section().rangeEnd = sheets;
        return std::make_unique<CPrintPreviewFrame>(document_, SectionId::Tasks, nullptr, printer_, nullptr);
    }

    // Declared first, so it is in place before the document is made and goes away after it.
    MessageRecorder recorder_;
    QTemporaryDir dir_;
    CTessarineDoc document_;
    QPrinter printer_{QPrinter::HighResolution};
};

TEST_F(PrintPreviewTest, FirstPageAfterNextPageShowsSheetOneAgain) {
    auto frame = Open(3);
    ASSERT_TRUE(frame->Start());
    EXPECT_EQ(frame->windowTitle(), "Print Preview");
    EXPECT_EQ(frame->SheetCount(), 3);
    EXPECT_EQ(frame->CurrentSheet(), 1);
    EXPECT_TRUE(frame->NextButton()->isEnabled());
    EXPECT_FALSE(frame->FirstButton()->isEnabled());
    frame->NextButton()->click();
    frame->NextButton()->click();
    EXPECT_EQ(frame->CurrentSheet(), 3);
    EXPECT_FALSE(frame->NextButton()->isEnabled()) << "the range ends on sheet 3";
    EXPECT_TRUE(frame->FirstButton()->isEnabled());

    // Going back composes the sheets again from a range read afresh.
    const int reads = Section().rangeReads;
    // Shortened while the frame is open, so the count of 2 below can only come from reading the
    // range again. The number of reads is noted beforehand for the same reason.
    Section().rangeEnd = 2;
    frame->FirstButton()->click();
    EXPECT_EQ(frame->CurrentSheet(), 1);
    EXPECT_GT(Section().rangeReads, reads);
    EXPECT_EQ(frame->SheetCount(), 2);
    EXPECT_FALSE(frame->FirstButton()->isEnabled());
    EXPECT_TRUE(recorder_.Texts().isEmpty());
}

// The single sheet is both the first and the last, so there is nowhere to step in either
// direction.
TEST_F(PrintPreviewTest, OneSheetLeavesBothPageButtonsOff) {
    auto frame = Open(1);
    ASSERT_TRUE(frame->Start());
    EXPECT_FALSE(frame->NextButton()->isEnabled());
    EXPECT_FALSE(frame->FirstButton()->isEnabled());
}

TEST_F(PrintPreviewTest, AnEmptyRangeSaysSoAndOpensNothing) {
    // Making the frame over an empty range is allowed; it is Start that finds nothing to show,
    // tells the user and returns false.
    auto frame = Open(0);
    EXPECT_FALSE(frame->Start());
    EXPECT_EQ(recorder_.Texts(),
              QStringList{"The selected print range is empty. Try again with a different range."});
}

TEST_F(PrintPreviewTest, ZoomStepsBetweenTheWholeSheetAndTheLargest) {
    auto frame = Open(1);
    ASSERT_TRUE(frame->Start());
    EXPECT_TRUE(frame->ZoomInButton()->isEnabled());
    EXPECT_FALSE(frame->ZoomOutButton()->isEnabled());
    // Zoom state 0 is the whole sheet, and two steps from there reach kMaxZoom, where zooming in
    // goes off.
    frame->ZoomInButton()->click();
    frame->ZoomInButton()->click();
    EXPECT_EQ(frame->View()->ZoomState(), CPrintPreviewView::kMaxZoom);
    EXPECT_FALSE(frame->ZoomInButton()->isEnabled());
    EXPECT_TRUE(frame->ZoomOutButton()->isEnabled());
    // A click on the sheet at the largest size goes back to the whole sheet, and the next one zooms in.
    frame->show();
    // A QGraphicsView receives its mouse events through its viewport, so the clicks have to be
    // sent there and not to the view.
    QWidget* sheet = frame->View()->findChild<QGraphicsView*>()->viewport();
    QTest::mouseClick(sheet, Qt::LeftButton, {}, sheet->rect().center());
    // The click drops straight to 0 without stopping at the step between.
    EXPECT_EQ(frame->View()->ZoomState(), 0);
    EXPECT_FALSE(frame->ZoomOutButton()->isEnabled());
    QTest::mouseClick(sheet, Qt::LeftButton, {}, sheet->rect().center());
    EXPECT_EQ(frame->View()->ZoomState(), 1);
}

TEST_F(PrintPreviewTest, PrintEndsThePreviewForTheOwnerToPrint) {
    auto frame = Open(2);
    ASSERT_TRUE(frame->Start());
    frame->show();
    frame->PrintButton()->click();
    // The preview's part ends with this code. Its owner reads from it that printing is wanted and
    // runs the job, as the Print dialog does when it closes with a print result of its own.
    EXPECT_EQ(frame->result(), CPrintPreviewFrame::kPrintResult);
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(PrintPreviewTest, PlacementIsKeptBetweenPreviewsAndABadRecordIgnored) {
    // A record one byte short is not a placement: the window opens centred, a third wide and half high.
    Settings::WriteBinary(Settings::kPreviewPlacement, QByteArray(43, '\1'));
    // The geometry is checked before the window is shown, so the stored placement has to be read,
    // or refused, while the frame is being made.
    auto first = Open(1);
    const QRect screen = first->screen()->availableGeometry();
    // Both divisions drop the remainder: an available area of 1920 x 1080 gives a window of 640 x
    // 540.
    EXPECT_EQ(first->geometry().size(), QSize(screen.width() / 3, screen.height() / 2));
    first->show();
    first->setGeometry(40, 50, 700, 500);
    // Closing is what stores the placement, so the new geometry has to be set before this click.
    first->CloseButton()->click();
    const QByteArray stored = Settings::ReadBinary(Settings::kPreviewPlacement);
    // Asserted, not just expected, because the decoded record is dereferenced on the next line.
    ASSERT_EQ(stored.size(), FramePlacement::kSize);
    EXPECT_EQ(FramePlacement::Decode(stored)->normal.ToQRect(), QRect(40, 50, 700, 500));

    // Opened without Start or show: the stored rectangle is already applied when the frame has
    // been made.
    auto second = Open(1);
    EXPECT_EQ(second->geometry(), QRect(40, 50, 700, 500));
}

TEST_F(PrintPreviewTest, EveryButtonHasAHelpText) {
    auto frame = Open(1);
    frame->show();
    // An id of 0 means that a control has no help. The search goes down through all child widgets,
    // so a button added later is covered too.
    for (QPushButton* control : frame->findChildren<QPushButton*>()) {
        SCOPED_TRACE(control->text().toStdString());
        ASSERT_NE(HelpIdOf(control), 0);
        EXPECT_TRUE(FindHelpText(HelpIdOf(control)).has_value());
    }
    // The view is no button and is missed by the loop, so it is checked on its own.
    EXPECT_NE(HelpIdOf(frame->View()), 0);
}

} // namespace
