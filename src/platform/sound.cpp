/*
 * Keeps the process-wide sound player, which is never null: a silent one is made on first use and
 * whenever null is set. Replacing a player destroys it, so a reference from Sound() must not be
 * kept across SetSoundPlayer.
 */
#include "platform/sound.h"

namespace {

class SilentPlayer final : public SoundPlayer {
public:
    bool PlayWaveFile(const QString&) override { return false; }
    bool HasWaveOutputDevice() const override { return false; }
    void Beep() override {}
};

std::unique_ptr<SoundPlayer>& Installed() {
    static std::unique_ptr<SoundPlayer> player = std::make_unique<SilentPlayer>();
    return player;
}

} // namespace

SoundPlayer& Sound() {
    return *Installed();
}

void SetSoundPlayer(std::unique_ptr<SoundPlayer> player) {
    Installed() = player ? std::move(player) : std::make_unique<SilentPlayer>();
}
