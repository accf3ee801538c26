// The printed address list: rows from "Adressen.adr", pages, and the print window.
#include "app/app_fixture.h"
#include "app/main_window.h"
#include "participants/adressen_drucken.h"
#include "participants/adressliste.h"
#include "platform/german.h"
#include "support/little_memory.h"
#include "support/own_process.h"
#include "support/waits.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <cstdio>

namespace {

// One record of "Adressen.adr" written byte by byte: each text a length byte and its
// Windows-1252 characters at the field's offset.
QByteArray record(const QByteArray& vorname, const QByteArray& name, const QByteArray& ort = "Köln",
                  const QByteArray& email = "")
{
    QByteArray r(960, '\0');
    auto put = [&r](int offset, const QByteArray& text) {
        r[offset] = char(text.size());
        r.replace(offset + 1, text.size(), text);
    };
    put(0, vorname);
    put(61, name);
    put(122, "Hauptstr. 1");
    put(183, ort);
    put(305, email);
    put(467, "0221 123");
    put(498, "");
    put(560, "0170 555");
    return r;
}

QByteArray latin1(const QString& s)
{
    return s.toLatin1();
}

QString poppler(const QString& tool, const QStringList& arguments)
{
    QProcess p;
    p.start(tool, arguments);
    p.waitForFinished(waits::Deadline);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pdfText(const QString& pdf)
{
    return poppler("pdftotext", {"-layout", pdf, "-"});
}

TEST(Adressliste, RecordsAreReadAtTheirOffsets)
{
    TempFolder folder;
    folder.write("Adressen.adr", record("Anna", "  Z\xf6llner", "M\xfcnchen", "anna@example.org") +
                                     record("Bernd", "Meier") + QByteArray(100, 'x'));
    const QList<adressliste::Zeile> rows = adressliste::lesen(folder.file("Adressen.adr"));
    ASSERT_EQ(rows.size(), 2); // the cut-off record at the end is left out
    EXPECT_EQ(rows[0][0], QString::fromUtf8("Zöllner"));
    EXPECT_EQ(rows[0][1], "Anna" + QString(26, ' '));
    EXPECT_EQ(rows[0][2], "Hauptstr. 1" + QString(19, ' '));
    EXPECT_EQ(rows[0][3], QString::fromUtf8("München") + QString(13, ' '));
    EXPECT_EQ(rows[0][4], "0221 123" + QString(12, ' '));
    EXPECT_EQ(rows[0][5], QString(20, ' '));
    EXPECT_EQ(rows[0][6], "0170 555" + QString(12, ' '));
    EXPECT_EQ(rows[0][7], "anna@example.org    ");
    EXPECT_EQ(rows[1][0], "Meier");
    EXPECT_TRUE(adressliste::lesen(folder.file("fehlt.adr")).isEmpty());
}

TEST(Adressliste, RowsArePagedWithinTheUsableHeight)
{
    // Usable height ends at 1056 - 96 = 960; the first row starts one row below the header.
    const struct { int rows; double header; double height; QList<int> pages; } cases[] = {
        {0, 96, 20, {0}},
        {42, 96, 20, {42}},          // 96 + 43 * 20 = 956: the 42nd row ends inside
        {43, 96, 20, {42, 1}},
        {100, 96, 20, {42, 42, 16}},
        {43, 96, 864.0 / 44, {43}},  // the last row ends exactly at 960
        {3, 96, 2000, {1, 1, 1}},    // a row higher than the page still gets printed
    };
    for (const auto& c : cases)
        EXPECT_EQ(adressliste::seitenAufteilen(c.rows, c.header, c.height), c.pages) << c.rows << " " << c.height;
}

class PrintTest : public ProgramTest {
protected:
    void SetUp() override { folder.write("Zarpel_Turnier-Hilfe.chm", ""); }
    TForm14* open()
    {
        start();
        Form1->SpeedButton8->click();
        EXPECT_NE(Form14, nullptr);
        EXPECT_TRUE(Form14->isVisible());
        return Form14;
    }
    QString print(TForm14* w)
    {
        doubles.printing->pdfFile = folder.file("liste.pdf");
        w->Button2->click();
        EXPECT_EQ(doubles.printing->calls, 1);
        return pdfText(folder.file("liste.pdf"));
    }
};

TEST_F(PrintTest, SixtyParticipantsGoOnTwoPages)
{
    QByteArray file;
    for (int i = 1; i <= 60; ++i)
        file += record(latin1(QStringLiteral("Vorname%1").arg(i, 2, 10, QLatin1Char('0'))),
                       latin1(QStringLiteral("Nachname%1").arg(i, 2, 10, QLatin1Char('0'))));
    folder.write("Adressen.adr", file);
    TForm14* w = open();
    Optionen.DruckSchriftgroesse() = 10;
    w->drucken_adressen();
    EXPECT_EQ(w->RxSpinEdit1->value(), 10);
    EXPECT_EQ(w->windowTitle(), "Mitglieder Adressen");
    const QString text = print(w);
    EXPECT_EQ(w->Seiten, 2);
    EXPECT_EQ(text.count('\f'), 2); // pdftotext ends every page with a form feed
    const QStringList pages = text.split('\f');
    EXPECT_TRUE(pages[0].contains("Nachname01")) << text.toStdString();
    EXPECT_TRUE(pages[0].contains("Vorname01"));
    EXPECT_TRUE(pages[1].contains("Nachname60"));
    EXPECT_TRUE(pages[0].contains("Seite 1"));
    EXPECT_TRUE(pages[1].contains("Seite 2"));
    for (const QString& page : {pages[0], pages[1]}) {
        EXPECT_TRUE(page.contains("Mitglieder Adressen"));
        EXPECT_TRUE(page.contains("E-Mail"));
        EXPECT_TRUE(page.contains("Erstellt am:"));
    }
    for (int i = 1; i <= 60; ++i)
        EXPECT_EQ(text.count(QStringLiteral("Nachname%1").arg(i, 2, 10, QLatin1Char('0'))), 1) << i;
    EXPECT_TRUE(text.contains(german::formatDate(QDate::currentDate())));
}

// German paper under the list's own name, which a PDF printed from it takes as its title.
// The page, laid out 816 units wide, is fitted to the narrower sheet: the title "E-Mail"
// at x 706 starts at 706/816 of the sheet's width, not beyond it.
TEST_F(PrintTest, TheListGoesOnA4UnderItsName)
{
    TForm14* w = open();
    EXPECT_EQ(w->printer->docName(), "Mitglieder Adressen");
    EXPECT_EQ(w->printer->pageLayout().pageSize().id(), QPageSize::A4);
    print(w);
    const QString pdf = folder.file("liste.pdf");
    const QString info = poppler("pdfinfo", {pdf});
    const auto line = [](const char* pattern) {
        return QRegularExpression(pattern, QRegularExpression::MultilineOption);
    };
    EXPECT_TRUE(info.contains(line("^Title: +Mitglieder Adressen$"))) << info.toStdString();
    EXPECT_TRUE(info.contains(line("^Page size: +595 x 842 pts \\(A4\\)$"))) << info.toStdString();
    const QString words = poppler("pdftotext", {"-bbox", pdf, "-"});
    const QRegularExpressionMatch eMail = QRegularExpression("xMin=\"([0-9.]+)\"[^>]*>E-Mail<").match(words);
    ASSERT_TRUE(eMail.hasMatch()) << words.toStdString();
    EXPECT_NEAR(eMail.captured(1).toDouble() / 595, 706.0 / 816, 0.004);
}

TEST_F(PrintTest, EmptyBookPrintsTheHeaderOnly)
{
    TForm14* w = open();
    const QString text = print(w);
    EXPECT_EQ(w->Seiten, 1);
    EXPECT_TRUE(text.contains("Mitglieder Adressen"));
    EXPECT_TRUE(text.contains("Seite 1"));
    EXPECT_TRUE(text.contains("Telefon"));
    EXPECT_FALSE(text.contains("Hauptstr"));
}

TEST_F(PrintTest, LongSurnameIsPrintedInFullAndSizeZeroRowsDoNotOverlap)
{
    folder.write("Adressen.adr", record("Eva", "Oberhuber-Schwarzenbergerin") + record("Max", "Kurz"));
    TForm14* w = open(); // the default options: font size 0
    const QString text = print(w);
    EXPECT_TRUE(text.contains("Oberhuber-Schwarzenbergerin"));
    const QStringList lines = text.split('\n');
    const auto lineOf = [&](const QString& s) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].contains(s))
                return i;
        return -1;
    };
    EXPECT_GT(lineOf("Kurz"), lineOf("Oberhuber")); // two rows, one below the other
    EXPECT_EQ(lines.value(lineOf("Kurz")).count("Hauptstr"), 1);
}

