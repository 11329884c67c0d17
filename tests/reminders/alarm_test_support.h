#pragma once
// Shared pieces of the alarm tests: events with reminders in a real document and a sound player that
// records what it was asked to do.
#include "data/diary_event.h"
#include "data/repeating_event.h"
#include "data/tessarine_doc.h"
#include "datetime/interval.h"
#include "platform/sound.h"
#include "support/message_recorder.h"

#include <QStringList>

#include <memory>

struct RecordingSound : SoundPlayer {
    QStringList* played;
    int* beeps;
    bool device = true;
    RecordingSound(QStringList* p, int* b, bool d) : played(p), beeps(b), device(d) {}
    bool PlayWaveFile(const QString& path) override {
        played->append(path);
        return true;
    }
    bool HasWaveOutputDevice() const override { return device; }
    void Beep() override { ++*beeps; }
};

// Installs the recording player for the life of the object.
class SoundRecorder {
public:
    explicit SoundRecorder(bool device = true) {
        SetSoundPlayer(std::make_unique<RecordingSound>(&played, &beeps, device));
    }
    ~SoundRecorder() { SetSoundPlayer(nullptr); }
    QStringList played;
    int beeps = 0;
};

// A timed event on `start` lasting an hour, with a reminder `minutesBefore` its start.
inline CReminder* AddEvent(CTessarineDoc& doc, const QString& text, TimeValue start, int minutesBefore,
                           const QString& sound = {}) {
    DiaryEventFields f;
    f.description = text;
    f.date = DateOf(start);
    f.startTime = TimeOfDay(start);
    f.endTime = TimeOfDay(start) + 3600;
    const Interval before = Interval::FromUnit(kUnitMinute, minutesBefore);
    auto event = std::make_unique<CDiaryEvent>(
        f, std::make_unique<CReminder>(before, sound, before.SubtractFrom(start)));
    auto* inserted = static_cast<CDiaryEvent*>(doc.Diary().Insert(std::move(event)));
    return inserted->Reminder();
}

// An event repeating every `every` from `start`, with a reminder `minutesBefore` each occurrence.
inline CReminder* AddSeries(CTessarineDoc& doc, const QString& text, TimeValue start, const Interval& every,
                            int minutesBefore) {
    DiaryEventFields f;
    f.description = text;
    f.date = DateOf(start);
    f.startTime = TimeOfDay(start);
    const Interval before = Interval::FromUnit(kUnitMinute, minutesBefore);
    auto event = std::make_unique<CRepeatingEvent>(
        f, every, kNoDate, std::make_unique<CReminder>(before, QString(), before.SubtractFrom(start)));
    auto* inserted = static_cast<CDiaryEvent*>(doc.Diary().Insert(std::move(event)));
    return inserted->Reminder();
}
