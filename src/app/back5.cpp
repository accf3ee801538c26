// The backup/restore window: its controls and their wiring.
#include "datensicherung.h"

#include "folder_controls.h"
#include "platform/errors.h"
#include "main_window.h"
#include "platform/forms/file_list_box.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

TBack5* Back5 = nullptr;

namespace {

template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* strip(QWidget* parent, const char* name)
{
    auto* label = named(new QLabel(parent), name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Raised);
    label->setMargin(6);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

TBack5::TBack5(QWidget* parent)
    : TForm(QStringLiteral("Back5"), QStringLiteral("Zarpel-Vantor Datensicherung"), parent)
{
    PageControl1 = named(new QTabWidget(this), "PageControl1");
    TabSheet1 = named(new QWidget, "TabSheet1");
    TabSheet2 = named(new QWidget, "TabSheet2");
    PageControl1->addTab(TabSheet1, QStringLiteral("Datensicherung"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Datenwiederherstellung"));
    buildBackupPage();
    buildRestorePage();

    Panel1 = named(new QFrame(this), "Panel1");
    Panel1->setFixedHeight(44);
    Panel1->setFrameShape(QFrame::StyledPanel);
    Button1 = named(new QPushButton(QStringLiteral("Daten sichern >>"), Panel1), "Button1");
    Button2 = named(new QPushButton(QStringLiteral("Beenden"), Panel1), "Button2");
    for (QPushButton* b : {Button1, Button2})
        b->setFixedSize(150, 28);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addWidget(Panel1);
    resize(720, 520);

    // FormCreate
    placeCentred(50);
    placeButtons();

    auto on = [this](auto* sender, auto signal, void (TBack5::*handler)()) {
        connect(sender, signal, this, platform::guarded([this, handler] { (this->*handler)(); }));
    };
    on(PageControl1, &QTabWidget::currentChanged, &TBack5::PageControl1Change);
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) { if (on) platform::guardHandler([this] { RadioButton1Click(); }); });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) { if (on) platform::guardHandler([this] { RadioButton2Click(); }); });
    connect(RadioButton3, &QRadioButton::toggled, this, [this](bool on) { if (on) platform::guardHandler([this] { RadioButton3Click(); }); });
    on(DriveComboBox1, &TDriveComboBox::driveChanged, &TBack5::DriveComboBox1Change);
    on(DirectoryListBox1, &TDirectoryListBox::folderClicked, &TBack5::DirectoryListBox1Click);
    // A change of the box, by hand or by a set-up, runs its handler.
    on(CheckBox1, &QCheckBox::toggled, &TBack5::CheckBox1Click);
    on(Button4, &QPushButton::clicked, &TBack5::Button4Click);
    on(DriveComboBox2, &TDriveComboBox::driveChanged, &TBack5::DriveComboBox2Change);
    on(DirectoryListBox2, &TDirectoryListBox::directoryChanged, &TBack5::DirectoryListBox2Change);
    on(DirectoryListBox2, &TDirectoryListBox::folderClicked, &TBack5::DirectoryListBox2Click);
    on(DirectoryListBox2, &TDirectoryListBox::folderDoubleClicked, &TBack5::DirectoryListBox2DblClick);
    on(FileListBox1, &TListBox::chosen, &TBack5::FileListBox1Click);
    on(Button1, &QPushButton::clicked, &TBack5::Button1Click);
    on(Button2, &QPushButton::clicked, &TBack5::Button2Click);
}

