// The selection and the group windows with really blocking modal loops: every window
// that opens the next one ends its own loop first, so no loop is ever entered twice.
#include "app/main_window.h"
#include "data/shared_data.h"
#include "participants/auswahl.h"
#include "participants/dual_list.h"
#include "participants/gruppen_fenster.h"
#include "participants/participants_fixture.h"
#include "platform/services.h"
#include "support/waits.h"

#include <QApplication>
#include <QTimer>
#include <QToolButton>
#include <functional>

using namespace participants_test;

namespace {

class BlockingWindows : public platform::WindowService {
public:
    int execModal(QDialog* window) override
    {
        opened << window->objectName();
        deepest = std::max(deepest, ++depth);
        const int result = window->exec();
        --depth;
        return result;
    }
    QStringList opened;
    int depth = 0;
    int deepest = 0;
};

QStringList warnings;

void recordWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << text;
}

// Runs each step once its window is the active modal window, as a user would act.
struct Script {
    struct Step {
        QWidget* window;
        std::function<void()> act;
    };
    std::vector<Step> steps;
    size_t next = 0;
    bool done() const { return next == steps.size(); }
    void poll()
    {
        if (done() || QApplication::activeModalWidget() != steps[next].window)
            return;
        steps[next++].act(); // the window's handlers run inside its own modal loop
    }
};

void selectAndSave(int players, QRadioButton* modus, QRadioButton* gruppierung)
{
    for (int r = 1; r <= players; ++r)
        clickCell(Form2->FilterGrid1, 0, r);
    choose(modus);
    choose(gruppierung);
    clickCell(Form2->FilterGrid1, 2, 1);
    Form2->Button3->click();
}

TEST_F(ProgramTest, GroupWindowsAndTheSelectionFollowEachOtherWithBlockingLoops)
{
    QByteArray book;
    for (const char* n : {"Abel", "Berg", "Christ", "Dorn", "Ernst", "Frey"})
        book += addressRecord(n, "Vn");
    folder.write("Adressen.adr", book);
    start();
    auto blocking = std::make_unique<BlockingWindows>();
    BlockingWindows* windows = blocking.get();
    platform::install(std::move(blocking));
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordWarnings);

    bool form15Refilled = false;
    Script script;
    script.steps = {
        {Form2, [] { selectAndSave(3, Form2->RadioButton1, Form2->RadioButton5); }}, // singles round robin
        {Form8, [] { Form8->Button6->click(); }},                                     // "Neu auswählen"
        {Form2, [] { selectAndSave(4, Form2->RadioButton1, Form2->RadioButton4); }}, // manual split
        {DualListDlg,
         [] {
             clickEntry(DualListDlg->SrcList, "Vn Abel");
             DualListDlg->Button1->click(); // "Gruppe speichern"
         }},
        {Form15, [] { Form15->Button6->click(); }},
        {Form2, [] { selectAndSave(6, Form2->RadioButton1, Form2->RadioButton3); }}, // drawn split
        {Form15,
         [&] {
             Form15->Button3->click(); // a new draw inside the open window
             form15Refilled = !Form15->Edit(3)->text().isEmpty();
             Form15->Button2->click();
         }},
    };
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] { script.poll(); });
    driver.start(10);
    QTimer::singleShot(0, Form1, [] { Form1->SpeedButton3->click(); });

    const bool finished = QTest::qWaitFor([&] { return script.done() && windows->depth == 0; }, waits::Deadline);
    driver.stop();
    qInstallMessageHandler(previous);
    if (!finished) // never leave a loop running behind a failed test
        while (QWidget* w = QApplication::activeModalWidget())
            w->close();
    ASSERT_TRUE(finished) << "stuck before step " << script.next;

    EXPECT_EQ(windows->opened,
              (QStringList{"Form2", "Form8", "Form2", "DualListDlg", "Form15", "Form2", "Form15"}));
    EXPECT_EQ(windows->deepest, 1); // one modal loop at a time
    EXPECT_TRUE(form15Refilled);
    for (const QString& w : warnings)
        EXPECT_FALSE(w.contains("Recursive")) << w.toStdString();
    EXPECT_EQ(Optionen.Spielart().text(), "Splittspiel");
}

} // namespace
