// The undo history follows the document it belongs to: the saved planner is the state in which undoing
// and redoing leave it unmodified; a change no step records leaves no such state; opening a planner or
// starting a new one forgets every step; the history outlives a document without reaching for it.
#include "binder/undo_history.h"
#include "data/archive_error.h"
#include "data/record_change.h"
#include "data/task.h"
#include "data/tessarine_doc.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

class UndoHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        doc_->OnNewDocument();
    }

    // Inserts a task as the Tasks section does: one undoable step.
    void InsertTask(const QString& description) {
        DiaryEventFields fields;
        fields.description = description;
        RecordChange change;
        change.Swap(doc_->Tasks(), nullptr, std::make_unique<CTask>(fields, false));
        history_.PushRecordChange(SectionId::Tasks, QStringLiteral("Insert Task"), std::move(change));
    }

    int Tasks() const { return doc_->Tasks().size(); }

    QTemporaryDir dir_;
    const QString path_ = dir_.filePath(QStringLiteral("P.zmt"));
    std::unique_ptr<CTessarineDoc> doc_ = std::make_unique<CTessarineDoc>();
    UndoHistory history_{doc_.get(), {}};
};

TEST_F(UndoHistoryTest, TheSavedPlannerIsWhereUndoingLeavesItUnmodified) {
    InsertTask(QStringLiteral("Water the plants"));
    EXPECT_TRUE(doc_->IsModified());
    doc_->SaveAs(path_);
    EXPECT_FALSE(doc_->IsModified());
    history_.Undo();
    EXPECT_EQ(Tasks(), 0);
    EXPECT_TRUE(doc_->IsModified()) << "the file holds the task";
    history_.Redo();
    EXPECT_EQ(Tasks(), 1);
    EXPECT_FALSE(doc_->IsModified()) << "back at what was saved";
}

TEST_F(UndoHistoryTest, AChangeNoStepRecordsLeavesNoStateUnmodifiedUntilSaved) {
    InsertTask(QStringLiteral("Water the plants"));
    doc_->SaveAs(path_);
    doc_->SetModifiedFlag();
    for (const bool undo : {true, false}) {
        undo ? history_.Undo() : history_.Redo();
        EXPECT_TRUE(doc_->IsModified()) << (undo ? "undone" : "redone");
    }
    // Marked saved again (as a save does): this state is the file's once more.
    doc_->SetModifiedFlag(false);
    history_.Undo();
    EXPECT_TRUE(doc_->IsModified());
    history_.Redo();
    EXPECT_FALSE(doc_->IsModified());
}

TEST_F(UndoHistoryTest, OpeningOrStartingAPlannerForgetsEverything) {
    InsertTask(QStringLiteral("Saved"));
    doc_->SaveAs(path_);
    const struct {
        const char* name;
        std::function<void(CTessarineDoc&)> replace;
        int tasks;
    } cases[] = {
        {"an open", [this](CTessarineDoc& doc) { doc.Open(path_); }, 1},
        {"a failed open",
         [this](CTessarineDoc& doc) { EXPECT_THROW(doc.Open(dir_.filePath("missing.zmt")), FileError); }, 0},
        {"a new planner", [](CTessarineDoc& doc) { doc.OnNewDocument(); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InsertTask(QStringLiteral("Unsaved"));
        ASSERT_TRUE(history_.CanUndo());
        c.replace(*doc_);
        EXPECT_FALSE(history_.CanUndo());
        EXPECT_FALSE(history_.CanRedo());
        EXPECT_EQ(Tasks(), c.tasks);
        EXPECT_FALSE(doc_->IsModified());
    }
}

TEST_F(UndoHistoryTest, TheHistoryOutlivesItsDocument) {
    InsertTask(QStringLiteral("Water the plants"));
    doc_.reset();
    EXPECT_EQ(history_.Document(), nullptr);
    EXPECT_FALSE(history_.CanUndo());
    history_.Undo(); // reaches for no document
}

} // namespace
