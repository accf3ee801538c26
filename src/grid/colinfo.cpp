#include "colinfo.h"

#include "gridcore.h"

TColInfo::TColInfo(const FilterGridCore& Grd, int aCol)
    : TitColor(Grd.FixedColor()), Width(Grd.DefaultColWidth()),
      DatColor(aCol < Grd.FixedCols() ? Grd.FixedColor() : Grd.Color())
{
}

void FontKopieren(const std::unique_ptr<TFont>& source, std::unique_ptr<TFont>& target)
{
    if (!source)
        target.reset();
    else if (!target)
        target = std::make_unique<TFont>(*source);
    else
        *target = *source;
}

void TColInfo::Assign(const TColInfo* Source)
{
    if (!Source || Source == this)
        return;
    Titel = Source->Titel;
    TitAlign = Source->TitAlign;
    TitColor = Source->TitColor;
    Width = Source->Width;
    Typ = Source->Typ;
    Dez = Source->Dez;
    DatAlign = Source->DatAlign;
    DatColor = Source->DatColor;
    FontKopieren(Source->TitFont, TitFont);
    FontKopieren(Source->DatFont, DatFont);
}

QString TSortIcon::SizeStr() const
{
    return QString(int(Size) + 1, QLatin1Char(' '));
}

int TSortIcon::height(int titleRowHeight) const
{
    return titleRowHeight / (5 - int(Size));
}

std::array<QPoint, 3> TSortIcon::polygon(const QRect& ARect, int titleRowHeight, TSortDirection sd) const
{
    const int h = height(titleRowHeight);
    const int R = ARect.left() + ARect.width() - 2; // the exclusive right edge, as Windows has it
    const int T = ARect.top() + 2;
    if (sd == sdAufsteigend)
        return {QPoint(R, T + h), QPoint(R - h / 2, T), QPoint(R - h, T + h)};
    return {QPoint(R, T), QPoint(R - h / 2, T + h), QPoint(R - h, T)};
}
