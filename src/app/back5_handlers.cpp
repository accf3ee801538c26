// The backup/restore window: the handlers of both pages and the copy loops.
#include "datensicherung.h"

#include "backup_files.h"
#include "data/colour_scheme.h"
#include "data/shared_data.h"
#include "folder_controls.h"
#include "main_window.h"
#include "platform/forms/file_list_box.h"
#include "platform/modal/modality.h"
#include "platform/services.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

using namespace sicherung;

namespace {

// The wait cursor of a backup, gone however the backup ends.
struct WarteCursor {
    WarteCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WarteCursor() { QApplication::restoreOverrideCursor(); }
};

void zeigePanel5()
{
    Form1->Panel5->setVisible(true);
}

void information(const QString& text)
{
    platform::messages().show(platform::MsgKind::Information, text);
}

// A restored options or colour-scheme file replaces the record in memory too, so that the
// next save does not put the old record back.
void gelesenWasWiederhergestelltIst(const QString& ziel)
{
    const QFileInfo target(ziel);
    if (target == QFileInfo(DatenVerzeichnis + OptionenDatei))
        optionen_lesen();
    else if (target == QFileInfo(DatenVerzeichnis + FarbenDatei))
        farben_lesen();
}

} // namespace

void TBack5::sicherung_einrichten()
{
    Sicherungsmodus = 0;
    optionen_lesen();
    Quellverzeichnis = DatenVerzeichnis;
    Zielverzeichnis = Optionen.Sicherungsverzeichnis();
    setWindowTitle(QStringLiteral("Zarpel-Vantor Datensicherung"));
    Edit1->setText(Quellverzeichnis);
    Edit2->setText(Zielverzeichnis.isEmpty() ? standardVerzeichnis() : Zielverzeichnis);
    Panel4->setText(QStringLiteral("Wählen Sie bei Bedarf ein anderes Zielverzeichnis."));
    FileListBox1->clear();
    FileListBox1->setEnabled(false);
    FileListBox1->setVisible(false);
    Verzeichniswechsel = 0;
    Button4->setEnabled(true);
    Edit1->setReadOnly(true);
    Edit2->setReadOnly(false);
    Button1->setText(QStringLiteral("Daten sichern >>"));
    Button1->setEnabled(true);
    DirectoryListBox1->setDirectory(DatenVerzeichnis);
    DriveComboBox1->showVolumeOf(DatenVerzeichnis);
    if (Optionen.AutoSicherung() == 1)
        CheckBox1->setChecked(true);
    else if (Optionen.AutoSicherung() == 0)
        CheckBox1->setChecked(false);
}

void TBack5::PageControl1Change()
{
    if (PageControl1->currentWidget() == TabSheet2) {
        KopieErfolgt = 0;
        Form1->Datenrcksicherung1Click();
        {
            const QSignalBlocker block(RadioButton1);
            RadioButton1->setChecked(true);
        }
        RadioButton1Click();
        Edit3->setText(Quellverzeichnis);
        Edit4->setText(DatenVerzeichnis);
    } else {
        sicherung_einrichten();
    }
}

void TBack5::RadioButton1Click()
{
    Sicherungsmodus = 1;
    FileListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
}

void TBack5::RadioButton2Click()
{
    Sicherungsmodus = 2;
    FileListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
}

