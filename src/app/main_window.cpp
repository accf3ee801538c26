#include "main_window.h"

#include "background.h"
#include "data/colour_scheme.h"
#include "data/shared_data.h"
#include "datensicherung.h"
#include "einstellungen.h"
#include "farbwahl.h"
#include "grid/filtergrid.h"
#include "group_display.h"
#include "maker.h"
#include "participants/adressen.h"
#include "participants/adressen_drucken.h"
#include "participants/auswahl.h"
#include "participants/gruppen_fenster.h"
#include "plans/common/plan_window.h"
#include "platform/errors.h"
#include "platform/desktop/frame_fit.h"
#include "platform/german.h"
#include "platform/jpeg.h"
#include "platform/modal/modality.h"
#include "platform/safe_save.h"
#include "platform/services.h"
#include "platform/forms/tool_icons.h"
#include "programm.h"
#include "results/dateiwahl.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

TForm1* Form1 = nullptr;
int Taskleistenhoehe = 0;
int TaskleisteFest = 0;

namespace {

// A menu entry, or a direct entry of the menu bar, bound to a handler of the main window.
template <typename Container, typename Handler>
QAction* entry(Container* menu, const QString& text, TForm1* window, Handler handler, const char* name)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    QObject::connect(action, &QAction::triggered, window, platform::guarded([window, handler] { (window->*handler)(); }));
    return action;
}

QImage startPicture()
{
    QFile file(QStringLiteral(":/app/start.jpg"));
    return file.open(QIODevice::ReadOnly) ? jpeg::decode(file.readAll()) : QImage();
}

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zarpel Zozuvad-Vantor"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(central);

    Panel1 = new QFrame(central);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(65);
    // The strip stays at the top also while the picture panel below it is hidden.
    layout->addWidget(Panel1, 0, Qt::AlignTop);
    buildToolBar();

    Panel5 = new QFrame(central);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    layout->addWidget(Panel5, 1);
    Image3 = new QLabel(Panel5);
    Image3->setObjectName(QStringLiteral("Image3"));
    Label1 = new QLabel(Panel5);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont title(QStringLiteral("Georgia"));
    title.setBold(true);
    title.setPixelSize(35);
    Label1->setFont(title);

    ListBox1 = new QListWidget(central);
    ListBox2 = new QListWidget(Panel5);
    ListBox3 = new QListWidget(Panel5);
    int n = 1;
    for (QListWidget* list : {ListBox1, ListBox2, ListBox3}) {
        list->setObjectName(QStringLiteral("ListBox%1").arg(n++));
        list->hide();
    }

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusPanel = new QLabel(StatusBar1);
    StatusPanel->setAlignment(Qt::AlignCenter);
    StatusBar1->addWidget(StatusPanel);
    setStatusBar(StatusBar1);
    buildMenu();
}

void TForm1::buildToolBar()
{
    struct Tool { QToolButton** button; const char* name; const char* caption; const char* hint;
                  QStyle::StandardPixmap icon; void (TForm1::*handler)(); };
    const Tool tools[] = {
        {&SpeedButton1, "SpeedButton1", "Erfassen", "Daten eingeben", QStyle::SP_FileDialogNewFolder, &TForm1::Namenerfassen1Click},
        {&SpeedButton3, "SpeedButton3", "Auswählen", "Daten suchen", QStyle::SP_FileDialogContentsView, &TForm1::SpeedButton3Click},
        {&SpeedButton4, "SpeedButton4", "Gruppen", nullptr, QStyle::SP_FileDialogListView, &TForm1::Gruppenanzeigen1Click},
        {&SpeedButton2, "SpeedButton2", "Turnierplan", nullptr, QStyle::SP_FileDialogDetailedView, &TForm1::urnierplananzeigen1Click},
        {&SpeedButton6, "SpeedButton6", "Tabelle", nullptr, QStyle::SP_FileDialogInfoView, &TForm1::Ergebnisseansehen1Click},
        {&SpeedButton8, "SpeedButton8", "Adressen", nullptr, QStyle::SP_DirHomeIcon, &TForm1::Adressendrucken1Click},
        {&SpeedButton10, "SpeedButton10", "Farben", "Bildschirmfarben einstellen", QStyle::SP_DesktopIcon, &TForm1::SpeedButton10Click},
        {&SpeedButton7, "SpeedButton7", "Backup", nullptr, QStyle::SP_DriveHDIcon, &TForm1::DatensichernWiederherstellen1Click},
        {&SpeedButton5, "SpeedButton5", "Einstellung", nullptr, QStyle::SP_ComputerIcon, &TForm1::Einstellungen1Click},
        {&SpeedButton11, "SpeedButton11", "Beenden", "Programm beenden", QStyle::SP_DialogCloseButton, &TForm1::SpeedButton11Click},
    };
    auto* row = new QHBoxLayout(Panel1);
    row->setContentsMargins(0, 1, 0, 1);
    row->setSpacing(0);
    for (const Tool& t : tools) {
        auto* b = new QToolButton(Panel1);
        b->setObjectName(QString::fromLatin1(t.name));
        b->setText(QString::fromUtf8(t.caption));
        b->setIcon(platform::toolIcon(style(), t.icon, 32));
        b->setIconSize(QSize(32, 32));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        b->setFixedSize(70, 63);
        if (t.hint)
            b->setToolTip(QString::fromUtf8(t.hint));
        const auto handler = t.handler;
        connect(b, &QToolButton::clicked, this, platform::guarded([this, handler] { (this->*handler)(); }));
        row->addWidget(b);
        *t.button = b;
    }
    row->addStretch(1);
}

