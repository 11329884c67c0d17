/*
 * Checks the sound player against wave files built byte by byte in a temporary folder. Bytes and
 * the chunk helpers assemble a file whose size fields can be made to disagree with its contents,
 * SoundFiles writes it out, and IsPlayableWaveFile or PlayWaveFile judges it. DevicePlayer fixes
 * the answer about an audio output, so the playing tests do not depend on the machine having one.
 * The last test reads the shipped sounds themselves.
 */
#include "platform/gui/qt_sound_player.h"
#include "support/test_fifo.h"

#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Little-endian byte builder for wave files, so each case can damage exactly one thing.
class Bytes {
public:
    // Takes exactly four bytes, so the text must have at least four characters, as in "fmt " with
    // its space.
    Bytes& Text(const char* text) {
        data_.append(text, 4);
        return *this;
    }
    Bytes& U16(quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        data_.append(b, 2);
        return *this;
    }
    Bytes& U32(quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        data_.append(b, 4);
        return *this;
    }
    Bytes& Raw(const QByteArray& raw) {
        data_.append(raw);
        return *this;
    }
    QByteArray data_;
};

struct Format {
    quint16 tag = 1;
    quint16 channels = 1;
    quint32 rate = 22050;
    quint16 bits = 16;
    quint32 chunkSize = 16;
};

// The chunk header and 16 fixed bytes are followed by zeros up to chunkSize: 40 adds 24 of them.
// For a size below 16, qMax keeps the count at 0 and the caller cuts the chunk itself. With the
// defaults a block is 1 * 16 / 8 = 2 bytes and a second takes 44100.
QByteArray FormatChunk(const Format& f) {
    const quint16 block = quint16(f.channels * f.bits / 8);
    Bytes b;
    b.Text("fmt ").U32(f.chunkSize).U16(f.tag).U16(f.channels).U32(f.rate).U32(f.rate * block).U16(block);
    b.U16(f.bits);
    return b.data_.append(QByteArray(qMax<qint64>(0, qint64(f.chunkSize) - 16), '\0'));
}

// A short 440 Hz tone, 16-bit mono.
QByteArray ToneSamples(int count) {
    Bytes b;
    // The cast through qint16 keeps the bits of negative samples as a wave file stores them.
    for (int i = 0; i < count; ++i)
        b.U16(quint16(qint16(8000 * std::sin(2 * M_PI * 440 * i / 22050.0))));
    return b.data_;
}

QByteArray DataChunk(const QByteArray& samples, quint32 size) {
    return Bytes().Text("data").U32(size).Raw(samples).data_;
}

QByteArray DataChunk(const QByteArray& samples) {
    return DataChunk(samples, quint32(samples.size()));
}

// The stated size counts "WAVE" and the chunks but not the eight bytes before them, hence the 4.
QByteArray Riff(const QByteArray& chunks) {
    return Bytes().Text("RIFF").U32(quint32(chunks.size() + 4)).Text("WAVE").Raw(chunks).data_;
}

QByteArray ToneWave(int samples = 2205) {
    return Riff(FormatChunk({}) + DataChunk(ToneSamples(samples)));
}

class SoundFiles : public ::testing::Test {
protected:
    // The file closes on return, so its bytes are written before the caller opens the path. A name
    // may be used again, since WriteOnly empties the file first.
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir dir_;
};

