#include "colour_scheme.h"

#include "platform/codepage.h"
#include "record_file.h"
#include "platform/safe_save.h"
#include "shared_data.h"

#include <QFile>
#include <QStringList>
#include <cstring>

Tcolor1 Farbschema;
QString Stilname;

double Tcolor1::Doub(int i) const
{
    double value;
    std::memcpy(&value, data() + 3128 + 8 * (i - 1), sizeof value);
    return value;
}

void Tcolor1::setDoub(int i, double value)
{
    std::memcpy(data() + 3128 + 8 * (i - 1), &value, sizeof value);
}

void Tcolor1::setDefaults()
{
    const int32_t head[] = {
        0xDBF2E4, 0x6CC4EE, 0xCDC9C2, 0xDAD5C0, 0xAAD8DF, 0x9F7439, 0xCEF1F4,
        0x964D25, 0x75BAFF, 0x4080FF, 0x40FF00, 0x0000FF, 0xCCE3E2, 0xD0A364,
        0xCCE3E2, 0xC1E3E8, 0xBADEE4, 0xCEF1F4, 0x000080, 0xDAD5C0, 0xE0E2E0,
        0x000080, 0xCDCDC9, 0xCED5D5, 0x800000, 0x800000};
    for (int i = 0; i < int(std::size(head)); ++i)
        int32At(4 * i) = head[i];
    ue_chart_s() = "Verdana";
    chart_s() = "Verdana";
    ue_chart_g() = 10;
    chart_g() = 8;
    list_s() = "Arial";
    list_g() = 8;
    chart_umr() = 0xC0C0C0;
    chart_Hg() = 0xDEC6A5;
    chart_balken_p() = 0x00FF00;
    chart_balken_n() = 0x0000FF;
    chart_font_l_u() = 0x800000;
    chart_font_ueber() = 0x800000;

    struct BlockDefaults { Block block; int ueb, ueGrid, grid, da; const char* list; };
    const BlockDefaults blocks[] = {
        {k800, 10, 9, 8, 9, "Verdana"},   {g800, 7, 8, 7, 6, "Verdana"},
        {k1024, 11, 9, 8, 9, "Arial"},    {g1024, 11, 7, 7, 9, "Verdana"},
        {k1280, 10, 10, 9, 9, "Verdana"}, {g1280, 11, 10, 8, 9, "Verdana"},
        {k1600, 10, 13, 9, 9, "Verdana"}, {g1600, 11, 10, 8, 10, "Verdana"},
    };
    for (const BlockDefaults& d : blocks) {
        TFarbBlock b = block(d.block);
        for (TextRef name : {b.fa1_s(), b.fa2_s(), b.rue_s(), b.ueb_s(), b.ue_grid_s(), b.grid_s(), b.da_s()})
            name = "Arial";
        b.fa1_g() = 11;
        b.fa2_g() = 11;
        b.rue_g() = 11;
        b.ueb_g() = d.ueb;
        b.ue_grid_g() = d.ueGrid;
        b.grid_g() = d.grid;
        b.da_g() = d.da;
        b.list_s() = d.list;
        b.list_g() = 8;
    }
    block(k1024).sm_s() = "Book Antiqua";
    block(k1024).sm_g() = 40;
    end_gradient1() = 0xE8E8FF;
}

void Farben_anlegen(Tcolor1& ColorX)
{
    ColorX.setDefaults();
    recordfile::write(DatenVerzeichnis + FarbenDatei, ColorX);
    // Read back only what was really written: a file that cannot be created must not
    // send reading and creating round in circles. The defaults then stay in memory.
    if (QFile::exists(DatenVerzeichnis + FarbenDatei))
        recordfile::read(DatenVerzeichnis + FarbenDatei, Farbschema);
}

void farben_lesen()
{
    if (QFile::exists(DatenVerzeichnis + FarbenDatei))
        recordfile::read(DatenVerzeichnis + FarbenDatei, Farbschema);
    else
        Farben_anlegen(Farbschema);
}

void farben_speichern()
{
    recordfile::overwrite(DatenVerzeichnis + FarbenDatei, Farbschema.data(), Tcolor1::size);
}

QString style_datei_lesen()
{
    QFile file(DatenVerzeichnis + StyleDatei);
    QString name;
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray line = file.readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        name = cp1252::decode(line);
    }
    return name.isEmpty() ? QStringLiteral("Windows") : name;
}

void style_speichern()
{
    safesave::write(DatenVerzeichnis + StyleDatei, cp1252::encode(Stilname));
}

namespace {

QString slotName(int i)
{
    return QStringLiteral("Color") + QChar(char16_t('A' + i));
}

// The line that bears the slot's name (the text before its "=", in any case), or -1.
qsizetype slotLine(const QStringList& lines, int i)
{
    const QString name = slotName(i);
    for (qsizetype k = 0; k < lines.size(); ++k)
        if (lines[k].section(QLatin1Char('='), 0, 0).compare(name, Qt::CaseInsensitive) == 0)
            return k;
    return -1;
}

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = cp1252::decode(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

CustomColours farb_txt_lesen()
{
    CustomColours colours;
    const QStringList lines = readLines(DatenVerzeichnis + FarbDatei);
    for (int i = 0; i < 16; ++i) {
        const qsizetype k = slotLine(lines, i);
        if (k < 0)
            continue;
        bool ok = false;
        const uint value = lines[k].section(QLatin1Char('='), 1).trimmed().toUInt(&ok, 16);
        if (ok)
            colours[i] = int32_t(value);
    }
    return colours;
}

void farb_txt_speichern(const CustomColours& colours)
{
    QStringList lines = readLines(DatenVerzeichnis + FarbDatei);
    for (int i = 0; i < 16; ++i) {
        // An unused slot of the colour dialog is white.
        const uint value = uint(colours[i].value_or(0xFFFFFF));
        const QString entry = slotName(i) + QLatin1Char('=') +
                              QStringLiteral("%1").arg(value, 6, 16, QLatin1Char('0'));
        const qsizetype k = slotLine(lines, i);
        if (k >= 0)
            lines[k] = entry;
        else
            lines << entry;
    }
    safesave::write(DatenVerzeichnis + FarbDatei,
                    cp1252::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}