void TForm1::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* m = bar->addMenu(QStringLiteral("Teilnehmer erfassen"));
    entry(m, QStringLiteral("Teilnehmer erfassen/ändern"), this, &TForm1::Namenerfassen1Click, "Namenerfassen1");
    m = bar->addMenu(QStringLiteral("Datei"));
    entry(m, QStringLiteral("Altes Spiel laden"), this, &TForm1::Spielladen1Click, "Spielladen1");
    entry(m, QStringLiteral("Adressliste löschen"), this, &TForm1::Adresslistelschen1Click, "Adresslistelschen1");
    m = bar->addMenu(QStringLiteral("Anzeigen"));
    entry(m, QStringLiteral("Spieler festlegen"), this, &TForm1::Personenfestlegen1Click, "Personenfestlegen1");
    entry(m, QStringLiteral("Gruppierung anzeigen"), this, &TForm1::Gruppenanzeigen1Click, "Gruppenanzeigen1");
    entry(m, QStringLiteral("Turnierplan anzeigen"), this, &TForm1::urnierplananzeigen1Click, "urnierplananzeigen1");
    entry(m, QStringLiteral("Ergebnisse ansehen"), this, &TForm1::Ergebnisseansehen1Click, "Ergebnisseansehen1");
    m = bar->addMenu(QStringLiteral("Gruppen erstellen"));
    entry(m, QStringLiteral("Gruppen erstellen"), this, &TForm1::Gruppenerstellen1Click, "Gruppenerstellen1");
    m = bar->addMenu(QStringLiteral("Drucken"));
    entry(m, QStringLiteral("Adressen drucken"), this, &TForm1::Adressendrucken1Click, "Adressendrucken1");
    m = bar->addMenu(QStringLiteral("Sonstiges"));
    entry(m, QStringLiteral("Einstellungen"), this, &TForm1::Einstellungen1Click, "Einstellungen1");
    entry(m, QStringLiteral("Daten sichern/Wiederherstellen"), this, &TForm1::DatensichernWiederherstellen1Click,
          "DatensichernWiederherstellen1");
    entry(m, QStringLiteral("Auf verfügbare Update prüfen"), this, &TForm1::AufverfgbareUpdateprfen1Click,
          "AufverfgbareUpdateprfen1");
    entry(m, QStringLiteral("Autor"), this, &TForm1::Autor1Click, "Autor1");
    entry(m, QStringLiteral("Weitere Programme des Autors."), this, &TForm1::WeitereProgrammedesAutors1Click,
          "WeitereProgrammedesAutors1");
    entry(m, QStringLiteral("Website besuchen"), this, &TForm1::Websitebesuchen1Click, "Websitebesuchen1");
    // Direct entries of the bar.
    entry(bar, QStringLiteral("Update"), this, &TForm1::AufverfgbareUpdateprfen1Click, "Update1");
    entry(bar, QStringLiteral("Hilfe"), this, &TForm1::Hilfe1Click, "Hilfe1");
    entry(bar, QStringLiteral("Weitere Software des Autors."), this, &TForm1::WeitereProgrammedesAutors1Click,
          "WeitereSoftwaredesAutors1");
}

