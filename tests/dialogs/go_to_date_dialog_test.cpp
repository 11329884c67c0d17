/*
 * Drives the Go to Date dialog through its controls with the clock fixed at 10 June 2020, and
 * paints an etched line into an image to check it pixel by pixel. Most dialog tests show the
 * dialog without a modal loop, type into its field and press a button, then read the result, the
 * date and the recorded messages. Run blocks until its dialog closes, so the tests of it queue
 * their key presses with WhenModal beforehand. The message hook answers a box in place of the
 * user, which keeps a refused date from halting the test. The etched line tests share no state
 * with the dialog ones.
 */
#include "dialogs/go_to_date_dialog.h"

#include "binder/command_router_messages.h"
#include "datetime/clock.h"
#include "datetime/fields/date_field.h"
#include "dialogs/etched_line.h"
#include "dialogs/help.h"
#include "support/scoped_hook.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Today is 10 June 2020; the preset lies in another month and year so that completing partial input
// against the wrong date shows.
class GoToDateDialogTest : public ::testing::Test {
protected:
    // Opens the dialog (not modally, so the test can act on it) with the preset shown.
    void Open(TimeValue preset) {
        dialog_.SetDate(preset);
        dialog_.show();
    }
    // Clears the field first, because Open leaves the preset in it and the keys would otherwise be
    // added to that text. An empty string leaves the field empty.
    void Type(const QString& text) {
        dialog_.Field()->clear();
        QTest::keyClicks(dialog_.Field(), text);
    }

    // Declared ahead of dialog_, so the fixed time holds while the dialog is constructed and until
    // after it is destroyed.
    ScopedTestClock clock_{MakeTime(10, 6, 2020, 14, 30)};
    const TimeValue preset_ = MakeTime(3, 2, 2021);
    CGoToDateDialog dialog_;
    QStringList messages_;
    // Stands after messages_, which its lambda writes to: members are destroyed in reverse order,
    // so the hook goes before the list does.
    ScopedHook<SetMessageHandlerForTesting> messageHandler_{[this](const MessageRequest& request) {
        messages_.push_back(request.text);
        return QMessageBox::Ok;
    }};
};

TEST_F(GoToDateDialogTest, ControlsAndPresetShownInTheField) {
    Open(preset_);
    EXPECT_EQ(dialog_.windowTitle(), "Go to Date");
    EXPECT_EQ(dialog_.GoToButton()->text(), "Go To");
    EXPECT_TRUE(dialog_.GoToButton()->isDefault());
    EXPECT_EQ(dialog_.CancelButton()->text(), "Cancel");
    EXPECT_EQ(dialog_.Field()->Mode(), kDateFieldStart);
    EXPECT_EQ(dialog_.Field()->text(), "3 February 2021");
    // The clock stands at 14:30, but the reference is the day as MakeTime gives it without a time.
    // A reference with hours in it would fail here.
    EXPECT_EQ(dialog_.Field()->GetReference(), MakeTime(10, 6, 2020));
}

TEST_F(GoToDateDialogTest, TodayPresetShownAsToday) {
    // What the caller passes outside the Diary.
    Open(Today());
    // Today is written out as a full date, not as a word, and accepting it untouched gives the
    // same day back.
    EXPECT_EQ(dialog_.Field()->text(), "10 June 2020");
    dialog_.GoToButton()->click();
    EXPECT_EQ(dialog_.result(), QDialog::Accepted);
    EXPECT_EQ(dialog_.GetDate(), MakeTime(10, 6, 2020));
}

struct TypedCase {
    const char* text;
    TimeValue expected;
};

TEST_F(GoToDateDialogTest, GoToReadsTheTypedDateAgainstToday) {
    // Read against the preset of 3 February 2021, "15" would give 15 February 2021 and "tom" 4
    // February 2021, so a wrong reference cannot pass by chance.
    const TypedCase cases[] = {
        {"15 August 2022", MakeTime(15, 8, 2022)},
        {"15", MakeTime(15, 6, 2020)},  // the month of today, not of the preset
        {"tom", MakeTime(11, 6, 2020)}, // tomorrow from today, not from the preset
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.text);
        // A new dialog for each case keeps an accepted result or a date from the case before from
        // satisfying this one. The fixture's dialog_ is not shown here, but its message hook is
        // still in force, hence the check after the loop.
        CGoToDateDialog dialog;
        dialog.SetDate(preset_);
        dialog.show();
        dialog.Field()->clear();
        QTest::keyClicks(dialog.Field(), c.text);
        QTest::keyClick(dialog.Field(), Qt::Key_Return); // the default button
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.GetDate(), c.expected);
    }
    EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(GoToDateDialogTest, CancelKeepsThePresetDate) {
    Open(preset_);
    // A date that can be read, so the preset surviving is due to Cancel and not to a failed
    // reading.
    Type("15 August 2022");
    dialog_.CancelButton()->click();
    EXPECT_EQ(dialog_.result(), QDialog::Rejected);
    EXPECT_EQ(dialog_.GetDate(), preset_);
}

