// Insert Diary Theme on a real view: it turns to the Diary, changes the entries only after an OK that
// changed something, tells of a missing file after the dialog, and Properties on a theme entry opens it.
#include "binder/command_router_messages.h"
#include "binder/item_sheets.h"
#include "binder/tessarine_view.h"
#include "content/diary_themes.h"
#include "content/diary_themes_fixture.h"
#include "dialogs/insert_diary_theme_dialog.h"
#include "resources/commands.h"
#include "sections/diary/diary_pair.h"
#include "sections/diary/diary_theme_command.h"
#include "sections/section_factory.h"
#include "support/message_recorder.h"
#include "support/scoped_hook.h"

#include <QComboBox>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

using themetest::Descriptions;
using themetest::ThemeFolders;

// Runs the command against a real document and view, with theme files in folders of its own. The
// dialog is answered by a runner function, and messages and item sheets are counted instead of
// shown.
class DiaryThemeCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        ThemeFolders::Write(folders_.Holidays(), "United Kingdom",
                            {{"Christmas Day", MakeTime(25, 12, 1996)}});
        ThemeFolders::Write(folders_.Holidays(), "Scotland", {{"St Andrew's Day", MakeTime(30, 11, 1996)}});
        ThemeFolders::Write(folders_.Themes(), "Moon Phases", {{"Full moon", MakeTime(24, 12, 1996)}});
        // The files and the hooks come before OnNewDocument so that the new document can load its
        // themes. The Properties test relies on this: it looks for a theme entry without loading
        // any itself.
        doc_.SetDiaryContentHooks(&hooks_);
        doc_.OnNewDocument();
        view_.Sheets().event = [this](const ItemSheetRequest&) { ++sheets_; };
        view_.resize(900, 700);
        view_.OnInitialUpdate();
    }

    // The dialog ticks just `holidays` and `themes` (entries of its lists) and is OK'd, or is cancelled.
    void Answer(const QStringList& holidays, const QStringList& themes, bool ok = true) {
        // The lists are captured by value because Answer returns long before the dialog runs.
        SetDiaryThemeDialogRunner([=, this](CInsertDiaryThemeDialog& dialog) {
            ++dialogs_;
            // Counts the messages already recorded while the dialog is up, so a test can tell
            // whether one came too early.
            messagesDuringDialog_ += recorder_.Texts().size();
            // Every entry is set either way, which also clears ticks the dialog took from the
            // document. The ticks are made before a cancel too, so the cancelled case really has a
            // change to throw away.
            for (auto [list, names] :
                 {std::pair(dialog.HolidayList(), holidays), std::pair(dialog.ThemeList(), themes)})
                for (int i = 0; i < list->count(); ++i)
                    list->item(i)->setCheckState(names.contains(list->item(i)->text()) ? Qt::Checked
                                                                                       : Qt::Unchecked);
            if (ok)
                dialog.accept();
            else
                dialog.reject();
            return dialog.result();
        });
    }

    // The order of these members matters. The document is built after its folders and hooks and
    // the view after the document, and destruction runs the other way, so none outlives what it
    // refers to.
    ThemeFolders folders_;
    DiaryThemes hooks_;
    CTessarineDoc doc_{false, MakeSectionFactory()};
    CTessarineView view_{&doc_, nullptr};
    DiaryThemeCommand command_{view_};
    MessageRecorder recorder_;
    int messagesDuringDialog_ = 0;
    int dialogs_ = 0;
    int sheets_ = 0;
    ScopedHook<SetDiaryThemeDialogRunner> dialogRunner_{DiaryThemeDialogRunner{}}; // Answer puts one in
};

