#include "gruppen_fenster.h"

#include "app/main_window.h"
#include "data/shared_data.h"
#include "nachher.h"
#include "platform/errors.h"
#include "platform/one_line.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

TForm8* Form8 = nullptr;
TForm7* Form7 = nullptr;
TForm15* Form15 = nullptr;
TForm18* Form18 = nullptr;

namespace {

QFont editFont()
{
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(12);
    return f;
}

QPushButton* knopf(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

TGruppenFenster::TGruppenFenster(const QString& instanceName, const QString& caption, int anzahl,
                                 const std::vector<Spalte>& spalten, bool mitTurnierplan, QWidget* parent)
    : TForm(instanceName, caption, parent), anzahl(anzahl), spalten(spalten)
{
    Kopfbereich = new QWidget(this);
    new QVBoxLayout(Kopfbereich);
    Kopfbereich->layout()->setContentsMargins(0, 0, 0, 0);

    Button1 = knopf(this, "Button1", QStringLiteral("Speichern"));
    Button2 = knopf(this, "Button2", QStringLiteral("Beenden"));
    Button3 = knopf(this, "Button3", QStringLiteral("Gruppen neu mischen"));
    if (mitTurnierplan)
        Button4 = knopf(this, "Button4", QStringLiteral("Turnierplan anzeigen"));
    Button5 = knopf(this, "Button5", QStringLiteral("Löschen"));
    Button6 = knopf(this, "Button6", QStringLiteral("Neu auswählen"));

    connect(Button1, &QPushButton::clicked, this, platform::guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, platform::guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, platform::guarded([this] { Button3Click(); }));
    if (Button4)
        connect(Button4, &QPushButton::clicked, this, platform::guarded([this] { Button4Click(); }));
    connect(Button5, &QPushButton::clicked, this, platform::guarded([this] { Button5Click(); }));
    connect(Button6, &QPushButton::clicked, this, platform::guarded([this] { Button6Click(); }));
}

void TGruppenFenster::FormCreate(int offset)
{
    versatz = offset;
}

void TGruppenFenster::buildControls()
{
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(Kopfbereich);
    haupt->addLayout(buildEdits());
    haupt->addStretch(1);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    for (QPushButton* b : {Button1, Button2, Button3, Button4, Button5, Button6})
        if (b)
            knoepfe->addWidget(b);
    knoepfe->addStretch(1);
    haupt->addLayout(knoepfe);
    // The buttons are older than the edits; Tab still goes through the edits first. Each
    // button in turn, the last first, goes right behind the last edit.
    for (QPushButton* b : {Button6, Button5, Button4, Button3, Button2, Button1})
        if (b)
            setTabOrder(edits.back(), b);

    adjustSize();
    placeCentred(versatz);
}

QGridLayout* TGruppenFenster::buildEdits()
{
    for (int k = 1; k <= anzahl; ++k) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("Edit%1").arg(k));
        e->setFont(editFont());
        e->setMaxLength(101); // a drawn name in full; its slot keeps 50 characters
        platform::einzeiligHalten(e);
        e->setMinimumWidth(170);
        edits.push_back(e);
    }
    auto* raster = new QGridLayout;
    raster->setHorizontalSpacing(8);
    int spalte = 0;
    for (const Spalte& s : spalten) {
        int zeile = 0;
        if (!s.kopf.isEmpty()) {
            auto* kopf = new QLabel(s.kopf, this);
            QFont f = kopf->font();
            f.setBold(true);
            kopf->setFont(f);
            raster->addWidget(kopf, zeile, spalte, 1, 2);
        }
        ++zeile;
        for (const Eintrag& e : s.eintraege) {
            auto* label = new QLabel(e.text, this);
            raster->addWidget(label, zeile, spalte, Qt::AlignLeft | Qt::AlignVCenter);
            nameByLabel(label, Edit(e.erstesEdit));
            for (int i = 0; i < e.edits; ++i) {
                raster->addWidget(Edit(e.erstesEdit + i), zeile++, spalte + 1);
                if (i > 0)
                    Edit(e.erstesEdit + i)->setAccessibleName(QStringLiteral("%1, Spieler %2").arg(e.text).arg(i + 1));
            }
            if (e.edits > 1)
                raster->setRowMinimumHeight(zeile++, 6); // a gap between teams
        }
        spalte += 2;
    }
    return raster;
}

QLineEdit* TGruppenFenster::Edit(int k)
{
    ensureBuilt();
    return edits.at(size_t(k - 1));
}

void TGruppenFenster::EditsLeeren()
{
    ensureBuilt();
    for (QLineEdit* e : edits)
        e->clear();
}

void TGruppenFenster::EditsAusNamen(const QStringList& namen)
{
    for (int k = 1; k <= Editanzahl() && k <= namen.size(); ++k)
        Edit(k)->setText(namen[k - 1]);
}

