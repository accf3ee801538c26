// What a help page costs to lay out is counted from its text as Qt's HTML reader nests it:
// paragraphs and list items that end the one before, cells that close the cell before or get
// a table made for them, elements inside the head that nest however they are written, tags
// that only look closed. Each count below is worked out by hand from the reader's rules.
// And a style sheet's selectors, declarations and names.
#include "platform/help/page_budget.h"

#include <gtest/gtest.h>

using namespace platform::helpfile;

namespace {

TEST(HelpPageSurvey, NestsAsQtsHtmlReaderDoes)
{
    struct Case {
        const char* html;
        int depth, tableDepth;
        qint64 cells;
    };
    const Case cases[] = {
        {"<p>a<p>b<p>c", 1, 0, 0},
        {"<p><b>a<p><b>b", 2, 0, 0},           // a paragraph ends the paragraph it is written in
        {"<li><b>a<li><b>b", 4, 0, 0},         // a list item only the item right above it
        {"<ul><li>a<li>b<li>c", 2, 0, 0},
        {"<div><div><div></div></div></div>", 3, 0, 0},
        {"<div/><div/><div/>", 1, 0, 0},       // closed in the tag
        {"<x><y><z>", 3, 0, 0},                // elements Qt does not know nest as well
        {"<!-- <div><div> --><div>", 1, 0, 0},
        {"<a title='x>y'><b>", 2, 0, 0},       // a ">" in quotes does not end the tag
        {"<p>a</b></p><p>b", 1, 0, 0},         // an end tag of nothing open is left out
        {"<link><p><b><p><b>", 5, 0, 0},       // inside the head nothing is a block
        {"<dl><dd><dd>", 2, 0, 0},
        {"<table><tr><td>a<td>b<tr><td>c</table>", 3, 1, 4},
        {"<td>a<td>b", 3, 1, 2},               // a table and a row made for the cells
        {"<th>a", 1, 0, 0},                    // a head cell outside a row is no cell
        {"<table><tr><td colspan=3 rowspan=2>a<tr><td>b</table>", 3, 1, 8},
        {"<t&#97;ble><tr><td>", 3, 1, 1},      // a tag name written with a character reference
        {"<table><tr><td><table><tr><td>x</table></table>", 6, 2, 3}, // the inner cell counts twice
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.html);
        const auto shape = surveyPage(QString::fromLatin1(c.html));
        ASSERT_TRUE(shape.has_value());
        EXPECT_EQ(shape->depth, c.depth);
        EXPECT_EQ(shape->tableDepth, c.tableDepth);
        EXPECT_EQ(shape->cells, c.cells);
    }
}

TEST(HelpPageSurvey, CountsTheWorkOfTextAndElementsTwiceForEachTableAround)
{
    // Three elements outside any table and three in one table: 8 each; the inner table's row
    // and cell, and the four characters in them, twice.
    EXPECT_EQ(surveyPage(u"<table><tr><td><table><tr><td>abcd")->work, 4 * 8 + 2 * 8 * 2 + 4 * 2);
    // A line break and a character reference count as an element; a word runs through tags.
    const auto shape = surveyPage(u"<p>ab<b>cd</b>ef gh\n&amp;");
    EXPECT_EQ(shape->work, 8 /* <p> */ + 2 + 8 /* <b> */ + 2 + 5 + 8 /* \n */ + 8 /* & */ + 4 /* amp; */);
    EXPECT_EQ(shape->longestWord, 6);
}

TEST(HelpPageSurvey, CountsStyleSheetsBySelectorsDeclarationsAndNames)
{
    const StyleShape style = surveyStyle(uR"css(
        @import url(a.css);
        @import "b.css";
        /* p { color: blue } */
        h1, h2 > span { color: red; background: url("x.png") }
        @media screen { p ~ p, a + b { margin: 0 } }
        [title] { }
    )css");
    EXPECT_EQ(style.selectors, 5);
    EXPECT_EQ(style.combinators, 6); // a space next to ">", "~" or "+" counts as one more
    EXPECT_EQ(style.adjacent, 1);
    EXPECT_EQ(style.siblings, 1);
    EXPECT_EQ(style.attributes, 1);
    EXPECT_EQ(style.declarations, 3);
    EXPECT_EQ(style.imports, (QStringList{"a.css", "b.css"}));
    EXPECT_EQ(style.pictures, QStringList{"x.png"});

    PageShape page;
    page.depth = 10;
    page.ancestry = 100;
    page.mostChildren = 20;
    page.mostAttributes = 3;
    // At each element: 5 selectors, 6 combinators searching 10 ancestors, a sibling of 20, all
    // 20 siblings for each of 20, an attribute of 3, 3 declarations.
    EXPECT_EQ(styleWork(page, style), 100 * (5 + 6 * 10 + 20 + 20 * 20 + 3 + 3));
}

} // namespace
