#include "platform/application.h"
#include "platform/errors.h"
#include "platform/german.h"
#include "platform/jpeg.h"
#include "support/failing_threads.h"
#include "support/own_process.h"
#include "support/waits.h"
#include "platform/real_services.h"
#include "platform/forms/styles.h"
#include "support/fake_services.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

namespace {

TEST(HandlerErrors, AreShownAndEndOnlyTheHandler)
{
    fake::Services doubles;
    QPushButton button;
    bool after = false;
    QObject::connect(&button, &QPushButton::clicked, &button, platform::guarded([&] {
        german::toInt(QStringLiteral("abc"));
        after = true;
    }));
    button.click();
    EXPECT_FALSE(after);
    ASSERT_EQ(doubles.messages->texts(), QStringList{"'abc' ist kein gültiger Integerwert."});
    EXPECT_EQ(doubles.messages->shown[0].kind, platform::MsgKind::Exception);
    button.click(); // the program goes on
    EXPECT_EQ(doubles.messages->shown.size(), 2u);
}

// An object whose event handler raises an error.
class Throwing : public QObject {
public:
    explicit Throwing(std::function<void()> raise = [] {
        throw EConvertError(QStringLiteral("'x' ist kein gültiger Integerwert."));
    }) : raise(std::move(raise)) {}
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            raise();
        return QObject::event(e);
    }

private:
    std::function<void()> raise;
};

TEST(HandlerErrors, ApplicationCatchesWhatGotPastAHandler)
{
    fake::Services doubles;
    Throwing receiver;
    QEvent event(QEvent::User);
    QApplication::sendEvent(&receiver, &event);
    EXPECT_EQ(doubles.messages->texts(), QStringList{"'x' ist kein gültiger Integerwert."});
}

// An error the program does not raise itself (memory running out, an error of a library,
// something that is no std::exception) is told in German in words of the program's, never in
// its own text; through a connected handler and an event handler alike.
TEST(HandlerErrors, AnyOtherErrorIsToldInGerman)
{
    const QString outOfMemory = "Nicht genügend Arbeitsspeicher. Der Vorgang wurde abgebrochen. Schließen Sie "
                                "andere Programme und versuchen Sie es noch einmal.";
    const QString unexpected = "Ein unerwarteter Fehler ist aufgetreten. Der Vorgang wurde abgebrochen.";
    struct Case {
        const char* what;
        std::function<void()> raise;
        QString shown;
    };
    const Case cases[] = {
        {"out of memory", [] { throw std::bad_alloc(); }, outOfMemory},
        {"an array too long to allocate", [] { throw std::bad_array_new_length(); }, outOfMemory},
        {"an error of a library", [] { throw std::out_of_range("vector::_M_range_check: __n (which is 7)"); },
         unexpected},
        {"no std::exception", [] { throw 42; }, unexpected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fake::Services doubles;
        QPushButton button;
        bool after = false;
        QObject::connect(&button, &QPushButton::clicked, &button, platform::guarded([&] {
            c.raise();
            after = true;
        }));
        button.show();
        button.click();
        EXPECT_FALSE(after);
        EXPECT_TRUE(button.isVisible());
        Throwing receiver(c.raise);
        QEvent event(QEvent::User);
        QApplication::sendEvent(&receiver, &event);
        EXPECT_EQ(doubles.messages->texts(), QStringList({c.shown, c.shown}));
        for (const fake::Shown& shown : doubles.messages->shown)
            EXPECT_EQ(shown.kind, platform::MsgKind::Exception);
    }
}

TEST(Styles, RegistryOffersTheNamedStylesOnce)
{
    const QStringList names = platform::styleNames();
    EXPECT_TRUE(names.contains("Windows"));
    EXPECT_TRUE(names.contains("Emerald Light Slate"));
    EXPECT_EQ(names.size(), QSet<QString>(names.begin(), names.end()).size());
}

TEST(Styles, UnknownNameRaisesAndKeepsTheCurrentStyle)
{
    platform::applyStyle("Emerald Light Slate");
    const QColor window = QApplication::palette().color(QPalette::Window);
    try {
        platform::applyStyle("Gibt es nicht");
        FAIL();
    } catch (const EStyleNotFound& e) {
        EXPECT_EQ(e.message(), "Stil 'Gibt es nicht' nicht gefunden");
    }
    EXPECT_EQ(platform::activeStyle(), "Emerald Light Slate");
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), window);
    platform::applyStyle("Windows");
    EXPECT_EQ(platform::activeStyle(), "Windows");
}

TEST(Jpeg, RoundTripKeepsSizeAndColours)
{
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).fillRect(0, 0, 32, 32, QColor(200, 20, 20));
    const QByteArray data = jpeg::encode(image, 90);
    ASSERT_TRUE(data.startsWith("\xFF\xD8"));
    const QImage back = jpeg::decode(data);
    ASSERT_EQ(back.size(), image.size());
    const QColor red = back.pixelColor(10, 10);
    EXPECT_NEAR(red.red(), 200, 8);
    EXPECT_NEAR(red.green(), 20, 8);
    EXPECT_TRUE(jpeg::decode("no picture").isNull());
}

