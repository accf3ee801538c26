// Sorting by columns and hiding rows by conditions.
#include "collation.h"
#include "gridcore.h"

#include "platform/errors.h"
#include "platform/german.h"
#include "platform/services.h"

#include <algorithm>
#include <limits>

namespace {

QString numberKey(double x)
{
    auto pattern = [](double v) { return FloatZuFestText(v, 4); };
    if (x < 0) {
        const QString s = pattern(x + 1000000000.0);
        return QLatin1Char(' ') + QString(std::max<qsizetype>(0, 14 - s.size()), QLatin1Char('0')) + s;
    }
    const QString s = pattern(x);
    return QString(std::max<qsizetype>(0, 15 - s.size()), QLatin1Char('0')) + s;
}

struct SortLine {
    collation::Key key;
    int row;
};

} // namespace

QString FilterGridCore::sortKey(const TSortFeld& mark, int aRow) const
{
    const QString& cell = Cells(mark.Col, aRow);
    const QString text = mark.Typ == QLatin1Char('M') ? (cell == QLatin1String("\t") ? QStringLiteral("J")
                                                                                     : QStringLiteral("N"))
                                                      : cell.trimmed();
    switch (mark.Typ.unicode()) {
    case u'C':
    case u'F':
    case u'I':
        return numberKey(TextZuFloat(text));
    case u'D':
    case u'T':
    case u'd': {
        double v = KeinDatum;
        if (!text.isEmpty() && !datetime::tryParse(text, v))
            return text;
        return datetime::sortText(v);
    }
    default:
        return text.size() >= 15 ? text : text + QString(15 - text.size(), QLatin1Char(' '));
    }
}

void FilterGridCore::readSortMarks(const QString& colNrStr, bool sortAufw)
{
    SortFelderLeeren();
    QString rest = colNrStr;
    while (!rest.isEmpty()) {
        const int c = TextZuInt(TeilAbspalten(ParamTz, rest));
        const TColInfo* ci = GetColInfo(c);
        sortMarks.push_back({c, ci ? ci->Typ : QLatin1Char(' '), sortAufw});
    }
}

void FilterGridCore::Sortiere(const QString& colNrStr, bool toRow, int wmWait, bool sortAufw)
{
    ColClearEt(-1);
    readSortMarks(colNrStr, sortAufw);
    if (wmWait != 0)
        Fortschritt(wmWait, 0, rowCount);
    std::vector<SortLine> lines;
    std::vector<MovingRow> moving; // by row number from FixedRows on
    lines.reserve(size_t(std::max(0, rowCount - fixedRows)));
    moving.reserve(lines.capacity());
    int count = 0;
    for (int i = fixedRows; i < rowCount; ++i) {
        QString line;
        for (const TSortFeld& mark : sortMarks)
            line += sortKey(mark, i);
        // The row number keeps equal keys in their order.
        line += QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')) + RowTz;
        lines.push_back({collation::makeKey(line), i});
        moving.push_back(takeRow(i));
        if (wmWait != 0)
            Fortschritt(wmWait, 1, ++count);
    }
    std::sort(lines.begin(), lines.end(),
              [](const SortLine& a, const SortLine& b) { return collation::compare(a.key, b.key) < 0; });
    if (sortAufw == false)
        std::reverse(lines.begin(), lines.end());
    const int current = row;
    for (size_t k = 0; k < lines.size(); ++k) {
        const int target = fixedRows + int(k);
        if (toRow && lines[k].row == current && target != row)
            ZeileFolgen(target);
        placeRow(target, std::move(moving[size_t(lines[k].row - fixedRows)]));
        if (wmWait != 0)
            Fortschritt(wmWait, 1, ++count);
    }
    ColInsertEt(-1);
    if (wmWait != 0)
        Fortschritt(wmWait, 2, 0);
}

void FilterGridCore::SortiereIndex()
{
    if (!sortEd || sortCols.isEmpty())
        return;
    QString n;
    QString rest = sortCols;
    while (!rest.isEmpty()) {
        const QString name = TeilAbspalten(ParamTz, rest);
        for (int c = 0; c < colCount; ++c)
            if (Cells(c, 0).compare(name, Qt::CaseInsensitive) == 0) {
                n += QString::number(c) + ParamTz;
                break;
            }
    }
    if (!n.isEmpty()) {
        if (OnSort)
            OnSort(this, n);
        if (!n.isEmpty()) {
            Sortiere(n, SortNewFocus, WM_USER_Wait, SortDirection == sdAufsteigend);
            if (OnSortEnd)
                OnSortEnd(this, n);
        }
    }
    Change();
}

