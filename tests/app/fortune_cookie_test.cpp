/*
 * Checks how cookies, texts divided by lines holding "#", are read from a file and shown one at a
 * time. A reader gives its first cookie on construction and goes on with ReadNext, starting again
 * at the top when the file ends. The dialog puts the position and the file's time stamp into the
 * settings, and that is how the next dialog knows where to go on; a different time stamp sends it
 * back to the first cookie. Because this state outlives each dialog, the fixture clears it around
 * each test, and the order of showings within a test matters.
 */
#include "app/about_dialog.h"
#include "app/fortune_cookie_dialog.h"
#include "app/fortune_cookie_file.h"
#include "binder/command_router_messages.h"
#include "platform/setting_entries.h"
#include "support/message_recorder.h"
#include "support/scoped_hook.h"
#include "support/test_fifo.h"
#include "support/translation_marks.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A position left over from another test would make a reader begin in the middle of its file, and
// a stored start-up choice could keep the dialog from appearing.
void RemoveCookieSettings() {
    Settings::Remove(Settings::kFortuneCookieStartUp);
    Settings::Remove(Settings::kFortuneCookieFilePos);
    Settings::Remove(Settings::kFortuneCookieTimeStamp);
    Settings::Remove(Settings::kFortuneCookiesPath);
}

class FortuneCookieTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        RemoveCookieSettings();
    }
    void TearDown() override { RemoveCookieSettings(); }
    // A copy of a fixture in the test's own folder, so that its time can be changed.
    QString Copy(const QString& fixture, const QString& as = QStringLiteral("Fortune Cookies.txt")) {
        const QString target = folder_.filePath(as);
        // QFile::copy does not overwrite, and a test may copy several fixtures to the same name.
        QFile::remove(target);
        EXPECT_TRUE(QFile::copy(QStringLiteral(TESSARINE_FIXTURES "/fortune_cookies/") + fixture, target));
        // The copy takes over the fixture's permissions, which may be read-only; opening it for
        // writing and changing its time need the owner's right to write.
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return target;
    }
    // The first `count` cookies a reader gives from the top of the file, the wrap included; fewer when it
    // cannot read on.
    QStringList Walk(const QString& path, qsizetype count) {
        // Without a stored position and time stamp the reader starts at the top, whatever was read
        // before.
        Settings::Remove(Settings::kFortuneCookieFilePos);
        Settings::Remove(Settings::kFortuneCookieTimeStamp);
        FortuneCookieFile file(path);
        EXPECT_EQ(file.GetState(), FortuneCookieFile::State::Ready);
        // The first cookie is there already, so ReadNext is called at most count - 1 times.
        QStringList seen{file.Cookie()};
        while (seen.size() < count && file.ReadNext())
            seen << file.Cookie();
        return seen;
    }
    // The cookies that successive showings give, each in a dialog of its own as at start-up.
    QStringList Showings(const QString& path, int count) {
        QStringList shown;
        // Each dialog is gone before the next is made, so the position passes from one to the next
        // through the settings alone.
        for (int i = 0; i < count; ++i)
            shown << CFortuneCookieDialog(nullptr, path).CookieText();
        return shown;
    }

    QTemporaryDir folder_;
    MessageRecorder recorder_;
};

TEST_F(FortuneCookieTest, ShowingsWalkTheFileAndWrapWhenItEndsWithoutSeparator) {
    const QString path = Copy(QStringLiteral("three_no_final_separator.txt"));
    // Five showings of three cookies: the fourth and fifth are the first two again. The missing
    // last separator neither loses "Three" nor joins it to "One".
    EXPECT_EQ(Showings(path, 5), (QStringList{"One\n", "Two\nlines\n", "Three\n", "One\n", "Two\nlines\n"}));
    EXPECT_TRUE(recorder_.Texts().isEmpty());
}

TEST_F(FortuneCookieTest, NextCookieWalksWithinOneDialogAndRemembersThePosition) {
    const QString path = Copy(QStringLiteral("three_no_final_separator.txt"));
    {
        CFortuneCookieDialog dialog(nullptr, path);
        dialog.show();
        EXPECT_EQ(dialog.CookieText(), QStringLiteral("One\n"));
        QStringList seen;
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(dialog.NextButton(), Qt::LeftButton);
            seen << dialog.CookieText();
        }
        EXPECT_EQ(seen, (QStringList{"Two\nlines\n", "Three\n", "One\n"}));
    }
    // The last cookie shown was "One" after the wrap. Its line takes 4 bytes and the separator 2,
    // so the next cookie starts at 6.
    EXPECT_EQ(Settings::ReadInt(Settings::kFortuneCookieFilePos, -1), 6);
    EXPECT_EQ(Showings(path, 1), QStringList{"Two\nlines\n"});
}

