/*
 * Checks the three message lines that describe a field when it takes the focus, and the text that
 * status panel 1 shows while the pointer hovers side-panel controls. Input fields show their row's
 * label, a range derived from the current state and, where it applies, "Based on current Tdb.";
 * output fields say they take no input. The fixture shows the form and focuses a field the way a
 * click would, after first switching to that field's sheet.
 */
#include <array>
#include <string>

#include "tests/main/main_window_test.h"

using hygrodex::Row;
using hygrodex::Row_Count;
using hygrodex::row_index;
using hygrodex::Row_Info;
using hygrodex::State_Column;
using hygrodex::State_Rows;

namespace {

using Lines = std::array<std::string, 3>;

constexpr const char* Based_On_Tdb = "Based on current Tdb.";

// The hint of each row at the start state (Patm 101.325 kPa, Tdb 20 degree C, RH 50 %), in row order.
// By hand: Hmin = 1.006 x 20 = 20.12; AHsat = 0.622 x 2.3388 / (101.325 - 2.3388) = 0.0147;
// SVmin = 0.287042 x 293.15 / 101.325 = 0.8305; SVsat = SVmin x (1 + 1.6078 x AHsat) = 0.8501.
const std::array<Lines, Row_Count> Start_Row_Hints = {{
    {"Dry bulb temperature", "Range : -40  <--> 70 degree C", ""},
    {"Relative Humidity", "Range : 0 % <--> 100 %", ""},
    {"Wet bulb temperature", "Range : 5.95 C <--> 20.00 C", Based_On_Tdb},
    {"Dew Point Temperature", "Range : -30.77 C <--> 20.00 C", Based_On_Tdb},
    {"Absolute Humidity (Humidity Ratio)", "Range : 0 kg/kg <--> 0.0147 kg/kg", Based_On_Tdb},
    {"Enthalpy", "Range : 20.120  <--> 57.405 kJ/kg", Based_On_Tdb},
    {"Specific volume", "Range : 0.8305 <--> 0.8501 m3/kg", Based_On_Tdb},
    {"Heat of vaporization", "No input allowed.", ""},
    {"Degree of Saturation", "Range : 0 % <--> 100 %", ""},
    {"Saturated Vapor Pressure", "No input allowed.", ""},
    {"Pressure of water vapor", "Range : 0 kPa <--> 2.3388 kPa", Based_On_Tdb},
}};

// Output fields show only the first line. Message2 and Message3 must become empty, which the
// output test proves by setting them to "stale" first.
const Lines Output_Hint = {"No input allowed.", "", ""};

class Hint_Lines : public Main_Window_Test {
protected:
    Hint_Lines() { form.show(); }

    Lines lines() const { return {text("Message1"), text("Message2"), text("Message3")}; }

