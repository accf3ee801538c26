#include "dateiwahl.h"

#include "app/main_window.h"
#include "data/shared_data.h"
#include "ergebnisse.h"
#include "plans/common/plan_window.h"
#include "platform/errors.h"
#include "platform/services.h"
#include "reload.h"

#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <cmath>

TForm9* Form9 = nullptr;

TForm9::TForm9(QWidget* parent)
    : TForm(QStringLiteral("Form9"), QStringLiteral("Datei wählen"), parent),
      FileListBox1(new TFileListBox(this))
{
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
}

TForm12* Form12 = nullptr;

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, int y)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(12, y, 90, 20);
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedSize(75, 25);
    return b;
}

} // namespace

TForm12::TForm12(QWidget* parent) : TForm(QStringLiteral("Form12"), QStringLiteral("Datei wählen"), parent)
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
    FileListBox1->setMask(QStringLiteral("*.Tab"));
    Label3->setBuddy(FileListBox1);
    FileListBox1->setAccessibleName(QStringLiteral("Datei"));
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 239 - 41, 313, 41);
    Button1 = button(Panel1, "Button1", QStringLiteral("Auswahl"));
    Button2 = button(Panel1, "Button2", QStringLiteral("Beenden"));
    Button3 = button(Panel1, "Button3", QStringLiteral("Löschen"));
    connect(Button1, &QPushButton::clicked, this, platform::guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, platform::guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, platform::guarded([this] { Button3Click(); }));
    setAttribute(Qt::WA_DeleteOnClose);
    FormCreate();
}

TForm12::~TForm12()
{
    if (Form12 == this)
        Form12 = nullptr;
}

// The three buttons around the middle of the window.
void TForm12::FormCreate()
{
    const int h = int(std::trunc(frameGeometry().width() / 2.0));
    const int w = Button1->width(), y = 8;
    Button1->move(h - (int(std::trunc(1.5 * w)) + 15), y);
    Button2->move(h - (int(std::trunc(w / 2.0)) + 10), y);
    Button3->move(h + int(std::trunc(w / 2.0)) - 5, y);
    placeCentred(0);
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
    const QListWidgetItem* item = FileListBox1->currentItem();
    const QString name = item ? item->text() : QString();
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
    if (code == QLatin1String("E1")) {
        Form11->gruppen5_ansehen();
        Form11->Show();
    } else if (code == QLatin1String("D1") || code == QLatin1String("D2") || code == QLatin1String("E2")) {
        Form13 = new TForm13(Form1);
        if (code == QLatin1String("E2"))
            Form13->gruppenE1_ansehen();
        else
            Form13->gruppenD_ansehen();
        Form13->Show();
    }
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

void TForm12::Button3Click()
{
    const QString text = QString(23, QLatin1Char(' '))
                         + QStringLiteral("Achtung !!! \nMöchten Sie diese Datei wirklich löschen ?? \n");
    if (platform::messages().ask(platform::MsgKind::Information, text, platform::ButtonYes | platform::ButtonNo)
        != platform::Answer::Yes)
        return;
    const QListWidgetItem* item = FileListBox1->currentItem();
    const QString path = DatenVerzeichnis + (item ? item->text() : QString());
    if (item && QFile::exists(path))
        QFile::remove(path);
    FileListBox1->Update();
}