TEST_F(FortuneCookieTest, AReplacedFileRestartsAtItsFirstCookie) {
    const QString path = Copy(QStringLiteral("three_no_final_separator.txt"));
    Showings(path, 2);
    // Makes sure there is a position to be dropped; at 0 the restart below would prove nothing.
    ASSERT_GT(Settings::ReadInt(Settings::kFortuneCookieFilePos, 0), 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The new time is earlier than the old one, so this shows that a different time is enough and
    // that the file need not be newer.
    ASSERT_TRUE(
        file.setFileTime(QDateTime::currentDateTimeUtc().addDays(-3), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(Showings(path, 1), QStringList{"One\n"});
    EXPECT_EQ(Settings::ReadString(Settings::kFortuneCookieTimeStamp), FortuneCookieFile::TimeStampOf(path));
}

TEST_F(FortuneCookieTest, AMissingFileOrOneThatIsNoRegularFileSaysSoAndDisablesNextCookie) {
    // A position put there beforehand shows, by still being 7 after each dialog, that a failed
    // reading leaves the settings alone.
    Settings::WriteInt(Settings::kFortuneCookieFilePos, 7);
    const TestFifo fifo(folder_.filePath(QStringLiteral("pipe.txt")));
    ASSERT_TRUE(fifo.IsValid());
    // Apart from the missing file and the folder, these are paths where simple reading would not
    // end: /dev/zero never runs out, and opening a pipe that has no writer waits.
    for (const QString& path : {folder_.filePath(QStringLiteral("nothing here.txt")), folder_.path(),
                                QStringLiteral("/dev/zero"), fifo.Path()}) {
        SCOPED_TRACE(path.toStdString());
        {
            std::unique_ptr<CFortuneCookieDialog> dialog;
            EXPECT_TRUE(
                fifo.ReturnsAtOnce([&] { dialog = std::make_unique<CFortuneCookieDialog>(nullptr, path); }));
            EXPECT_EQ(dialog->CookieText(), QStringLiteral("Fortune Cookie file not found. You may need to "
                                                           "re-install Zemrik Tessarine."));
            EXPECT_FALSE(dialog->NextButton()->isEnabled());
        }
        EXPECT_EQ(Settings::ReadInt(Settings::kFortuneCookieFilePos, -1), 7); // not written
    }
    // The text stands in the dialog in place of a cookie, with no message box besides.
    EXPECT_TRUE(recorder_.Texts().isEmpty());
}

TEST_F(FortuneCookieTest, APositionThatCannotBeReachedShowsTheUnreadableMessage) {
    const QString path = Copy(QStringLiteral("three_no_final_separator.txt"));
    // The time stamp has to match, or the position would be dropped and the file read from the
    // top. With it in place, the reader must try -5 and fail.
    Settings::WriteString(Settings::kFortuneCookieTimeStamp, FortuneCookieFile::TimeStampOf(path));
    Settings::WriteInt(Settings::kFortuneCookieFilePos, -5);
    CFortuneCookieDialog dialog(nullptr, path);
    ASSERT_EQ(recorder_.Texts().size(), 1);
    EXPECT_EQ(
        recorder_.Texts()[0],
        QStringLiteral("Fortune Cookie file is unreadable. You may need to re-install Zemrik Tessarine."));
}

TEST_F(FortuneCookieTest, SeparatorsAndEncodings) {
    // The expected list also sets how many cookies are walked. Two separators in a row give an
    // empty cookie, a file without any is one cookie that comes round again, and an empty file
    // gives empty cookies without failing. The Windows-1252 file must come out with its accents
    // right and its CR LF line ends as "\n".
    struct Case {
        const char* fixture;
        QStringList expected;
    } cases[] = {
        {"double_separator.txt", {"A\n", "", "B\n", "A\n"}},
        {"windows_1252_crlf.txt", {QStringLiteral("Caf\u00e9 cr\u00e8me\n"), QStringLiteral("Na\u00efve\n")}},
        {"no_separator.txt", {"Only text\nand no separator\n", "Only text\nand no separator\n"}},
        {"empty.txt", {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        EXPECT_EQ(Walk(Copy(QString::fromLatin1(c.fixture)), c.expected.size()), c.expected);
    }
}

// A byte order mark before a line (at the top of a UTF-8 file, or where files were joined) is no text:
// it neither hides a separator nor shows one as a cookie.
TEST_F(FortuneCookieTest, AByteOrderMarkNeitherHidesNorShowsASeparator) {
    // Kept apart from the text that follows it: in a single literal the escape \xBF would run on
    // into "Caf", whose letters are hexadecimal digits.
    const QByteArray bom("\xEF\xBB\xBF");
    // In "files joined" the second mark stands before a "#", which must still separate, so an
    // empty cookie comes between "One" and "Two". The UTF-16 row gives its length, 11, because its
    // bytes include a zero at which a plain string would end.
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList expected;
    } cases[] = {
        {"separator first", bom + "#\nOne\n#\nTwo\n", {"", "One\n", "Two\n", ""}},
        {"text first", bom + "Caf\xC3\xA9\n#\nTwo\n", {QStringLiteral("Caf\u00e9\n"), "Two\n"}},
        {"files joined", bom + "One\n#\n" + bom + "#\n" + bom + "Two\n", {"One\n", "", "Two\n", "One\n"}},
        // A UTF-16 mark is read as the bytes it is: decoded as UTF-16, the line after it began with "#".
        {"UTF-16 mark",
         QByteArray("\xFF\xFE#\0\n#\nTwo\n", 11),
         {QStringLiteral("\u00ff\u00fe#") + QChar(0) + QStringLiteral("\n"), "Two\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder_.filePath(QStringLiteral("bom.txt"));
        QFile out(path);
        // The cases share one file name, so the bytes of the case before are cut off first.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.bytes);
        out.close();
        EXPECT_EQ(Walk(path, c.expected.size()), c.expected);
    }
}

TEST_F(FortuneCookieTest, LongLinesAreReadInPiecesAndACookieStaysBounded) {
    const QString path = folder_.filePath(QStringLiteral("long.txt"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The first line is long enough to need several reads and has to come back whole. The third
    // cookie is 2000 lines of 201 bytes, 402,000 in all, far beyond what one cookie may hold.
    out.write(QByteArray(2500, 'x') + "\n#\nshort\n#\n");
    for (int i = 0; i < 2000; ++i)
        out.write(QByteArray(200, 'y') + '\n');
    out.close();
    FortuneCookieFile file(path);
    EXPECT_EQ(file.Cookie(), QString(2500, u'x') + u'\n');
    ASSERT_TRUE(file.ReadNext());
    EXPECT_EQ(file.Cookie(), QStringLiteral("short\n"));
    ASSERT_TRUE(file.ReadNext());
    // The limit is 64 KB, 65,536 characters; the 1000 on top leave room for the last piece read to
    // run past it.
    EXPECT_LE(file.Cookie().size(), 64 * 1024 + 1000);
    ASSERT_TRUE(file.ReadNext()); // the top again
    // 2500 letters and the line end. The rest of the overlong cookie was skipped, not given out as
    // cookies of its own.
    EXPECT_EQ(file.Cookie().size(), 2501);
}

// However large a file without separators, finding the end of one cookie reads a bounded stretch of it.
TEST_F(FortuneCookieTest, ACookieInAFileWithoutSeparatorsEndsAfterABoundedStretch) {
    const QString path = folder_.filePath(QStringLiteral("endless.txt"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // 100 bytes a line, 10,000 lines: 1,000,000 bytes, written four times below.
    const QByteArray lines = QByteArray(99, 'z').append('\n').repeated(10000); // about 1 MB
    for (int i = 0; i < 4; ++i)
        out.write(lines);
    out.close();
    FortuneCookieFile file(path);
    ASSERT_EQ(file.GetState(), FortuneCookieFile::State::Ready);
    qint64 previous = 0;
    // Stops at 3,000,000 of the 4,000,000 bytes, before a wrap could make the offset fall. The
    // limit of eight cookies ends the loop if the steps are too small: they have to average
    // 375,000 bytes to get there.
    for (int cookie = 0; cookie < 8 && previous < 3 * lines.size(); ++cookie) {
        const qint64 offset = file.Offset();
        EXPECT_GT(offset, previous);
        // Offset() is where the next cookie starts, so the difference is the stretch used for this
        // one: at most 1 MB and a little over.
        EXPECT_LE(offset - previous, 1024 * 1024 + 1000);
        EXPECT_LE(file.Cookie().size(), 64 * 1024 + 1000);
        previous = offset;
        ASSERT_TRUE(file.ReadNext());
    }
    EXPECT_GE(previous, 3 * lines.size());
}

TEST_F(FortuneCookieTest, CloseWritesTheStartUpChoiceAndTheNextStartFollowsIt) {
    const QString path = Copy(QStringLiteral("three_no_final_separator.txt"));
    // The start-up and Help functions are not given a path, so they find the file through this
    // setting.
    Settings::WriteString(Settings::kFortuneCookiesPath, path);
    int shown = 0;
    bool untick = true;
    // The hook gets the dialog before it runs, so the clicks are queued with a timer of 0 and
    // happen once the dialog's event loop is going.
    ScopedHook<SetFortuneCookieDialogHookForTesting> startUpHook{[&](CFortuneCookieDialog& dialog) {
        ++shown;
        QTimer::singleShot(0, &dialog, [&] {
            EXPECT_TRUE(dialog.StartUpBox()->isChecked());
            if (untick)
                QTest::mouseClick(dialog.StartUpBox(), Qt::LeftButton);
            QTest::mouseClick(dialog.CloseButton(), Qt::LeftButton);
            // If Close did not work, the modal dialog would keep the test waiting for ever; it is
            // reported and shut by other means.
            if (dialog.isVisible()) {
                ADD_FAILURE() << "Close left the dialog open";
                dialog.reject();
            }
        });
    }};
    untick = false;
    OfferStartupFortuneCookie(nullptr);
    EXPECT_EQ(shown, 1);
    // 0 stands for showing the dialog at start-up and 1 for not showing it, so the setting is the
    // reverse of the tick.
    EXPECT_EQ(Settings::ReadInt(Settings::kFortuneCookieStartUp, -1), 0);

    untick = true;
    OfferStartupFortuneCookie(nullptr);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(Settings::ReadInt(Settings::kFortuneCookieStartUp, -1), 1);

    // The next start shows nothing and does not read the file.
    const int position = Settings::ReadInt(Settings::kFortuneCookieFilePos, -1);
    // The choice stored is now 1: the hook must not be called, and the position must not move on.
    OfferStartupFortuneCookie(nullptr);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(Settings::ReadInt(Settings::kFortuneCookieFilePos, -1), position);

    // The Help command shows the dialog whatever the choice, with the box unticked.
    ScopedHook<SetFortuneCookieDialogHookForTesting> helpHook{[&](CFortuneCookieDialog& dialog) {
        ++shown;
        EXPECT_FALSE(dialog.StartUpBox()->isChecked());
        QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    }};
    // Shown although the choice is still 1. Esc leaves by another way than Close, which is the one
    // that writes the choice.
    ShowFortuneCookies(nullptr);
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(Settings::ReadInt(Settings::kFortuneCookieStartUp, -1), 1); // Esc writes nothing
}

TEST_F(FortuneCookieTest, TheShippedFileHoldsManyShortCookies) {
    const QString path = QStringLiteral(TESSARINE_SOURCE_DIR "/share/Fortune Cookies.txt");
    FortuneCookieFile file(path);
    ASSERT_EQ(file.GetState(), FortuneCookieFile::State::Ready);
    const QString first = file.Cookie();
    int count = 1;
    // Reads until the first cookie comes round, when count is the number of cookies: with three,
    // the third ReadNext gives the first again at count 3. The limit of 1000 ends the loop if it
    // never returns.
    for (; count < 1000; ++count) {
        ASSERT_TRUE(file.ReadNext());
        EXPECT_FALSE(file.Cookie().trimmed().isEmpty()) << count;
        EXPECT_LT(file.Cookie().size(), 300);
        if (file.Cookie() == first)
            break;
    }
    EXPECT_GE(count, 150);
}

TEST_F(FortuneCookieTest, PaintsThePanel) {
    CFortuneCookieDialog dialog(nullptr, Copy(QStringLiteral("three_no_final_separator.txt")));
    dialog.show();
    // grab() draws the dialog into a picture, so its painting code runs; what the picture shows is
    // not compared.
    EXPECT_FALSE(dialog.grab().isNull());
}

// The dialog's own texts come through the translation; the cookie is shown as the file has it.
TEST_F(FortuneCookieTest, TheDialogsOwnTextsAreTranslated) {
    const QString path = Copy(QStringLiteral("three_no_final_separator.txt"));
    // In force before the dialogs are made, as they take their texts while being built.
    const MarkingTranslator marks;
    CFortuneCookieDialog fortune(nullptr, path);
    // The cookie is named as the one text that may lack the mark. Walk starts at the top, as this
    // dialog did with no position stored, so both have the same cookie.
    ExpectAllMarked(&fortune, Walk(path, 1));
    CAboutDialog about;
    ExpectAllMarked(&about);
}

} // namespace
