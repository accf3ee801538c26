#include "records.h"

void TOptionen::setDefaults()
{
    Kennung() = 1;
    Reserve8() = 0;
    AutoSicherungWdh() = 0;
    Reserve16().clear();
    Sicherungsverzeichnis().clear();
    DruckSchriftgroesse() = 0;
    Reserve144() = 0;
    Sperrfarbe() = 0;
    Hintergrundfarbe() = 0;
    Reserve156() = 0;
    Reserve168() = 0;
    ZeilenhoeheE1() = 22;
    for (int i = 0; i < 8; ++i)
        Reserve200(i) = 0;
    Turniertitel().clear();
    Reserve368().clear();
    Spielart().clear();
    StartWav().clear();
    EndeWav().clear();
    DruckSchriftart().clear();
    Reserve854().clear();
    Reserve895().clear();
    Reserve936().clear();
    Reserve977().clear();
    Reserve1018() = QStringLiteral("\u20AC"); // one byte 0x80 in the code page
    Reserve1076() = 5;
    AutoSicherung() = 0;
    Runde() = 0;
    Reserve1088() = 0;
    Teilnehmerzahl() = 0;
    PlanSchriftgroesse() = 0;
    Reserve1100() = 0;
    Reservefarbe1() = 0x00B3B3FF;
    Reservefarbe2() = 0x00B3B3FF;
    AnzahlSpieler() = 0;
}

int GesamtIndex(int r)
{
    static constexpr int table[20] = {0, 10, 20, 29, 38, 47, 56, 57, 58, 59,
                                      60, 61, 62, 63, 64, 65, 66, 67, 68, 69};
    return r >= 1 && r <= 20 ? table[r - 1] : 0;
}
