#pragma once
// Sound output for reminders: play a wave file without waiting for it, tell whether the machine can play
// sound at all, and the warning beep. The application installs the real player at start-up; until then a
// silent player stands in and reports no output device, so callers take their "no sound" paths.
#include <QString>

#include <memory>

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // Starts playing the ".wav" file at the full path and returns at once; false when playing cannot start.
    virtual bool PlayWaveFile(const QString& path) = 0;
    // True when there is an audio output to play wave files on.
    virtual bool HasWaveOutputDevice() const = 0;
    // The system's warning sound.
    virtual void Beep() = 0;
};

// The player in use for the whole process.
SoundPlayer& Sound();

// Replaces the player in use; null puts the silent one back.
void SetSoundPlayer(std::unique_ptr<SoundPlayer> player);
