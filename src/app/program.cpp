#include "program.h"

#include "data/shared_data.h"
#include "datensicherung.h"
#include "einstellungen.h"
#include "farbwahl.h"
#include "hauptbildschirm.h"
#include "losziehung.h"
#include "main_window.h"
#include "participants/adressen.h"
#include "participants/adressen_drucken.h"
#include "participants/auswahl.h"
#include "participants/dormant_windows.h"
#include "participants/dual_list.h"
#include "participants/gruppen_fenster.h"
#include "plans/roundrobin/doppelplan.h"
#include "plans/roundrobin/einzelplan.h"
#include "plans/split/splitplan.h"
#include "platform/errors.h"
#include "platform/forms/styles.h"
#include "programm.h"
#include "results/dateiwahl.h"
#include "results/ergebnisse.h"

void programm_starten(const QString& programFolder)
{
    Q_INIT_RESOURCE(resources);
    daten_initialisieren(programFolder);
    losziehung::zufallStarten();
    platform::guardHandler([] { platform::applyStyle(QStringLiteral("Emerald Light Slate")); });

    Form1 = new TForm1;
    platform::guardHandler([] { Form1->FormCreate(); });
    // The other windows belong to the main window: they stay above it and go with it.
    F_Hb = new TF_Hb(Form1);
    Anleg = new TAnleg(Form1);
    n_eingeben = new Tn_eingeben(Form1);
    n_erfassen = new Tn_erfassen(Form1);
    Adressen = new TAdressen(Form1);
    DualListDlg = new TDualListDlg(Form1);
    Form2 = new TForm2(Form1);
    Farbe = new TFarbe(Form1);
    Datensicherung = new TDatensicherung(Form1);
    Form7 = new TForm7(Form1);
    Form10 = new TForm10(Form1);
    Form11 = new TForm11(Form1);
    Form8 = new TForm8(Form1);
    Form5 = new TForm5(Form1);
    Programm = new TProgramm(Form1);
    Form9 = new TForm9(Form1);
    Form15 = new TForm15(Form1);
    Form16 = new TForm16(Form1);
    Form18 = new TForm18(Form1);
    Form17 = new TForm17(Form1);

    Form16->Timer1->stop();
    Form17->Timer1->stop();
}

void programm_beenden()
{
    delete Form1; // takes every window it owns along
    Form1 = nullptr;
    F_Hb = nullptr;
    Anleg = nullptr;
    n_eingeben = nullptr;
    n_erfassen = nullptr;
    Adressen = nullptr;
    DualListDlg = nullptr;
    Form2 = nullptr;
    Farbe = nullptr;
    Datensicherung = nullptr;
    Form7 = nullptr;
    Form10 = nullptr;
    Form11 = nullptr;
    Form8 = nullptr;
    Form5 = nullptr;
    Programm = nullptr;
    Form9 = nullptr;
    Form15 = nullptr;
    Form16 = nullptr;
    Form18 = nullptr;
    Form17 = nullptr;
    Form12 = nullptr;
    Form13 = nullptr;
    Form14 = nullptr;
    Form6 = nullptr;
    Back5 = nullptr;
}
