/*
 * Exercises the chart pointer and the arrow buttons. Moving over the chart image reads out the
 * state under the pointer and changes nothing. A click with any button makes that point the state
 * and redraws. The arrow buttons move the state by whole pixels, at the MoveBar step. The fixture
 * starts on the 10 to 30 degree axis at 27.5 pixels per degree, so x 0 is 10 degrees and x 275 is
 * 20. Further tests cover the -40 degree floor, the stops at saturation and at the bottom axis,
 * perfectly dry air, and the text helpers and State_Under_Pointer on their own.
 */
#include <cmath>
#include <string>

#include "chart/chart_tables.h"
#include "chart/pointer_state.h"
#include "earlier/pointer_texts.h"
#include "engine/float_env.h"
#include "engine/property.h"
#include "tests/earlier/earlier_chart_test.h"
#include "texts/moistrel.h"

using chart::Calc_RHCurves;
using chart::Chart_Fields;
using chart::Saturation_Row;
using chart::State_Under_Pointer;
using state::Air_State;

namespace {

using ui::Mouse_Button;

// Panel 1 shows this prompt while the pointer is over the chart; it is the same text as
// moistrel::Pointer_Prompt.
constexpr const char* Prompt = "按滑鼠按鍵決定欲查詢點";

class Pointer_Commands_Test : public Earlier_Chart_Window_Test {
protected:
    // The MoveBar position is the number of pixels each arrow-button press moves the state.
    void set_step(int step) { driver.move_track_bar("MoveBar", step); }
    // Panel 0 names the point that became the state.
    std::string point_text() const { return moistrel::Point_Text(state().Tdb, state().RH); }
};

// On the start axis 10..30 degree C.
TEST_F(Pointer_Commands_Test, AMoveReadsOutThePointAndChangesNothingElse) {
    // Positions past the image edges clamp. y -5 reads saturated air, and y 502 reads the same as
    // 480, with RH 0. x -2000 would be 10 - 2000 / 27.5 = -62.7 degrees and stops at -40.
    const struct {
        int X, Y;
        const char* readout;
    } moves[] = {
        {275, 240, "目前:Tdb:20.00,RH:92.72,Tdp:18.63,Twb:19.26,H:54.63,SV:0.849,AH:0.014"},
        {0, 400, "目前:Tdb:10.00,RH:59.71,Tdp:2.57,Twb:6.57,H:21.48,SV:0.808,AH:0.005"},
        {275, -5, "目前:Tdb:20.00,RH:100.00,Tdp:20.00,Twb:20.00,H:57.40,SV:0.850,AH:0.015"},
        {576, -3, "目前:Tdb:30.00,RH:100.00,Tdp:30.00,Twb:30.00,H:99.69,SV:0.896,AH:0.027"},
        {275, 480, "目前:Tdb:20.00,RH:0.00,Tdp:-25.45,Twb:6.21,H:20.12,SV:0.830,AH:0.000"},
        {275, 502, "目前:Tdb:20.00,RH:0.00,Tdp:-25.45,Twb:6.21,H:20.12,SV:0.830,AH:0.000"},
        {-2000, 300, "目前:Tdb:-40.00,RH:100.00,Tdp:-40.00,Twb:-40.00,H:-40.04,SV:0.661,AH:0.000"},
    };
    // A click first fixes the state and its panel texts, so that every move can be compared
    // against them.
    driver.mouse_down("Chart_Image", 275, 300);
    ASSERT_EQ(axis_tmin(), 10);
    const Air_State start = state();
    const Names shown = panel_texts();
    const std::string point = panel(0);
    for (const auto& move : moves) {
        SCOPED_TRACE(std::to_string(move.X) + ", " + std::to_string(move.Y));
        // The background empties the prompt and the readout.
        driver.mouse_move("Form1", 700, 500);
        ASSERT_EQ(panel(1), "");
        canvas().clear();
        driver.mouse_move("Chart_Image", move.X, move.Y);
        EXPECT_EQ(panel(2), move.readout);
        EXPECT_EQ(panel(1), Prompt);
        EXPECT_EQ(panel(0), point);
        // A move updates only panels 1 and 2; nothing is drawn and no other panel text changes.
        EXPECT_TRUE(ops().empty()) << "a move never redraws";
        EXPECT_EQ(panel_texts(), shown);
        EXPECT_EQ(state().Tdb, start.Tdb);
        EXPECT_EQ(state().RH, start.RH);
        EXPECT_EQ(state().Pw, start.Pw);
    }
    EXPECT_TRUE(front_end.boxes.empty());
}

TEST_F(Pointer_Commands_Test, AClickWithAnyButtonMakesThePointTheState) {
    // x 560 and x 576 lie past 550 = 20 × 27.5, so both give the right edge's 30 degrees. Points
    // at or below the bottom axis give RH 0.001, which panel 0 shows as 0.00.
    const struct {
        int X, Y;
        Mouse_Button button;
        const char* point;
        float Tdb, RH;
    } clicks[] = {
        {275, 240, Mouse_Button::Left, "圖點：乾球溫度：20.00℃,相對溼度：92.72％", 20, 92.716179f},
        {0, 400, Mouse_Button::Right, "圖點：乾球溫度：10.00℃,相對溼度：59.71％", 10, 59.713459f},
        {560, 100, Mouse_Button::Middle, "圖點：乾球溫度：30.00℃,相對溼度：79.86％", 30, 79.863892f},
        {576, 100, Mouse_Button::Left, "圖點：乾球溫度：30.00℃,相對溼度：79.86％", 30, 79.863892f},
        {275, 480, Mouse_Button::Left, "圖點：乾球溫度：20.00℃,相對溼度：0.00％", 20, 0.001f},
        {275, 496, Mouse_Button::Right, "圖點：乾球溫度：20.00℃,相對溼度：0.00％", 20, 0.001f},
        {275, -5, Mouse_Button::Left, "圖點：乾球溫度：20.00℃,相對溼度：100.00％", 20, 100},
    };
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.point);
        enter("Edit_tdb", "20");
        ASSERT_EQ(axis_tmin(), 10);
        canvas().clear();
        driver.mouse_down("Chart_Image", click.X, click.Y, click.button);
        EXPECT_EQ(panel(0), click.point);
        EXPECT_FLOAT_EQ(state().Tdb, click.Tdb);
        EXPECT_FLOAT_EQ(state().RH, click.RH);
        // Pws is the value Calc_Property gives for the clicked Tdb, compared exactly.
        EXPECT_EQ(state().Pws, Calc_Property(Kind_Pws, click.Tdb));
        // RH 0.001 is stored with a vapour pressure of 0.0001.
        if (click.RH == 0.001f) {
            EXPECT_EQ(state().Pw, 0.0001f);
        }
        // Saturated air: the vapour pressure equals the saturation pressure, and the dew and
        // wet-bulb points equal Tdb.
        if (click.RH == 100) {
            EXPECT_EQ(state().Pw, state().Pws);
            EXPECT_EQ(state().Tdp, click.Tdb);
            EXPECT_EQ(state().Twb, click.Tdb);
        }
        EXPECT_FALSE(ops().empty()) << "the click shows the state and redraws";
    }
    EXPECT_TRUE(front_end.boxes.empty());
}

