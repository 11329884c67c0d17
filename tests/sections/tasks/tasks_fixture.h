#pragma once
// A Tasks pair on a document of its own, drawn on recording surfaces with fixed metrics; the clock stands
// at Wednesday 18 September 1996, 10:00.
#include "../diary/diary_fixture.h"
#include "binder/item_sheets.h"
#include "data/task.h"
#include "sections/tasks/tasks_page.h"
#include "sections/tasks/tasks_pair.h"
#include "sections/tasks/tasks_position.h"
#include "sections/tasks/tasks_section.h"

namespace taskstest {

using diarytest::Day;

class TasksTest : public PairTest<TasksSection, SectionId::Tasks, TasksPair, diarytest::Host> {
protected:
    // A pair at `index` in a rectangle `height` high, laid out and drawn once.
    TasksPair& Make(int index = 0, int height = 400) {
        return Open(TasksPosition(SectionId::Tasks, index), Rect(26, 11, 826, 11 + height));
    }

    CTask* AddTask(const QString& text, TimeValue due = kNoDate, int priority = 0, bool completed = false) {
        DiaryEventFields fields;
        fields.description = text;
        fields.date = due;
        fields.priority = static_cast<qint8>(priority);
        return static_cast<CTask*>(doc_.Tasks().Insert(std::make_unique<CTask>(fields, completed)));
    }
    // `count` undated tasks whose texts take 1, 2, 3, 1, 2, 3... wrapped lines.
    void AddMixed(int count) {
        for (int i = 0; i < count; ++i)
            AddTask(QStringLiteral("Task %1 ").arg(i, 3, 10, QChar(u'0')) +
                    QString(QStringLiteral("word ")).repeated(1 + 40 * (i % 3)));
    }
    QStringList Descriptions(PairSide side) const {
        QStringList texts;
        TasksPage* page = pair_->TasksPageAt(side);
        for (int i = 0; i < page->LineCount(); ++i)
            texts << page->Line(i)->Task()->Description();
        return texts;
    }
    int LineHeight() { return host_.context.FontHeight(0); }

    ScopedTestClock clock_{MakeTime(18, 9, 1996, 10, 0)};
};

} // namespace taskstest
