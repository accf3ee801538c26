// "Einstellungen": what "Speichern", "Beenden" and the buttons keep in "Zarpeln.opt".
#include "app/einstellungen.h"
#include "app/main_window.h"
#include "app_fixture.h"
#include "support/box_answerer.h"
#include "support/waits.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

QByteArray le32(uint32_t v)
{
    const char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
    return QByteArray(b, 4);
}

class SettingsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        folder.write("Zarpel_Turnier-Hilfe.chm", "");
        start();
    }
    TForm10* open()
    {
        Form1->SpeedButton5->click();
        EXPECT_TRUE(Form10->isVisible());
        return Form10;
    }
    QByteArray opt(int offset, int size) const { return folder.read("Zarpeln.opt").mid(offset, size); }
};

TEST_F(SettingsTest, OpeningShowsTheStoredValues)
{
    Optionen.Turniertitel() = "Stadtmeisterschaft";
    Optionen.Turnierdatum() = "01.05.2024";
    Optionen.Sperrfarbe() = 0x0000FF;
    Optionen.StartWav() = "gong.wav";
    Optionen.Titelposition() = 120;
    optionen_speichern();
    Optionen.Turniertitel() = "nicht gespeichert";

    TForm10* w = open();
    EXPECT_EQ(w->Edit1->text(), "Stadtmeisterschaft");
    EXPECT_EQ(w->DateEdit1->text(), "01.05.2024");
    EXPECT_EQ(TForm10::farbeVon(w->Edit2), 0x0000FF);
    EXPECT_EQ(w->Edit2->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(w->Edit6->text(), "gong.wav");
    EXPECT_EQ(Form1->Label1->y(), 120);
    // Name display 0: no button checked; the window starts on the names page.
    EXPECT_FALSE(w->RadioButton1->isChecked() || w->RadioButton2->isChecked() || w->RadioButton3->isChecked());
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet2);
    EXPECT_EQ(w->pos(), QPoint((1280 - w->width()) / 2, (1024 - w->height()) / 2 + 50));
}

TEST_F(SettingsTest, SpeichernKeepsNameDateColoursAndNameDisplay)
{
    TForm10* w = open();
    w->Edit1->clear();
    QTest::keyClicks(w->Edit1, "Pokal K");
    w->Edit1->insert(QString::fromUtf8("öln"));
    w->DateEdit1->setText("31.12.2024x"); // stored as typed, cut to 10
    w->RadioButton2->click();
    w->Button1->click();

    EXPECT_EQ(opt(267, 11), QByteArray("\x0aPokal K\xf6ln"));
    EXPECT_EQ(opt(256, 11), QByteArray("\x0a" "31.12.2024"));
    EXPECT_EQ(opt(1208, 4), le32(2));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(Form1->Label1->text(), QString::fromUtf8("Pokal Köln"));
    EXPECT_TRUE(Form1->Panel5->isVisibleTo(Form1));
}

TEST_F(SettingsTest, SpeichernWithNoNameDisplayLeavesZeroAndCutsTheTitle)
{
    TForm10* w = open();
    w->Edit1->setText(QString(120, 'x'));
    w->Button1->click();
    EXPECT_EQ(opt(1208, 4), le32(0));
    EXPECT_EQ(opt(267, 1), QByteArray("\x64"));
    EXPECT_EQ(opt(268, 100), QByteArray(100, 'x'));
}

TEST_F(SettingsTest, BeendenKeepsAMovedTitleButNoTypedName)
{
    Optionen.Turniertitel() = "Alt";
    Optionen.Titelposition() = 0;
    optionen_speichern();
    TForm10* w = open();
    QTest::keyClicks(w->Edit1, "Neu");
    w->RadioButton3->click();
    w->RxSpinButton1->oben->click();
    w->RxSpinButton1->oben->click();
    w->RxSpinButton1->unten->click();
    EXPECT_EQ(Form1->Label1->y(), -1);
    w->Button2->click();

    EXPECT_EQ(opt(267, 4), QByteArray("\x03" "Alt"));
    EXPECT_EQ(opt(1200, 4), le32(uint32_t(-1)));
    EXPECT_EQ(opt(1208, 4), le32(0));
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(Form1->Panel5->isVisibleTo(Form1));

    // A negative position is not applied when the window opens again.
    Form1->Label1->move(Form1->Label1->x(), 50);
    open();
    EXPECT_EQ(Form1->Label1->y(), 50);
}