// The click moves no focus and clears nothing: a typed text is replaced by the new state's, and
// leaving the field later takes that.
TEST_F(Pointer_Commands_Test, AClickLeavesTheFocusAndTheMessageLinesAlone) {
    // enter_text types without leaving the field, so Edit_rh keeps the focus and Message1 its RH
    // text.
    driver.enter_text("Edit_rh", "77");
    ASSERT_EQ(text("Message1"), "相對溼度");
    driver.mouse_down("Chart_Image", 275, 240);
    EXPECT_EQ(driver.focused_name(), "Edit_rh");
    EXPECT_EQ(text("Message1"), "相對溼度");
    // The typed 77 is overwritten by the clicked RH to three decimals, so leaving the field
    // applies 92.716 rather than 77.
    EXPECT_EQ(text("Edit_rh"), "92.716");
    driver.press_into("Check_T");
    EXPECT_EQ(state().RH, 92.716f);
    EXPECT_EQ(state().Tdb, 20);
}

// With step 2 on the axis 10..30 degree C: 20 and 20.01 (xs 275 and 275.275) both reach xe 277.
TEST_F(Pointer_Commands_Test, SidewaysMovesLandOnTheWholePixelTheStepReaches) {
    const struct {
        const char* tdb;
        const char* button;
        // With step 2, moving right from pixel 275 or 275.275 lands on pixel 277, which is 10 +
        // 277 / 27.5 = 20.072727. Moving left from 275 lands on 273, which is 19.927273.
        float moved_Tdb;
    } cases[] = {
        {"20", "Btn_right", 20.072727f},
        {"20.01", "Btn_right", 20.072727f},
        {"20", "Btn_left", 19.927273f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tdb) + " " + c.button);
        enter("Edit_rh", "50");
        enter("Edit_tdb", c.tdb);
        const float AH = state().AH;
        driver.click(c.button);
        EXPECT_FLOAT_EQ(state().Tdb, c.moved_Tdb);
        // A sideways move keeps the humidity ratio, within 1e-7.
        EXPECT_NEAR(state().AH, AH, 1e-7f) << "the humidity ratio is kept";
        EXPECT_EQ(panel(0), point_text());
    }
}

