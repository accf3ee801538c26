#include "adressliste.h"

#include "adresse.h"
#include "grid/colors.h"
#include "platform/german.h"

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace adressliste {

QList<Zeile> lesen(const QString& path)
{
    QList<Zeile> zeilen;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return zeilen;
    // A cut-off record at the end is no record.
    while (file.read(Adresse.data(), TAdresse::size) == TAdresse::size) {
        const auto links = [](const QString& text, int width) { return QStringLiteral("%1").arg(text, -width); };
        zeilen << Zeile{Adresse.Name().text().trimmed(), links(Adresse.Vorname(), 30), links(Adresse.Strasse(), 30),
                        links(Adresse.Ort(), 20),        links(Adresse.Telefon(), 20), links(Adresse.Fax(), 20),
                        links(Adresse.Mobil(), 20),      links(Adresse.Email(), 20)};
    }
    return zeilen;
}

QList<int> seitenAufteilen(int zeilen, double kopfEnde, double zeilenhoehe)
{
    const double unten = PageHeight - MarginBottom;
    int proSeite = zeilenhoehe > 0 ? int(std::floor((unten - kopfEnde) / zeilenhoehe + 1e-9)) - 1 : zeilen;
    proSeite = std::max(proSeite, 1); // a page always takes at least one row
    QList<int> seiten;
    do {
        const int hier = std::min(zeilen, proSeite);
        seiten << hier;
        zeilen -= hier;
    } while (zeilen > 0);
    return seiten;
}

namespace {

// Point sizes become pixels of the 96-dpi page, so that the painter's scale alone maps them.
QFont schrift(const QString& family, int points, bool bold)
{
    QFont font(family.isEmpty() ? QApplication::font().family() : family);
    const double pt = points > 0 ? points : QApplication::font().pointSizeF();
    font.setPixelSize(std::max(1, int(std::lround(pt * 96.0 / 72.0))));
    font.setBold(bold);
    return font;
}

void text(QPainter& p, double x, double y, const QString& s)
{
    p.drawText(QRectF(x, y, PageWidth, PageHeight), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, s);
}

// The header of a page: title, date, page number, grey bar and column titles.
struct Kopf {
    double titelHoehe;
    double y; // where the rows start
};

Kopf kopf_zeile_drucken_adressen(QPainter& p, const Vorgaben& v, int seite)
{
    const QFont titel = schrift(v.schriftart, v.schriftgroesse + 3, true);
    const QFontMetricsF tm(titel);
    const double breite = tm.horizontalAdvance(Titel);
    const double hoehe = tm.height();
    p.setBackgroundMode(Qt::TransparentMode);
    p.setPen(Qt::black);
    p.setFont(titel);
    text(p, std::trunc((PageWidth - breite) / 2), MarginTop - 70, Titel);

    p.setFont(schrift(v.schriftart, v.schriftgroesse, false));
    text(p, 8, 55, QStringLiteral("Erstellt am:"));
    text(p, 90, 55, german::formatDate(v.datum));
    text(p, 720, 55, QStringLiteral("Seite ") + QString::number(seite));

    const QColor grau = colors::toQColor(14739433);
    p.setBrush(grau);
    const double x = MarginLeft - 90;
    p.drawRect(QRectF(0, 75, PageWidth, 30));

    double y = MarginTop - 70 + hoehe + 40;
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(grau);
    const struct { const char* titel; int abstand; } spalten[] = {
        {"Name", 10}, {"Vorname", 70}, {"Strasse", 90}, {"Ort", 140},
        {"Telefon", 110}, {"Fax", 110}, {"Mobil", 70}, {"E-Mail", 100},
    };
    double sx = x;
    for (const auto& s : spalten) {
        sx += s.abstand;
        text(p, sx, y, QString::fromLatin1(s.titel));
    }
    p.setBrush(Qt::white);
    p.setBackground(Qt::white);
    return {hoehe, y + 10};
}

} // namespace

int zeichnen(QPainter& p, const QList<Zeile>& zeilen, const Vorgaben& v, const std::function<void()>& neueSeite)
{
    const QFont normal = schrift(v.schriftart, v.schriftgroesse, false);
    int seite = 1;
    Kopf kopf = kopf_zeile_drucken_adressen(p, v, seite);
    // The title's height spaces the rows; a row is never lower than its own text.
    const double zeilenhoehe = std::max(kopf.titelHoehe, QFontMetricsF(normal).height());
    const QList<int> seiten = seitenAufteilen(int(zeilen.size()), kopf.y, zeilenhoehe);
    static constexpr int abstand[8] = {0, 80, 60, 130, 140, 90, 80, 80};

    int index = 0;
    for (int n = 0; n < seiten.size(); ++n) {
        if (n > 0) {
            neueSeite();
            kopf = kopf_zeile_drucken_adressen(p, v, ++seite);
        }
        double y = kopf.y;
        p.setFont(normal);
        p.setBackgroundMode(Qt::OpaqueMode);
        p.setBackground(Qt::white);
        for (int r = 0; r < seiten[n]; ++r, ++index) {
            y += zeilenhoehe;
            double x = MarginLeft - 90;
            for (int c = 0; c < 8; ++c) {
                x += abstand[c];
                text(p, x, y, zeilen[index].value(c));
            }
        }
    }
    return seite;
}

} // namespace adressliste
