// The sounds shipped in "Wav-Dateien": plain PCM WAV files that the sound player takes,
// played through the real sound module where the machine has an audio output.
#include "platform/real_services.h"
#include "support/waits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

const QString folder = QStringLiteral(TURNIER_SOUND_FOLDER);

quint32 le32(const QByteArray& b, int at)
{
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | quint8(b[at + i]);
    return v;
}

struct Shipped {
    const char* name;
    double minSeconds, maxSeconds;
};

const Shipped shipped[] = {{"Anpfiff.wav", 0.5, 1.5}, {"Abpfiff.wav", 1.2, 2.5}, {"Gong.wav", 1.0, 3.0}};

QByteArray contents(const char* name)
{
    QFile file(folder + QLatin1Char('/') + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Mono 16-bit PCM at 22050 Hz: the header written out by hand, then a length that
// matches the file, a playing time that suits the sound, audible and unclipped samples.
TEST(ShippedSounds, ArePcmWavFilesOfTheirLength)
{
    for (const Shipped& sound : shipped) {
        SCOPED_TRACE(sound.name);
        const QByteArray wav = contents(sound.name);
        ASSERT_GT(wav.size(), 44);
        const quint32 data = quint32(wav.size() - 44);
        EXPECT_EQ(wav.left(4), "RIFF");
        EXPECT_EQ(le32(wav, 4), 36 + data);
        EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
        // Format chunk of 16 bytes: PCM, 1 channel, 22050 Hz, 44100 bytes/s, blocks of 2, 16 bit.
        EXPECT_EQ(wav.mid(16, 20).toHex(), "10000000010001002256000044ac000002001000");
        EXPECT_EQ(wav.mid(36, 4), "data");
        EXPECT_EQ(le32(wav, 40), data);
        EXPECT_EQ(data % 2, 0u);
        const double seconds = data / 44100.0;
        EXPECT_GE(seconds, sound.minSeconds);
        EXPECT_LE(seconds, sound.maxSeconds);
        int peak = 0;
        for (int at = 44; at + 1 < wav.size(); at += 2)
            peak = std::max(peak, std::abs(int(qint16(quint8(wav[at]) | (quint8(wav[at + 1]) << 8)))));
        EXPECT_GT(peak, 8000);
        EXPECT_LT(peak, 32767);
    }
}

bool waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// The player loads each file as its sound, whether or not an audio output is there.
TEST(ShippedSounds, ThePlayerTakesEachFile)
{
    for (const Shipped& sound : shipped) {
        SCOPED_TRACE(sound.name);
        QSoundEffect effect;
        effect.setSource(QUrl::fromLocalFile(folder + QLatin1Char('/') + QLatin1String(sound.name)));
        EXPECT_TRUE(waitFor([&] { return effect.status() != QSoundEffect::Loading &&
                                         effect.status() != QSoundEffect::Null; }, waits::Deadline));
        EXPECT_EQ(effect.status(), QSoundEffect::Ready);
    }
}

TEST(ShippedSounds, TheStartSoundPlaysThroughTheSoundModule)
{
    if (QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "no audio output on this machine";
    platform::RealSoundService sound(QStringLiteral(TURNIER_SOUND_MODULE_DIR));
    EXPECT_TRUE(sound.play(folder + QStringLiteral("/Anpfiff.wav")));
    waitFor([] { return false; }, 1200); // let it sound to its end
}

} // namespace
