#pragma once
// The colour scheme "farben.frb", the style file "Styledat.txt" and the custom colours
// of the colour dialog "farb.txt".
#include "fixed_record.h"

#include <QString>
#include <array>
#include <optional>

// One screen-width block of the colour scheme (228 bytes).
class TFarbBlock {
public:
    TFarbBlock(char* where) : p(where) {}
    TextRef fa1_s() { return {p + 0, 20}; }
    TextRef fa2_s() { return {p + 21, 20}; }
    TextRef rue_s() { return {p + 42, 20}; }
    TextRef sm_s() { return {p + 63, 20}; }
    Int32Ref fa1_g() { return Int32Ref(p + 84); }
    Int32Ref fa2_g() { return Int32Ref(p + 88); }
    Int32Ref rue_g() { return Int32Ref(p + 92); }
    Int32Ref sm_g() { return Int32Ref(p + 96); }
    TextRef ueb_s() { return {p + 100, 20}; }
    TextRef ue_grid_s() { return {p + 121, 20}; }
    TextRef grid_s() { return {p + 142, 20}; }
    TextRef da_s() { return {p + 163, 20}; }
    Int32Ref ueb_g() { return Int32Ref(p + 184); }
    Int32Ref ue_grid_g() { return Int32Ref(p + 188); }
    Int32Ref grid_g() { return Int32Ref(p + 192); }
    Int32Ref da_g() { return Int32Ref(p + 196); }
    TextRef list_s() { return {p + 200, 20}; }
    Int32Ref list_g() { return Int32Ref(p + 224); }
private:
    char* p;
};

// The colour scheme record (3168 bytes). Colours are $00BBGGRR.
class Tcolor1 : public FixedRecord<3168> {
public:
    Int32Ref H_bs_hg() { return int32At(0); }
    Int32Ref D_bs_umr() { return int32At(4); }
    Int32Ref D_bs_umr_inn() { return int32At(8); }
    Int32Ref D_bs_umr_aus() { return int32At(12); }
    Int32Ref D_bs_ueb() { return int32At(16); }
    Int32Ref D_bs_ueb_font() { return int32At(20); }
    Int32Ref D_bs_pan() { return int32At(24); }
    Int32Ref D_bs_pan_font() { return int32At(28); }
    Int32Ref D_bs_pan_alarm() { return int32At(32); }
    Int32Ref schl_gruppe() { return int32At(36); }
    Int32Ref schl_ausgegeben() { return int32At(40); }
    Int32Ref uebersch_rueckgd() { return int32At(44); }
    Int32Ref D_bs_fa() { return int32At(48); }
    Int32Ref D_bs_fa_font() { return int32At(52); }
    Int32Ref fenster() { return int32At(56); }
    Int32Ref menuebar() { return int32At(60); }
    Int32Ref form_umr() { return int32At(64); }
    Int32Ref listb() { return int32At(68); }
    Int32Ref listb_font() { return int32At(72); }
    Int32Ref String_box_sum() { return int32At(76); }
    Int32Ref String_box_mark_Row() { return int32At(80); }
    Int32Ref String_box_mark_Row_font() { return int32At(84); }
    Int32Ref String_box() { return int32At(88); }
    Int32Ref String_box_ueb() { return int32At(92); }
    Int32Ref String_box_font() { return int32At(96); }
    Int32Ref String_box_ueb_Font() { return int32At(100); }
    TextRef ue_chart_s() { return textAt(104, 30); }
    TextRef chart_s() { return textAt(135, 30); }
    Int32Ref ue_chart_g() { return int32At(168); }
    Int32Ref chart_g() { return int32At(172); }
    TextRef list_s() { return textAt(176, 30); }
    TextRef fa1_s() { return textAt(207, 30); }
    TextRef fa2_s() { return textAt(238, 30); }
    TextRef rue_s() { return textAt(269, 30); }
    TextRef ueb_s() { return textAt(300, 30); }
    TextRef da_s() { return textAt(331, 30); }
    TextRef ue_grid_s() { return textAt(362, 30); }
    TextRef grid_s() { return textAt(393, 30); }
    Int32Ref fa1_g() { return int32At(424); }
    Int32Ref fa2_g() { return int32At(428); }
    Int32Ref rue_g() { return int32At(432); }
    Int32Ref ueb_g() { return int32At(436); }
    Int32Ref da_g() { return int32At(440); }
    Int32Ref ue_grid_g() { return int32At(444); }
    Int32Ref grid_g() { return int32At(448); }
    Int32Ref list_g() { return int32At(452); }
    Int32Ref chart_umr() { return int32At(456); }
    Int32Ref chart_Hg() { return int32At(460); }
    Int32Ref chart_balken_p() { return int32At(464); }
    Int32Ref chart_balken_n() { return int32At(468); }
    Int32Ref chart_font_l_u() { return int32At(472); }
    Int32Ref chart_font_ueber() { return int32At(476); }