TEST_F(SettingsTest, ClosingByTheTitleBarSavesNothing)
{
    const QByteArray before = folder.read("Zarpeln.opt");
    TForm10* w = open();
    w->Edit1->setText("Neu");
    w->RxSpinButton1->unten->click();
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(folder.read("Zarpeln.opt"), before);
}

TEST_F(SettingsTest, ColourButtonCreatesFarbTxtAndStoresTheColour)
{
    TForm10* w = open();
    ASSERT_FALSE(folder.exists("farb.txt"));
    w->SpeedButton1->click(); // cancelled
    EXPECT_TRUE(folder.exists("farb.txt"));
    EXPECT_EQ(folder.read("farb.txt"), QByteArray());
    EXPECT_EQ(doubles.colourDialog->calls, 1);
    EXPECT_EQ(doubles.colourDialog->customSeen[0], QColor(Qt::white));

    doubles.colourDialog->answer = QColor(0x12, 0x34, 0x56);
    w->SpeedButton4->click(); // "Farbe Gruppe 1"
    QByteArray expected;
    for (char slot = 'A'; slot <= 'P'; ++slot)
        expected += QByteArray("Color") + slot + "=ffffff\r\n";
    EXPECT_EQ(folder.read("farb.txt"), expected);
    EXPECT_EQ(opt(160, 4), QByteArray("\x12\x34\x56\x00", 4));
    EXPECT_EQ(TForm10::farbeVon(w->Edit4), 0x563412);
    EXPECT_EQ(opt(148, 4), le32(0)); // the cancelled choice changed nothing
}

TEST_F(SettingsTest, ColourDialogKeepsForeignLinesOfFarbTxt)
{
    folder.write("farb.txt", "Fremd=1\r\nColorC=00ff00\r\n");
    TForm10* w = open();
    std::array<QColor, 16> after;
    after.fill(QColor(Qt::white));
    after[2] = QColor(0x10, 0x20, 0x30);
    after[0] = QColor(0xAB, 0xCD, 0xEF);
    doubles.colourDialog->customAfter = after;
    doubles.colourDialog->answer = QColor(Qt::red);
    w->SpeedButton2->click();

    EXPECT_EQ(doubles.colourDialog->customSeen[2], QColor(0, 0xFF, 0)); // $00BBGGRR: green
    QByteArray expected = "Fremd=1\r\nColorC=302010\r\nColorA=efcdab\r\nColorB=ffffff\r\n";
    for (char slot = 'D'; slot <= 'P'; ++slot)
        expected += QByteArray("Color") + slot + "=ffffff\r\n";
    EXPECT_EQ(folder.read("farb.txt"), expected);
    EXPECT_EQ(opt(152, 4), le32(0x0000FF));
}

TEST_F(SettingsTest, SoundsAreStoredByFileName)
{
    TForm10* w = open();
    const QString deep = "/" + QString(60, 'o') + "/" + QString(60, 'p') + "/Anpfiff.wav";
    doubles.fileDialogs->openAnswers = {deep};
    w->SpeedButton5->click();
    EXPECT_EQ(doubles.fileDialogs->asked.back().filter, "*.wav");
    EXPECT_EQ(w->Edit6->text(), "Anpfiff.wav");
    EXPECT_EQ(opt(570, 12), QByteArray("\x0b" "Anpfiff.wav"));

    // A cancel gives the file chosen last in this run, also to the other sound.
    w->SpeedButton8->click();
    EXPECT_EQ(opt(671, 12), QByteArray("\x0b" "Anpfiff.wav"));

    w->SpeedButton6->click();
    EXPECT_EQ(w->Edit6->text(), "");
    EXPECT_EQ(opt(570, 1), QByteArray("\x00", 1));
    w->SpeedButton9->click();
    EXPECT_EQ(opt(671, 1), QByteArray("\x00", 1));
}

TEST_F(SettingsTest, CancelBeforeAnyChoiceEmptiesTheSound)
{
    Optionen.EndeWav() = "alt.wav";
    optionen_speichern();
    TForm10* w = open();
    EXPECT_EQ(w->Edit7->text(), "alt.wav");
    w->SpeedButton8->click();
    EXPECT_EQ(w->Edit7->text(), "");
    EXPECT_EQ(opt(671, 1), QByteArray("\x00", 1));
}

