// The File menu's document commands in the real window, as the user gives them: Ctrl+S, Ctrl+O and Ctrl+Q
// on the keyboard, Save As from the menu bar. What counts is what ends up in the planner files and in the
// window: the records a file holds when read back, the title, and which questions were asked.
#include "app/empty_planner.h"
#include "app/main_frame.h"
#include "app/tessarine_app.h"
#include "binder/page_pair.h"
#include "binder/tessarine_view.h"
#include "data/diary_event.h"
#include "data/tessarine_doc.h"
#include "platform/setting_entries.h"
#include "resources/commands.h"
#include "support/capitals_translator.h"
#include "support/message_recorder.h"

#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The descriptions of the diary events the planner file at `path` holds.
QStringList EventsInFile(const QString& path) {
    // Opened for reading, so that a test can look into a planner while the window still has it
    // open.
    CTessarineDoc doc;
    doc.Open(path, PlannerFile::Access::Read);
    QStringList events;
    // The cast is unchecked and relies on the diary holding nothing but CDiaryEvent items.
    for (const auto& item : doc.Diary())
        events << static_cast<const CDiaryEvent*>(item.get())->Description();
    return events;
}

// Runs the whole program on Binder.zmt with its two ways of asking the user replaced: file dialogs
// are answered from answer_ and noted in asked_, message boxes are answered and noted by
// recorder_.
class FileCommands : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // A file remembered from an earlier run must have no say in what this start opens.
        Settings::Remove(Settings::kLastUsedFile);
        planner_ = WriteEmptyPlanner(dir_.filePath("Binder.zmt"));
        other_ = dir_.filePath("Other.zmt");
        {
            // The block ends this document's life before the program starts, so Other.zmt is free
            // to be opened by the test.
            CTessarineDoc doc;
            doc.OnNewDocument();
            doc.Diary().Insert(std::make_unique<CDiaryEvent>(Event("In the other planner"), nullptr));
            doc.SaveAs(other_);
        }
        // answer_ is read when the dialog would appear, not now, so a test sets it just before
        // giving the command.
        app_.SetFileDialog([this](bool save, const QString&) {
            asked_ << (save ? QStringLiteral("save") : QStringLiteral("open"));
            return answer_;
        });
        ASSERT_TRUE(app_.InitInstance({planner_}, QSize(1024, 768)));
        app_.Frame()->show();
        app_.Frame()->activateWindow();
        // Keyboard shortcuts reach the menu's commands only in an active window, so the tests wait
        // for that before pressing keys.
        ASSERT_TRUE(QTest::qWaitForWindowActive(app_.Frame()));
    }

    static DiaryEventFields Event(const QString& description) {
        DiaryEventFields fields;
        fields.description = description;
        fields.date = MakeTime(31, 12, 2026);
        return fields;
    }

    // Inserts through the page pair, as an edit in the window would, and so leaves the document
    // modified. Without that flag the commands would have nothing to ask about.
    void AddEvent(const QString& description) {
        app_.View()->Pair()->InsertItem(std::make_unique<CDiaryEvent>(Event(description), nullptr),
                                        InsertMode::Add);
        ASSERT_TRUE(app_.Document()->IsModified());
    }

    // Sends the key to the view and not the command to the router, so the shortcut itself is under
    // test.
    void Press(Qt::Key key) { QTest::keyClick(app_.View(), key, Qt::ControlModifier); }

    // Chooses an item of the File menu with the mouse, as the user does.
    void ChooseFromFileMenu(const QString& text) {
        QMenu* file = app_.Frame()->menuBar()->actions().value(0)->menu();
        ASSERT_NE(file, nullptr);
        // popup returns at once, where exec would keep the test waiting inside the menu.
        file->popup(app_.Frame()->mapToGlobal(QPoint(0, 0)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
        QAction* chosen = nullptr;
        // Compares the beginning of the text, so an ellipsis or a shortcut after it does not
        // matter; the "&" of the mnemonic is part of the text and has to be given.
        for (QAction* action : file->actions())
            if (action->text().startsWith(text))
                chosen = action;
        ASSERT_NE(chosen, nullptr) << text.toStdString();
        // The item's rectangle is in the menu's own coordinates, as mouseClick expects.
        QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(chosen).center());
    }

    // "[*]" is Qt's placeholder for the unsaved mark and stays in windowTitle() whether or not the
    // mark shows.
    QString Title() const { return app_.Frame()->windowTitle().replace(QStringLiteral("[*]"), QString()); }

    MessageRecorder recorder_{QMessageBox::No};
    QTemporaryDir dir_;
    QString planner_;
    QString other_;
    QStringList asked_; // the file dialogs shown
    QString answer_;    // their answer; empty cancels
    // Declared last and so destroyed first, while the strings its file dialog function uses and
    // the recorder are still there.
    CTessarineApp app_;
};

