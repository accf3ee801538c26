// The grid text file (Windows-1252, LF line ends), the column-features text and the
// exchange texts.
#include "gridcore.h"

#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/german.h"
#include "platform/safe_save.h"

#include <QFile>
#include <limits>

namespace {

const QChar Umbruch(0x00AF); // stands for a line break inside one line
// More than this many columns or rows in a file is no grid the program wrote.
constexpr int MaxFileCount = 1000;

class LineReader {
public:
    LineReader(const QByteArray& bytes, const QString& file) : bytes(bytes), file(file) {}
    bool atEnd() const { return pos >= bytes.size(); }
    QString next()
    {
        ++lineNo;
        if (atEnd())
            return {};
        qsizetype end = bytes.indexOf('\n', pos);
        if (end < 0)
            end = bytes.size();
        qsizetype len = end - pos;
        if (len > 0 && bytes.at(pos + len - 1) == '\r')
            --len;
        const QString line = cp1252::decode(bytes.constData() + pos, int(len));
        pos = end + 1;
        return line;
    }
    // A number line; past the end a number reads as 0, as the file routines did.
    int number()
    {
        const bool end = atEnd();
        const QString line = next().trimmed();
        int value = 0;
        if (end)
            return 0;
        if (!german::tryToInt(line, value))
            throw EInOutError(QStringLiteral("Ungültiges numerisches Format in Zeile %1 der Datei %2")
                                  .arg(lineNo)
                                  .arg(file));
        return value;
    }
    // Numbers separated by blanks or line breaks.
    bool token(int& value)
    {
        while (!atEnd() && QByteArray(" \t\r\n").contains(bytes.at(pos)))
            ++pos;
        if (atEnd())
            return false;
        qsizetype end = pos;
        while (end < bytes.size() && !QByteArray(" \t\r\n").contains(bytes.at(end)))
            ++end;
        const QString text = cp1252::decode(bytes.constData() + pos, int(end - pos));
        pos = end;
        if (!german::tryToInt(text, value))
            throw EInOutError(QStringLiteral("Ungültiges numerisches Format in der Datei %1").arg(file));
        return true;
    }

private:
    const QByteArray& bytes;
    QString file;
    qsizetype pos = 0;
    int lineNo = 0;
};

QStringList linesOf(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = t.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString trimRight(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return s.left(n);
}

void checkCount(int n, const QString& file)
{
    if (n < 0 || n > MaxFileCount)
        throw EInOutError(QStringLiteral("Ungültige Spalten- oder Zeilenzahl %1 in der Datei %2").arg(n).arg(file));
}

} // namespace

// One line of the file: a line break inside the text would split it, so it becomes "¯".
QString FilterGridCore::dataLine(const QString& text) const
{
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QString(Umbruch));
    t.replace(QLatin1Char('\r'), Umbruch).replace(QLatin1Char('\n'), Umbruch);
    return t;
}

QByteArray FilterGridCore::FileBytes(bool save_ColInfo, int wmWait)
{
    if (wmWait != 0)
        Fortschritt(wmWait, 0, rowCount);
    QByteArray out;
    out.reserve(rowCount * colCount * 8 + 256);
    auto put = [&](const QString& text) {
        out += cp1252::encode(dataLine(text));
        out += '\n';
    };
    put(QString::number(FileSollVersion));
    put(QString::number(colCount));
    put(QString::number(rowCount));
    QString params;
    for (const QString& p : FileParam)
        params += p + Umbruch;
    put(params);
    put(sortCols);
    for (int r = 0; r < rowCount; ++r) {
        for (int c = 0; c < colCount; ++c)
            put(Cells(c, r));
        if (wmWait != 0 && WaitStep > 0 && r % WaitStep == 0)
            Fortschritt(wmWait, 1, r);
    }
    if (save_ColInfo) {
        int n = 0;
        for (int c = 0; c < colCount; ++c)
            if (GetColInfo(c))
                ++n;
        if (n > 0 && n < colCount)
            n = colCount;
        put(QString::number(n));
        for (int c = 0; c < colCount; ++c)
            put(n > 0 ? ColInfoToParamStr(c) : QString::number(ColWidths(c)));
        put(QString::number(selection.Top));
        put(QString::number(selection.Left));
        put(QString::number(selection.Bottom));
        put(QString::number(selection.Right));
    }
    return out;
}