TEST_F(SettingsTest, SoundTestsNeedTheFile)
{
    TForm10* w = open();
    // No file name at all names the sound folder itself, which is no sound either.
    QDir().mkpath(folder.file("Wav-Dateien"));
    for (const char* name : {"", "fehlt.wav"}) {
        Optionen.StartWav() = name;
        Optionen.EndeWav() = name;
        w->SpeedButton7->click();
        w->SpeedButton10->click();
    }
    EXPECT_TRUE(doubles.sound->played.isEmpty());
    EXPECT_EQ(UhrGestartet, 0);

    folder.write("Wav-Dateien/ende.wav", "RIFF");
    Optionen.EndeWav() = "ende.wav";
    w->SpeedButton10->click();
    EXPECT_EQ(doubles.sound->played, QStringList{folder.file("Wav-Dateien/ende.wav")});
    EXPECT_EQ(UhrGestartet, 0);
}

TEST_F(SettingsTest, StartSoundArmsTheClockAfterThreeSecondsWhileTheWindowAnswers)
{
    TForm10* w = open();
    QDir().mkpath(folder.file("Wav-Dateien"));
    folder.write("Wav-Dateien/start.wav", "RIFF");
    folder.write("Wav-Dateien/ende.wav", "RIFF");
    Optionen.StartWav() = "start.wav";
    Optionen.EndeWav() = "ende.wav";

    int armedDuringWait = -1;
    QTimer::singleShot(1500, [&] {
        armedDuringWait = UhrGestartet;
        w->SpeedButton10->click(); // the window answers during the wait
    });
    QElapsedTimer clock;
    clock.start();
    w->SpeedButton7->click();
    EXPECT_GE(clock.elapsed(), 2990);
    EXPECT_LT(clock.elapsed(), 4500);
    EXPECT_EQ(armedDuringWait, 0);
    EXPECT_EQ(UhrGestartet, 1);
    EXPECT_EQ(doubles.sound->played,
              (QStringList{folder.file("Wav-Dateien/start.wav"), folder.file("Wav-Dateien/ende.wav")}));
}

TEST_F(SettingsTest, DelayEndsWhenTheProgramIsAskedToEnd)
{
    TForm10* w = open();
    QTimer::singleShot(100, [] { QCoreApplication::exit(0); });
    QElapsedTimer clock;
    clock.start();
    w->Delay(3000);
    EXPECT_LT(clock.elapsed(), 2000);
}

// "Datum" opens its calendar by keys as a date field with a calendar does, by Alt+Down and by
// F4, at the date the field shows; the arrows move the day there, Return takes it into the field
// and closes the calendar, Escape closes it and leaves the field as it was. The focus is back in
// the field either way.
TEST_F(SettingsTest, TheDatesCalendarOpensAndChoosesByKeys)
{
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Qt::Key ends;
        const char* date;
    } cases[] = {
        {"Alt+Down, Return", Qt::Key_Down, Qt::AltModifier, Qt::Key_Return, "23.06.2026"},
        {"F4, Return", Qt::Key_F4, Qt::NoModifier, Qt::Key_Return, "23.06.2026"},
        {"F4, Enter", Qt::Key_F4, Qt::NoModifier, Qt::Key_Enter, "23.06.2026"},
        {"Alt+Down, Escape", Qt::Key_Down, Qt::AltModifier, Qt::Key_Escape, "15.06.2026"},
    };
    TForm10* w = open();
    w->PageControl1->setCurrentWidget(w->TabSheet1);
    // A key as the desktop delivers it: to the window with the focus, which hands it to an open
    // popup.
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QGuiApplication::focusWindow(), key,
                        key == Qt::Key_Enter ? modifiers | Qt::KeypadModifier : modifiers);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w->DateEdit1->setText("15.06.2026");
        QStringList seen;
        ASSERT_TRUE(inRunningLoop([&] {
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w));
            w->DateEdit1->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == w->DateEdit1; }, waits::Deadline));
            press(c.key, c.modifiers);
            const auto* calendar = QApplication::activePopupWidget()
                                       ? QApplication::activePopupWidget()->findChild<QCalendarWidget*>()
                                       : nullptr;
            seen << (calendar ? calendar->selectedDate().toString("dd.MM.yyyy") : QStringLiteral("no calendar"));
            press(Qt::Key_Right);
            press(Qt::Key_Down);
            press(c.ends);
            const bool closed = QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, waits::Deadline);
            seen << QStringLiteral("%1 closed %2, focus %3")
                        .arg(w->DateEdit1->text())
                        .arg(closed)
                        .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "none");
        }));
        EXPECT_EQ(seen, (QStringList{"15.06.2026", QStringLiteral("%1 closed 1, focus DateEdit1").arg(c.date)}));
    }
}

} // namespace