    // Gives the edit the focus as a click into it does, on its own sheet.
    Lines hint_of(ui::Edit& edit) {
        // The cast expects the edit's direct parent to be its tab sheet.
        driver.get<ui::Page_Control>("PageControl1").set_active_page(static_cast<ui::Tab_Sheet*>(edit.parent()));
        driver.press_into(edit.name());
        // This check stops a hint read from a field that never got the focus from passing as this
        // field's hint.
        EXPECT_EQ(driver.focused_name(), edit.name());
        return lines();
    }
};

// Leaving a field untouched may store its shown value again, but never changes Patm, Tdb or Pws,
// on which every range but the after-pad one depends.
TEST_F(Hint_Lines, EveryCurrentStateFieldShowsItsRowsHintAtTheStartState) {
    // Col_two2 is disabled while State 1 is active; enabling it lets its fields take the focus
    // too.
    for (ui::Edit* edit : Col_two2.edits) edit->set_enabled(true);
    // Each of the eleven rows in all five columns must show the State sheet's hint for that row,
    // because the ranges follow the one shared state.
    for (const State_Column* column : {&Col_state, &Col_two1, &Col_two2, &Col_pad_outdoor, &Col_vpd_air}) {
        for (const Row_Info& info : State_Rows) {
            ui::Edit& edit = (*column)[info.row];
            EXPECT_EQ(hint_of(edit), Start_Row_Hints[row_index(info.row)]) << edit.name();
        }
    }
    // Of the leaf column, only the Tdb field takes input; its other fields are checked as outputs
    // below.
    EXPECT_EQ(hint_of(Col_vpd_leaf[Row::Tdb]), Start_Row_Hints[row_index(Row::Tdb)]) << "the leaf temperature";
}

TEST_F(Hint_Lines, ThePadSheetsOwnFieldsShowTheAfterPadRangeAndTheEfficiency) {
    // The after-pad range runs from the start state's wet bulb, 13.79, up to the outdoor Tdb of
    // 20.
    EXPECT_EQ(hint_of(Col_pad_after[Row::Tdb]), (Lines{"Tdb after passing through the pad",
                                                       "Range : 13.79  <--> 20.00 C", "Based on Outdoor condition."}));
    EXPECT_EQ(hint_of(driver.get<ui::Edit>("Edit_peff")), (Lines{"Efficiency", "Range : 0 % <--> 100 %", ""}));
}

TEST_F(Hint_Lines, EveryOutputFieldSaysItTakesNoInput) {
    // The 33 outputs are 11 differences, the 10 non-Tdb fields of each of the pad-after and leaf
    // columns, and the two VPD result fields.
    std::vector<ui::Edit*> outputs(Col_two_diff.edits.begin(), Col_two_diff.edits.end());
    for (const State_Column* column : {&Col_pad_after, &Col_vpd_leaf})
        outputs.insert(outputs.end(), column->edits.begin() + 1, column->edits.end());
    outputs.insert(outputs.end(), {&driver.get<ui::Edit>("Edit_vvpd"), &driver.get<ui::Edit>("Edit_vtdbd")});
    ASSERT_EQ(outputs.size(), 33u);
    for (ui::Edit* output : outputs) {
        driver.get<ui::Label>("Message2").set_caption("stale");
        driver.get<ui::Label>("Message3").set_caption("stale");
        EXPECT_EQ(hint_of(*output), Output_Hint) << output->name();
    }
}

// Only the ends that follow from Tdb alone are checked: Hmin 30.180 and the upper limits of 30.00.
TEST_F(Hint_Lines, TheRangesFollowTheCurrentStateOnEverySheet) {
    enter("Edit_tdb", "30");
    // Hmin = 1.006 x 30 = 30.18; the upper limits of Twb and Tdp are the Tdb itself.
    const struct {
        ui::Edit* edit;
        const char* begins;
        const char* ends;
    } cases[] = {
        {&Col_two1[Row::H], "Range : 30.180  <--> ", " kJ/kg"},
        {&Col_pad_outdoor[Row::Tdp], "Range : ", " C <--> 30.00 C"},
        {&Col_vpd_air[Row::Twb], "Range : ", " C <--> 30.00 C"},
        {&Col_pad_after[Row::Tdb], "Range : ", "  <--> 30.00 C"},
    };
    for (const auto& c : cases) {
        const std::string line2 = hint_of(*c.edit)[1];
        EXPECT_TRUE(line2.starts_with(c.begins)) << c.edit->name() << ": " << line2;
        EXPECT_TRUE(line2.ends_with(c.ends)) << c.edit->name() << ": " << line2;
    }
}

// Before each hover, the pointer moves to an empty spot on the form, which must clear panel 1, so
// each hint is shown to come from its own control.
TEST_F(Hint_Lines, HoveringASidePanelControlDescribesItInTheSecondStatusPanel) {
    const struct {
        const char* control;
        const char* hint;
    } hovers[] = {
        {"Group_curves", "Plot family curves of selected Properties."},
        {"Group_corsshair", "Move the pivot point, change pixel no. per step and zoom in or out."},
        {"Btn_h_up", "Moving alone H line."},
        {"Btn_h_down", "Moving alone H line."},
        {"Btn_rh_up", "Moving alone RH curves."},
        {"Btn_rh_down", "Moving alone RH curves."},
        {"Btn_up", "Moving alone Tdb line."},
        {"Btn_down", "Moving alone Tdb line."},
        {"Btn_right", "Moving alone AH line."},
        {"Btn_left", "Moving alone AH line."},
        {"ZoomOut", "Zoom Out"},
        {"ZoomIn", "Zoom In"},
        {"Btn_default", " Centralize and back to default size"},
        {"Check_auto",
         "Centralize the pivot point when the absolute value of the change of Tdb is greater than 1 deg. C."},
        {"Check_unit", "Display unit label."},
    };
    const std::string crosshair_text = driver.get<ui::Status_Bar>("StatusBar1").panel_text(0);
    for (const auto& hover : hovers) {
        driver.mouse_move("Form1", 700, 10);
        ASSERT_EQ(driver.get<ui::Status_Bar>("StatusBar1").panel_text(1), "");
        driver.mouse_move(hover.control, 3, 4);
        EXPECT_EQ(driver.get<ui::Status_Bar>("StatusBar1").panel_text(1), hover.hint) << hover.control;
    }
    // Hovering must not touch the crosshair text in panel 0.
    EXPECT_EQ(driver.get<ui::Status_Bar>("StatusBar1").panel_text(0), crosshair_text);
}

// Controls without a hint leave panel 1 as the last hint set it; only the form background at 788,
// 300 empties it.
TEST_F(Hint_Lines, AHoverTextStaysOverControlsWithoutAHintUntilTheBackgroundEmptiesIt) {
    driver.mouse_move("Btn_up", 5, 5);
    for (const char* silent :
         {"PageControl1", "Sheet_state", "Group_message", "Group_misc", "MoveBar", "Check_T", "StatusBar1"}) {
        driver.mouse_move(silent, 5, 5);
        EXPECT_EQ(driver.get<ui::Status_Bar>("StatusBar1").panel_text(1), "Moving alone Tdb line.") << silent;
    }
    driver.mouse_move("Form1", 788, 300);
    EXPECT_EQ(driver.get<ui::Status_Bar>("StatusBar1").panel_text(1), "");
}

}  // namespace