bool FilterGridCore::SaveToFile(bool save_ColInfo, int wmWait)
{
    const QByteArray out = FileBytes(save_ColInfo, wmWait);
    // A file that cannot be created is no error here; one that fails once written is.
    bool created = false;
    if (safesave::write(fileName, out, &created)) {
        if (!created)
            return false;
        throw EInOutError(QStringLiteral("Fehler beim Schreiben der Datei %1").arg(fileName));
    }
    ModifiedDaten = false;
    if (wmWait != 0)
        Fortschritt(wmWait, 2, 0);
    return true;
}

bool FilterGridCore::loadCells(const QByteArray& bytes, bool load_ColInfo, bool aRowSelect, int fnVersion,
                               int wmWait, bool& widthsRead, TGridRect& readSel, bool& selRead)
{
    LineReader in(bytes, fileName);
    fileIstVersion = german::toIntDef(in.next(), -1);
    if (fileIstVersion != fnVersion)
        return false;
    const int C = in.number();
    const int R = in.number();
    checkCount(C, fileName);
    checkCount(R, fileName);
    QString params = in.next();
    FileParam = linesOf(params.replace(Umbruch, QStringLiteral("\r\n")));
    sortCols = in.next();
    if (colCount < C)
        setColCount(C);
    if (rowCount < R)
        setRowCount(R);
    for (int r = 0; r < R; ++r) {
        // A CR the line end left inside a cell shows as a blank: it is read as one, as a
        // pasted line break is, so that saving writes back what was shown.
        for (int c = 0; c < C && !in.atEnd(); ++c)
            cells.set(c, r, EineZeile(in.next()));
        if (wmWait != 0)
            Fortschritt(wmWait, 1, r);
    }
    cellsChanged();
    if (load_ColInfo && !in.atEnd()) {
        const int N = in.number();
        checkCount(N, fileName);
        if (N == 0) {
            for (int c = 0; c < C && !in.atEnd(); ++c)
                setColWidths(c, in.number());
            widthsRead = true;
        } else {
            ColInfo_Clear();
            for (int i = 0; i < N && !in.atEnd(); ++i)
                ParamStrToColInfo(i, in.next());
        }
        if (aRowSelect && !in.atEnd()) {
            int v[4];
            selRead = true;
            for (int& x : v)
                selRead = selRead && in.token(x);
            if (selRead)
                readSel = {v[1], v[0], v[3], v[2]};
        }
    }
    return true;
}

bool FilterGridCore::LoadFromFile(bool load_ColInfo, bool aRowSelect, int fnVersion, int wmWait)
{
    if (fnVersion == -1)
        fnVersion = FileSollVersion;
    bool result = false, widthsRead = false, selRead = false;
    TGridRect sel;
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        const bool readOk = file.error() == QFileDevice::NoError;
        file.close();
        if (!readOk)
            throw EInOutError(QStringLiteral("Fehler beim Lesen der Datei %1").arg(fileName));
        result = loadCells(bytes, load_ColInfo, aRowSelect, fnVersion, wmWait, widthsRead, sel, selRead);
    }
    ModifiedDaten = false;
    if (!widthsRead)
        ColInfo_Set(-1);
    if (aRowSelect && selRead) {
        changeMode = false;
        setRow(sel.Top);
        setSelection(sel);
        changeMode = true;
    }
    if (wmWait != 0)
        Fortschritt(wmWait, 2, 0);
    return result;
}

QString FilterGridCore::ColFeatures() const
{
    QString text = QString::number(colCount);
    for (int c = 0; c < colCount; ++c)
        text += Umbruch + ColInfoToParamStr(c);
    return text + Umbruch + sortCols;
}

void FilterGridCore::SetColFeatures(const QString& value)
{
    QString rest = value;
    const int n = TextZuInt(TeilAbspalten(Umbruch, rest));
    // The count is bounded like the file's own: a short text cannot ask for any size.
    if (n <= 0 || n > MaxFileCount)
        return;
    setColCount(n);
    for (int c = 0; c < n; ++c)
        ParamStrToColInfo(c, TeilAbspalten(Umbruch, rest));
    ColInfo_Set(-1);
    SetSortierCols(TeilAbspalten(Umbruch, rest));
}

