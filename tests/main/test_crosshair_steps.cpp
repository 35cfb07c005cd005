/*
 * Drives the main window's crosshair buttons, the MoveBar step and the State sheet fields through
 * the UI driver, then checks the air state, the status-bar crosshair text and the Tdb field that
 * each click leaves. Most cases first type a state so that each click starts from a known point.
 * Tables of expected values per button cover ordinary steps, clamps at the left and right
 * temperature limits, the bottom axis, the saturation curve and steps along a line of constant
 * enthalpy.
 */
#include <cmath>
#include <string>

#include "engine/property.h"
#include "tests/main/main_window_test.h"

namespace {

// Helpers type a state, set the step size in pixels and read the crosshair panel; the constructor
// shows the form before any test runs.
class Crosshair_Steps_Test : public Main_Window_Test {
protected:
    Crosshair_Steps_Test() { form.show(); }

    // Types Tdb and RH on the State sheet.
    void set_state(const std::string& Tdb, const std::string& RH) {
        enter("Edit_tdb", Tdb);
        enter("Edit_rh", RH);
    }
    // The step is a pixel count on MoveBar; tests that never call this keep the start step of 2
    // pixels.
    void set_step(int pixels) { driver.move_track_bar("MoveBar", pixels); }
    // Panel 0 of the status bar holds the crosshair text, such as "Crosshair: Tdb:20.00
    // ,RH:50.77".
    std::string crosshair() const { return driver.get<ui::Status_Bar>("StatusBar1").panel_text(0); }
    // Every check is an exact equality, so a state that is only near the curve fails: RH must be
    // 100, Pw must equal Pws, and both Twb and Tdp must equal Tdb.
    void expect_saturated() const {
        EXPECT_EQ(state().RH, 100);
        EXPECT_EQ(state().Pw, state().Pws);
        EXPECT_EQ(state().Twb, state().Tdb);
        EXPECT_EQ(state().Tdp, state().Tdb);
    }
};

// Later checks compare against this with exact equality, so enthalpy steps must leave H unchanged
// to the last bit.
constexpr float Start_H = 38.544754f;  // the start state, Tdb 20 and RH 50

// From the start state on the start axis (X_Scale 27.5) with the start step of 2 pixels; values
// from a hand calculation: 2 / 27.5 = 0.0727 degree C, 2 / Y_Scale = 0.000113 kg/kg.
TEST_F(Crosshair_Steps_Test, EachButtonMovesTheStartStateAlongItsLine) {
    // One row per button gives the Tdb, RH, AH and H after a single click, the crosshair text and
    // the text of the Tdb field.
    const struct {
        const char* button;
        float Tdb, RH, AH, H;
        const char* crosshair;
        const char* tdb_text;
    } steps[] = {
        {"Btn_up", 20, 50.771278f, 0.0073754829f, 38.832336f, "Crosshair: Tdb:20.00 ,RH:50.77", "20"},
        {"Btn_down", 20, 49.228447f, 0.0071487818f, 38.257175f, "Crosshair: Tdb:20.00 ,RH:49.23", "20"},
        {"Btn_left", 19.927273f, 50.225815f, 0.0072621321f, 38.470638f, "Crosshair: Tdb:19.93 ,RH:50.23", "19.93"},
        {"Btn_right", 20.072727f, 49.775349f, 0.0072621321f, 38.618874f, "Crosshair: Tdb:20.07 ,RH:49.78", "20.07"},
        {"Btn_rh_up", 20.072727f, 50, 0.0072952928f, 38.703007f, "Crosshair: Tdb:20.07 ,RH:50.00", "20.07"},
        {"Btn_rh_down", 19.927273f, 50, 0.0072291023f, 38.386845f, "Crosshair: Tdb:19.93 ,RH:50.00", "19.93"},
        {"Btn_h_up", 19.927273f, 50.425522f, 0.0072913463f, Start_H, "Crosshair: Tdb:19.93 ,RH:50.43", "19.93"},
        {"Btn_h_down", 20.072727f, 49.577427f, 0.0072329198f, Start_H, "Crosshair: Tdb:20.07 ,RH:49.58", "20.07"},
    };
    // Each row restarts from Tdb 20 and RH 50, so steps don't add up. For example, Btn_left keeps
    // AH and moves Tdb by 2 / 27.5 = 0.0727 to 19.927273, while Btn_up keeps Tdb and raises AH by
    // 0.000113, from 0.0072621 to 0.0073755.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.button);
        set_state("20", "50");
        // These are asserts because if the typed state or the axis (Tmin_Index 50) differs, none
        // of the row's numbers would mean anything.
        ASSERT_EQ(state().H, Start_H);
        ASSERT_EQ(chart().Tmin_Index, 50);
        // Clearing the canvas first lets the last check see that the click itself drew something.
        driver.get<ui::Image>("Chart_Image").canvas().clear();
        driver.click(step.button);
        EXPECT_FLOAT_EQ(state().Tdb, step.Tdb);
        // Only RH gets a tolerance of 1e-4; the other fields must match to float precision.
        EXPECT_NEAR(state().RH, step.RH, 1e-4);
        EXPECT_FLOAT_EQ(state().AH, step.AH);
        EXPECT_FLOAT_EQ(state().H, step.H);
        EXPECT_EQ(crosshair(), step.crosshair);
        EXPECT_EQ(text("Edit_tdb"), step.tdb_text);
        EXPECT_FALSE(driver.get<ui::Image>("Chart_Image").canvas().ops().empty()) << "Show_State redraws";
    }
    // None of the eight clicks may raise a message box.
    EXPECT_TRUE(front_end.boxes.empty());
}

