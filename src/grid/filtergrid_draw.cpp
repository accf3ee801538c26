// Owner drawing of the grid's cells: blanks around the text, per-column fonts and
// colours, the colouring callback, gradients and the sort triangle.
#include "filtergrid.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace {

// Windows text-drawing flags as Qt alignment flags.
int qtFlags(int a)
{
    int f = (a & textflags::Right) ? Qt::AlignRight : (a & textflags::Center) ? Qt::AlignHCenter : Qt::AlignLeft;
    if (a & textflags::SingleLine)
        f |= Qt::TextSingleLine | ((a & textflags::VCenter) ? Qt::AlignVCenter : (a & 8) ? Qt::AlignBottom : Qt::AlignTop);
    else
        f |= Qt::AlignTop;
    if (a & textflags::WordBreak)
        f |= Qt::TextWordWrap;
    return f;
}

int clampChannel(int v)
{
    return std::clamp(v, 0, 255);
}

} // namespace

TColor TFilterGrid::VerlaufEndfarbe(TColor col) const
{
    const std::uint32_t c = colors::colorToRGB(col), s = colors::colorToRGB(GradientStartColor),
                        e = colors::colorToRGB(GradientEndColor);
    TColor out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int ch = int((c >> shift) & 0xFF) + int((e >> shift) & 0xFF) - int((s >> shift) & 0xFF);
        out |= TColor(clampChannel(ch)) << shift;
    }
    return out;
}

std::pair<TColor, TColor> TFilterGrid::cellBackground(const TCanvas& can, TGridDrawState AState,
                                                      TColor GradientStartCl, TColor GradientEndCl) const
{
    if (DrawingStyle != gdsGradient || (!(AState & gdFixed) && !gradientToAll))
        return {can.Brush.Color, can.Brush.Color};
    if (gradientToAll)
        return {can.Brush.Color, VerlaufEndfarbe(can.Brush.Color)};
    if (AState & gdPressed)
        return {GradientEndCl, GradientStartCl};
    return {GradientStartCl, GradientEndCl};
}

void TFilterGrid::DrawRect(TCanvas& can, QRect ARect, TGridDrawState AState, TColor GradientStartCl,
                           TColor GradientEndCl)
{
    QPainter* p = can.Painter;
    const auto [top, bottom] = cellBackground(can, AState, GradientStartCl, GradientEndCl);
    if (DrawingStyle != gdsGradient || (!(AState & gdFixed) && !gradientToAll)) {
        p->fillRect(ARect, colors::toQColor(top));
        return;
    }
    if (!Options.FixedVertLine)
        ARect.setRight(ARect.right() + 1);
    if (!Options.FixedHorzLine)
        ARect.setBottom(ARect.bottom() + 1);
    QColor start = colors::toQColor(top), end = colors::toQColor(bottom);
    if (!gradientToAll && (AState & gdHotTrack) && !(AState & gdPressed)) {
        start = start.lighter(119);
        end = end.lighter(119);
    }
    QLinearGradient gradient(ARect.topLeft(), ARect.bottomLeft());
    gradient.setColorAt(0, start);
    gradient.setColorAt(1, end);
    p->fillRect(ARect, gradient);
    can.Brush.Color = -1; // clear: the text goes on the gradient
}

void TFilterGrid::PaintIcon(TCanvas& can, const QRect& ARect, TSortDirection sd)
{
    const auto pts = ShowSortIcon.polygon(ARect, RowHeights(0), sd);
    QPainter* p = can.Painter;
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setPen(colors::toQColor(can.Font.Color));
    if (ShowSortIcon.Style == siStyle_Fill)
        p->setBrush(colors::toQColor(can.Font.Color));
    else if (can.Brush.Color == -1)
        p->setBrush(Qt::NoBrush);
    else
        p->setBrush(colors::toQColor(can.Brush.Color));
    p->drawPolygon(pts.data(), 3);
    p->restore();
}