void FilterGridCore::SetSortierCols(const QString& value)
{
    if (value == sortCols)
        return;
    sortCols = value;
    SortiereIndex();
}

void FilterGridCore::SetSortierenEd(bool value)
{
    if (value == sortEd)
        return;
    sortEd = value;
    SortiereIndex();
}

void FilterGridCore::KopfKlickSortieren(int X, int Y)
{
    int c = 0;
    while (c < colCount && !PunktInRect(X, Y, CellRect(c, 0)))
        ++c;
    if (c >= colCount)
        return;
    QString s = QString::number(c);
    if (OnSort)
        OnSort(this, s);
    if (s.isEmpty())
        return;
    Sortiere(s, SortNewFocus, WM_USER_Wait, c != mousSortCol);
    mousSortCol = mousSortCol == c ? -1 : c;
    if (OnSortEnd)
        OnSortEnd(this, s);
}

const TSortFeld* FilterGridCore::SortFeldSuchen(int aCol) const
{
    for (const TSortFeld& f : sortMarks)
        if (f.Col == aCol)
            return &f;
    return nullptr;
}

void FilterGridCore::SortFeldEntfernen(int aCol)
{
    if (aCol < 0)
        sortMarks.clear();
    else
        std::erase_if(sortMarks, [aCol](const TSortFeld& f) { return f.Col == aCol; });
}

// ---- filtering ---------------------------------------------------------------------------