TEST_F(PrintTest, FontNameRedrawsAtOnceTypedSizeOnlyAfterAnArrow)
{
    TForm14* w = open();
    QSignalSpy drawn(w->NicePreview1, &QPrintPreviewWidget::paintRequested);
    ASSERT_GT(w->ComboBox1->count(), 0);
    const QString family = w->ComboBox1->itemText(0);
    w->ComboBox1->setCurrentIndex(0);
    emit w->ComboBox1->activated(0);
    EXPECT_EQ(drawn.count(), 1);
    const QByteArray opt = folder.read("Zarpeln.opt");
    EXPECT_EQ(quint8(opt[772]), std::min<int>(family.toLatin1().size(), 40));

    w->RxSpinEdit1->selectAll();
    QTest::keyClicks(w->RxSpinEdit1, "14");
    EXPECT_EQ(folder.read("Zarpeln.opt").mid(140, 4), QByteArray("\x0e\x00\x00\x00", 4));
    EXPECT_EQ(drawn.count(), 1);
    w->RxSpinEdit1->stepUp();
    EXPECT_EQ(folder.read("Zarpeln.opt").mid(140, 4), QByteArray("\x0f\x00\x00\x00", 4));
    EXPECT_EQ(drawn.count(), 2);
}

TEST_F(PrintTest, TypingInsideTheFontNameKeepsTheCursorWhereTheUserTypes)
{
    TForm14* w = open();
    QLineEdit* edit = w->ComboBox1->lineEdit();
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->setText("Arial");
    edit->setCursorPosition(2);
    QTest::keyClick(edit, Qt::Key_X);
    EXPECT_EQ(edit->text(), "Arxial");
    EXPECT_EQ(edit->cursorPosition(), 3);
    EXPECT_EQ(Optionen.DruckSchriftart().text(), "Arxial");
    QTest::keyClick(edit, Qt::Key_Y);
    EXPECT_EQ(edit->text(), "Arxyial");
    EXPECT_EQ(Optionen.DruckSchriftart().text(), "Arxyial");
}