void TBack5::buildBackupPage()
{
    Panel4 = strip(TabSheet1, "Panel4");
    DriveComboBox1 = named(new TDriveComboBox(TabSheet1), "DriveComboBox1");
    DirectoryListBox1 = named(new TDirectoryListBox(TabSheet1), "DirectoryListBox1");
    CheckBox1 = named(new QCheckBox(QStringLiteral("Automatische Datensicherung nach Programmende."), TabSheet1),
                      "CheckBox1");
    Button4 = named(new QPushButton(QStringLiteral("Datum anfügen"), TabSheet1), "Button4");
    Label1 = named(new QLabel(QStringLiteral("Kopiere Dateien von Quellverzeichnis:"), TabSheet1), "Label1");
    Edit1 = named(new QLineEdit(TabSheet1), "Edit1");
    Label2 = named(new QLabel(QStringLiteral("Kopiere Dateien nach Zielverzeichnis:"), TabSheet1), "Label2");
    Edit2 = named(new QLineEdit(TabSheet1), "Edit2");
    nameByLabel(Label1, Edit1);
    nameByLabel(Label2, Edit2);
    DriveComboBox1->setAccessibleName(QStringLiteral("Laufwerk"));
    DirectoryListBox1->setAccessibleName(QStringLiteral("Zielverzeichnis wählen"));

    auto* grid = new QGridLayout(TabSheet1);
    grid->addWidget(Panel4, 0, 0, 1, 2);
    grid->addWidget(DriveComboBox1, 1, 0);
    grid->addWidget(DirectoryListBox1, 2, 0, 4, 1);
    grid->addWidget(CheckBox1, 1, 1);
    grid->addWidget(Button4, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(Label1, 6, 0, 1, 2);
    grid->addWidget(Edit1, 7, 0, 1, 2);
    grid->addWidget(Label2, 8, 0, 1, 2);
    grid->addWidget(Edit2, 9, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(5, 1);
    DirectoryListBox1->setDirectory(QDir::currentPath());
}

void TBack5::buildRestorePage()
{
    Panel5 = strip(TabSheet2, "Panel5");
    DriveComboBox2 = named(new TDriveComboBox(TabSheet2), "DriveComboBox2");
    DirectoryListBox2 = named(new TDirectoryListBox(TabSheet2), "DirectoryListBox2");
    FileListBox1 = named(new TFileListBox(TabSheet2), "FileListBox1");
    RadioButton1 = named(new QRadioButton(QStringLiteral("Dateien einzeln wiederherstellen."), TabSheet2), "RadioButton1");
    RadioButton2 = named(new QRadioButton(QStringLiteral("Alle Dateien eines Namens gemeinsam wiederherstellen."),
                                          TabSheet2), "RadioButton2");
    RadioButton3 = named(new QRadioButton(QStringLiteral("Selektierte Dateien wiederherstellen"), TabSheet2),
                         "RadioButton3");
    Label3 = named(new QLabel(QStringLiteral("Kopiere Dateien von Backup Verzeichnis:"), TabSheet2), "Label3");
    Edit3 = named(new QLineEdit(TabSheet2), "Edit3");
    Label4 = named(new QLabel(QStringLiteral("Kopiere Dateien nach Zielverzeichnis:"), TabSheet2), "Label4");
    Edit4 = named(new QLineEdit(TabSheet2), "Edit4");
    Edit3->setReadOnly(true);
    nameByLabel(Label3, Edit3);
    nameByLabel(Label4, Edit4);
    DriveComboBox2->setAccessibleName(QStringLiteral("Laufwerk"));
    DirectoryListBox2->setAccessibleName(QStringLiteral("Backup-Verzeichnis wählen"));
    FileListBox1->setAccessibleName(QStringLiteral("Dateien"));

    auto* grid = new QGridLayout(TabSheet2);
    grid->addWidget(Panel5, 0, 0, 1, 2);
    grid->addWidget(DriveComboBox2, 1, 0);
    grid->addWidget(DirectoryListBox2, 2, 0);
    grid->addWidget(FileListBox1, 1, 1, 2, 1);
    grid->addWidget(RadioButton1, 3, 0, 1, 2);
    grid->addWidget(RadioButton2, 4, 0, 1, 2);
    grid->addWidget(RadioButton3, 5, 0, 1, 2);
    grid->addWidget(Label3, 6, 0, 1, 2);
    grid->addWidget(Edit3, 7, 0, 1, 2);
    grid->addWidget(Label4, 8, 0, 1, 2);
    grid->addWidget(Edit4, 9, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    DirectoryListBox2->setDirectory(QDir::currentPath());
}

// "Daten sichern >>" ends 10 pixels left of the middle, "Beenden" starts 5 pixels left of it.
void TBack5::placeButtons()
{
    // The buttons sit in the bottom panel, which the layout sets in from the window's edge:
    // the window's middle in the panel's own coordinates.
    const int middle = width() / 2 - layout()->contentsMargins().left();
    const int y = (Panel1->height() - Button1->height()) / 2;
    Button1->move(middle - 10 - Button1->width(), y);
    Button2->move(middle - 5, y);
}

void TBack5::resizeEvent(QResizeEvent* event)
{
    TForm::resizeEvent(event);
    placeButtons();
}

// FormCloseQuery: every way of closing rebuilds the main window's title line.
void TBack5::closeEvent(QCloseEvent* event)
{
    platform::guardHandler([] { titel_anzeigen(); });
    TForm::closeEvent(event);
}
