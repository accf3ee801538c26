#include "data/shared_data.h"
#include "plans/common/capture.h"
#include "platform/errors.h"
#include "platform/jpeg.h"
#include "support/failing_allocations.h"
#include "support/fake_services.h"
#include "support/temp_folder.h"
#include "support/when_open.h"
#include "platform/real_services.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <new>
#include <utility>

namespace {

// A window of four coloured quarters.
class Quarters : public QWidget {
public:
    Quarters() { resize(200, 120); }
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(0, 0, 100, 60, QColor(200, 30, 30));
        p.fillRect(100, 0, 100, 60, QColor(30, 160, 40));
        p.fillRect(0, 60, 100, 60, QColor(30, 40, 190));
        p.fillRect(100, 60, 100, 60, QColor(20, 20, 20));
    }
};

bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 16 && std::abs(a.green() - b.green()) < 16 && std::abs(a.blue() - b.blue()) < 16;
}

QImage readJpeg(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? jpeg::decode(f.readAll()) : QImage();
}

class Capture : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    fake::Services doubles;
    TempFolder folder;
    Quarters window;
};

TEST_F(Capture, TheJpegIsTheWindowWithItsExtraRowsAndColumn)
{
    doubles.fileDialogs->saveAnswers.push_back(folder.file("Runde"));
    capture::screenshot(&window);
    ASSERT_EQ(doubles.fileDialogs->asked.size(), 1u);
    EXPECT_EQ(doubles.fileDialogs->asked[0].filter, "Dateinamen ohne Dateiendung eingeben.");
    EXPECT_EQ(doubles.fileDialogs->asked[0].replacing, platform::Replacing::Silent);
    EXPECT_FALSE(folder.exists("Runde.bmp"));
    EXPECT_FALSE(folder.exists("Runde"));
    const QImage picture = readJpeg(folder.file("Runde.jpg"));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(200, 125)); // as wide as the window, five rows higher
    const QImage shown = window.grab().toImage();
    for (QPoint p : {QPoint(20, 20), QPoint(150, 30), QPoint(50, 100), QPoint(180, 110), QPoint(97, 57)})
        EXPECT_TRUE(near(picture.pixelColor(p), shown.pixelColor(p))) << p.x() << "," << p.y();
    // Outside the window white (its brightness: a JPEG blurs colours across an edge).
    for (QPoint p : {QPoint(199, 20), QPoint(199, 100), QPoint(50, 122), QPoint(150, 124)})
        EXPECT_GT(qGray(picture.pixel(p)), 220) << p.x() << "," << p.y();
    EXPECT_TRUE(doubles.messages->shown.empty());
}

TEST_F(Capture, NamesFollowTheRuleOfTheThreeLastCharacters)
{
    EXPECT_EQ(capture::setJPGFileName("/tmp/x/Runde.bmp"), "Runde.jpg");
    EXPECT_EQ(capture::jpegName("/tmp/x/Runde"), "/tmp/x/Runde.jpg");
    EXPECT_EQ(capture::jpegName("/tmp/x/Runde.jpg"), "/tmp/x/Runde.jpg.jpg");
    doubles.fileDialogs->saveAnswers.push_back(folder.file("Runde.jpg"));
    capture::screenshot(&window);
    EXPECT_TRUE(folder.exists("Runde.jpg.jpg"));
}

TEST_F(Capture, AnExistingPictureIsReplacedOnlyAfterYes)
{
    folder.write("Runde.jpg", "mine");
    folder.write("Runde.bmp", "also mine");
    doubles.fileDialogs->saveAnswers.push_back(folder.file("Runde"));
    doubles.messages->answers.push_back(platform::Answer::No);
    capture::screenshot(&window);
    ASSERT_EQ(doubles.messages->shown.size(), 1u);
    EXPECT_EQ(doubles.messages->shown[0].buttons, platform::ButtonYes | platform::ButtonNo);
    EXPECT_EQ(folder.read("Runde.jpg"), "mine");

    doubles.fileDialogs->saveAnswers.push_back(folder.file("Runde"));
    doubles.messages->answers.push_back(platform::Answer::Yes);
    capture::screenshot(&window);
    EXPECT_EQ(readJpeg(folder.file("Runde.jpg")).size(), QSize(200, 125));
    EXPECT_EQ(folder.read("Runde.bmp"), "also mine"); // a user's own file is never touched
}

TEST_F(Capture, CancelWritesNothingAndAnUnwritableNameIsReported)
{
    capture::screenshot(&window); // cancelled
    EXPECT_TRUE(doubles.messages->shown.empty());
    doubles.fileDialogs->saveAnswers.push_back(folder.file("fehlt/Runde"));
    try {
        capture::screenshot(&window);
        ADD_FAILURE() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.message(), "Die Datei " + folder.file("fehlt/Runde.jpg") + " konnte nicht gespeichert werden.");
    }
}

// A window whose picture there is no memory for: memory running out, which the handler
// reports in German, not an empty or a broken picture.
TEST_F(Capture, APictureWithNoMemoryForItIsMemoryRunningOut)
{
    window.resize(1000, 800);
    const FailingAllocations failing(1 << 20); // the picture's 3 MB, not the smaller things beside it
    EXPECT_THROW(capture::picture(&window), std::bad_alloc);
}

// The real save dialog: it shows its filter text alone, lists the folder's files and asks
// nothing itself; the only question is the program's, about the file really written.
TEST_F(Capture, TheRealDialogLeavesTheQuestionToTheProgram)
{
    platform::install(std::make_unique<platform::RealFileDialogService>());
    const QString before = std::exchange(DatenVerzeichnis, folder.path() + QLatin1Char('/')); // where the dialog opens
    const auto restore = qScopeGuard([&] { DatenVerzeichnis = before; });
    folder.write("Runde.jpg", "mine");
    QString filterShown;
    QStringList dialogQuestions;
    const auto typeInDialog = [&](const char* name) {
        whenOpen<QFileDialog>([&, name](QFileDialog* dialog) {
            filterShown = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->currentText();
            // A question of the dialog's own would come up inside the click below: answered "Ja".
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    dialogQuestions << box->text();
                    box->button(QMessageBox::Yes)->click();
                }
            });
            watch.start(10);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromLatin1(name));
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
        });
    };
    typeInDialog("Runde.jpg");
    capture::screenshot(&window);
    EXPECT_EQ(filterShown, "Dateinamen ohne Dateiendung eingeben.");
    EXPECT_TRUE(dialogQuestions.isEmpty()) << dialogQuestions.join('|').toStdString();
    EXPECT_EQ(folder.read("Runde.jpg"), "mine");
    EXPECT_EQ(readJpeg(folder.file("Runde.jpg.jpg")).size(), QSize(200, 125));
    EXPECT_TRUE(doubles.messages->shown.empty());

    // Once more: now the file written exists, and the program asks about that one.
    doubles.messages->answers.push_back(platform::Answer::No);
    typeInDialog("Runde.jpg");
    capture::screenshot(&window);
    EXPECT_TRUE(dialogQuestions.isEmpty()) << dialogQuestions.join('|').toStdString();
    ASSERT_EQ(doubles.messages->shown.size(), 1u);
    EXPECT_TRUE(doubles.messages->shown[0].text.contains(folder.file("Runde.jpg.jpg")));
}

} // namespace