TEST_F(GoToDateDialogTest, TextWithoutADateKeepsTheDialogOpen) {
    // Nothing at all, a lone dash, words, and a well-formed date that lies before the first one
    // allowed, 1 January 1980.
    for (const char* text : {"", "-", "next blue moon", "1 January 1970"}) {
        SCOPED_TRACE(text);
        messages_.clear();
        Open(preset_);
        Type(text);
        // QDialog::Rejected is 0, which is also the result of a dialog nobody has closed, so
        // result() cannot show that it is still open. Visibility and the count of accepted signals
        // can.
        QSignalSpy accepted(&dialog_, &QDialog::accepted);
        dialog_.GoToButton()->click();
        EXPECT_TRUE(dialog_.isVisible());
        EXPECT_EQ(accepted.count(), 0);
        EXPECT_EQ(dialog_.GetDate(), preset_);
        // Must stop the test on failure, since front() on an empty list is undefined.
        ASSERT_EQ(messages_.size(), 1);
        EXPECT_FALSE(messages_.front().isEmpty());
        dialog_.hide();
    }
}

TEST_F(GoToDateDialogTest, TheMessageSaysWhyAndTheTypedTextStays) {
    // A row with kNoDate is one the dialog must refuse, and message is read for those rows alone.
    // The dates sit on both sides of the upper limit: 31 December 2030 is taken, 1 January 2031 is
    // refused with the range named. "31/2/27" counts as unreadable rather than out of range, as
    // February has no 31st day.
    struct Case {
        const char* text;
        TimeValue date;      // where Go To goes, or none
        const char* message; // the message shown when it goes nowhere
    } const cases[] = {
        {"2027-03-15", MakeTime(15, 3, 2027), nullptr},
        {"2030-12-31", MakeTime(31, 12, 2030), nullptr},
        {"2031-01-01", kNoDate, "Type a date between 1 January 1980 and 31 December 2030."},
        {"next blue moon", kNoDate, "This is not a date the planner can read."},
        {"31/2/27", kNoDate, "This is not a date the planner can read."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        messages_.clear();
        Open(preset_);
        Type(c.text);
        dialog_.GoToButton()->click();
        // Acceptance closes the dialog, so this branch goes on without hide(). A refused row has
        // to hide it before the next Open.
        if (c.date != kNoDate) {
            EXPECT_EQ(dialog_.result(), QDialog::Accepted);
            EXPECT_EQ(dialog_.GetDate(), c.date);
            EXPECT_TRUE(messages_.isEmpty());
            continue;
        }
        EXPECT_TRUE(dialog_.isVisible());
        EXPECT_EQ(messages_, QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(dialog_.Field()->text(), QString::fromLatin1(c.text));
        dialog_.hide();
    }
}

TEST_F(GoToDateDialogTest, CorrectedTextIsAcceptedAfterTheMessage) {
    Open(preset_);
    Type("blue moon");
    dialog_.GoToButton()->click();
    // Typing a correction proves something only if the refusal left the dialog open, so the test
    // stops here otherwise.
    ASSERT_TRUE(dialog_.isVisible());
    Type("1 March 2021");
    dialog_.GoToButton()->click();
    EXPECT_FALSE(dialog_.isVisible());
    EXPECT_EQ(dialog_.result(), QDialog::Accepted);
    EXPECT_EQ(dialog_.GetDate(), MakeTime(1, 3, 2021));
    // Covers both presses: one message from the refusal, none from the acceptance.
    EXPECT_EQ(messages_.size(), 1);
}

TEST_F(GoToDateDialogTest, ControlsShowTheirHelp) {
    QStringList shown;
    ScopedHook<SetHelpPopupForTesting> popup{[&](const QString& text, QPoint) { shown << text; }};
    Open(preset_);
    EXPECT_TRUE(dialog_.windowFlags() & Qt::WindowContextHelpButtonHint);
    QTest::keyClick(dialog_.Field(), Qt::Key_F1);
    // Carries the same point twice, in the button's own coordinates and in the screen's. The event
    // goes straight to the button, with no need to enter What's This mode first.
    QHelpEvent whatsThis(QEvent::WhatsThis, QPoint(1, 1), dialog_.GoToButton()->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(dialog_.GoToButton(), &whatsThis);
    EXPECT_EQ(shown, (QStringList{HelpTextFor(HelpId::GoToDateField), HelpTextFor(HelpId::GoToDateButton)}));
}

// Acts on the modal dialog Run opens, once it is up.
void WhenModal(std::function<void(CGoToDateDialog&)> act) {
    // A zero timer fires once Run's event loop is turning, when the dialog is already the active
    // modal widget. The lambda holds its own copy of act because WhenModal has returned by then.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<CGoToDateDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

TEST_F(GoToDateDialogTest, RunReturnsTheChosenDate) {
    WhenModal([](CGoToDateDialog& dialog) {
        EXPECT_EQ(dialog.Field()->text(), "3 February 2021");
        dialog.Field()->clear();
        QTest::keyClicks(dialog.Field(), "20 December 2030");
        QTest::keyClick(dialog.Field(), Qt::Key_Return);
    });
    // Starts as no date, so the value checked below must have been written by Run.
    TimeValue chosen = kNoDate;
    EXPECT_TRUE(CGoToDateDialog::Run(nullptr, preset_, &chosen));
    EXPECT_EQ(chosen, MakeTime(20, 12, 2030));
}

TEST_F(GoToDateDialogTest, RunCancelledLeavesTheResultAlone) {
    WhenModal([](CGoToDateDialog& dialog) { QTest::keyClick(dialog.Field(), Qt::Key_Escape); });
    // A marker set beforehand: a cancelled Run that wrote anything else to its output, even the
    // preset, would show.
    TimeValue chosen = 12345;
    EXPECT_FALSE(CGoToDateDialog::Run(nullptr, preset_, &chosen));
    EXPECT_EQ(chosen, 12345);
}

// Draws the line on a background of its own colour and reports each pixel's colour role.
class EtchedLineTest : public ::testing::Test {
protected:
    const QColor background_{10, 20, 30};
    const QColor shadow_{100, 100, 100};
    const QColor highlight_{250, 250, 250};

    // Renders without DrawWindowBackground, so pixels the line does not paint keep the fill colour
    // and Role reports them as '.'.
    QImage Paint(int style, QSize size) {
        EtchedLine line(style);
        QPalette palette = line.palette();
        palette.setColor(QPalette::Dark, shadow_);
        palette.setColor(QPalette::Light, highlight_);
        line.setPalette(palette);
        line.resize(size);
        QImage image(size, QImage::Format_RGB32);
        image.fill(background_);
        line.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
    // Colours are compared exactly. A blended or foreign colour gives '?', which no test expects,
    // so antialiasing or a wrong palette role fails.
    char Role(const QImage& image, int x, int y) const {
        const QColor c = image.pixelColor(x, y);
        return c == shadow_ ? 's' : c == highlight_ ? 'h' : c == background_ ? '.' : '?';
    }
};

TEST_F(EtchedLineTest, HorizontalBandsThroughTheMiddle) {
    struct Case {
        int style;
        char first;
        char second;
    };
    // Style 0 must paint like the standard style, while raised swaps the two colours.
    const Case cases[] = {
        {EtchedLine::kStandardStyle, 's', 'h'}, {0, 's', 'h'}, {EtchedLine::kRaised, 'h', 's'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        const QImage image = Paint(c.style, QSize(20, 10)); // middle row 5
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 20; ++x) {
                char expected = '.';
                // On 20 by 10 pixels the first band covers x 0 to 18 of row 5 and the second x 1
                // to 19 of row 6. The second is the first moved one pixel right and down, which
                // leaves one end of each row bare.
                if (y == 5 && x <= 18)
                    expected = c.first;
                else if (y == 6 && x >= 1)
                    expected = c.second;
                ASSERT_EQ(Role(image, x, y), expected) << "at " << x << "," << y;
            }
        }
    }
}

TEST_F(EtchedLineTest, VerticalBandsThroughTheMiddle) {
    // The same shape turned: on 9 by 12 pixels the first band covers y 0 to 10 of column 4, the
    // second y 1 to 11 of column 5.
    const QImage image = Paint(EtchedLine::kVertical | EtchedLine::kStandardStyle, QSize(9, 12)); // column 4
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 9; ++x) {
            char expected = '.';
            if (x == 4 && y <= 10)
                expected = 's';
            else if (x == 5 && y >= 1)
                expected = 'h';
            ASSERT_EQ(Role(image, x, y), expected) << "at " << x << "," << y;
        }
    }
}

TEST(EtchedLineStyle, StandardStyleIsAHorizontalSunkenLine) {
    EtchedLine line;
    // Pins the number itself, so a change to the default style shows here even if the painting
    // tests still agree with the constants.
    EXPECT_EQ(line.Style(), 10);
    EXPECT_FALSE(line.IsVertical());
    EXPECT_FALSE(line.IsRaised());
}

} // namespace