// Left half red, right half blue, in every format a picture may come in (one with a colour
// table among them), large enough that Qt would convert it on its pool's threads.
TEST(Jpeg, EveryFormatIsEncodedWithItsColours)
{
    QImage rgb(1400, 800, QImage::Format_RGB32);
    rgb.fill(QColor(20, 20, 200));
    QPainter(&rgb).fillRect(0, 0, 700, 800, QColor(200, 20, 20));
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied,
                                        QImage::Format_RGB888, QImage::Format_RGB16, QImage::Format_Indexed8}) {
        SCOPED_TRACE(format);
        const QImage back = jpeg::decode(jpeg::encode(rgb.convertToFormat(format), 90));
        ASSERT_EQ(back.size(), rgb.size());
        for (const auto& [at, colour] : {std::pair{QPoint(100, 400), QColor(200, 20, 20)},
                                         std::pair{QPoint(1300, 400), QColor(20, 20, 200)}}) {
            const QColor seen = back.pixelColor(at);
            EXPECT_NEAR(seen.red(), colour.red(), 10);
            EXPECT_NEAR(seen.green(), colour.green(), 10);
            EXPECT_NEAR(seen.blue(), colour.blue(), 10);
        }
    }
}

// Run by the test below in a process of its own, where no thread of Qt's pool has started.
TEST(Jpeg, EncodedWhereNoThreadCanStart)
{
    if (!ownprocess::inChild())
        GTEST_SKIP() << "run by Jpeg.EncodingNeverWaitsForAThread";
    QImage picture(1400, 800, QImage::Format_RGB32);
    picture.fill(QColor(200, 20, 20));
    const FailingThreads noThreadStarts;
    const QImage back = jpeg::decode(jpeg::encode(picture, 90));
    ASSERT_EQ(back.size(), picture.size());
    EXPECT_NEAR(back.pixelColor(700, 400).red(), 200, 10);
}

TEST(Jpeg, EncodingNeverWaitsForAThread)
{
    const ownprocess::Run run = ownprocess::run("Jpeg.EncodedWhereNoThreadCanStart", waits::Deadline);
    ASSERT_TRUE(run.ended) << "still waiting after " << waits::Deadline << " ms\n" << run.output.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("[  PASSED  ] 1 test")) << run.output.toStdString();
}

TEST(Screen, TaskbarIsTheBandOutsideTheWorkArea)
{
    const QRect screen(0, 0, 1280, 1024);
    EXPECT_EQ(platform::taskbarBand(screen, QRect(0, 0, 1280, 984)), QRect(0, 984, 1280, 40));
    EXPECT_EQ(platform::taskbarBand(screen, QRect(0, 30, 1280, 994)), QRect(0, 0, 1280, 30));
    EXPECT_EQ(platform::taskbarBand(screen, screen).height(), 0);
}

TEST(Shell, StartingAMissingProgramReportsFileNotFound)
{
    QTemporaryDir dir;
    platform::RealShellService shell;
    EXPECT_EQ(shell.startProgram(dir.path() + "/Update.Exe", dir.path()), 2);
    EXPECT_EQ(shell.startProgram(dir.path() + "/Update.Exe", dir.path() + "/nope"), 3);
}

// The multimedia libraries come with the first sound played, not with the program.
TEST(Sound, ModuleIsLoadedWithTheFirstSound)
{
    const auto multimediaLoaded = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
    };
    ASSERT_FALSE(multimediaLoaded());
    QTemporaryDir folder;
    // A WAV file of 8 silent samples: RIFF header, format chunk (PCM, mono, 8 kHz, 8 bit), data.
    QByteArray wav("RIFF");
    const auto le32 = [&wav](quint32 v) { for (int i = 0; i < 4; ++i) wav.append(char((v >> (8 * i)) & 0xFF)); };
    le32(36 + 8);
    wav.append("WAVEfmt ");
    le32(16);
    wav.append(QByteArray::fromHex("01000100401f0000401f000001000800"));
    wav.append("data");
    le32(8);
    wav.append(8, char(0x80));
    const QString path = folder.filePath(QStringLiteral("start.wav"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size());
    file.close();

    platform::RealSoundService withoutModule(folder.path());
    EXPECT_FALSE(withoutModule.play(path));
    platform::RealSoundService sound(QStringLiteral(TURNIER_SOUND_MODULE_DIR));
    EXPECT_FALSE(sound.play(folder.filePath(QStringLiteral("fehlt.wav"))));
    EXPECT_FALSE(multimediaLoaded());
    EXPECT_TRUE(sound.play(path));
    EXPECT_TRUE(multimediaLoaded());
    EXPECT_TRUE(sound.play(path)); // the next sound through the same player
}

} // namespace
