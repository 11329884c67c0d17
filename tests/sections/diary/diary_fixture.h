/*
 * Sets up a Diary pair for the tests and reads back what its pages show. Events go into the
 * document first, then Make opens the pair, which fills its days from the diary; events added
 * later appear once the pair is filled again. BoxFor finds the box of a date, and LinesOf builds
 * on it to list the texts in shown order. The fixed clock and page size keep the results the same
 * on each run.
 */
#pragma once
// A Diary pair on a document of its own, drawn on recording surfaces with fixed metrics; the clock stands
// at Wednesday 18 September 1996, 10:00.
#include "binder/binder_host.h"
#include "binder/command_router_messages.h"
#include "binder/draw_context.h"
#include "binder/item_sheets.h"
#include "data/diary_event.h"
#include "data/repeating_event.h"
#include "data/tessarine_doc.h"
#include "datetime/clock.h"
#include "platform/setting_entries.h"
#include "sections/diary/day_box.h"
#include "sections/diary/diary_page.h"
#include "sections/diary/diary_pair.h"
#include "sections/diary/diary_section.h"
#include "sections/diary/event_line.h"
#include "support/pair_test.h"
#include "support/recording_host.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace diarytest {

inline TimeValue Day(int day, int month, int year) {
    return MakeTime(day, month, year);
}

using Host = RecordingHost;

class DiaryTest : public PairTest<DiarySection, SectionId::Diary, DiaryPair> {
protected:
    // A pair on `date` in `layout`, laid out and drawn once on a recording surface.
    DiaryPair& Make(TimeValue date, int layout = 3) {
        // Written before the pair is opened, because the layout reaches it through this setting
        // and not as an argument.
        Settings::WriteInt(Settings::kDefaultDiaryView, layout);
        return Open(DiaryPosition(date), Rect(26, 11, 826, 611));
    }

    CDiaryEvent* AddEvent(const QString& text, TimeValue date, TimeSpan start = kNoTime,
                          TimeSpan end = kNoTime, bool transient = false) {
        DiaryEventFields fields;
        fields.description = text;
        fields.date = date;
        fields.startTime = start;
        fields.endTime = end;
        fields.transient = transient;
        auto event = std::make_unique<CDiaryEvent>(fields, nullptr);
        event->SetTransient(transient);
        // The diary owns the event from here on. The returned pointer is for comparing and
        // selecting, and must not be used once the event is deleted or replaced.
        return static_cast<CDiaryEvent*>(doc_.Diary().Insert(std::move(event)));
    }
    CDiaryEvent* AddRepeating(const QString& text, TimeValue date, const Interval& interval,
                              TimeValue until = kNoDate) {
        DiaryEventFields fields;
        fields.description = text;
        fields.date = date;
        return static_cast<CDiaryEvent*>(
            doc_.Diary().Insert(std::make_unique<CRepeatingEvent>(fields, interval, until, nullptr)));
    }
    // Searches both pages and skips a side that is a divider, which has no days. Gives null when
    // the date is not shown.
    DayBox* BoxFor(TimeValue date) const {
        for (PairSide side : {PairSide::Left, PairSide::Right}) {
            if (pair_->Page(side)->IsDivider())
                continue;
            DiaryPage* page = pair_->DiaryPageAt(side);
            for (int i = 0; i < page->Days(); ++i)
                if (page->Box(i)->Date() == date)
                    return page->Box(i);
        }
        return nullptr;
    }
    // The list is also empty when the date is not on the pages, so check BoxFor as well where that
    // matters.
    QStringList LinesOf(TimeValue date) const {
        QStringList lines;
        if (DayBox* box = BoxFor(date))
            for (int i = 0; i < box->ChildCount(); ++i)
                lines << box->LineAt(i)->Event()->Description();
        return lines;
    }

    ScopedTestClock clock_{MakeTime(18, 9, 1996, 10, 0)};
};

} // namespace diarytest