// A rightward step stops at 30 degree C only when its truncated end pixel lies beyond 550.
TEST_F(Crosshair_Steps_Test, RightwardStepsStopAtTheRightEdge) {
    const struct {
        const char* button;
        const char* from;
        float to;
    } steps[] = {
        {"Btn_right", "30", 30},
        {"Btn_rh_up", "30", 30},
        {"Btn_h_down", "30", 30},
        {"Btn_right", "29.95", 30.022727f},  // end pixel 550.6: not beyond
        {"Btn_right", "20.01", 20.082727f},
    };
    // From 29.95 a rightward step of 0.0727 gives 30.0227. Its end pixel 550.6 truncates to 550,
    // which is not beyond 550, so the step goes past 30 instead of stopping there.
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.button) + " from " + step.from);
        set_state(step.from, "50");
        driver.click(step.button);
        EXPECT_FLOAT_EQ(state().Tdb, step.to);
        // Pws must equal the value recomputed from the final Tdb, both where the step stopped at
        // 30 and where it went on.
        EXPECT_EQ(state().Pws, Calc_Property(Kind_Pws, state().Tdb));
    }
}

// The bottom axis, and an enthalpy line that reaches it within the step, give the driest state
// at the step's temperature, fully derived.
TEST_F(Crosshair_Steps_Test, StepsDownToTheBottomAxisGiveTheDriestState) {
    const struct {
        const char* button;
        int step;
        float Tdb;
        const char* crosshair;
    } steps[] = {
        {"Btn_down", 2, 20, "Crosshair: Tdb:20.00 ,RH:0.00"},  // 1.3 pixels above the axis
        {"Btn_down", 10, 20, "Crosshair: Tdb:20.00 ,RH:0.00"},
        {"Btn_h_down", 10, 20.363636f, "Crosshair: Tdb:20.36 ,RH:0.00"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.button) + " by " + std::to_string(step.step));
        // At Tdb 20, RH 0.5 lies 1.3 pixels above the bottom axis, so a step of 2 or 10 pixels
        // reaches it.
        set_state("20", "0.5");
        set_step(step.step);
        driver.click(step.button);
        // Btn_down keeps Tdb 20, while Btn_h_down by 10 pixels moves Tdb the full 10 / 27.5 =
        // 0.3636 degree C to 20.363636.
        EXPECT_FLOAT_EQ(state().Tdb, step.Tdb);
        // At the axis, RH and Pw take the floor values 0.001 and 0.0001 instead of zero.
        EXPECT_EQ(state().RH, 0.001f);
        EXPECT_EQ(state().Pw, 0.0001f);
        EXPECT_EQ(state().H, Calc_Property(Kind_H, state().Tdb, state().AH));
        EXPECT_EQ(crosshair(), step.crosshair);
    }
    EXPECT_TRUE(front_end.boxes.empty());
}

