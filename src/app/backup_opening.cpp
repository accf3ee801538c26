#include "background.h"
#include "data/colour_scheme.h"
#include "data/shared_data.h"
#include "datensicherung.h"
#include "folder_controls.h"
#include "main_window.h"
#include "platform/forms/file_list_box.h"
#include "platform/services.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace sicherung;

// A new backup window for every opening, set up for backing up.
void TForm1::DatensichernWiederherstellen1Click()
{
    hidePanel5();
    Back5 = new TBack5(this);
    Back5->sicherung_einrichten();
    Back5->PageControl1->setCurrentWidget(Back5->TabSheet1);
    Back5->ShowModal();
}

// The restore set-up of the backup window; run when its restore page is chosen.
void TForm1::Datenrcksicherung1Click()
{
    TBack5* w = Back5;
    Sicherungsmodus = 1;
    LaufwerkGewechselt = 0;
    DateiGewaehlt = 0;
    Quellverzeichnis = Optionen.Sicherungsverzeichnis();
    w->Edit3->setText(Quellverzeichnis);
    if (Optionen.AutoSicherung() == 1)
        w->CheckBox1->setChecked(true);
    else if (Optionen.AutoSicherung() == 0)
        w->CheckBox1->setChecked(false);
    // The restore page's two labels take the window's text colour with it: black on the
    // scheme's light colours, white where black would not read.
    paintBackground(w, Farbschema.form_umr());
    paintBackground(w->Panel1, Farbschema.D_bs_fa());
    w->setWindowTitle(QStringLiteral("Zarpel-Vantor Datenwiederherstellung"));
    w->Button1->setText(QStringLiteral("Wiederherstellen"));
    Zielverzeichnis = DatenVerzeichnis;
    w->Panel5->setText(QStringLiteral("Wählen Sie bei Bedarf ein anderes Quellverzeichnis."));
    Verzeichniswechsel = 0;
    const QFileInfo quelle(Quellverzeichnis);
    if (quelle.isDir()) {
        if (quelle.isReadable()) {
            w->DirectoryListBox2->setDirectory(Quellverzeichnis);
            w->DriveComboBox2->showVolumeOf(Quellverzeichnis);
        } else {
            platform::messages().show(platform::MsgKind::Error,
                                      QStringLiteral("    Datei-Ein/Ausgabe-Fehler \n"
                                                     " Legen Sie bitte eine Diskette ein.\n"));
        }
    }
    w->Button4->setEnabled(false);
    w->FileListBox1->setVisible(true);
    w->FileListBox1->setEnabled(true);
    w->FileListBox1->setDirectory(w->DirectoryListBox2->directory());
    w->FileListBox1->setMask(QStringLiteral("*.*"));
    w->Edit1->setReadOnly(true);
    w->Edit2->setReadOnly(true);
    w->Button1->setEnabled(true);
    w->Edit2->setText(DatenVerzeichnis);
}