TEST_F(PrintTest, OneOrTwoPagesInTheSamePlace)
{
    TForm14* w = open();
    EXPECT_FALSE(w->Button4->isVisibleTo(w));
    EXPECT_EQ(w->Button1->x(), w->Button4->x());
    w->Button1->click();
    EXPECT_FALSE(w->Button1->isVisibleTo(w));
    EXPECT_TRUE(w->Button4->isVisibleTo(w));
    EXPECT_EQ(w->NicePreview1->viewMode(), QPrintPreviewWidget::FacingPagesView);
    w->Button4->click();
    EXPECT_TRUE(w->Button1->isVisibleTo(w));
    EXPECT_FALSE(w->Button4->isVisibleTo(w));
    EXPECT_EQ(w->NicePreview1->viewMode(), QPrintPreviewWidget::SinglePageView);
    EXPECT_DOUBLE_EQ(w->NicePreview1->zoomFactor(), 1.0);
}

TEST_F(PrintTest, CancelledPrintDialogPrintsNothingAndBeendenForgetsTheWindow)
{
    TForm14* w = open();
    doubles.printing->accept = false;
    doubles.printing->pdfFile = folder.file("nicht.pdf");
    w->Button2->click();
    EXPECT_FALSE(folder.exists("nicht.pdf"));
    w->Button6->click();
    EXPECT_EQ(doubles.printing->calls, 2);

    Form1->SpeedButton8->click(); // a second window; the first stays open
    TForm14* second = Form14;
    EXPECT_NE(second, w);
    EXPECT_TRUE(w->isVisible());
    second->Button3->click();
    EXPECT_EQ(Form14, nullptr);
    EXPECT_EQ(doubles.help->quits, 1);
    EXPECT_FALSE(second->isVisible());
}