void FilterGridCore::ExportToList(QStringList& lst, const QString& tz, int startRow, int startCol) const
{
    const QString sep = tz.isEmpty() ? QString(ColTz) : tz;
    for (int r = std::max(startRow, 0); r < rowCount; ++r) {
        QString line;
        for (int c = std::max(startCol, 0); c < colCount; ++c)
            line += trimRight(Cells(c, r)) + sep;
        lst << line;
    }
}

QString FilterGridCore::ExportToParamStr(int startRow, int startCol) const
{
    QStringList rows;
    ExportToList(rows, QString(ColTz), startRow, startCol);
    return rows.join(RowTz);
}

void FilterGridCore::ImportFromList(const QStringList& lst, int startRow, int startCol)
{
    if (startRow < 0)
        startRow = rowCount;
    visibilityChanged(true);
    if (!lst.isEmpty() && rowCount < startRow + lst.size())
        setRowCount(startRow + int(lst.size()));
    for (int i = 0; i < lst.size(); ++i) {
        int k = startCol;
        QString rest = lst[i];
        while (!rest.trimmed().isEmpty()) {
            setCells(k, startRow + i, TeilAbspalten(ColTz, rest));
            ++k;
            if (colCount < k)
                setColCount(k);
        }
    }
    visibilityChanged(false);
}

void FilterGridCore::ImportFromParamStr(const QString& ps, int startRow, int startCol)
{
    QString text = ps;
    ImportFromList(linesOf(text.replace(RowTz, QLatin1Char('\n'))), startRow, startCol);
}

namespace {

// The number stored under name= in parameter lines; false when there is none.
bool paramNumber(const QStringList& lines, const QString& name, double& value)
{
    for (const QString& line : lines)
        if (!name.isEmpty() && line.startsWith(name + QLatin1Char('='))) {
            value = TextZuFloat(line.mid(name.size() + 1));
            return true;
        }
    return false;
}

} // namespace

bool FilterGridCore::SaveToServerFile(int indexCol, int editTimeCol, double LoadTime, bool save_ColInfo,
                                      int wmWait)
{
    FilterGridCore stored;
    stored.SetFileName(fileName);
    stored.FileSollVersion = FileSollVersion;
    stored.LoadFromFile(false, false, -1, 0);
    if (wmWait != 0)
        Fortschritt(wmWait, 0, stored.RowCount());
    const bool oldSortEd = sortEd;
    SetSortierenEd(false);
    if (FileParam != stored.FileParam) {
        double fileNr = 0, ownNr = 0;
        if (paramNumber(stored.FileParam, stored.Cells(editTimeCol, 0), fileNr)
            && paramNumber(FileParam, Cells(editTimeCol, 0), ownNr) && ownNr > fileNr)
            FileParam = stored.FileParam;
    }
    const int ownRows = rowCount;
    std::vector<bool> seen(size_t(ownRows), false);
    for (int fr = stored.RowCount() - 1; fr >= stored.FixedRows(); --fr) {
        const QString key = stored.Cells(indexCol, fr);
        if (key.trimmed().isEmpty())
            continue;
        const double tf = stored.CellAsFloat(editTimeCol, fr);
        int r = -1;
        for (int k = fixedRows; k < rowCount && r < 0; ++k)
            if (Cells(indexCol, k).compare(key, Qt::CaseInsensitive) == 0)
                r = k;
        if (r >= 0) {
            if (tf > CellAsFloat(editTimeCol, r))
                setRowText(r, stored.RowText(fr));
            if (r < ownRows)
                seen[size_t(r)] = true;
        } else if (tf > LoadTime) {
            RowAdd(std::numeric_limits<int>::max(), stored.RowText(fr));
        }
        if (wmWait != 0)
            Fortschritt(wmWait, 1, fr);
    }
    for (int r = ownRows - 1; r >= fixedRows; --r)
        if (!seen[size_t(r)] && CellAsFloat(editTimeCol, r) < LoadTime)
            RowDelete(r);
    SetSortierenEd(oldSortEd);
    const bool result = SaveToFile(save_ColInfo, 0);
    if (wmWait != 0)
        Fortschritt(wmWait, 2, 0);
    ModifiedDaten = false;
    return result;
}