// The start is 0.05 degree C above -40 with a 10 pixel step; each leftward button must clamp Tdb
// to exactly -40 and stay there over three clicks.
TEST_F(Crosshair_Steps_Test, LeftwardStepsStopAtMinusForty) {
    for (const char* button : {"Btn_left", "Btn_rh_down", "Btn_h_up"}) {
        SCOPED_TRACE(button);
        set_state("-39.95", "50");
        // At this Tdb the chart must sit at index 0, compared with 50 at Tdb 20.
        ASSERT_EQ(chart().Tmin_Index, 0);
        set_step(10);
        for (int click = 0; click < 3; ++click) {
            driver.click(button);
            EXPECT_EQ(state().Tdb, -40);
            EXPECT_TRUE(std::isfinite(state().Tdp) && std::isfinite(state().Twb));
            // rfind(..., 0) == 0 is a prefix test, so only Tdb is checked and the RH part of the
            // text can be anything.
            EXPECT_EQ(crosshair().rfind("Crosshair: Tdb:-40.00 ,RH:", 0), 0u);
        }
    }
    EXPECT_TRUE(front_end.boxes.empty());
}

// Each row starts on or just below the curve, so a step that would rise above it must land exactly
// on it.
TEST_F(Crosshair_Steps_Test, StepsAboveTheSaturationCurveEndOnIt) {
    const struct {
        const char* button;
        const char* RH;
        float Tdb;
    } steps[] = {
        {"Btn_up", "100", 20},
        {"Btn_left", "99.9", 19.927273f},  // the drier air reaches saturation within one step
        {"Btn_rh_up", "100", 20.072727f},
        {"Btn_rh_down", "100", 19.927273f},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.button);
        set_state("20", step.RH);
        driver.click(step.button);
        EXPECT_FLOAT_EQ(state().Tdb, step.Tdb);
        expect_saturated();
    }
}

// Each Btn_h_up click from RH 99 must keep H. On the click that reaches RH 100, Tdb must equal the
// wet bulb read before that click. The loop ends at saturation or after 10 clicks.
TEST_F(Crosshair_Steps_Test, EnthalpyUpStopsAtTheWetBulbOfItsLineKeepingTheEnthalpy) {
    set_state("20", "99");
    const float H = state().H;
    for (int click = 0; click < 10 && state().RH != 100; ++click) {
        const float Twb = state().Twb;
        driver.click("Btn_h_up");
        EXPECT_EQ(state().H, H);
        if (state().RH == 100) {
            EXPECT_EQ(state().Tdb, Twb);
        }
    }
    expect_saturated();
}

// Five h-down clicks at 2 pixels move Tdb by 5 x 0.0727 to 20.363636 with less AH. Eight h-up
// clicks then go 0.58 degree C left, to about 19.78, which is below 19.8 and wetter. H still
// equals Start_H exactly.
TEST_F(Crosshair_Steps_Test, RepeatedEnthalpyStepsKeepTheEnthalpy) {
    for (int click = 0; click < 5; ++click) driver.click("Btn_h_down");
    EXPECT_NEAR(state().Tdb, 20.363636, 1e-5);
    EXPECT_LT(state().AH, 0.0072f);
    EXPECT_EQ(state().H, Start_H);
    for (int click = 0; click < 8; ++click) driver.click("Btn_h_up");
    EXPECT_LT(state().Tdb, 19.8f);
    EXPECT_GT(state().RH, 50);
    EXPECT_EQ(state().H, Start_H);
}

// The Diff. texts set to 1.5 must survive every step button, unlike a chart click, which empties
// them.
TEST_F(Crosshair_Steps_Test, StepsLeaveTheProcessDifferencesAlone) {
    for (ui::Edit* difference : Col_two_diff.edits) difference->set_text("1.5");
    for (const char* button :
         {"Btn_up", "Btn_down", "Btn_left", "Btn_right", "Btn_rh_up", "Btn_rh_down", "Btn_h_up", "Btn_h_down"})
        driver.click(button);
    for (const ui::Edit* difference : Col_two_diff.edits) EXPECT_EQ(difference->text(), "1.5");
}

}  // namespace
