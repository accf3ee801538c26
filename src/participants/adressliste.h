#pragma once
// The printed address list: the rows read from "Adressen.adr" and the pages drawn from
// them. Coordinates are in 1/96 inch on a page of 816 x 1056, as the print window's
// preview lays them out.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QPainter;

namespace adressliste {

constexpr int PageWidth = 816;
constexpr int PageHeight = 1056;
constexpr int MarginLeft = 96;
constexpr int MarginTop = 96;
constexpr int MarginBottom = 96;
inline const QString Titel = QStringLiteral("Mitglieder Adressen");

// The eight texts of one participant as printed: name, first name, street, town,
// phone, fax, mobile, e-mail.
using Zeile = QStringList;

// Every record of the address file in file order; none when the file is missing.
QList<Zeile> lesen(const QString& path);

// How many rows each page takes: the first row starts one row height below `kopfEnde`,
// and a row fits while its lower edge stays within the page's usable height.
QList<int> seitenAufteilen(int zeilen, double kopfEnde, double zeilenhoehe);

struct Vorgaben {
    QString schriftart;
    int schriftgroesse = 0; // points; 0 = the font's default size
    QDate datum;
};

// Draws every page; `neueSeite` starts the next one. Returns the number of pages.
int zeichnen(QPainter& painter, const QList<Zeile>& zeilen, const Vorgaben& vorgaben,
             const std::function<void()>& neueSeite);

} // namespace adressliste
