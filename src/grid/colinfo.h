#pragma once
// Per-column settings of a grid and the sort triangle of sorted columns.
#include "conversions.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <memory>

class QObject;
class FilterGridCore;

enum TSortDirection { sdAbsteigend, sdAufsteigend };
enum TSortIconSize { siSize_S, siSize_M, siSize_L };
enum TSortIconStyle { siStyle_Line, siStyle_Fill };

// A column bound to a component: reads its value for the cell / puts a cell value into it.
using TGetCompProperty = QString (*)(FilterGridCore* Sender, QObject* AComp);
using TSetCompProperty = void (*)(FilterGridCore* Sender, QObject* AComp, const QString& Value);

// Text-drawing format flags (Windows DrawText).
namespace textflags {
constexpr int Center = 1, Right = 2, VCenter = 4, SingleLine = 32, WordBreak = 16;
}

class TColInfo {
public:
    // Defaults read from the grid at this moment.
    TColInfo(const FilterGridCore& Grd, int aCol);
    TColInfo(const TColInfo&) = delete;
    TColInfo& operator=(const TColInfo&) = delete;

    // Copies everything but the component binding; the fonts are copied, not shared.
    void Assign(const TColInfo* Source);

    QObject* Componente = nullptr;
    TSetCompProperty CellToCompProc = nullptr;
    TGetCompProperty CompToCellProc = nullptr;

    QString Titel;
    int TitAlign = 36;
    std::unique_ptr<TFont> TitFont;
    TColor TitColor = colors::clBtnFace;
    int Width = 64;
    QChar Typ = QLatin1Char(' ');
    int Dez = 0;
    int DatAlign = 36;
    std::unique_ptr<TFont> DatFont;
    TColor DatColor = colors::clWindow;
};

// target gets its own copy of source, or none when source has none.
void FontKopieren(const std::unique_ptr<TFont>& source, std::unique_ptr<TFont>& target);

class TSortIcon {
public:
    bool Show = true;
    TSortIconSize Size = siSize_M;
    TSortIconStyle Style = siStyle_Line;

    // Blanks that keep the triangle off the title text.
    QString SizeStr() const;
    int height(int titleRowHeight) const;
    // The triangle's corners for a title cell rectangle.
    std::array<QPoint, 3> polygon(const QRect& ARect, int titleRowHeight, TSortDirection sd) const;
};
