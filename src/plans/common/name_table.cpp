#include "name_table.h"

#include "data/shared_data.h"

namespace savedname {

namespace {

//                             code   name                 split max  NN  date cross
constexpr Mode Modes[] = {
    {"E1", "Einzelspiel",       false, 20, 10, 13, "2"},
    {"D1", "Doppelspiel",       false, 20, 10, 13, "2"},
    {"E2", "Splittspiel",       true,  10, 11, 14, "2_"},
    {"D2", "Doppelsplittspiel", true,  10, 11, 14, "2_"},
};

constexpr int ResultCountAt = 6, ResultDateAt = 9;

} // namespace

const Mode* byCode(const QString& code)
{
    for (const Mode& m : Modes)
        if (code == QLatin1String(m.code))
            return &m;
    return nullptr;
}

const Mode* byName(const QString& modeName)
{
    for (const Mode& m : Modes)
        if (modeName == QLatin1String(m.name))
            return &m;
    return nullptr;
}

const Mode* ofName(const QString& name)
{
    return byCode(name.left(2));
}

int count(const QString& name, int at, int max)
{
    const QString digits = name.mid(at - 1, 2);
    const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    const bool twoDigits = digits.size() == 2 && digit(digits.at(0)) && digit(digits.at(1));
    return teilnehmerzahlPruefen(twoDigits ? digits.toInt() : 0, max, digits);
}

QString date(const QString& name, int at)
{
    // Only the separators after day and month: the rest stands as the name has it.
    QString text = name.mid(at - 1, 10);
    for (const int separator : {2, 5})
        if (separator < text.size())
            text[separator] = QLatin1Char('.');
    return text;
}

Parts result(const QString& name, const Mode& mode)
{
    return {count(name, ResultCountAt, mode.maxCount), date(name, ResultDateAt)};
}

QString cross(const QString& standingsName, const Mode& mode)
{
    const int restFrom = 7 + int(qstrlen(mode.crossDigit)), dateEnd = mode.standingsDateAt + 9;
    return standingsName.left(6) + QLatin1String(mode.crossDigit) + standingsName.mid(restFrom - 1, dateEnd - restFrom + 1)
           + QStringLiteral(".Tub");
}

Standings standings(const QString& name, const Mode& mode)
{
    Standings s;
    s.count = count(name, mode.standingsCountAt, mode.maxCount);
    s.date = date(name, mode.standingsDateAt);
    s.cross = cross(name, mode);
    return s;
}

} // namespace savedname