int FilterGridCore::spalteZuTitel(const QString& name) const
{
    const QString wanted = name.trimmed();
    for (int c = 0; c < colCount; ++c)
        if (Cells(c, 0).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

bool FilterGridCore::FilterAufloesen(const QString& text)
{
    static const QString Ops[] = {QStringLiteral("not"), QStringLiteral("<>"), QStringLiteral(">="),
                                  QStringLiteral("<="), QStringLiteral("="), QStringLiteral("~"),
                                  QStringLiteral(">"), QStringLiteral("<")};
    filtLst.clear();
    if (text.isEmpty())
        return true;
    QString all = text;
    all.replace(ParamTz, QLatin1Char('\n'));
    for (QString line : all.split(QLatin1Char('\n'))) {
        TFiltRec rec;
        bool found = false;
        for (int k = 0; k < 8 && !found; ++k) {
            const qsizetype p = line.indexOf(Ops[k]);
            if (p < 0)
                continue;
            if (k == cOpNot) {
                rec.NotOp = true;
                line.remove(Ops[k], Qt::CaseInsensitive);
                continue;
            }
            rec.op = TFiltOp(k);
            rec.c = spalteZuTitel(line.left(p));
            if (rec.c < 0) {
                filtLst.clear();
                platform::messages().ask(platform::MsgKind::Error,
                                         QStringLiteral("Fehler beim Auflösen von Filter: %1").arg(text),
                                         platform::ButtonCancel);
                return false;
            }
            rec.w = StrToColFormat(rec.c, line.mid(p + Ops[k].size()));
            found = true;
        }
        if (found)
            filtLst.push_back(rec);
    }
    return true;
}

namespace {

bool isNumber(const QVariant& v)
{
    return v.typeId() == QMetaType::Int || v.typeId() == QMetaType::Double;
}

QString variantText(const QVariant& v)
{
    if (v.typeId() == QMetaType::Double)
        return german::formatFloat(v.toDouble());
    return v.toString();
}

int compareValues(const QVariant& a, const QVariant& b)
{
    if (isNumber(a) && isNumber(b)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return collation::compareText(variantText(a), variantText(b), true);
}

} // namespace

bool FilterGridCore::ZeileErfuellt(int aRow) const
{
    if (filtLst.empty())
        return false;
    for (const TFiltRec& f : filtLst) {
        const QVariant v = StrToColFormat(f.c, Cells(f.c, aRow));
        bool holds = false;
        switch (f.op) {
        case cOpUngleich: holds = compareValues(v, f.w) != 0; break;
        case cOpGrGleich: holds = compareValues(v, f.w) >= 0; break;
        case cOpKlGleich: holds = compareValues(v, f.w) <= 0; break;
        case cOpGleich: holds = compareValues(v, f.w) == 0; break;
        case cOpPos: holds = variantText(v).contains(variantText(f.w)); break;
        case cOpGroesser: holds = compareValues(v, f.w) > 0; break;
        case cOpKleiner: holds = compareValues(v, f.w) < 0; break;
        case cOpNot: break;
        }
        if (f.NotOp)
            holds = !holds;
        if (!holds)
            return false;
    }
    return true;
}

void FilterGridCore::SetFilter(const QString& value)
{
    if (value == filter)
        return;
    filter = value.trimmed();
    FilterAnwenden();
}

void FilterGridCore::SetFilterEd(bool value)
{
    filterEd = value;
    FilterAnwenden();
}

void FilterGridCore::FilterAnwenden()
{
    FilterZuruecknehmen();
    if (filter.isEmpty() || !filterEd) {
        SortiereIndex();
        return;
    }
    FilterAufloesen(filter);
    if (!filtLst.empty()) {
        hasStore = true;
        for (int r = rowCount - 1; r >= fixedRows; --r) {
            if (ZeileErfuellt(r))
                continue;
            QStringList stored;
            for (int c = 0; c < colCount; ++c)
                stored << Cells(c, r);
            hiddenRows.push_back(stored);
            RowDelete(r);
        }
        if (hiddenRows.empty())
            hasStore = false;
        SortiereIndex();
    }
    Change();
}

void FilterGridCore::FilterZuruecknehmen()
{
    if (!hasStore)
        return;
    const bool oldSortEd = sortEd;
    sortEd = false;
    int storeCols = 0;
    for (const QStringList& r : hiddenRows)
        storeCols = std::max(storeCols, int(r.size()));
    while (colCount < storeCols)
        ColAdd(std::numeric_limits<int>::max(), QString());
    const int first = rowCount + 1;
    setRowCount(rowCount + int(hiddenRows.size()) + 1);
    for (size_t k = 0; k < hiddenRows.size(); ++k)
        for (int c = 0; c < colCount && c < hiddenRows[k].size(); ++c)
            cells.set(c, first + int(k), hiddenRows[k][c]);
    hiddenRows.clear();
    hasStore = false;
    cellsChanged();
    RowDeleteEmpty({});
    sortEd = oldSortEd;
}

int FilterGridCore::RowFind(const QString& filterStr, int start)
{
    if (start == -1)
        start = fixedRows;
    std::vector<TFiltRec> kept;
    kept.swap(filtLst);
    struct Restore {
        std::vector<TFiltRec>& list;
        std::vector<TFiltRec>& kept;
        ~Restore() { list.swap(kept); }
    } restore{filtLst, kept};
    FilterAufloesen(filterStr);
    if (filtLst.empty())
        return -1;
    for (int r = std::max(start, 0); r < rowCount; ++r)
        if (ZeileErfuellt(r))
            return r;
    return -1;
}

int FilterGridCore::CopyFromGrid(FilterGridCore* src, const QString& aFilterStr, bool copyFm, bool ClearColInfo)
{
    if (!src || src->RowCount() == 0)
        return 0;
    ClearGrid(false);
    if (ClearColInfo)
        ColInfo_Clear();
    setRowCount(src->RowCount());
    setColCount(src->ColCount());
    if (copyFm) {
        setFixedCols(src->FixedCols());
        setFixedRows(src->FixedRows());
        for (int c = 0; c < colCount; ++c)
            setColWidths(c, src->ColWidths(c));
        if (fixedRows == 1) {
            for (int c = 0; c < colCount; ++c)
                cells.set(c, 0, src->Cells(c, 0));
            for (int c = 0; c < colCount; ++c)
                ColInfo_Create(c)->Assign(src->GetColInfo(c));
        }
    }
    src->FilterAufloesen(aFilterStr);
    const bool all = src->filtLst.empty();
    int t = fixedRows;
    for (int r = src->FixedRows(); r < src->RowCount(); ++r) {
        if (!all && !src->ZeileErfuellt(r))
            continue;
        for (int c = 0; c < colCount; ++c)
            cells.set(c, t, src->Cells(c, r));
        ++t;
    }
    setRowCount(t > fixedRows ? t : fixedRows + 1);
    if (copyFm)
        for (int c = 0; c < colCount; ++c)
            ColInfoAnwenden(c);
    cellsChanged();
    return t;
}
