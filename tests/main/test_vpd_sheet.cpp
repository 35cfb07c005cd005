/*
 * Tests of the VPD sheet. A leaf temperature is turned into saturated air at that temperature, and
 * the deficit Edit_vvpd is the leaf's Pws less the air's Pw. Leaf entries outside the chart are
 * refused with an error box, but later refreshes still compute from the kept text. Refreshes skip
 * a leaf text with no value without showing a box. Draw needs a leaf, ticks the Pw lines, and
 * counts its chart drawings through drawings.count.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "numtext/mask_format.h"
#include "tests/main/sheet_test.h"

using chart::Mode_VPD;
using hygrodex::Row;
using hygrodex::Row_Count;
using hygrodex::shown_text;

namespace {

using Expected_Texts = std::vector<std::pair<std::string, std::string>>;

// The air at the start state: Tdb 20, RH 50, Pw 1.169.
class Vpd_Sheet_Test : public Sheet_Test {
protected:
    // Every test starts on the VPD page, where the air column holds the start state.
    Vpd_Sheet_Test() { driver.select_page("VPD"); }

    // The edit's name is streamed so a failure names the field.
    void expect_texts(const Expected_Texts& expected) const {
        for (const auto& [edit, shown] : expected) EXPECT_EQ(text(edit), shown) << edit;
    }
};

// For leaf 30, Pws = Pw = 4.246 at RH 100, so the deficit is 4.246 − 1.169 = 3.077 and the
// temperature difference is 30 − 20 = 10. For leaf 10 the deficit of 0.059 is the leaf's Pws less
// the same 1.169.
TEST_F(Vpd_Sheet_Test, TheLeafIsSaturatedAirAtItsTemperature) {
    struct Case {
        const char* leaf;
        Expected_Texts expected;
    };
    const Case cases[] = {
        {"30",
         {{"Edit_vtdb2", "30"},
          {"Edit_vrh2", "100"},
          {"Edit_vtwb2", "30"},
          {"Edit_vtdp2", "30"},
          {"Edit_vah2", "0.0272"},
          {"Edit_vh2", "99.69"},
          {"Edit_vsv2", "0.8964"},
          {"Edit_vhfg2", "2428.4"},
          {"Edit_vdos2", "100"},
          {"Edit_vpws2", "4.246"},
          {"Edit_vpw2", "4.246"},
          {"Edit_vvpd", "3.077"},
          {"Edit_vtdbd", "10"}}},
        // The air's own temperature: its Pws less its Pw.
        {"20", {{"Edit_vvpd", "1.169"}, {"Edit_vtdbd", "0"}, {"Edit_vpws2", "2.339"}}},
        {"10", {{"Edit_vvpd", "0.059"}, {"Edit_vtdbd", "-10"}}},
        {"70", {{"Edit_vtdb2", "70"}, {"Edit_vtdbd", "50"}, {"Edit_vhfg2", "2331.6"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leaf);
        // The text is typed without leaving. The lines are marked and the drawing count is reset
        // before leave(), so only the exit's effects are seen.
        driver.enter_text("Edit_vtdb2", c.leaf);
        mark_lines();
        drawings.count = 0;
        leave();
        EXPECT_TRUE(front_end.boxes.empty());
        expect_texts(c.expected);
        EXPECT_EQ(lines(), Names(3, "marked")) << "no message line is touched";
        EXPECT_EQ(drawings.count, 0) << "the chart shows the leaf only after Draw";
    }
}

TEST_F(Vpd_Sheet_Test, ALeafTemperatureOutsideTheChartIsRefusedAndItsTextStays) {
    struct Case {
        const char* leaf;
        const char* message;
    };
    const Case cases[] = {
        {"70.01", "Tdb is too high. Please reinput!!"},
        {"-40.5", "Tdb is too low. Please reinput!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leaf);
        // The leaf column is filled with "old" and its Tdb emptied, so any write by the refused
        // entry would show.
        fill(Col_vpd_leaf, Names(Row_Count, "old"));
        Col_vpd_leaf[Row::Tdb].set_text("");
        driver.get<ui::Edit>("Edit_vvpd").set_text("old");
        driver.get<ui::Edit>("Edit_vtdbd").set_text("old");
        enter("Edit_vtdb2", c.leaf);
        EXPECT_EQ(take_boxes(), Boxes{error_box(c.message)});
        EXPECT_EQ(text("Edit_vtdb2"), c.leaf);
        EXPECT_EQ(text("Edit_vah2"), "old");
        EXPECT_EQ(text("Edit_vvpd"), "old");
        EXPECT_EQ(text("Edit_vtdbd"), "old");
    }
}

TEST_F(Vpd_Sheet_Test, AnAirEntryRefreshesOnlyTheDeficit) {
    enter("Edit_vtdb2", "30");
    const Names leaf = texts(Col_vpd_leaf);
    enter("Edit_vtdb1", "25");
    EXPECT_TRUE(front_end.boxes.empty());
    // 4.246 less the Pw of 25 degree C at 50 %, 1.585.
    EXPECT_EQ(text("Edit_vvpd"), "2.661");
    EXPECT_EQ(text("Edit_vpw1"), "1.585");
    EXPECT_EQ(text("Edit_vtdbd"), "10") << "kept from the leaf entry";
    // The leaf column is not recomputed by an air entry.
    EXPECT_EQ(texts(Col_vpd_leaf), leaf);
    EXPECT_EQ(lines(), (Names{"In addition to Patm,", "you still need 2 properties to", ""}));
}

TEST_F(Vpd_Sheet_Test, ARefusedLeafTemperatureStillGivesADeficitUnlessItHasNoSaturationPressure) {
    struct Case {
        const char* leaf;
        const char* deficit;  // after an air entry
    };
    const Case cases[] = {
        {"70.01", "30.042"},    // no range test here: Pws 31.211 less Pw 1.169
        {"-273.15", "-1.169"},  // the float just above absolute zero: no vapour at all
        {"-273.16", "old"},     // below it the formula has no value: skipped without a message
        {"-500", "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leaf);
        enter("Edit_vtdb2", c.leaf);
        take_boxes();
        driver.get<ui::Edit>("Edit_vvpd").set_text("old");
        driver.get<ui::Label>("Message3").set_caption("marked");
        drawings.count = 0;
        // 20.5 then 20 makes a real change back to the start air, so the deficit is recomputed
        // against Pw 1.169, with one drawing per entry.
        enter("Edit_vtdb1", "20.5");
        enter("Edit_vtdb1", "20");
        EXPECT_TRUE(take_boxes().empty());
        EXPECT_EQ(text("Edit_vvpd"), c.deficit);
        EXPECT_EQ(text("Edit_vtdb1"), "20") << "the Air column is refreshed";
        EXPECT_EQ(drawings.count, 2);
        // A skipped deficit leaves Message3 reading "define a state."; a computed one empties it.
        EXPECT_EQ(text("Message3"), std::string(c.deficit) == "old" ? "define a state." : "");
    }
}

// The saturation pressure's logarithm leaves the float range from about 2.9e15 degC on; below that
// a leaf this hot has a pressure underflowed to 0, and a deficit of the air's Pw, negated.
TEST_F(Vpd_Sheet_Test, ALeafTemperatureWhoseSaturationPressureOverflowsIsPassedOverByEveryRefresh) {
    struct Leaf {
        const char* text;
        bool computable;  // the deficit follows the air: the pressure has underflowed to 0
    };
    const Leaf leaves[] = {
        {"1000000000000000", true},
        {"3000000000000000", false},
        {"300000000000000000000000000000000000000", false},
    };
    struct Refresh {
        const char* name;
        std::function<void()> act;
    };
    const Refresh refreshes[] = {
        {"an air entry",
         [this] {
             enter("Edit_vtdb1", "25");
             enter("Edit_vtdb1", "20");
         }},
        {"a crosshair step", [this] { driver.click("Btn_up"); }},
        {"a sheet switch",
         [this] {
             driver.select_page("State");
             driver.select_page("VPD");
         }},
    };
    // Each of the three leaves is tried with each of the three refreshes, nine runs in all, each
    // refused first as too high with its text kept.
    for (const Leaf& leaf : leaves) {
        for (const Refresh& refresh : refreshes) {
            SCOPED_TRACE(std::string(leaf.text) + " then " + refresh.name);
            enter("Edit_vtdb2", leaf.text);
            EXPECT_EQ(take_boxes(), Boxes{error_box("Tdb is too high. Please reinput!!")});
            EXPECT_EQ(text("Edit_vtdb2"), leaf.text);
            driver.get<ui::Edit>("Edit_vvpd").set_text("old");
            drawings.count = 0;
            refresh.act();
            EXPECT_TRUE(take_boxes().empty());
            // Where the pressure underflows, the deficit is −Pw in the sheet's mask; where it
            // overflows, the "old" text stays.
            EXPECT_EQ(text("Edit_vvpd"), leaf.computable ? numtext::format_mask(-state().Pw, "##0.###") : "old");
            // Every state row of the air column must still follow the state, though the leaf was
            // passed over.
            for (const hygrodex::Row_Info& info : hygrodex::State_Rows)
                EXPECT_EQ(Col_vpd_air[info.row].text(), shown_text(info.row, state())) << info.tag;
            EXPECT_GT(drawings.count, 0) << "the chart follows the state";
        }
    }
}

TEST_F(Vpd_Sheet_Test, ALeafTextThatIsNoNumberIsPassedOverByEveryRefreshOfTheSheet) {
    driver.enter_text("Edit_vtdb2", "3-0");
    leave();
    EXPECT_EQ(take_boxes(), Boxes{conversion_box("3-0")});
    // The refused text keeps the focus; it is cleared only to leave the field, then put back by
    // hand.
    EXPECT_EQ(driver.focused_name(), "Edit_vtdb2") << "the field cannot be left with that text";
    // A refresh from elsewhere (a new pressure from the settings dialog, say) meets the text.
    Col_vpd_leaf[Row::Tdb].set_text("");
    leave();
    Col_vpd_leaf[Row::Tdb].set_text("3-0");
    const std::string deficit = text("Edit_vvpd");
    enter("Edit_vtdb1", "25");
    EXPECT_TRUE(take_boxes().empty());
    EXPECT_EQ(state().Tdb, 25.0f) << "the entry is stored";
    EXPECT_EQ(text("Edit_vhfg1"), shown_text(Row::Hfg, state())) << "and the column refreshed";
    // The deficit captured before the air entry is left as it was.
    EXPECT_EQ(text("Edit_vvpd"), deficit) << "without a deficit for that text";
}

TEST_F(Vpd_Sheet_Test, TheSheetSwitchMatchesTheDeficitToTheLoadedAir) {
    enter("Edit_vtdb2", "30");
    driver.select_page("State");
    driver.get<ui::Edit>("Edit_vvpd").set_text("old");
    driver.select_page("VPD");
    // The switch recomputes 3.077 from the stored leaf 30 and restores the sheet's prompt lines.
    EXPECT_EQ(text("Edit_vvpd"), "3.077");
    EXPECT_EQ(lines(), (Names{"Find the vapor pressure deficit", "between air and leaf.", ""}));
}

TEST_F(Vpd_Sheet_Test, DrawNeedsALeafAndTicksThePwLinesWhoseRedrawComesFirst) {
    drawings.count = 0;
    driver.click("Btn_vpd");
    // Without a leaf, Draw shows only the error box: Check_Pw stays off and nothing is drawn.
    EXPECT_EQ(take_boxes(), Boxes{error_box("Please input Leaf state!!")});
    EXPECT_FALSE(driver.get<ui::Check_Box>("Check_Pw").checked());
    EXPECT_EQ(drawings.count, 0);

    struct Case {
        const char* name;
        int drawings;  // the check box's own redraw, then the drawing of the leaf
    };
    // The first case finds Check_Pw off, and its click-on adds a redraw. The second finds it left
    // on by the first, so only the leaf is drawn.
    const Case cases[] = {{"Pw lines off", 2}, {"Pw lines already on", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        driver.enter_text("Edit_vtdb2", "30");
        drawings.count = 0;
        driver.click("Btn_vpd");
        EXPECT_TRUE(front_end.boxes.empty());
        EXPECT_EQ(text("Edit_vvpd"), "3.077") << "the pending leaf entry is taken first";
        EXPECT_TRUE(driver.get<ui::Check_Box>("Check_Pw").checked());
        EXPECT_EQ(drawings.count, c.drawings);
        EXPECT_EQ(chart().Chart_Mode, Mode_VPD);
        EXPECT_TRUE(chart_shows("Air"));
        EXPECT_TRUE(chart_shows("Leaf"));
        EXPECT_TRUE(chart_shows("Pw"));
        EXPECT_EQ(lines(), (Names{"VPD(Vapor Pressure Deficit)", "The vertical distance between",
                                  "      two horizontal lines."}));
    }
}

TEST_F(Vpd_Sheet_Test, DrawWithOnlyRefusedLeafTemperaturesStopsAtTheEmptyAH) {
    // 80 is refused, so the leaf column gets no AH. Draw then stops at the empty AH text after
    // setting Mode_VPD and drawing the air, with no leaf.
    enter("Edit_vtdb2", "80");
    take_boxes();
    driver.click("Btn_vpd");
    EXPECT_EQ(take_boxes(), Boxes{conversion_box("")});
    EXPECT_EQ(chart().Chart_Mode, Mode_VPD);
    EXPECT_TRUE(chart_shows("Air"));
    EXPECT_FALSE(chart_shows("Leaf"));
}

}  // namespace
