#pragma once
// Reminder sounds through Qt Multimedia: a ".wav" file plays in the background while the program goes on,
// a new sound cuts off the one before, and the warning beep comes from the desktop. A file is checked
// before it is handed to Qt, so that a caller learns at once when it cannot be played; a failure found
// later, while the sound loads, beeps instead.
#include "platform/sound.h"

#include <QPointer>
#include <QSoundEffect>
#include <QString>

class QtSoundPlayer : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    QtSoundPlayer(const QtSoundPlayer&) = delete;
    QtSoundPlayer& operator=(const QtSoundPlayer&) = delete;

    // False, without a sound, when there is no audio output or the file is not a wave file Qt can play;
    // the caller decides whether to beep or say so.
    bool PlayWaveFile(const QString& path) override;
    // True when the machine has at least one audio output.
    bool HasWaveOutputDevice() const override;
    void Beep() override;

    // Stops the sound that is playing, if any.
    void Stop();
    // The sound started last, until it is stopped or replaced (null before the first).
    const QSoundEffect* CurrentEffect() const { return effect_; }

private:
    // Parented to the application, so that it goes with the application when the player outlives it.
    QPointer<QSoundEffect> effect_;
};

// True when the file is a RIFF wave file with a format chunk that describes PCM (8, 16, 24 or 32 bits)
// or 32-bit float samples, followed by a data chunk that holds samples. Reads only chunk headers; a
// damaged size never makes it read or allocate beyond the file.
bool IsPlayableWaveFile(const QString& path);