// A PDF file that cannot be made (its folder is gone) is said, not passed over as printed; the
// window goes on and prints once the file can be made.
TEST_F(PrintTest, APdfFileThatCannotBeMadeIsSaid)
{
    TForm14* w = open();
    const QString pdf = folder.file("fehlt/liste.pdf");
    doubles.printing->pdfFile = pdf;
    w->Button2->click();
    EXPECT_EQ(doubles.messages->texts(), QStringList{"Die Datei " + pdf + " konnte nicht gespeichert werden."});
    EXPECT_FALSE(QFileInfo::exists(pdf));
    doubles.messages->shown.clear();
    doubles.printing->pdfFile = folder.file("liste.pdf");
    w->Button2->click();
    EXPECT_TRUE(doubles.messages->shown.empty());
    EXPECT_TRUE(folder.exists("liste.pdf"));
}

// Run by the test below in a process of its own: the list printed again and again, each time
// with a little more memory left, from none to more than a PDF needs (about 33 MiB: Qt
// compresses a page in chunks of 10 MiB), so memory runs out while the pages are drawn and
// while the job's end writes them. A job that failed keeps its printer busy; the next is
// printed all the same.
TEST_F(PrintTest, PrintedWithLittleMemoryLeft)
{
    if (!ownprocess::inChild())
        GTEST_SKIP() << "run by PrintingWithLittleMemory.TheListOrTheMessageNeverAnAbort";
    QByteArray file;
    for (int i = 1; i <= 60; ++i)
        file += record(latin1(QStringLiteral("Vorname%1").arg(i)), latin1(QStringLiteral("Nachname%1").arg(i)));
    folder.write("Adressen.adr", file);
    TForm14* w = open();
    const QString pdf = folder.file("liste.pdf");
    const auto printed = [&pdf] {
        QFile f(pdf);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = f.readAll();
        return bytes.startsWith("%PDF") && bytes.trimmed().endsWith("%%EOF");
    };
    doubles.printing->pdfFile = pdf;
    w->Button2->click(); // with memory enough: what printing loads stays loaded
    ASSERT_TRUE(printed());
    const QStringList outOfMemory{"Nicht genügend Arbeitsspeicher. Der Vorgang wurde abgebrochen. Schließen Sie andere "
                                  "Programme und versuchen Sie es noch einmal."};
    int said = 0, done = 0;
    for (qint64 headroom = 0; headroom <= qint64(48) << 20; headroom += qint64(1) << 20) {
        QFile::remove(pdf);
        doubles.messages->shown.clear();
        {
            const littlememory::Limit limit(headroom);
            w->Button2->click();
        }
        if (doubles.messages->shown.empty()) {
            EXPECT_TRUE(printed()) << "nothing said, and no whole list printed with " << headroom << " bytes left";
            ++done;
        } else {
            EXPECT_EQ(doubles.messages->texts(), outOfMemory) << headroom;
            ++said;
        }
    }
    EXPECT_GT(said, 0) << "memory never ran out";
    EXPECT_GT(done, 0) << "never printed";
    std::printf("%d mal gemeldet, %d mal gedruckt\n", said, done);
}

TEST(PrintingWithLittleMemory, TheListOrTheMessageNeverAnAbort)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer reserves terabytes of address space";
#endif
    const ownprocess::Run run = ownprocess::run("PrintTest.PrintedWithLittleMemoryLeft", waits::ScenarioLimit);
    ASSERT_TRUE(run.ended) << run.output.toStdString();
    ASSERT_FALSE(run.signalled) << "ended by a signal\n" << run.output.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("[  PASSED  ] 1 test")) << run.output.toStdString();
}

} // namespace