void TFilterGrid::DrawCell(QPainter* painter, int aCol, int aRow, const QRect& Rect, TGridDrawState State)
{
    TCanvas can;
    can.Painter = painter;
    can.Font = gridFont;
    can.Brush.Color = canvasBrush;
    if (DefaultDrawing) {
        painter->fillRect(Rect, colors::toQColor(aCol < FixedCols() || aRow < FixedRows() ? FixedColor() : Color()));
        painter->drawText(Rect, Qt::AlignLeft | Qt::AlignVCenter, Cells(aCol, aRow));
        if (OnDrawCell)
            OnDrawCell(this, *painter, aCol, aRow, Rect, State);
        return;
    }
    if (aCol < FixedCols() || aRow < FixedRows())
        State |= gdFixed;
    const TColor B0 = canvasBrush;
    TColor S = GradientStartColor, E = GradientEndColor;
    const bool oldGradient = gradientToAll;

    QString t = Cells(aCol, aRow);
    if (!t.isEmpty() && t.at(0).unicode() < 0x20)
        t = QStringLiteral(" ");
    else
        t = QString(Distance, QLatin1Char(' ')) + t + QString(Distance, QLatin1Char(' '));

    int a = 36;
    const TSortFeld* mark = nullptr;
    const TColInfo* ci = GetColInfo(aCol);
    if (ci && aRow < FixedRows()) {
        if (ci->TitFont)
            can.Font = *ci->TitFont;
        a = ci->TitAlign;
        can.Brush.Color = ci->TitColor;
        mark = ShowSortIcon.Show ? SortFeldSuchen(aCol) : nullptr;
        if (mark) {
            t += ShowSortIcon.SizeStr();
            const int w = QFontMetrics(toQFont(can.Font)).horizontalAdvance(t);
            if (w > ColWidths(aCol)) {
                setColWidths(aCol, w); // the wider column is painted by the next repaint
                return;
            }
        }
    } else if (ci) {
        if (ci->DatFont)
            can.Font = *ci->DatFont;
        a = ci->DatAlign;
        if (State == 0 || (State & gdFixed)) {
            can.Brush.Color = ci->DatColor;
        } else {
            can.Font.Color = colors::clWindow;
            // A focused cell that is not selected would keep an undefined brush and
            // show its window-coloured text on it; it takes the column's colour.
            can.Brush.Color = (State & gdSelected) ? SelectRowColor : ci->DatColor;
        }
    } else {
        can.Brush.Color = aCol == FixedCols() - 1 ? FixedColor() : Color();
        if (State & gdSelected) {
            can.Brush.Color = SelectRowColor;
            can.Font.Color = colors::Gegenfarbe(can.Font.Color);
        }
    }

    if (RowColorProc) {
        const TColor B1 = can.Brush.Color;
        RowColorProc(this, a, &can, aCol, aRow, State);
        if (aCol <= FixedCols() && can.Brush.Color != B0)
            gradientToAll = true;
        if ((State & gdFixed) && can.Brush.Color != B1) {
            S = can.Brush.Color;
            E = VerlaufEndfarbe(can.Brush.Color);
        }
    }
    if (a & textflags::WordBreak)
        t = t.replace(QChar(0x00AF), QLatin1Char('\n')).trimmed();

    painter->save();
    painter->setFont(toQFont(can.Font));
    QRect R = Rect;
    if (aRow >= FixedRows() && ci && ci->Typ == QLatin1Char('O') && TypObjectProc) {
        DrawRect(can, R, State, S, E);
        TypObjectProc(this, a, &can, aCol, aRow, R, t, State);
    } else {
        const int flags = qtFlags(a);
        const QRect need = painter->fontMetrics().boundingRect(QRect(R.left(), R.top(), R.width(), 0),
                                                                flags & ~(Qt::AlignVCenter | Qt::AlignBottom), t);
        if (RowHeights(aRow) < need.height())
            setRowHeights(aRow, need.height()); // rows grow to their text, never shrink here
        R = QRect(R.left(), R.top(), Rect.width(), std::max(need.height(), RowHeights(aRow)));
        R = R.intersected(Rect);
        // The text sits mid-cell, on the colour half-way down the background.
        const auto [top, bottom] = cellBackground(can, State, S, E);
        const TColor behind = colors::fromQColor(QColor::fromRgbF(
            (colors::toQColor(top).redF() + colors::toQColor(bottom).redF()) / 2,
            (colors::toQColor(top).greenF() + colors::toQColor(bottom).greenF()) / 2,
            (colors::toQColor(top).blueF() + colors::toQColor(bottom).blueF()) / 2));
        DrawRect(can, R, State, S, E);
        painter->setPen(colors::toQColor(colors::readableOn(can.Font.Color, behind)));
        painter->drawText(R, flags, t);
    }
    if (mark)
        PaintIcon(can, R, mark->Aufsteigend ? sdAufsteigend : sdAbsteigend);
    painter->restore();
    gradientToAll = oldGradient;
    canvasBrush = B0;
    if (OnDrawCell)
        OnDrawCell(this, *painter, aCol, aRow, Rect, State);
}
