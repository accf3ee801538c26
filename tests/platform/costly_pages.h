#pragma once
// Pages that cost the help window's text browser much to lay out, as a hostile help file
// would hold them: tables in tables, elements nested deep, many pictures, large tables, long
// lists, style rules. Sized by the caller, at the edge of a page's budget and beyond it; for
// the tests of the budget and for its benchmark. And pages within the budget whose cost lies
// in what it does not count: lengths, spacing, floats, pictures slow to decode.
#include <QByteArray>

namespace costly {

inline QByteArray page(const QByteArray& body, const QByteArray& head = {})
{
    return "<html><head><title>Teuer</title>" + head + "</head><body>" + body + "</body></html>";
}

// `count` words of text.
inline QByteArray words(qsizetype count)
{
    return QByteArray("Wort ").repeated(count);
}

// `depth` elements nested, each opened with `open` and closed with `close`; `inner` in the
// innermost.
inline QByteArray nested(const QByteArray& open, const QByteArray& close, qsizetype depth, const QByteArray& inner,
                         const QByteArray& head = {})
{
    return page(open.repeated(depth) + inner + close.repeated(depth), head);
}

inline QByteArray nestedTables(qsizetype depth, const QByteArray& inner)
{
    return nested("<table><tr><td>", "</td></tr></table>", depth, inner);
}

// `count` pictures in one line, all of one file, each named apart by a query part:
// "b.png?1", "b.png?2", ...
inline QByteArray pictures(int count, const QByteArray& attributes = {})
{
    QByteArray line;
    for (int i = 1; i <= count; ++i)
        line += "<img src=\"b.png?" + QByteArray::number(i) + "\"" + attributes + ">";
    return page("<p>" + line + "</p>");
}

// A table of `rows` x `columns` cells, each holding `inner`.
inline QByteArray table(qsizetype rows, qsizetype columns, const QByteArray& inner = {})
{
    return page("<table>" + ("<tr>" + ("<td>" + inner).repeated(columns)).repeated(rows) + "</table>");
}

// The table with the most cells a page of `bytes` holds: rows of 512 cells, no end tags.
inline QByteArray largestTable(qsizetype bytes)
{
    const qsizetype frame = page("<table></table>").size(), row = 4 + 512 * 4;
    return table((bytes - frame) / row, 512);
}

// One list of `count` items.
inline QByteArray list(qsizetype count)
{
    return page("<ul>" + QByteArray("<li>Punkt").repeated(count) + "</ul>");
}

// `rules` style rules that every element matches, written in the page, over `paragraphs`
// paragraphs.
inline QByteArray styled(qsizetype rules, qsizetype paragraphs, const QByteArray& rule = "* { color: red }")
{
    return page(QByteArray("<p>Absatz").repeated(paragraphs), "<style>" + rule.repeated(rules) + "</style>");
}

// `count` paragraphs, each with the style `style` ("margin-top:8500000px").
inline QByteArray styledParagraphs(qsizetype count, const QByteArray& style)
{
    return page(("<p style=\"" + style + "\">Absatz</p>").repeated(count));
}

// `count` words of one letter, joined by non-breaking spaces into one line, each letter
// `spacing` apart.
inline QByteArray unbreakableLine(qsizetype count, const QByteArray& spacing)
{
    const QByteArray nonBreakingSpace = "\xC2\xA0";
    return page("<p style=\"letter-spacing:" + spacing + "\">" + ("x" + nonBreakingSpace).repeated(count) + "</p>");
}

// `count` tables of one cell, each floating left.
inline QByteArray floatingTables(qsizetype count)
{
    return page(QByteArray("<table style=\"float:left\"><tr><td>x</td></tr></table>").repeated(count));
}

} // namespace costly