void TBack5::RadioButton3Click()
{
    Sicherungsmodus = 3;
    FileListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void TBack5::DriveComboBox1Change()
{
    LaufwerkGewechselt = 1;
    if (Sicherungsmodus != 0)
        return;
    DirectoryListBox1->setDirectory(DriveComboBox1->drive());
    if (QFileInfo(Zielverzeichnis).isDir() && Verzeichniswechsel == 0)
        DirectoryListBox1->setDirectory(DatenVerzeichnis);
    ++Verzeichniswechsel;
}

void TBack5::DirectoryListBox1Click()
{
    if (Sicherungsmodus != 0)
        return;
    const QString folder = DirectoryListBox1->clickedDirectory();
    Edit2->setText(folder);
    Optionen.Sicherungsverzeichnis() = folder;
    optionen_speichern();
}

void TBack5::CheckBox1Click()
{
    if (CheckBox1->isChecked()) {
        Optionen.AutoSicherung() = 1;
        Optionen.Sicherungsverzeichnis() = standardVerzeichnis();
        if (!Edit2->text().isEmpty())
            Optionen.Sicherungsverzeichnis() = Edit2->text();
        else
            Edit2->setText(standardVerzeichnis());
        Button1->setEnabled(true);
    } else {
        Optionen.AutoSicherung() = 0;
        Optionen.AutoSicherungWdh() = 0;
    }
    optionen_speichern();
}

void TBack5::Button4Click()
{
    Tagesdatum = QDate::currentDate();
    Optionen.Sicherungsverzeichnis() = Zielverzeichnis;
    optionen_speichern();
    ZielNichtSpeichern = 1;
    Edit2->setText(mitSchraegstrich(Edit2->text()) + datumsordner(Tagesdatum));
}

void TBack5::DriveComboBox2Change()
{
    LaufwerkGewechselt = 1;
    DirectoryListBox2->setDirectory(DriveComboBox2->drive());
    if (QFileInfo(Quellverzeichnis).isDir() && Verzeichniswechsel == 0)
        DirectoryListBox2->setDirectory(Quellverzeichnis);
    ++Verzeichniswechsel;
}

void TBack5::DirectoryListBox2Change()
{
    if (Sicherungsmodus < 1 || Sicherungsmodus > 3)
        return;
    FileListBox1->setDirectory(DirectoryListBox2->directory());
    Edit3->setText(DirectoryListBox2->directory());
    Edit4->setText(DatenVerzeichnis);
}

void TBack5::DirectoryListBox2Click()
{
    const QString folder = DirectoryListBox2->clickedDirectory();
    FileListBox1->setDirectory(folder);
    if (Sicherungsmodus == 1)
        Optionen.Sicherungsverzeichnis() = folder;
}

void TBack5::DirectoryListBox2DblClick()
{
    FileListBox1->setDirectory(DirectoryListBox2->clickedDirectory());
}

void TBack5::FileListBox1Click()
{
    if (Sicherungsmodus != 1 && Sicherungsmodus != 2)
        return;
    const QListWidgetItem* item = FileListBox1->currentItem();
    if (!item)
        return;
    const QString name = item->text();
    DateiGewaehlt = 1;
    Hilfsname = FileListBox1->fileName();
    Quelldatei = Hilfsname;
    Zieldatei = Zielverzeichnis + name;
    Edit3->setText(Quelldatei);
    Edit4->setText(Zieldatei);
    if (Sicherungsmodus == 2) {
        // The folder whose files the list shows: a click in the folder list shows a
        // folder without making it the list's current one.
        Quellverzeichnis = mitSchraegstrich(FileListBox1->directory());
        Dateimaske = namensmaske(name);
    }
}

// Checks the target folder: creates it with its parents; false (after the message) when it
// cannot be created.
bool TBack5::verz_anl()
{
    if (!verzeichnisAnlegen(Zielverzeichnis)) {
        platform::messages().show(platform::MsgKind::Plain, QStringLiteral("Beim Anlegen von ") + Zielverzeichnis +
                                                                QStringLiteral(" ist ein Fehler aufgetreten!"));
        return false;
    }
    Quellverzeichnis = mitSchraegstrich(Quellverzeichnis);
    Zielverzeichnis = mitSchraegstrich(Zielverzeichnis);
    if (ZielNichtSpeichern == 0) {
        Optionen.Sicherungsverzeichnis() = Zielverzeichnis;
        optionen_speichern();
    }
    return true;
}

// The manual backup of every mask. A folder that cannot be created ends it before any copy.
bool TBack5::verz_lesen()
{
    WarteCursor cursor;
    Zielverzeichnis = mitSchraegstrich(Edit2->text());
    if (!verz_anl())
        return false;
    Button1->setEnabled(false);
    const QString gewaehlt = Edit2->text();
    try {
        // The copy hands the event loop over between files: no press of this window meanwhile.
        const platform::BusyWindow copying(this);
        for (const QString& mask : manuelleMasken()) {
            Dateimaske = mask;
            Dir_lesen();
        }
    } catch (...) {
        // The copy loop showed file paths in the field; "Beenden" stores the field as the
        // backup folder, so it must hold the folder chosen again.
        Edit2->setText(gewaehlt);
        throw;
    }
    Button1->setEnabled(true);
    return true;
}

void TBack5::Dir_lesen()
{
    kopiereNachMaske(Edit1, Edit2);
}

void TBack5::Button1Click()
{
    if (Sicherungsmodus == 0) {
        // An empty target would become the root folder of the file system.
        if (Edit2->text().trimmed().isEmpty()) {
            information(QStringLiteral("Bitte geben Sie ein Zielverzeichnis an."));
            return;
        }
        Zielverzeichnis = Edit2->text();
        Optionen.Sicherungsverzeichnis() = Zielverzeichnis;
        optionen_speichern();
        if (!verz_lesen())
            return;
    } else {
        wiederherstellen();
    }
    FileListBox1->Update();
    titel_anzeigen();
    Close();
    zeigePanel5();
}

void TBack5::wiederherstellen()
{
    const QString fertig = QStringLiteral("\n") + QString(42, QLatin1Char(' '));
    if (Sicherungsmodus == 1) {
        if (DateiGewaehlt == 0) {
            information(QStringLiteral("  Markieren Sie bitte mit der Maus die Datei,     \n"
                                       "      die wieder hergestellt werden soll.         \n"));
            return;
        }
        Optionen.Sicherungsverzeichnis() = ordnerVon(Edit3->text());
        optionen_speichern();
        const QString ziel = Edit4->text();
        {
            // The copy hands the event loop over: no press of this window meanwhile.
            const platform::BusyWindow copying(this);
            KopiereDatei(Edit3->text(), ziel, Edit3, Edit4);
        }
        gelesenWasWiederhergestelltIst(ziel);
        if (KopieErfolgt == 1)
            information(QStringLiteral(" Die Datei wurde wieder hergestellt.   ") + fertig);
        return;
    }
    QStringList names;
    if (Sicherungsmodus == 2) {
        names = treffer(Quellverzeichnis, Dateimaske);
    } else {
        for (int row = 0; row < FileListBox1->count(); ++row)
            if (FileListBox1->item(row)->isSelected())
                names << FileListBox1->item(row)->text();
    }
    if (Sicherungsmodus == 3 && !names.isEmpty())
        Quellverzeichnis = mitSchraegstrich(FileListBox1->directory());
    {
        const platform::BusyWindow copying(this);
        const QString von = Quellverzeichnis;
        const QString nach = Zielverzeichnis;
        for (const QString& name : names) {
            KopiereDatei(von + name, nach + name, Edit3, Edit4);
            gelesenWasWiederhergestelltIst(nach + name);
        }
    }
    if (KopieErfolgt == 1)
        information(QStringLiteral(" Die Dateien wurden wieder hergestellt.   ") + fertig);
}

void TBack5::Button2Click()
{
    Close();
    if (Sicherungsmodus >= 1 && Sicherungsmodus <= 3)
        ZielNichtSpeichern = 1;
    if (ZielNichtSpeichern == 0) {
        Optionen.Sicherungsverzeichnis() = Edit2->text();
        optionen_speichern();
    }
    titel_anzeigen();
    zeigePanel5();
}