    // The screen-width blocks in file order: k800, g800, k1024, g1024, k1280, g1280, k1600, g1600.
    enum Block { k800, g800, k1024, g1024, k1280, g1280, k1600, g1600 };
    TFarbBlock block(Block b) { return TFarbBlock(data() + 480 + 228 * int(b)); }

    Int32Ref D_bs_ueb_schrift_groesse() { return int32At(2304); }
    Int32Ref D_bs_schrift_groesse() { return int32At(2308); }
    Int32Ref sm_g() { return int32At(2312); }
    TextRef D_bs_ueb_schrift() { return textAt(2316, 20); }
    TextRef D_bs_schrift() { return textAt(2337, 20); }
    TextRef sm_s() { return textAt(2358, 20); }
    Int32Ref long_(int i) { return int32At(2380 + 4 * (i - 1)); }  // long1 … long10
    Int32Ref Int(int i) { return int32At(2420 + 4 * (i - 1)); }    // Int1 … Int10
    Int32Ref f_b_haupt() { return int32At(2460); }
    Int32Ref l_int(int i) { return int32At(2464 + 4 * (i - 1)); }  // l_int1 … l_int10
    TextRef hg_bild() { return textAt(2504, 50); }
    TextRef Titel_schrift() { return textAt(2555, 50); }
    TextRef str(int i) { return textAt(2606 + 51 * (i - 2), 50); } // str2 … str10
    Int32Ref start_gradient() { return int32At(3068); }
    Int32Ref end_gradient() { return int32At(3072); }
    Int32Ref end_gradient1() { return int32At(3076); }
    Int32Ref draw_style() { return int32At(3080); }
    Int32Ref cell_style() { return int32At(3084); }
    Int32Ref c_haft() { return int32At(3088); }
    Int32Ref c_voll() { return int32At(3092); }
    Int32Ref c_sch() { return int32At(3096); }
    Int32Ref Auto_hintergr() { return int32At(3100); }
    Int32Ref Titel_schrift_gr() { return int32At(3104); }
    Int32Ref uebh_of() { return int32At(3108); }
    Int32Ref uebf_of() { return int32At(3112); }
    Int32Ref Dbf_of() { return int32At(3116); }
    Int32Ref draw_style1() { return int32At(3120); }
    Int32Ref cell_style1() { return int32At(3124); }
    double Doub(int i) const;            // Doub1 … Doub5
    void setDoub(int i, double value);

    // The defaults Farben_anlegen writes; fields without one keep theirs.
    void setDefaults();
};

extern Tcolor1 Farbschema;
extern QString Stilname;

inline const QString FarbenDatei = QStringLiteral("farben.frb");
inline const QString StyleDatei = QStringLiteral("Styledat.txt");
inline const QString FarbDatei = QStringLiteral("farb.txt");

void Farben_anlegen(Tcolor1& ColorX);
void farben_lesen();
void farben_speichern();

// The style name stored in "Styledat.txt": its first line, "Windows" when missing or empty.
QString style_datei_lesen();
// Writes Stilname into "Styledat.txt" without a line break.
void style_speichern();

// The 16 custom colours of the colour dialog ("ColorA" … "ColorP").
using CustomColours = std::array<std::optional<int32_t>, 16>;
CustomColours farb_txt_lesen();
// Stores the 16 slots into the file's lines under their names; other lines stay.
void farb_txt_speichern(const CustomColours& colours);
