#pragma once
// What a page of the help file costs the text browser to lay out, told from its text before
// the text browser reads it. Qt reads and lays out a page on the window thread, and small
// pages can keep it busy for minutes: tables in tables (every level doubles the work),
// elements nested thousands deep, long lists, many pictures in a line, large table grids,
// style rules matched anew at every element and each of its ancestors. Reading Qt's HTML
// import to learn this would itself be that cost, so the page is read here the way Qt's
// HTML reader nests it, and only counted.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace platform::helpfile {

// What one page may lay out. The shipped pages use at most a quarter of each bound (6 elements
// deep, one level of tables of 22 cells, a picture, one style sheet of 8 rules, a layout work
// of 4,731); the costliest page within all of them shows in about 0.3 s (bench/help_bench).
namespace budget {
constexpr int depth = 64;           // elements nested in one another
constexpr int tableDepth = 6;       // tables nested in tables
constexpr qint64 work = 1 << 17;    // layout work: PageShape::work
constexpr qint64 cells = 2000;      // table cells, spans included, weighed as the work is
constexpr int pictures = 256;       // pictures named: pictures and backgrounds, each mention
constexpr int styleSheets = 8;      // linked, imported and written in the page
constexpr int word = 4096;          // characters of one word, which a line cannot break
constexpr qint64 styleWork = 1 << 21; // style rules matched at every element: styleWork()
} // namespace budget

// A page's HTML as counted.
struct PageShape {
    // Layout work: a character of text counts 1; an element, a line break and a character
    // reference 8; the n-th item of a list n/16 more (Qt numbers a list's items by searching
    // it). Everything inside a table counts twice for each table around that one. The text of
    // the linked style sheets is added when they are read.
    qint64 work = 0;
    qint64 cells = 0;
    int depth = 0, tableDepth = 0, longestWord = 0;
    // The elements' depths added up: how often the style rules are matched, once each.
    qint64 ancestry = 0;
    int mostChildren = 0;   // of one element, text runs included
    int mostAttributes = 0; // of one element
    QStringList pictures;   // each mention, as the page names it
    QStringList styleSheets; // linked ones, as the page names them
    QStringList styles;     // the style sheets written in the page
};

// The page's shape; none as soon as it passes a bound of `budget` that the page alone
// decides, so a page far beyond them is refused after reading as little of it as that takes.
std::optional<PageShape> surveyPage(QStringView html);

// A style sheet as counted.
struct StyleShape {
    // What matching its rules at one element costs: each selector 1, and more for what makes
    // Qt search: an ancestor for each combinator (the page's depth), a sibling for "+" (the
    // most children of an element) and every earlier sibling for "~" (that squared), an
    // attribute for "[" (the most attributes); each declaration 1.
    qint64 selectors = 0, combinators = 0, adjacent = 0, siblings = 0, attributes = 0, declarations = 0;
    QStringList imports;  // "@import" names
    QStringList pictures; // "url(...)" names
};

StyleShape surveyStyle(QStringView css);

// What matching `style`'s rules at every element of `page` costs (PageShape::ancestry times
// the sheet's weight); both bounded, so nothing overflows.
qint64 styleWork(const PageShape& page, const StyleShape& style);

} // namespace platform::helpfile