bool TForm1::IsTaskbarAutoHideOn() const
{
    return platform::screen().taskbarAutoHide();
}

void TForm1::FormCreate()
{
    // Its frame, title bar included, fills the work area also when the user first un-maximises
    // it; after that it keeps where the organiser puts it.
    FrameFit::of(this).fitToWorkArea();

    const QString helpFile = DatenVerzeichnis + QStringLiteral("Zarpel_Turnier-Hilfe.chm");
    platform::help().setHelpFile(helpFile);
    if (!QFile::exists(helpFile))
        platform::messages().show(platform::MsgKind::Plain,
                                  QStringLiteral("Hilfe-Datei nicht gefunden\n") + helpFile);

    const std::optional<QRect> taskbar = platform::screen().taskbar();
    if (!taskbar)
        return;

    const QRect screen = platform::screen().screen();
    const QImage picture = startPicture();
    Image3->setPixmap(QPixmap::fromImage(picture));
    Image3->setGeometry(int(std::lround(screen.width() / 2.0 - picture.width() / 2.0)),
                        int(std::lround(screen.height() / 2.0 - (picture.height() / 2.0 + 65))),
                        picture.width(), picture.height());

    // A taskbar at the bottom edge takes this much of the screen; elsewhere none.
    const bool atBottom = taskbar->height() > 0 && taskbar->width() >= screen.width() &&
                          taskbar->bottom() >= screen.bottom() && taskbar->top() > screen.top();
    Taskleistenhoehe = atBottom ? screen.height() - taskbar->top() : 0;
    TaskleisteFest = IsTaskbarAutoHideOn() ? 0 : 1;

    paintBackground(this, Farbschema.form_umr());
    StatusPanel->setMinimumWidth(int(std::lround(screen.width() / 2.0)));
    titel_anzeigen();
    style_lesen();

    Panel5->setVisible(true);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setGeometry(4, Optionen.Titelposition(), width(), 60);
    Label1->setText(Optionen.Turniertitel());
}

void titel_anzeigen()
{
    paintBackground(Form1, Farbschema.H_bs_hg());
    paintBackground(Form1->Panel1, Farbschema.menuebar());
    Form1->StatusPanel->setText(QStringLiteral("Turnierverwaltung für Tischfußball"));
    const QDate today = QDate::currentDate();
    Form1->setWindowTitle(QStringLiteral("Zarpel Zozuvad-Vantor V") + QStringLiteral("  ") + ProgrammVersion +
                          QStringLiteral("      -      ") + QStringLiteral("Heute ist ") + QStringLiteral(" ") +
                          german::weekdayName(today) + QStringLiteral(" ") + QStringLiteral("der") +
                          QStringLiteral("  ") + german::formatDate(today));
}

// Closing the main window ends the program, whatever other windows are open; scores typed
// beside it and not saved go only when the organiser lets them.
void TForm1::closeEvent(QCloseEvent* event)
{
    if (!endeZugestimmt && !PlanWindow::mayDropUnsavedScores()) {
        event->ignore();
        return;
    }
    endeZugestimmt = true;
    QMainWindow::closeEvent(event);
    if (!endeAufgeschoben)
        QCoreApplication::quit();
}

void TForm1::hidePanel5()
{
    Panel5->setVisible(false);
}

void TForm1::Namenerfassen1Click()
{
    hidePanel5();
    for (QLineEdit* edit : {Adressen->Edit3, Adressen->Edit4, Adressen->Edit5, Adressen->Edit6,
                            Adressen->Edit7, Adressen->Edit8, Adressen->Edit9, Adressen->Edit10})
        edit->clear();
    Adressen->adresse_laden();
    Adressen->ShowModal();
}

void TForm1::Spielladen1Click()
{
    hidePanel5();
    Dateiauswahlzweck = 0;
    Form9->FileListBox1->Update();
    Form9->FileListBox1->setMask(DatenVerzeichnis + QStringLiteral("*.Tab"));
    Form9->Show();
}

void TForm1::Adresslistelschen1Click()
{
    const QString path = DatenVerzeichnis + QStringLiteral("Adressen.adr");
    if (!QFile::exists(path))
        return;
    safesave::write(path, QByteArray());
}