TEST_F(DiaryThemeCommandTest, OkWithAChangeReplacesTheEntriesFromAnySection) {
    struct Case {
        const char* name;
        QStringList holidays;
        QStringList themes;
        bool ok;
        bool changed;
        // The names are in alphabetical order, not by date: St Andrew's Day on 30 November comes
        // after the two December entries.
        QStringList entries;
    } const cases[] = {
        {"cancelled", {"Scotland"}, {}, false, false, {"Christmas Day", "Full moon"}},
        {"OK without a change",
         {"United Kingdom"},
         {"Moon Phases"},
         true,
         false,
         {"Christmas Day", "Full moon"}},
        {"another set, no theme", {"Scotland"}, {}, true, true, {"St Andrew's Day"}},
        {"two sets at once",
         {"Scotland", "United Kingdom"},
         {"Moon Phases"},
         true,
         true,
         {"Christmas Day", "Full moon", "St Andrew's Day"}},
        {"none for both", {}, {}, true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same state. The names are set before LoadThemes reads them,
        // the old entries are removed first so that none is doubled, and the modified flag is
        // cleared last so that only the command can set it.
        doc_.HolidayNames() = QStringList{"United Kingdom"};
        doc_.ThemeNames() = QStringList{"Moon Phases"};
        doc_.Diary().RemoveThemeEntries();
        LoadThemes(doc_);
        doc_.SetModifiedFlag(false);
        // Starting in another section shows that the command turns to the Diary, which is expected
        // even when the dialog is cancelled.
        view_.SwitchToSection(SectionId::Addresses);
        Answer(c.holidays, c.themes, c.ok);

        EXPECT_TRUE(command_.OnCommand(Cmd::InsertDiaryTheme));
        EXPECT_EQ(view_.CurrentSection(), SectionId::Diary);
        EXPECT_EQ(doc_.IsModified(), c.changed);
        EXPECT_EQ(Descriptions(doc_.Diary(), true), c.entries);
        EXPECT_TRUE(recorder_.Texts().isEmpty());
    }
}

TEST_F(DiaryThemeCommandTest, AFileGoneBeforeOkIsToldAfterTheDialog) {
    SetDiaryThemeDialogRunner([this](CInsertDiaryThemeDialog& dialog) {
        // The dialog has filled its lists by now, so the theme can still be ticked although its
        // file is gone.
        QFile::remove(ThemeFolders::FileIn(folders_.Themes(), QStringLiteral("Moon Phases")));
        dialog.ThemeList()->item(0)->setCheckState(Qt::Checked);
        dialog.accept();
        // Taken after accept but before the runner returns, so a message sent by the OK handling
        // itself would show up here.
        messagesDuringDialog_ = recorder_.Texts().size();
        return dialog.result();
    });
    EXPECT_TRUE(InsertDiaryTheme(view_));
    EXPECT_EQ(messagesDuringDialog_, 0);
    ASSERT_EQ(recorder_.Texts().size(), 1);
    EXPECT_TRUE(recorder_.Texts()[0].contains(QStringLiteral("Moon Phases' Diary Theme not found")))
        << recorder_.Texts()[0].toStdString();
    EXPECT_EQ(doc_.ThemeNames(), QStringList{"Moon Phases"}) << "the name stays for the next try";
    // The missing theme adds no entry, and the holiday set is loaded all the same.
    EXPECT_EQ(Descriptions(doc_.Diary(), true), QStringList{"Christmas Day"});
}

TEST_F(DiaryThemeCommandTest, PropertiesOnAThemeEntryOpensTheDialog) {
    DiaryEventFields fields;
    fields.description = QStringLiteral("Carols");
    fields.date = MakeTime(25, 12, 1996);
    CDiaryEvent* own =
        static_cast<CDiaryEvent*>(doc_.Diary().Insert(std::make_unique<CDiaryEvent>(fields, nullptr)));
    // The theme entry is recognised by being transient, unlike the event inserted above. Both fall
    // on 25 December, so one page serves both cases.
    CDiaryEvent* holiday = nullptr;
    for (int i = 0; i < doc_.Diary().size(); ++i)
        if (doc_.Diary().EventAt(i)->IsTransient())
            holiday = doc_.Diary().EventAt(i);
    ASSERT_TRUE(holiday);
    view_.GoToDiaryDate(MakeTime(25, 12, 1996));
    // Cancelling leaves the entries as they are, so the holiday pointer stays valid after the
    // dialog has run.
    Answer({"United Kingdom"}, {}, false);
    auto* pair = dynamic_cast<DiaryPair*>(view_.Pair());
    ASSERT_TRUE(pair);

    struct Case {
        CDiaryEvent* event;
        int dialogs;
        int sheets;
    } const cases[] = {{holiday, 1, 0}, {own, 0, 1}};
    for (const Case& c : cases) {
        // Both counters start again for each event, so the check shows that one window opened and
        // also that the other did not.
        dialogs_ = sheets_ = 0;
        pair->Select(DiarySelection(c.event, MakeTime(25, 12, 1996)));
        EXPECT_TRUE(view_.OnCommand(Cmd::Properties));
        EXPECT_EQ(dialogs_, c.dialogs) << c.event->Description().toStdString();
        EXPECT_EQ(sheets_, c.sheets) << c.event->Description().toStdString();
    }
}

} // namespace
