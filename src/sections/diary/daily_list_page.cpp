#include "sections/diary/daily_list_page.h"

#include "binder/draw_context.h"
#include "data/event_stores.h"
#include "sections/diary/day_box.h"
#include "sections/diary/diary_position.h"
#include "sections/diary/event_line.h"

#include <algorithm>

namespace {

constexpr int kTextFont = 0;
constexpr int kBoxGap = 3;     // between one day and the next
constexpr int kWindowDays = 7; // days looked at for events at once, to pass quickly over empty weeks

} // namespace

DailyListPage::DailyListPage(const QColor& sectionColour, const DiaryStore* store, bool themes)
    : DiaryPage(sectionColour, PairSide::Left, store, 0) {
    SetPrintThemes(themes);
}

int DailyListPage::LinesToKeep(DrawContext& context, DayBox& box, int bottom, bool first) const {
    box.Layout(context, DrawFlag::Print);
    // A box keeps at least a line below its heading even where the room is less, so the room is checked
    // here as well.
    int keep = 0;
    while (keep < box.FittingLines() && box.LineAt(keep)->Bottom() <= bottom)
        ++keep;
    return first ? std::max(keep, 1) : keep;
}

void DailyListPage::FillForPrint(DrawContext& context, PagePosition& position, const PagePosition& end) {
    auto& diary = static_cast<DiaryPosition&>(position);
    const TimeValue endDate = DateOfPosition(end);
    DeleteChildren();
    filledAt_ = QPoint(Left(), Top());
    DiaryPage::Layout(context, DrawFlag::Print); // the header's height and the time column
    const Rect content = GetContentRect();
    const int unit = std::max(1, context.FontHeight(kTextFont));
    const DiarySelection none;

    // The events gathered for the page before serve on while this page goes on where that one stopped.
    const int storeSize = Store() ? Store()->size() : 0;
    if (window_.next.Compare(diary) != 0 || window_.end != endDate || window_.storeSize != storeSize)
        window_ = Window();
    TimeValue day = diary.Date();
    int printed = diary.PrintedLines();
    int top = content.top;
    while (day < endDate) {
        if (day >= window_.to) {
            window_.from = day;
            window_.to = std::min(PlusDays(day, kWindowDays), endDate);
            const std::vector<CDiaryEvent*> events =
                Store() ? GatherEvents(*Store(), day, window_.to, PrintsThemes())
                        : std::vector<CDiaryEvent*>();
            if (events.empty()) {
                day = window_.to;
                printed = 0;
                continue;
            }
            window_.days =
                DayEntries(events, day, int((qint64(window_.to) - day) / kSecondsPerDay), window_.texts);
        }
        const std::vector<DayEntry>& entries =
            window_.days[size_t((qint64(day) - window_.from) / kSecondsPerDay)];
        const int lines = int(entries.size()) - printed;
        if (lines <= 0) {
            day = PlusDays(day, 1);
            printed = 0;
            continue;
        }
        // Only the lines that can go on this page are made: every line takes a row at least.
        auto box = std::make_unique<DayBox>(this, PairSide::Left);
        box->Fill(entries, day, none, printed, std::max(1, (content.bottom - top) / unit));
        box->SetTimeColumn(TimeColumn());
        box->SetRect(Rect(content.left, top, content.right, content.bottom));
        const int keep = LinesToKeep(context, *box, content.bottom, ChildCount() == 0);
        if (keep == 0)
            break; // the day begins the next page
        box->KeepLines(keep);
        // The box ends under its last line; the lines keep their places when it is laid out again.
        const int bottom = std::max(box->Top() + box->HeadingHeight(), box->LineAt(keep - 1)->Bottom());
        box->SetRect(Rect(content.left, top, content.right, std::min(bottom, content.bottom)));
        box->Layout(context, DrawFlag::Print);
        AddChild(std::move(box));
        if (keep < lines) {
            printed += keep;
            break; // the rest of the day goes on the next page
        }
        day = PlusDays(day, 1);
        printed = 0;
        top = bottom + kBoxGap;
    }
    diary.SetDate(day);
    diary.SetPrintedLines(printed);
    window_.next = diary;
    window_.end = endDate;
    window_.storeSize = storeSize;
    needsLayout_ = true;
}

void DailyListPage::Layout(DrawContext& context, DrawFlag flag) {
    const QPoint moved = QPoint(Left(), Top()) - filledAt_;
    if (!moved.isNull()) {
        for (int i = 0; i < ChildCount(); ++i)
            Box(i)->SetRect(Box(i)->GetRect().Translated(moved.x(), moved.y()));
        filledAt_ += moved;
    }
    DiaryPage::Layout(context, flag);
}

void DailyListPage::Draw(DrawContext& context, DrawFlag flag) {
    BinderPage::Draw(context, flag);
    for (int i = 0; i + 1 < ChildCount(); ++i)
        DrawRule(context, Box(i)->Bottom() + 2);
}

QString DailyListPage::GetHeaderText() const {
    if (ChildCount() == 0)
        return QString();
    return DiaryHeaderText(Box(0)->Date(), Box(ChildCount() - 1)->Date());
}
