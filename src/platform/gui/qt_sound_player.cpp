#include "platform/gui/qt_sound_player.h"

#include "platform/regular_file.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr quint16 kFormatPcm = 1;
constexpr quint16 kFormatFloat = 3;
constexpr quint16 kFormatExtensible = 0xFFFE;
constexpr qint64 kFormatChunkSize = 16; // the part of "fmt " that every variant has
// Qt loads a sound whole: a reminder's sound is seconds long, never this.
constexpr qint64 kMaxWaveFile = 64 * 1024 * 1024;

struct ChunkHeader {
    char id[4];
    quint32 size;
};

bool ReadChunkHeader(QFile& file, ChunkHeader& header) {
    char bytes[8];
    // Fewer than eight bytes left means that no further chunk follows, which ends the caller's
    // walk.
    if (file.read(bytes, 8) != 8)
        return false;
    std::copy(bytes, bytes + 4, header.id);
    header.size = qFromLittleEndian<quint32>(bytes + 4);
    return true;
}

bool IsId(const char (&id)[4], const char* expected) {
    return std::equal(id, id + 4, expected);
}

// Needs the first 16 bytes of the chunk body, little-endian on every host. Two channels at 44100
// with 16 bits pass as PCM but not as float, which must have 32.
bool IsPlayableFormat(const uchar* fmt) {
    const quint16 format = qFromLittleEndian<quint16>(fmt);
    const quint16 channels = qFromLittleEndian<quint16>(fmt + 2);
    const quint32 rate = qFromLittleEndian<quint32>(fmt + 4);
    const quint16 bits = qFromLittleEndian<quint16>(fmt + 14);
    if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000)
        return false;
    if (format == kFormatFloat)
        return bits == 32;
    if (format == kFormatPcm || format == kFormatExtensible)
        return bits == 8 || bits == 16 || bits == 24 || bits == 32;
    return false;
}

} // namespace

bool IsPlayableWaveFile(const QString& path) {
    // Only a regular file: a FIFO or a device named in a reminder must neither block nor feed for ever.
    RegularFile::Failure failure;
    const int fd = RegularFile::Open(path, RegularFile::Access::Read, failure);
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    const qint64 size = file.size();
    if (size > kMaxWaveFile)
        return false;
    char riff[12];
    if (file.read(riff, 12) != 12 || !std::equal(riff, riff + 4, "RIFF") ||
        !std::equal(riff + 8, riff + 12, "WAVE"))
        return false;
    bool formatSeen = false;
    ChunkHeader chunk;
    while (ReadChunkHeader(file, chunk)) {
        const qint64 body = file.pos();
        if (IsId(chunk.id, "fmt ")) {
            if (formatSeen || chunk.size < kFormatChunkSize || body + kFormatChunkSize > size)
                return false;
            uchar fmt[kFormatChunkSize];
            if (file.read(reinterpret_cast<char*>(fmt), kFormatChunkSize) != kFormatChunkSize ||
                !IsPlayableFormat(fmt))
                return false;
            formatSeen = true;
        } else if (IsId(chunk.id, "data")) {
            // Some writers leave the data size at its maximum; what counts is that samples follow.
            return formatSeen && chunk.size > 0 && body < size;
        }
        // Chunks are padded to an even length.
        const qint64 next = body + qint64(chunk.size) + (chunk.size & 1);
        if (next > size || !file.seek(next))
            return false;
    }
    return false;
}

QtSoundPlayer::QtSoundPlayer() = default;

QtSoundPlayer::~QtSoundPlayer() {
    // The effect's status handler captures this player, so the effect must go first.
    Stop();
}

bool QtSoundPlayer::PlayWaveFile(const QString& path) {
    if (!HasWaveOutputDevice() || !IsPlayableWaveFile(path))
        return false;
    Stop();
    auto* effect = new QSoundEffect(QCoreApplication::instance());
    effect_ = effect;
    // The file was checked, but Qt may still refuse it or lose the device while it loads.
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [this, effect] {
        if (effect->status() == QSoundEffect::Error)
            Beep();
    });
    // The handler is connected before the source is set, so an error raised at once is not missed.
    effect->setSource(QUrl::fromLocalFile(path));
    effect->play();
    return true;
}

void QtSoundPlayer::Stop() {
    if (effect_) {
        effect_->stop();
        delete effect_.data();
    }
}

bool QtSoundPlayer::HasWaveOutputDevice() const {
    return !QMediaDevices::audioOutputs().isEmpty();
}

void QtSoundPlayer::Beep() {
    QApplication::beep();
}
