#pragma once
// A help file of pages for the checker's tests: the contents, a cheap page (1), one whose
// checker runs until its CPU time is spent (2), and one the budget refuses (3).
#include "costly_pages.h"
#include "help_fixture.h"

class CheckedPagesTest : public WrittenHelpTest {
protected:
    void writeFile()
    {
        helpfiles::Written w;
        w.files = {
            {"/inhalt.htm", page("Inhalt", "<p>Inhalt</p>")},
            {"/bild.htm", page("Bild", "<p>Ein Bild</p><p><img src=\"bilder/klein.png\"></p>")},
            {"/weit.htm", costly::styledParagraphs(2, "margin-top:8500000px")},
            {"/riesig.htm", page("Riesig", "<p><img src=\"bilder/riesig.png\"></p>")},
            {"/bilder/klein.png", helpfiles::picture(64, 48)},
            {"/bilder/riesig.png", helpfiles::pngClaiming(5600, 5600)},
        };
        w.contexts = {{1, "bild.htm"}, {2, "weit.htm"}, {3, "riesig.htm"}};
        write(w);
    }
    static constexpr int cheap = 1, costlyPage = 2, refused = 3;
    static QString notNow()
    {
        return QStringLiteral("Die Hilfeseite kann im Moment nicht angezeigt werden. Bitte versuchen Sie es "
                              "später noch einmal.");
    }
};
