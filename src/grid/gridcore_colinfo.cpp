// Column settings, their texts, typed cells and the fitting of column widths.
#include "gridcore.h"

#include "platform/errors.h"
#include "platform/german.h"

#include <limits>

TColInfo* FilterGridCore::GetColInfo(int aCol) const
{
    if (aCol < 0 || size_t(aCol) >= colInfos.size())
        return nullptr;
    return colInfos[size_t(aCol)].get();
}

void FilterGridCore::SetColInfo(int aCol, std::unique_ptr<TColInfo> value)
{
    if (aCol < 0)
        return;
    if (size_t(aCol) >= colInfos.size())
        colInfos.resize(size_t(aCol) + 1);
    colInfos[size_t(aCol)] = std::move(value);
    if (aCol >= colCount)
        setColCount(aCol + 1);
}

TColInfo* FilterGridCore::GetColInfoC(int aCol)
{
    TColInfo* ci = GetColInfo(aCol);
    return ci || aCol < 0 ? ci : ColInfo_Create(aCol);
}

void FilterGridCore::SetColType(int aCol, QChar typ, int align)
{
    if (TColInfo* ci = GetColInfoC(aCol)) {
        ci->Typ = typ;
        ci->DatAlign = align;
    }
}

TColInfo* FilterGridCore::ColInfo_Create(int aCol)
{
    if (aCol < 0)
        return nullptr;
    SetColInfo(aCol, std::make_unique<TColInfo>(*this, aCol));
    return GetColInfo(aCol);
}

void FilterGridCore::ColInfoAnwenden(int aCol)
{
    const TColInfo* ci = GetColInfo(aCol);
    if (!ci)
        return;
    if (fixedRows > 0 && !ci->Titel.isEmpty())
        setCells(aCol, 0, ci->Titel);
    if (ci->Width != 0)
        setColWidths(aCol, ci->Width);
}

void FilterGridCore::ColInfo_Set(int aCol)
{
    if (aCol < 0)
        for (int c = 0; c < colCount; ++c)
            ColInfoAnwenden(c);
    else
        ColInfoAnwenden(aCol);
    ColSetMaxWidths(true, false, true);
}

void FilterGridCore::ColInfo_Clear()
{
    colInfos.clear();
}

void FilterGridCore::ColInfo_Delete(int aCol)
{
    if (aCol >= 0 && size_t(aCol) < colInfos.size())
        colInfos.erase(colInfos.begin() + aCol);
}

void FilterGridCore::ColInfo_Insert(int aCol, std::unique_ptr<TColInfo> ci)
{
    if (aCol < 0)
        return;
    if (size_t(aCol) < colInfos.size()) {
        colInfos.insert(colInfos.begin() + aCol, std::move(ci));
    } else {
        colInfos.resize(size_t(aCol) + 1);
        colInfos[size_t(aCol)] = std::move(ci);
    }
}

void FilterGridCore::ColInfo_Swap(int VonPos, int NachPos)
{
    const int n = int(colInfos.size());
    if ((VonPos > n && NachPos > n) || VonPos < 0 || NachPos < 0)
        return;
    const size_t need = size_t(std::max(VonPos, NachPos)) + 1;
    if (colInfos.size() < need)
        colInfos.resize(need);
    std::swap(colInfos[size_t(VonPos)], colInfos[size_t(NachPos)]);
}

QString FilterGridCore::ColInfoToParamStr(int aCol) const
{
    const TColInfo* ci = GetColInfo(aCol);
    if (!ci)
        return {};
    const QStringList fields = {ci->Titel,
                                QString::number(ci->TitAlign),
                                FontZuText(ci->TitFont.get()),
                                QString::number(ci->TitColor),
                                QString::number(ci->Width),
                                QString(ci->Typ),
                                QString::number(ci->Dez),
                                QString::number(ci->DatAlign),
                                FontZuText(ci->DatFont.get()),
                                QString::number(ci->DatColor)};
    return fields.join(RowTz);
}

TColInfo* FilterGridCore::ParamStrToColInfo(int aCol, const QString& param)
{
    if (param.isEmpty())
        return nullptr;
    TColInfo* ci = ColInfo_Create(aCol);
    if (!ci)
        return nullptr;
    QString rest = param;
    for (int field = 1; !rest.isEmpty(); ++field) {
        const QString part = TeilAbspalten(RowTz, rest);
        if (part.isEmpty() || field > 10)
            continue;
        switch (field) {
        case 1: ci->Titel = part; break;
        case 2: ci->TitAlign = german::toInt(part); break;
        case 3: ci->TitFont = std::make_unique<TFont>(); TextZuFont(part, *ci->TitFont); break;
        case 4: ci->TitColor = colors::stringToColor(part); break;
        case 5: ci->Width = german::toInt(part); break;
        case 6: ci->Typ = part.at(0); break;
        case 7: ci->Dez = german::toInt(part); break;
        case 8: ci->DatAlign = german::toInt(part); break;
        case 9: ci->DatFont = std::make_unique<TFont>(); TextZuFont(part, *ci->DatFont); break;
        case 10: ci->DatColor = colors::stringToColor(part); break;
        }
    }
    return ci;
}

void FilterGridCore::SetParamArrayToColInfo(const QStringList& pa)
{
    for (int i = 0; i < pa.size(); ++i) {
        if (colCount < i + 1)
            setColCount(i + 1);
        QString element = pa[i];
        ParamStrToColInfo(i, element.replace(QLatin1Char(';'), RowTz));
    }
    ColInfo_Set(-1);
}