void TGruppenFenster::EditsAusGruppe()
{
    for (int k = 1; k <= Editanzahl(); ++k)
        Edit(k)->setText(Gruppe.Namen(k));
}

void TGruppenFenster::Button1Click()
{
    for (int k = 1; k <= Editanzahl(); ++k)
        Gruppe.Namen(k) = Edit(k)->text().left(50);
    gruppe_speichern();
    Close();
    Form1->Panel5->setVisible(true);
}

void TGruppenFenster::Button2Click()
{
    Close();
    Form1->Panel5->setVisible(true);
}

void TGruppenFenster::Button3Click()
{
    neuMischen();
}

// Corrections typed into the edits are saved before the plan reads the group file.
void TGruppenFenster::Button4Click()
{
    Close();
    Button1Click();
    danach([] { Form1->urnierplananzeigen1Click(); });
}

void TGruppenFenster::Button5Click()
{
    EditsLeeren();
    nachLoeschen();
}

void TGruppenFenster::Button6Click()
{
    Close();
    danach([] { Form1->Personenfestlegen1Click(); });
}

// ---- the four windows ----------------------------------------------------------------------

TForm8::TForm8(QWidget* parent)
    : TGruppenFenster(QStringLiteral("Form8"), QStringLiteral("Einzelspiel Gruppen erstellen"), 20,
                      [] {
                          std::vector<Spalte> s(2);
                          for (int c = 0; c < 2; ++c)
                              for (int k = 10 * c + 1; k <= 10 * c + 10; ++k)
                                  s[size_t(c)].eintraege.push_back({QStringLiteral("Spieler %1").arg(k), k, 1});
                          return s;
                      }(),
                      true, parent)
{
    FormCreate(40);
}

void TForm8::neuMischen()
{
    if (Edit(1)->text().isEmpty())
        return;
    EditsLeeren();
    Form1->Einzelspiel();
}

TForm7::TForm7(QWidget* parent)
    : TGruppenFenster(QStringLiteral("Form7"), QStringLiteral("Gruppen erstellen"), 40,
                      [] {
                          std::vector<Spalte> s(4);
                          for (int c = 0; c < 4; ++c)
                              for (int t = 5 * c + 1; t <= 5 * c + 5; ++t)
                                  s[size_t(c)].eintraege.push_back({QStringLiteral("Gruppe %1").arg(t), 2 * t - 1, 2});
                          return s;
                      }(),
                      true, parent),
      Label11(new QLabel(Kopfbereich))
{
    Label11->setObjectName(QStringLiteral("Label11"));
    QFont f = Label11->font();
    f.setBold(true);
    f.setPixelSize(16);
    Label11->setFont(f);
    Label11->setAlignment(Qt::AlignCenter);
    Kopfbereich->layout()->addWidget(Label11);
    FormCreate(30);
}

void TForm7::neuMischen()
{
    EditsLeeren();
    Form1->Doppelspiel();
}

TForm15::TForm15(QWidget* parent)
    : TGruppenFenster(QStringLiteral("Form15"), QStringLiteral("Einzelspiel Gruppen erstellen"), 20,
                      [] {
                          std::vector<Spalte> s = {{QStringLiteral("Mannschaft 1"), {}},
                                                   {QStringLiteral("Mannschaft 2"), {}}};
                          for (int c = 0; c < 2; ++c)
                              for (int k = 1; k <= 10; ++k)
                                  s[size_t(c)].eintraege.push_back({QStringLiteral("Sp%1").arg(k), 10 * c + k, 1});
                          return s;
                      }(),
                      false, parent)
{
    FormCreate(40);
}

void TForm15::neuMischen()
{
    Optionen.NeuGemischt() = 1;
    Form1->Splittspiel();
}

void TForm15::nachLoeschen()
{
    Button3->setEnabled(false);
}

TForm18::TForm18(QWidget* parent)
    : TGruppenFenster(QStringLiteral("Form18"), QStringLiteral("Gruppen erstellen"), 40,
                      [] {
                          std::vector<Spalte> s = {{QStringLiteral("Mannschaft 1"), {}},
                                                   {QString(), {}},
                                                   {QStringLiteral("Mannschaft 2"), {}},
                                                   {QString(), {}}};
                          // Each group: teams 1-5 in its first column, 6-10 in its second.
                          for (int c = 0; c < 4; ++c)
                              for (int t = 1; t <= 5; ++t) {
                                  const int team = (c % 2) * 5 + t;
                                  const int erstes = (c / 2) * 20 + 2 * team - 1;
                                  s[size_t(c)].eintraege.push_back({QStringLiteral("Gruppe %1").arg(team), erstes, 2});
                              }
                          return s;
                      }(),
                      true, parent)
{
    FormCreate(30);
}

void TForm18::neuMischen()
{
    EditsLeeren();
    Form1->Doppelsplittspiel();
}
