#include "data/reminder.h"

#include "data/diary_event.h"
#include "data/repeating_event.h"
#include "platform/data_paths.h"
#include "platform/sound.h"

CReminder::CReminder(const Interval& interval, QString sound, TimeValue due)
    : interval_(interval), sound_(std::move(sound)), due_(due) {}

void CReminder::Serialize(CArchive& ar) {
    CItem::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteDword(static_cast<quint32>(interval_.unit));
        ar.WriteDword(static_cast<quint32>(interval_.count));
        ar.WriteString(sound_);
        ar.WriteTime(due_);
    } else {
        const auto unit = static_cast<qint32>(ar.ReadDword());
        const auto count = static_cast<qint32>(ar.ReadDword());
        interval_ = Interval::FromUnit(unit, count);
        sound_ = ar.ReadString();
        due_ = ar.ReadTime();
    }
}

std::unique_ptr<CItem> CReminder::Clone() const {
    return CloneReminder();
}

std::unique_ptr<CReminder> CReminder::CloneReminder() const {
    return std::make_unique<CReminder>(*this);
}

TimeValue CReminder::DueFor(TimeValue start, const Interval& interval) {
    return interval.SubtractFrom(start);
}

bool CReminder::IsSameAs(const CReminder& other) const {
    return interval_.amount == other.interval_.amount && interval_.monthBased == other.interval_.monthBased &&
           sound_ == other.sound_ && due_ == other.due_;
}

int CReminder::CompareDue(const CReminder& other) const {
    if (due_ < other.due_)
        return -1;
    return due_ > other.due_ ? 1 : 0;
}

bool CReminder::AdvanceToNextOccurrence() {
    const auto* series = dynamic_cast<const CRepeatingEvent*>(event_);
    if (!series || due_ == kNoDate) {
        due_ = kNoDate;
        return false;
    }
    const TimeValue previousDue = due_;
    TimeValue occurrence = series->NextOccurrence(interval_.AddTo(due_));
    // Month steps drop the time of day, so the occurrence found can be the one just served; step on until
    // the alert moves forward, or the reminder would fire again for the same occurrence.
    for (int guard = 0; occurrence != kNoDate && guard < 64; ++guard) {
        const TimeValue due = DueFor(occurrence, interval_);
        if (due != kNoDate && due > previousDue) {
            due_ = due;
            return true;
        }
        occurrence = series->NextOccurrence(occurrence);
    }
    due_ = kNoDate;
    return false;
}

void CReminder::SnoozeUntil(TimeValue until) {
    due_ = until;
    const auto* series = dynamic_cast<const CRepeatingEvent*>(event_);
    if (!series)
        return;
    const TimeValue next = series->NextOccurrence(interval_.AddTo(until));
    if (next == kNoDate)
        return;
    const TimeValue earlier = DueFor(next, interval_);
    if (earlier != kNoDate && earlier < until)
        due_ = earlier;
}

QString CReminder::SoundFilePath() const {
    if (sound_.isEmpty())
        return {};
    return ResolveDataPath(DataKind::Sounds) + u'/' + sound_ + QStringLiteral(".wav");
}

void CReminder::PlaySound() const {
    if (sound_.isEmpty())
        return;
    SoundPlayer& player = ::Sound();
    if (!player.HasWaveOutputDevice()) {
        player.Beep();
        return;
    }
    const QString path = SoundFilePath();
    if (!FileIsReadable(path) || !player.PlayWaveFile(path))
        player.Beep();
}
