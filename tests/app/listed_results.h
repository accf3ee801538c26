#pragma once
// What the result lists and the print window show in the keyboard tests: two players' results
// of a singles and a doubles game, and an address in the book; and a list opened as the
// organiser opens it ("Ergebnisse ansehen", the file chosen, "Auswahl").
#include "app/main_window.h"
#include "participants/participants_fixture.h"
#include "plan_driver.h"
#include "results/dateiwahl.h"
#include "results/result_bytes.h"

namespace listed {

inline const char* const SinglesResult = "E1_Gr02_03_05_2024.grp";
inline const char* const DoublesResult = "D1_Gr02_03_05_2024.grp";

inline void writeResultsAndAddress(const TempFolder& folder)
{
    resultbytes::File f;
    f.name(1, "Anna").game(1, 1, "5").total(1, "5").place(1, "1");
    f.name(2, "Bernd").game(2, 1, "2").total(2, "2").place(2, "2");
    folder.write(SinglesResult, f.bytes);
    folder.write(DoublesResult, f.bytes);
    folder.write("Adressen.adr", participants_test::addressRecord("Berg", "Bernd"));
}

// False when the chooser does not list `file`.
inline bool openResultList(const char* file)
{
    Form1->Ergebnisseansehen1Click();
    if (!driver::choose(Form12, file))
        return false;
    Form12->Button1->click();
    return true;
}

} // namespace listed
