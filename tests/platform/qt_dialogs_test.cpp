// The dialogs Qt supplies, as the organiser meets them: the real save dialog of "Export"
// and "Screenshot" (Qt's own form, as on a desktop without a native one) and the real
// message box, each answered from inside its own event loop. The test runs as under an
// English desktop: what Qt shows must be German all the same.
#include "platform/real_services.h"
#include "support/temp_folder.h"
#include "support/when_open.h"

#include <QApplication>
#include <QColorDialog>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The texts of the push buttons, accelerator marks removed.
QStringList texts(const QList<QAbstractButton*>& buttons)
{
    QStringList out;
    for (const QAbstractButton* b : buttons)
        out << b->text().remove(QLatin1Char('&'));
    return out;
}

QString labelText(const QWidget* dialog, const char* name)
{
    const auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text().remove(QLatin1Char('&')) : QString();
}

TEST(QtDialogs, TheSaveDialogSpeaksGerman)
{
    QStringList buttons;
    QString lookIn, fileName;
    whenOpen<QFileDialog>([&](QFileDialog* dialog) {
        const auto* box = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(box, nullptr);
        buttons = texts(box->buttons());
        lookIn = labelText(dialog, "lookInLabel");
        fileName = labelText(dialog, "fileNameLabel");
        dialog->reject();
    });
    platform::RealFileDialogService dialogs;
    EXPECT_EQ(dialogs.saveFile(nullptr, QStringLiteral("Speichern unter"), QDir::tempPath(),
                               QStringLiteral("CSV-Dateien (*.csv) (*.CSV)"), platform::Replacing::Ask),
              QString());
    EXPECT_EQ(buttons, (QStringList{"Speichern", "Abbrechen"}));
    EXPECT_EQ(lookIn, QStringLiteral("Suchen in:"));
    EXPECT_EQ(fileName, QStringLiteral("Dateiname:"));
}

TEST(QtDialogs, TheProgramSpeaksGermanAndLeavesTheDesktopSettingsToOtherPrograms)
{
    EXPECT_EQ(QLocale().name(), "de_DE");
    EXPECT_EQ(QLocale::system().name(), "de_DE");
    // What a program started from here (the updater, the browser) inherits.
    EXPECT_EQ(qgetenv("LANG"), "en_US.UTF-8");
    EXPECT_EQ(qgetenv("LC_ALL"), "C");
    EXPECT_EQ(qgetenv("LANGUAGE"), "en_US:en");
}

// The columns of the save dialog for one file of 5 bytes last changed on 15.12.2023 at 14:03.
TEST(QtDialogs, TheSaveDialogShowsDatesSizesAndTypesInGerman)
{
    TempFolder folder;
    folder.write("daten.zzz", QByteArray("\x00\x01\x02\x03\x04", 5));
    {
        QFile file(folder.file("daten.zzz"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2023, 12, 15), QTime(14, 3)), QFileDevice::FileModificationTime));
    }
    QStringList headers, cells;
    whenOpen<QFileDialog>([&](QFileDialog* dialog) {
        auto* model = dialog->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        const QModelIndex row = model->index(folder.file("daten.zzz"));
        // The dialog learns sizes and dates from a thread of its own.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !model->data(row.siblingAtColumn(3)).toString().isEmpty(); },
                                    waits::Deadline));
        for (int c = 0; c < 4; ++c) {
            headers << model->headerData(c, Qt::Horizontal).toString();
            cells << model->data(row.siblingAtColumn(c)).toString();
        }
        dialog->reject();
    });
    platform::RealFileDialogService dialogs;
    dialogs.saveFile(nullptr, QStringLiteral("Speichern unter"), folder.path(), QStringLiteral("Alle (*)"),
                     platform::Replacing::Ask);
    EXPECT_EQ(headers, (QStringList{"Name", "Größe", "Typ", "Änderungsdatum"}));
    EXPECT_EQ(cells, (QStringList{"daten.zzz", "5 Bytes", "unbekannt", "15.12.23 14:03"}));
}

// The save dialog of "Export" asks before it lets a file be replaced; "Nein" keeps it open.
TEST(QtDialogs, TheSaveDialogAsksBeforeReplacingAFile)
{
    TempFolder folder;
    folder.write("liste.csv", "alt");
    QStringList questions;
    const auto answerWith = [&](const char* answer) {
        whenOpen<QMessageBox>([&questions, answer](QMessageBox* box) {
            questions << box->text();
            for (QAbstractButton* b : box->buttons())
                if (b->text().remove(QLatin1Char('&')) == QLatin1String(answer))
                    b->click();
        });
    };
    bool stayedOpen = false;
    whenOpen<QFileDialog>([&](QFileDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("liste.csv"));
        const auto* box = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(box, nullptr);
        QAbstractButton* save = box->buttons().value(texts(box->buttons()).indexOf("Speichern"));
        ASSERT_NE(save, nullptr);
        answerWith("Nein");
        save->click();
        stayedOpen = dialog->isVisible();
        answerWith("Ja");
        save->click();
    });
    platform::RealFileDialogService dialogs;
    EXPECT_EQ(dialogs.saveFile(nullptr, QStringLiteral("Speichern unter"), folder.path(),
                               QStringLiteral("CSV-Dateien (*.csv) (*.CSV)"), platform::Replacing::Ask),
              folder.file("liste.csv"));
    EXPECT_TRUE(stayedOpen);
    const QString question = QStringLiteral("Die Datei liste.csv existiert bereits.\nSoll sie überschrieben werden?");
    EXPECT_EQ(questions, (QStringList{question, question}));
    EXPECT_EQ(folder.read("liste.csv"), "alt"); // the dialog only names the file
}

TEST(QtDialogs, AQuestionOffersJaAndNein)
{
    QStringList buttons;
    whenOpen<QMessageBox>([&](QMessageBox* box) {
        buttons = texts(box->buttons());
        for (QAbstractButton* b : box->buttons())
            if (b->text() == "Nein")
                b->click();
    });
    platform::RealMessageService messages;
    EXPECT_EQ(messages.ask(platform::MsgKind::Confirmation, QStringLiteral("Datei löschen?"),
                           platform::ButtonYes | platform::ButtonNo),
              platform::Answer::No);
    EXPECT_EQ(buttons, (QStringList{"Ja", "Nein"}));
}

// The colour window's dialog carries Qt's standard buttons, as the print dialog does.
TEST(QtDialogs, TheColourDialogSpeaksGerman)
{
    QStringList buttons;
    whenOpen<QColorDialog>([&](QColorDialog* dialog) {
        const auto* box = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(box, nullptr);
        buttons = texts(box->buttons());
        dialog->reject();
    });
    platform::RealColourDialogService dialogs;
    QColor colour(Qt::red);
    std::array<QColor, 16> custom;
    custom.fill(QColor(Qt::white));
    EXPECT_FALSE(dialogs.chooseColour(nullptr, colour, custom));
    EXPECT_EQ(buttons, (QStringList{"OK", "Abbrechen"}));
}

} // namespace