TEST_F(SoundFiles, WaveHeaderCheckAcceptsWhatQtPlaysAndRejectsDamage) {
    const QByteArray tone = ToneSamples(100);
    // Chunks start at even offsets, and the pad byte is not counted in the size of 5. A reader
    // that skips only 5 bytes would miss the "fmt " that follows.
    const QByteArray list = Bytes().Text("LIST").U32(5).Raw("INFOx").data_ + QByteArray(1, '\0'); // padded
    // For the chunk of 0xFFFFFFF0 bytes, 32-bit arithmetic would wrap: 20 + 0xFFFFFFF0 comes to 4,
    // back inside the file. A data size of 0xFFFFFFFF is accepted here with samples behind it,
    // while a stated 200 with none is refused.
    const struct {
        const char* what;
        QByteArray bytes;
        bool playable;
    } cases[] = {
        {"16-bit mono PCM", ToneWave(), true},
        {"8-bit stereo PCM", Riff(FormatChunk({.channels = 2, .bits = 8}) + DataChunk(tone)), true},
        {"32-bit float", Riff(FormatChunk({.tag = 3, .bits = 32}) + DataChunk(tone)), true},
        {"extensible PCM", Riff(FormatChunk({.tag = 0xFFFE, .chunkSize = 40}) + DataChunk(tone)), true},
        {"long format chunk", Riff(FormatChunk({.chunkSize = 18}) + DataChunk(tone)), true},
        {"odd chunk before the format", Riff(list + FormatChunk({}) + DataChunk(tone)), true},
        {"streamed data size", Riff(FormatChunk({}) + DataChunk(tone, 0xFFFFFFFF)), true},
        {"16-bit float", Riff(FormatChunk({.tag = 3, .bits = 16}) + DataChunk(tone)), false},
        {"ADPCM", Riff(FormatChunk({.tag = 2, .bits = 4}) + DataChunk(tone)), false},
        {"12-bit PCM", Riff(FormatChunk({.bits = 12}) + DataChunk(tone)), false},
        {"no channels", Riff(FormatChunk({.channels = 0}) + DataChunk(tone)), false},
        {"no sample rate", Riff(FormatChunk({.rate = 0}) + DataChunk(tone)), false},
        {"short format chunk", Riff(FormatChunk({.chunkSize = 14}).left(22) + DataChunk(tone)), false},
        {"two format chunks", Riff(FormatChunk({}) + FormatChunk({}) + DataChunk(tone)), false},
        {"data before format", Riff(DataChunk(tone) + FormatChunk({})), false},
        {"no data chunk", Riff(FormatChunk({})), false},
        {"empty data chunk", Riff(FormatChunk({}) + DataChunk({})), false},
        {"data chunk without samples", Riff(FormatChunk({}) + DataChunk({}, 200)), false},
        {"chunk larger than the file", Riff(Bytes().Text("LIST").U32(0xFFFFFFF0).data_ + FormatChunk({})),
         false},
        {"format cut short", Riff(FormatChunk({}).left(14)), false},
        {"not RIFF", ToneWave().replace(0, 4, "RIFX"), false},
        {"not WAVE", ToneWave().replace(8, 4, "AVI "), false},
        {"header only", ToneWave().left(12), false},
        {"empty file", QByteArray(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPlayableWaveFile(Write("case.wav", c.bytes)), c.playable) << c.what;
    EXPECT_FALSE(IsPlayableWaveFile(dir_.filePath("missing.wav")));
    EXPECT_FALSE(IsPlayableWaveFile(dir_.path())) << "a folder";
}

// A sound named by a reminder can be anything: a FIFO must not block the reminder, and neither a device
// nor a file too large to load whole is handed to Qt.
TEST_F(SoundFiles, WhatIsNoSmallRegularFileIsRefusedAtOnce) {
    const TestFifo fifo(dir_.filePath("pipe.wav"));
    ASSERT_TRUE(fifo.IsValid());
    // Starts as true so the check below also proves that the lambda ran to its end.
    bool playable = true;
    EXPECT_TRUE(fifo.ReturnsAtOnce([&] { playable = IsPlayableWaveFile(fifo.Path()); }));
    EXPECT_FALSE(playable);
    const QString zero = dir_.filePath("zero.wav");
    // The link has an ordinary name, but reading through it would never reach an end.
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    EXPECT_FALSE(IsPlayableWaveFile(zero));
    // A valid header whose samples go on past 64 MB.
    const QString huge = Write("huge.wav", Riff(FormatChunk({}) + DataChunk(ToneSamples(100), 0xFFFFFFFF)));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // One byte over 64 MB, 67108865 in all. The header stays valid and a data size of
        // 0xFFFFFFFF is accepted in a small file, so the length is what gets it refused.
        ASSERT_TRUE(file.resize((qint64(64) << 20) + 1));
    }
    EXPECT_FALSE(IsPlayableWaveFile(huge));
}

// A player that believes in an audio output whether or not the machine has one, and counts beeps.
class DevicePlayer : public QtSoundPlayer {
public:
    explicit DevicePlayer(bool device) : device_(device) {}
    bool HasWaveOutputDevice() const override { return device_; }
    void Beep() override { ++beeps; }
    int beeps = 0;

private:
    bool device_;
};

TEST_F(SoundFiles, DeviceQuestionFollowsQtMultimedia) {
    QtSoundPlayer player;
    EXPECT_EQ(player.HasWaveOutputDevice(), !QMediaDevices::audioOutputs().isEmpty());
    player.Beep(); // the desktop's beep; nothing to see off screen, but it must not fail
    if (!player.HasWaveOutputDevice()) {
        EXPECT_FALSE(player.PlayWaveFile(Write("tone.wav", ToneWave())));
    }
}

TEST_F(SoundFiles, WithoutAnOutputNothingStartsAndTheCallerIsTold) {
    DevicePlayer player(false);
    EXPECT_FALSE(player.PlayWaveFile(Write("tone.wav", ToneWave())));
    EXPECT_EQ(player.CurrentEffect(), nullptr);
    EXPECT_EQ(player.beeps, 0) << "the caller beeps, or says why";
}

TEST_F(SoundFiles, PlayingStartsInTheBackgroundAndANewSoundReplacesTheOld) {
    DevicePlayer player(true);
    const QString first = Write("first.wav", ToneWave());
    const QString second = Write("second.wav", ToneWave(4410));
    ASSERT_TRUE(player.PlayWaveFile(first));
    // A QPointer turns null when its object is destroyed, which shows when the old effect goes.
    QPointer<const QSoundEffect> playing = player.CurrentEffect();
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->source(), QUrl::fromLocalFile(first));
    QTest::qWait(100); // let it load (and fail, on a machine without sound) while the caller goes on

    ASSERT_TRUE(player.PlayWaveFile(second));
    // No event loop has run in the test since the call, so the old effect must be deleted at once
    // and not left to deleteLater.
    EXPECT_EQ(playing, nullptr) << "the first sound is gone";
    ASSERT_NE(player.CurrentEffect(), nullptr);
    EXPECT_EQ(player.CurrentEffect()->source(), QUrl::fromLocalFile(second));

    // Both tags are in place, but only four bytes follow, too few for a chunk header.
    EXPECT_FALSE(player.PlayWaveFile(Write("bad.wav", "RIFF....WAVEjunk")));
    EXPECT_FALSE(player.PlayWaveFile(dir_.filePath("missing.wav")));
    ASSERT_NE(player.CurrentEffect(), nullptr) << "a file that cannot play leaves the current sound alone";
    QTest::qWait(100);
    player.Stop();
    EXPECT_EQ(player.CurrentEffect(), nullptr);
}