void TForm1::Personenfestlegen1Click()
{
    Form2->ensureBuilt();
    hidePanel5();
    for (QRadioButton* radio : {Form2->RadioButton1, Form2->RadioButton2, Form2->RadioButton3,
                                Form2->RadioButton4, Form2->RadioButton5}) {
        // Unchecking every button of a group needs the exclusivity off for a moment.
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
    Form2->daten_ansehen();
    Form2->FilterGrid1->SelectCells(3, 1);
    Form2->Label1->clear();
    Form2->Button3->setEnabled(false);
    Form2->ShowModal();
}

void TForm1::SpeedButton3Click()
{
    Form2->ensureBuilt();
    Form2->Label2->clear();
    optionen_lesen();
    Form2->Label2->setText(QStringLiteral("Aktive Spieler ") + QString::number(int(Optionen.AnzahlSpieler())));
    hidePanel5();
    Personenfestlegen1Click();
    Form2->FilterGrid1->ColSetMaxWidths(false, false, true);
}

void TForm1::Gruppenanzeigen1Click()
{
    hidePanel5();
    for (int k = 1; k <= 20; ++k)
        Gruppe.Namen(k).clear();
    gruppen_anzeigen();
    const QString mode = Optionen.Spielart();
    if (mode == QLatin1String("Einzelspiel"))
        Form8->ShowModal();
    else if (mode == QLatin1String("Doppelspiel"))
        Form7->ShowModal();
    else if (mode == QLatin1String("Splittspiel"))
        Form15->Button3->setEnabled(GruppenManuell != 1);
    else if (mode == QLatin1String("Doppelsplittspiel"))
        Form18->ShowModal();
}

void TForm1::Gruppenerstellen1Click()
{
    hidePanel5();
    gruppen_anzeigen();
    const QString mode = Optionen.Spielart();
    const bool filled = !Gruppe.Namen(1).isEmpty();
    if (mode == QLatin1String("Einzelspiel")) {
        Form8->setWindowTitle(QStringLiteral("Gruppe für Einzelspiel erstellen."));
        Form8->Button3->setEnabled(filled);
        Form8->Button4->setEnabled(filled);
        Form8->ShowModal();
    } else if (mode == QLatin1String("Doppelspiel")) {
        Doppelspiel();
        Form7->setWindowTitle(QStringLiteral("Gruppe für Doppelspiel erstellen."));
        Form7->Label11->setText(Optionen.Spielart());
        const bool drawn = !Gruppe.Namen(1).isEmpty();
        Form7->Button3->setEnabled(drawn);
        Form7->Button4->setEnabled(drawn);
    }
}

void TForm1::Ergebnisseansehen1Click()
{
    Dateiauswahlzweck = 1;
    hidePanel5();
    Form12 = new TForm12(this);
    const QString mode = Optionen.Spielart();
    const struct { const char* mode; const char* mask; } masks[] = {
        {"Doppelspiel", "D1_*.grp"}, {"Einzelspiel", "E1_*.grp"},
        {"Doppelsplittspiel", "D2*.grp"}, {"Splittspiel", "E2_*.grp"},
    };
    for (const auto& m : masks)
        if (mode == QLatin1String(m.mode))
            Form12->FileListBox1->setMask(DatenVerzeichnis + QLatin1String(m.mask));
    Form12->Show();
}

void TForm1::Adressendrucken1Click()
{
    Form14 = new TForm14(this);
    for (QWidget* w : std::initializer_list<QWidget*>{Form14->Label1, Form14->Label2, Form14->RxSpinEdit1,
                                                      Form14->ComboBox1})
        w->setVisible(true);
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    Form14->ComboBox1->clear();
    Form14->ComboBox1->addItems(families);
    Form14->drucken_adressen();
    Form14->Show();
}

void TForm1::SpeedButton10Click()
{
    hidePanel5();
    Farbe->Show();
}

void TForm1::AufverfgbareUpdateprfen1Click()
{
    static const QHash<int, QString> messages = {
        {0, QStringLiteral("Zuwenig Speicher, ausführbare Datei war zerstört, Relokationswerte waren ungültig")},
        {2, QStringLiteral("Datei wurde nicht gefunden.")},
        {3, QStringLiteral("Verzeichnis wurde nicht gefunden.")},
        {5, QStringLiteral("Fehler beim gemeinsamen Zugriff auf eine Datei im Netz oder Fehler beim Zugriff auf eine "
                           "gesperrte Datei im Netz.")},
        {6, QStringLiteral("Bibliothek forderte separate Datensegmente für jede Task an.")},
        {8, QStringLiteral("Zuwenig Speicher, um die Anwendung zu starten.")},
        {10, QStringLiteral("Falsche Windows-Version.")},
        {11, QStringLiteral("Ungültige ausführbare Datei. Entweder keine Windows-Anwendung oder Fehler in der EXE-Datei.")},
        {12, QStringLiteral("Anwendung für ein anderes Betriebssystem.")},
        {13, QStringLiteral("Anwendung für MS-DOS 4.0.")},
        {14, QStringLiteral("Typ der ausführbaren Datei unbekannt.")},
        {15, QStringLiteral("Versuch, eine Real-Mode-Anwendung (für eine frühere Windows-Version) zu laden.")},
        {16, QStringLiteral("Versuch, eine zweite Instanz einer ausführbaren Datei mit mehreren Datensegmenten, die "
                            "nicht als nur lesbar gekennzeichnet waren, zu laden.")},
        {19, QStringLiteral("Versuch, eine komprimierte ausführbare Datei zu laden. Die Datei muß dekomprimiert werden, "
                            "bevor sie geladen werden kann.")},
        {20, QStringLiteral("Ungültige dynamische Linkbibliothek (DLL). Eine der DLLs, die benötigt wurde, um die "
                            "Anwendung auszuführen, war beschädigt.")},
        {21, QStringLiteral("Anwendung benötigt Windows-32-Bit-Erweiterungen.")},
    };
    // Asked before the updater starts: once it runs, the program ends.
    if (!PlanWindow::mayDropUnsavedScores())
        return;
    const int code = platform::shell().startProgram(DatenVerzeichnis + QStringLiteral("Update.Exe"), DatenVerzeichnis);
    if (code <= 32) {
        // Not started: the program goes on, with whatever plan is open and not yet saved.
        platform::messages().show(platform::MsgKind::Plain, messages.value(code));
        return;
    }
    endeZugestimmt = true;
    close();
}

void TForm1::Autor1Click()
{
    hidePanel5();
    platform::messages().show(platform::MsgKind::Information,
                              QStringLiteral("Zarpel Zozuvad-Vantor V %1\n\n%2\n%3")
                                  .arg(ProgrammVersion, MakerName, makerHomepage()));
    Panel5->setVisible(true);
}

void TForm1::WeitereProgrammedesAutors1Click()
{
    hidePanel5();
    paintBackground(Programm->Panel4, Farbschema.form_umr());
    paintBackground(Programm->Panel1, Farbschema.D_bs_fa());
    Programm->Show();
}

void TForm1::Websitebesuchen1Click()
{
    hidePanel5();
    const QString text = QStringLiteral("  Im Internet finden Sie immer die neusten Versionen  \n"
                                        "  all unserer Programme zum sofortigen Download.       \n"
                                        "  Sie können von hier aus direkt ins Internet wechseln, \n"
                                        "  um nach neuen Updates zu schauen.                   \n"
                                        "\n"
                                        "  Möchten Sie jetzt unsere Website aufrufen?         \n");
    if (platform::messages().ask(platform::MsgKind::Confirmation, text, platform::ButtonYes | platform::ButtonNo) ==
        platform::Answer::Yes)
        platform::shell().openUrl(makerHomepage());
    Panel5->setVisible(true);
}

void TForm1::Hilfe1Click()
{
    platform::help().showContext(150);
}

void TForm1::SpeedButton11Click()
{
    if (!PlanWindow::mayDropUnsavedScores())
        return;
    endeZugestimmt = true;
    platform::help().quit();
    // Quitting first would end every message box of the backup at once, unseen.
    endeAufgeschoben = true;
    close();
    if (Optionen.AutoSicherung() == 1) {
        // The copy hands the event loop over between files: no second end inside this one.
        const platform::BusyWindow busy(this);
        platform::guardHandler([] { Datensicherung->Lesen(); });
    }
    endeAufgeschoben = false;
    QCoreApplication::quit();
}