QVariant FilterGridCore::StrToColFormat(int aCol, const QString& s) const
{
    const QString t = s.trimmed();
    const TColInfo* ci = GetColInfo(aCol);
    if (!ci)
        return t;
    const char16_t typ = ci->Typ.unicode();
    if (t.isEmpty()) {
        if (QStringLiteral("CDFITd").contains(QChar(typ)))
            return typ == u'I' ? QVariant(0) : QVariant(0.0);
        return QString();
    }
    switch (typ) {
    case u'C': return TextZuWaehrung(t);
    case u'D': return TextZuDatum(t);
    case u'F': return TextZuFloat(t);
    case u'I': return TextZuInt(t);
    case u'T': return datetime::parseTime(t);
    case u'd': return datetime::parse(t);
    default: return t;
    }
}

bool FilterGridCore::SpalteMitUmbruch(int aCol) const
{
    const TColInfo* ci = GetColInfo(aCol);
    return ci && (ci->DatAlign & textflags::WordBreak);
}

bool FilterGridCore::spalteAnpassbar(int c, bool readColInfo) const
{
    if (readColInfo) {
        const TColInfo* ci = GetColInfo(c);
        return !ci || ci->Width == 0;
    }
    return ColWidths(c) >= 0;
}

int FilterGridCore::ColSetMaxWidths(bool readColInfo, bool ChangeFixCol, bool Stretch)
{
    int m = placedInWindow() && verticalScrollBarShown() ? 27 : 8;
    const int oldRow = row, oldCol = col, oldTop = topRow, oldFixed = fixedCols;
    if (ChangeFixCol)
        fixedCols = 0;
    const QString margin(Distance, QLatin1Char(' '));
    const TFont* font = nullptr;
    int counted = 0;
    for (int c = readColInfo ? 0 : fixedCols; c < colCount; ++c) {
        if (!spalteAnpassbar(c, readColInfo))
            continue;
        ++counted;
        const TColInfo* ci = GetColInfo(c);
        int w = 0;
        for (int r = 0; r < rowCount; ++r) {
            int a = 0;
            if (ci && r < fixedRows) {
                a = ci->TitAlign;
                if (ci->TitFont)
                    font = ci->TitFont.get();
            } else if (ci) {
                a = ci->DatAlign;
                if (ci->DatFont)
                    font = ci->DatFont.get();
            }
            if (a & textflags::WordBreak) {
                QString t = Cells(c, r) + margin;
                t.replace(QChar(0x00AF), QLatin1Char('\n'));
                w = std::max(w, measureWrapped(nullptr, t.trimmed()));
            } else {
                w = std::max(w, measureText(font, Cells(c, r) + margin));
            }
        }
        colWidths[size_t(c)] = w;
    }
    // Widths may come from a file: the sums are taken in 64 bits.
    qint64 total = 0, fixedWidth = m;
    for (int c = fixedCols; c < colCount; ++c)
        if (colWidths[size_t(c)] > 0)
            total += colWidths[size_t(c)];
    for (int c = 0; c < fixedCols; ++c)
        fixedWidth += colWidths[size_t(c)];
    if (Stretch) {
        const qint64 free = gridWidth() - fixedWidth - total;
        if (counted > 0 && free > counted) {
            const int share = int(free / counted); // below the grid's width
            for (int c = fixedCols; c < colCount; ++c)
                if (spalteAnpassbar(c, readColInfo)) {
                    colWidths[size_t(c)] += share;
                    total += share;
                }
        }
    }
    fixedCols = oldFixed;
    topRow = oldTop;
    row = oldRow;
    col = oldCol;
    layoutChanged();
    return int(std::min<qint64>(total, std::numeric_limits<int>::max()));
}

// ---- typed cells ---------------------------------------------------------------------

double FilterGridCore::CellAsDateTime(int c, int r) const
{
    double v = 0;
    return datetime::tryParse(Cells(c, r), v) ? v : KeinDatum;
}

void FilterGridCore::setCellAsDateTime(int c, int r, double v)
{
    setCells(c, r, datetime::dateTimeText(v));
}

double FilterGridCore::CellAsDate(int c, int r) const
{
    double v = 0;
    return datetime::tryParseDate(Cells(c, r), v) ? v : KeinDatum;
}

void FilterGridCore::setCellAsDate(int c, int r, double v)
{
    setCells(c, r, datetime::dateText(v));
}

double FilterGridCore::CellAsTime(int c, int r) const
{
    double v = 0;
    return datetime::tryParseTime(Cells(c, r), v) ? v : 0;
}

void FilterGridCore::setCellAsTime(int c, int r, double v)
{
    setCells(c, r, datetime::timeText(v));
}

bool FilterGridCore::CellAsBoolean(int c, int r) const
{
    return TextZuBool(Cells(c, r));
}

void FilterGridCore::setCellAsBoolean(int c, int r, bool v)
{
    setCells(c, r, v ? QStringLiteral("J") : QStringLiteral("N"));
}

int FilterGridCore::CellAsInteger(int c, int r) const
{
    return TextZuInt(Cells(c, r));
}

void FilterGridCore::setCellAsInteger(int c, int r, int v)
{
    setCells(c, r, QString::number(v));
}

double FilterGridCore::CellAsFloat(int c, int r) const
{
    return TextZuFloat(Cells(c, r));
}

void FilterGridCore::setCellAsFloat(int c, int r, double v)
{
    const TColInfo* ci = GetColInfo(c);
    setCells(c, r, ci && ci->Typ == QLatin1Char('F') ? FloatZuFestText(v, ci->Dez) : german::formatFloat(v));
}

double FilterGridCore::CellAsCurr(int c, int r) const
{
    return TextZuWaehrung(Cells(c, r));
}

void FilterGridCore::setCellAsCurr(int c, int r, double v)
{
    setCells(c, r, WaehrungZuText(v));
}