TEST_F(SoundFiles, APlayerGoesAwayWhileItsSoundPlays) {
    auto player = std::make_unique<DevicePlayer>(true);
    ASSERT_TRUE(player->PlayWaveFile(Write("tone.wav", ToneWave())));
    QPointer<const QSoundEffect> playing = player->CurrentEffect();
    player.reset();
    EXPECT_EQ(playing, nullptr);
    // Running the event loop afterwards gives late events from the loading a chance to reach
    // anything still left behind.
    QTest::qWait(50);
}

// The reminder sounds that ship with the program (made by tools/make_sounds.py).
TEST(ShippedSounds, AreShortMonoWaveFilesThatPlay) {
    const QDir folder(QStringLiteral(TESSARINE_SOURCE_DIR) + "/share/Sounds");
    const QFileInfoList files = folder.entryInfoList({"*.wav"}, QDir::Files);
    // Without this an empty folder would pass, because the loop would check nothing.
    EXPECT_GE(files.size(), 3);
    for (const QFileInfo& info : files) {
        SCOPED_TRACE(info.fileName().toStdString());
        // The sound list names a sound by the file name up to its first ".".
        EXPECT_EQ(info.fileName().indexOf('.'), info.fileName().size() - 4);
        EXPECT_TRUE(IsPlayableWaveFile(info.filePath()));
        EXPECT_LT(info.size(), 70 * 1024);
        QFile file(info.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header make 44. The
        // offsets below hold only for a 16-byte format chunk with the data chunk directly behind
        // it.
        const QByteArray header = file.read(44);
        ASSERT_EQ(header.size(), 44);
        const char* h = header.constData();
        EXPECT_EQ(qFromLittleEndian<quint16>(h + 20), 1) << "PCM";
        EXPECT_EQ(qFromLittleEndian<quint16>(h + 22), 1) << "mono";
        EXPECT_EQ(qFromLittleEndian<quint32>(h + 24), 22050u);
        EXPECT_EQ(qFromLittleEndian<quint16>(h + 34), 16) << "bits";
        // Two bytes a sample: 44100 data bytes make one second. The limit of 1.5 is 66150 bytes,
        // which fits in the 71680 allowed above.
        const double seconds = qFromLittleEndian<quint32>(h + 40) / (2.0 * 22050);
        EXPECT_GE(seconds, 0.5);
        EXPECT_LE(seconds, 1.5);
    }
}

} // namespace