// The float round trip leaves the state a hair off its pixel about half the time; each press of
// a one-pixel step must still move the state by one whole pixel. From Tdb 20.5 twelve presses
// stay on the axis 10..30 that the first drawing chose.
TEST_F(Pointer_Commands_Test, EveryButtonMovesByOneWholePixelAtStepOne) {
    const struct {
        const char* button;
        bool horizontal;
        int sign;
    } buttons[] = {{"Btn_right", true, 1}, {"Btn_left", true, -1}, {"Btn_up", false, -1}, {"Btn_down", false, 1}};
    // The first press moves off 20.5, which lies between pixels at 10.5 × 27.5 = 288.75. The
    // twelve checked presses then start from where that press landed.
    set_step(1);
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button);
        enter("Edit_rh", "50");
        enter("Edit_tdb", "20.5");
        driver.click(b.button);
        for (int press = 0; press < 12; ++press) {
            const long double before = b.horizontal ? xs() : ys();
            const float Tdb = state().Tdb;
            driver.click(b.button);
            ASSERT_EQ(axis_tmin(), 10);
            const long double after = b.horizontal ? xs() : ys();
            // Right and down add one pixel, and left and up subtract one, since y grows downward.
            EXPECT_NEAR(after - before, b.sign, 0.001L) << "press " << press;
            if (!b.horizontal) {
                EXPECT_EQ(state().Tdb, Tdb) << "up and down keep Tdb";
            }
            EXPECT_EQ(panel(0), point_text());
        }
    }
}

TEST_F(Pointer_Commands_Test, UpAndDownStopAtSaturationAndAtTheBottomAxis) {
    set_step(10);
    enter("Edit_rh", "100");
    // Even at step 10, an up press cannot rise past saturation; the state stays saturated at Tdb
    // 20.
    driver.click("Btn_up");
    EXPECT_EQ(state().RH, 100);
    EXPECT_EQ(state().Pw, state().Pws);
    EXPECT_EQ(state().Tdp, 20);
    EXPECT_EQ(state().Twb, 20);

    enter("Edit_rh", "0.5");
    // From RH 0.5, a step-10 press down stops at the bottom axis, with RH 0.001 and Pw 0.0001,
    // while Tdb stays 20.
    driver.click("Btn_down");
    EXPECT_EQ(state().Tdb, 20);
    EXPECT_EQ(state().RH, 0.001f);
    EXPECT_EQ(state().Pw, 0.0001f);
    EXPECT_EQ(panel(0), "圖點：乾球溫度：20.00℃,相對溼度：0.00％");
}

// Neither the left button nor a drag far left of the widest chart goes below -40 degree C.
TEST_F(Pointer_Commands_Test, NoTemperatureBelowMinusForty) {
    set_step(10);
    enter("Edit_tdb", "-40");
    // At -40, each left press leaves Tdb and Pws unchanged.
    for (int press = 0; press < 3; ++press) {
        driver.click("Btn_left");
        EXPECT_EQ(state().Tdb, -40) << press;
        EXPECT_EQ(state().Pws, Calc_Property(Kind_Pws, -40));
    }
    click_times("ZoomOut", 10);
    // Widest zoom: 5 pixels per degree.
    ASSERT_EQ(chart().X_Scale, 5);
    // x -5000 at 5 pixels per degree is 1000 degrees left of the edge, and it stops at -40 both in
    // the readout and on a click. The first 21 bytes cover the readout up to "RH:".
    driver.mouse_move("Chart_Image", -5000, 300);
    EXPECT_EQ(panel(2).substr(0, 21), "目前:Tdb:-40.00,RH:");
    driver.mouse_down("Chart_Image", -5000, 300);
    EXPECT_EQ(state().Tdb, -40);
    EXPECT_TRUE(front_end.boxes.empty());
}

