#include "dateiwahl.h"

#include "app/datensicherung.h"
#include "app/main_window.h"
#include "data/shared_data.h"
#include "ergebnisse.h"
#include "plans/common/plan_window.h"
#include "platform/errors.h"
#include "platform/services.h"
#include "plans/common/name_table.h"
#include "reload.h"

#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <memory>

TForm9* Form9 = nullptr;
TForm12* Form12 = nullptr;
int Ergebnissatz = 0;

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, int y)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(12, y, 90, 20);
    return l;
}

} // namespace

ChooserWindow::ChooserWindow(const QString& instance, const QString& defaultPattern, QWidget* parent)
    : TForm(instance, QStringLiteral("Datei wählen"), parent)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFixedSize(313, 239);
    Label1 = label(this, "Label1", QStringLiteral("Bitte"), 30);
    Label2 = label(this, "Label2", QStringLiteral("wählen Sie"), 50);
    Label3 = label(this, "Label3", QStringLiteral("eine Datei "), 70);
    Label4 = label(this, "Label4", QStringLiteral("aus."), 90);
    FileListBox1 = new TFileListBox(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setGeometry(110, 0, 203, 239 - 41);
    // Always the program folder, never the folder the program was started from.
    FileListBox1->setMask(DatenVerzeichnis + defaultPattern);
    Label3->setBuddy(FileListBox1);
    FileListBox1->setAccessibleName(QStringLiteral("Datei"));
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 239 - 41, 313, 41);
    Button1 = barButton(Panel1, "Button1", QStringLiteral("Auswahl"));
    Button2 = barButton(Panel1, "Button2", QStringLiteral("Beenden"));
    Button3 = barButton(Panel1, "Button3", QStringLiteral("Löschen"));
    connect(Button3, &QPushButton::clicked, this, platform::guarded([this] { Button3Click(); }));
    FormCreate();
}

// The three buttons around the middle of the window.
void ChooserWindow::FormCreate()
{
    placeAroundMiddle(Button1, Button2, Button3);
    placeCentred(0);
}

QString ChooserWindow::chosenName() const
{
    const QListWidgetItem* item = FileListBox1->currentItem();
    return item ? item->text() : QString();
}

void ChooserWindow::Button3Click()
{
    const QString text = QString(23, QLatin1Char(' '))
                         + QStringLiteral("Achtung !!! \nMöchten Sie diese Datei wirklich löschen ?? \n");
    if (platform::messages().ask(platform::MsgKind::Information, text, platform::ButtonYes | platform::ButtonNo)
        != platform::Answer::Yes)
        return;
    const QString name = chosenName();
    const QString path = DatenVerzeichnis + name;
    if (!name.isEmpty() && QFile::exists(path))
        QFile::remove(path);
    FileListBox1->Update();
}

// ---- the old-game chooser ---------------------------------------------------------------------

TForm9::TForm9(QWidget* parent) : ChooserWindow(QStringLiteral("Form9"), QStringLiteral("*.grp"), parent)
{
    connect(Button1, &QPushButton::clicked, this, platform::guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, platform::guarded([this] { Button2Click(); }));
}

void TForm9::Button2Click()
{
    Close();
    Form1->Panel5->setVisible(true);
}

void TForm9::Button1Click()
{
    const QString name = chosenName();
    const savedname::Mode* mode = savedname::ofName(name);
    if (!mode)
        mode = savedname::byName(Spielcode);
    // The game replaces the one in the plan window of its mode: scores typed there and not
    // saved go only when the organiser lets them; "Nein" leaves the chooser open.
    if (mode && !PlanWindow::mayDropUnsavedScores({reload::windowOf(*mode)}))
        return;
    optionen_lesen();
    Close();
    Auswahldatei = name;
    if (!mode)
        return;
    // Name and files first: a game that cannot be loaded changes nothing.
    const reload::Checked game = reload::check(name, *mode);
    if (!reload::windowOf(*mode))
        Form1->einzelplanVorbereiten(game.count); // the singles window exists once it was opened
    PlanWindow* plan = reload::windowOf(*mode);
    plan->ensureBuilt();
    Spielcode = QLatin1String(mode->name);
    Optionen.Runde() = 0;
    Ergebnissatz = 0;
    Optionen.Spielart() = QLatin1String(mode->name);
    Optionen.Teilnehmerzahl() = game.count;
    plan->dateEdit->setDate(QDate::currentDate());
    plan->spielLaden(game.count, game.standings, game.cross); // laid out, loaded, ranked (PlanGroesse too)
    plan->Show(); // not modal, whatever way its own opening shows it
}

// ---- the file chooser ----------------------------------------------------------------------------

TForm12::TForm12(QWidget* parent) : ChooserWindow(QStringLiteral("Form12"), QStringLiteral("*.Tab"), parent)
{
    connect(Button1, &QPushButton::clicked, this, platform::guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, platform::guarded([this] { Button2Click(); }));
    connect(FileListBox1, &TListBox::chosen, this, platform::guarded([this] { FileListBox1Click(); }));
    setAttribute(Qt::WA_DeleteOnClose);
}

TForm12::~TForm12()
{
    if (Form12 == this)
        Form12 = nullptr;
}

void TForm12::FileListBox1Click()
{
    sicherung::Verzeichniswechsel = 1;
}

void TForm12::openFor(PlanWindow* plan)
{
    opener = plan;
}

void TForm12::Show()
{
    if (!opener || !opener->hiddenForChooser()) {
        TForm::Show();
        return;
    }
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
}

void TForm12::showEvent(QShowEvent* event)
{
    if (zweck < 0)
        zweck = Dateiauswahlzweck;
    TForm::showEvent(event);
}

void TForm12::finish()
{
    finished = true;
    close();
    if (opener)
        opener->chooserDone();
}

void TForm12::closeEvent(QCloseEvent* event)
{
    TForm::closeEvent(event);
    if (!finished && opener) { // the close box: the plan window comes back all the same
        finished = true;
        opener->chooserDone();
    }
}

void TForm12::Button1Click()
{
    const QString name = chosenName();
    finished = true;
    close();
    // Whatever happens below, a plan window that waited for this chooser comes back.
    struct GiveBack {
        QPointer<PlanWindow> plan;
        ~GiveBack()
        {
            if (plan)
                plan->chooserDone();
        }
    } giveBack{opener};
    optionen_lesen();
    Auswahldatei = name;
    if (name.right(3) == QLatin1String("grp"))
        Spieldatei = name;
    if (zweck == 1)
        showResultList(name);
    else if (zweck == 2)
        reloadGame(name);
}

void TForm12::showResultList(const QString& name)
{
    Spieldatei = name;
    const QString code = name.left(2);
    ResultList* list = nullptr;
    if (code == QLatin1String("E1")) {
        Form11->gruppen5_ansehen();
        list = Form11;
    } else if (code == QLatin1String("D1") || code == QLatin1String("D2") || code == QLatin1String("E2")) {
        // A list that cannot be filled is not kept: the next one opens afresh.
        auto fresh = std::make_unique<TForm13>(Form1);
        if (code == QLatin1String("E2"))
            fresh->gruppenE1_ansehen();
        else
            fresh->gruppenD_ansehen();
        Form13 = fresh.release();
        list = Form13;
    }
    if (!list)
        return;
    list->Show();
    list->FilterGrid1->ColSetMaxWidths(false, false, true);
}

void TForm12::reloadGame(const QString& name)
{
    reload::savedGame(name, opener);
}

void TForm12::Button2Click()
{
    finish();
    Form1->Panel5->setVisible(true);
}