// Reading the file back, not asking the document, shows that the event reached the disk.
TEST_F(FileCommands, CtrlSWritesThePlannerInPlaceWithoutAsking) {
    AddEvent(QStringLiteral("Dentist"));
    Press(Qt::Key_S);
    EXPECT_EQ(EventsInFile(planner_), QStringList{"Dentist"});
    EXPECT_FALSE(app_.Frame()->isWindowModified());
    EXPECT_TRUE(asked_.isEmpty());
    EXPECT_TRUE(recorder_.Texts().isEmpty());
}

TEST_F(FileCommands, SaveAsFromTheMenuWritesTheNamedFileAndGoesOnWithIt) {
    AddEvent(QStringLiteral("Dentist"));
    answer_ = dir_.filePath("Copy"); // the planner's extension is added
    ChooseFromFileMenu(QStringLiteral("Save &As"));
    EXPECT_EQ(asked_, QStringList{"save"});
    EXPECT_EQ(EventsInFile(dir_.filePath("Copy.zmt")), QStringList{"Dentist"});
    // The event was added to the window's document before Save As, so an event here would mean
    // that the old file was saved on the way.
    EXPECT_TRUE(EventsInFile(planner_).isEmpty()) << "the planner it came from is left as it was";
    EXPECT_EQ(Title(), QStringLiteral("Zemrik Tessarine - Copy.zmt"));
    EXPECT_FALSE(app_.Frame()->isWindowModified());
}

TEST_F(FileCommands, CtrlOAsksToSaveThenOpensTheFileChosen) {
    AddEvent(QStringLiteral("Unsaved"));
    // The order counts, as all the cases share one window. The first two leave Binder.zmt open
    // with its unsaved event, so the question comes up again; the third replaces the document and
    // has to be last.
    const struct {
        const char* name;
        QMessageBox::StandardButton saveAnswer;
        QString chosen;
        QStringList dialogs;
        QString title;
    } cases[] = {
        {"the save question cancelled", QMessageBox::Cancel, other_, {}, "Binder.zmt"},
        {"the file dialog cancelled", QMessageBox::No, QString(), {"open"}, "Binder.zmt"},
        {"a file chosen", QMessageBox::No, other_, {"open"}, "Other.zmt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both records are emptied so that each case sees its own questions and dialogs.
        asked_.clear();
        recorder_.requests.clear();
        recorder_.Answer(c.saveAnswer);
        answer_ = c.chosen;
        Press(Qt::Key_O);
        // The question comes before the file dialog: cancelling it must leave asked_ empty, and
        // the dialog appears after "No".
        EXPECT_EQ(recorder_.Texts(), QStringList{"Save changes to Binder.zmt?"});
        EXPECT_EQ(asked_, c.dialogs);
        EXPECT_EQ(Title(), QStringLiteral("Zemrik Tessarine - ") + c.title);
    }
    EXPECT_EQ(app_.Document()->PathName(), other_);
    EXPECT_TRUE(EventsInFile(planner_).isEmpty()) << "the changes were given up, as answered";
}

TEST_F(FileCommands, CtrlQAsksToSaveAndSavesWhenTold) {
    AddEvent(QStringLiteral("Dentist"));
    // Cancel is tried first because Yes closes the window; the second Ctrl+Q needs it still open.
    recorder_.Answer(QMessageBox::Cancel);
    Press(Qt::Key_Q);
    EXPECT_TRUE(app_.Frame()->isVisible()) << "cancelled: the window stays";
    EXPECT_TRUE(EventsInFile(planner_).isEmpty());
    recorder_.Answer(QMessageBox::Yes);
    Press(Qt::Key_Q);
    EXPECT_FALSE(app_.Frame()->isVisible());
    EXPECT_EQ(EventsInFile(planner_), QStringList{"Dentist"});
    // One question for each Ctrl+Q, the cancelled one included.
    EXPECT_EQ(recorder_.Texts(), QStringList(2, "Save changes to Binder.zmt?"));
}

// The real Open dialog names the planner files in the user's language.
TEST_F(FileCommands, TheOpenDialogsFilterIsTranslated) {
    app_.SetFileDialog(nullptr);
    const CapitalsTranslator translated;
    QStringList filters;
    // Set up before the command, which does not return until the dialog closes; the timer fires
    // inside the dialog's own event loop. If no file dialog is up by then, filters stays empty and
    // the comparison fails.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            filters = dialog->nameFilters();
            dialog->reject();
        }
    });
    app_.Frame()->Router().Execute(Cmd::FileOpen);
    EXPECT_EQ(filters, QStringList{"ZEMRIK TESSARINE FILES (*.ZMT)"});
}

} // namespace