// Moved sideways, perfectly dry air stays dry and takes the dew point of the driest RH.
TEST_F(Pointer_Commands_Test, PerfectlyDryAirMovesSidewaysWithoutALogarithmOfZero) {
    for (const char* tdb : {"20", "-10"}) {
        for (const char* button : {"Btn_right", "Btn_left"}) {
            SCOPED_TRACE(std::string(tdb) + " " + button);
            enter("Edit_rh", "50");
            enter("Edit_tdb", tdb);
            // A humidity ratio of 0 sets Pw to exactly 0, which the sideways move must keep.
            enter("Edit_ah", "0");
            driver.click(button);
            // The move does change Tdb, so the dry state is recomputed at a new temperature.
            EXPECT_NE(state().Tdb, std::stof(tdb));
            EXPECT_EQ(state().Pw, 0.0f);
            EXPECT_EQ(state().AH, 0.0f);
            EXPECT_EQ(state().RH, 0.0f);
            EXPECT_TRUE(std::isfinite(state().Tdp) && state().Tdp < state().Tdb);
            EXPECT_TRUE(std::isfinite(state().Twb) && state().Twb < state().Tdb);
            EXPECT_TRUE(front_end.boxes.empty());
        }
    }
}

TEST(Earlier_Pointer_Texts, PanelTextsAsTheWindowShowsThem) {
    // Temperatures, RH and H show two decimals, while SV and AH show three. For example, 9.2654
    // shows as 9.27, 0.84182 as 0.842 and 0.007264 as 0.007.
    EXPECT_EQ(moistrel::Point_Text(20, 50), "圖點：乾球溫度：20.00℃,相對溼度：50.00％");
    EXPECT_EQ(std::string(moistrel::Pointer_Prompt), "按滑鼠按鍵決定欲查詢點");

    Air_State point;
    point.Tdb = 20;
    point.RH = 50.004f;
    point.Tdp = 9.2654f;
    point.Twb = 13.7f;
    point.H = 38.5582f;
    point.SV = 0.84182f;
    point.AH = 0.007264f;
    EXPECT_EQ(moistrel::Pointer_Readout(point), "目前:Tdb:20.00,RH:50.00,Tdp:9.27,Twb:13.70,H:38.56,SV:0.842,AH:0.007");
}

TEST(Earlier_Pointer_Texts, TheReadoutIsTheStateUnderThePointer) {
    constexpr float Standard_Patm = 101.325f;
    Chart_Fields chart;
    Calc_RHCurves(chart, Standard_Patm);
    // Indices 50 and 70 at 27.5 pixels per degree match the fixture's 10 to 30 degree axis.
    // Y_Scale maps the saturation humidity ratio of the 30 degree column onto 480 pixels.
    chart.Tmin_Index = 50;
    chart.Tmax_Index = 70;
    chart.X_Scale = 27.5f;
    chart.Y_Scale = engine::to_single(480.0L / chart.W_Grid[Saturation_Row][70]);
    // Over the label band and above the curve: saturated air at the right edge's 30 degree C.
    const Air_State saturated = State_Under_Pointer(chart, Standard_Patm, 560, 0);
    // x 560 lies past 550, so Tdb is the right edge's 30 degrees. y 0 is above the saturation
    // curve there, so the air is saturated.
    EXPECT_EQ(saturated.Tdb, 30);
    EXPECT_EQ(saturated.RH, 100);
    EXPECT_EQ(saturated.Tdp, 30);
    EXPECT_EQ(saturated.Twb, 30);
    EXPECT_EQ(moistrel::Pointer_Readout(saturated).substr(0, 49), "目前:Tdb:30.00,RH:100.00,Tdp:30.00,Twb:30.00,H:");
}

}  // namespace
