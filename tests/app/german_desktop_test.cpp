// The program on a desktop set to English: Qt follows German, and the dates the program
// shows and stores keep the form dd.mm.yyyy.
#include "app/main_window.h"
#include "plan_driver.h"
#include "plans/roundrobin/einzelplan.h"

#include <QDateEdit>

namespace {

class GermanDesktop : public ProgramTest {};

TEST_F(GermanDesktop, StoredDatesStayDayMonthYear)
{
    driver::prepareSingles(folder, {"Anna", "Bernd", "Clara", "Dora"});
    start();
    Form1->urnierplananzeigen1Click();
    ASSERT_NE(Form6, nullptr);
    const QDate d = QDate::currentDate();
    const QString dots = QString::asprintf("%02d.%02d.%04d", d.day(), d.month(), d.year());
    const QString underscores = QString(dots).replace(QLatin1Char('.'), QLatin1Char('_'));
    EXPECT_EQ(Form6->DateEdit2->text(), dots);
    Form6->Button1->click(); // "Speichern"
    EXPECT_TRUE(doubles.messages->shown.empty());

    const QByteArray result = folder.read("E1_Gr04_" + underscores + ".grp");
    ASSERT_EQ(result.size(), 5441);
    const QByteArray header = "Turnierplan vom " + dots.toLatin1() + " f\xFCr: ";
    EXPECT_EQ(result.mid(5341, header.size()), header);
    EXPECT_TRUE(folder.exists("E1_Tab1Gr04_" + underscores + ".Tab"));
    EXPECT_EQ(folder.read("Zarpeln.opt").mid(256, 11), QByteArray(1, 10) + dots.toLatin1()); // Turnierdatum
}

} // namespace
