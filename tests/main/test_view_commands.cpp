/*
 * Tests of the main window's view commands. The default view resets the span and the centre and
 * redraws in state mode. Check boxes repaint the chart image, and their canvas is cleared before
 * each click so only new drawing ops are seen. A drawing that fails keeps its chart mode, so every
 * later redraw repeats its box. The zoom-out limit and the step label are checked against
 * Half_Span and the MoveBar position.
 */
#include "tests/main/main_window_test.h"

using chart::Mode_Pad;
using chart::Mode_Process;
using chart::Mode_State;

namespace {

class View_Commands_Test : public Main_Window_Test {
protected:
    // The form is shown before every test, so the clicks and the canvas below act on a visible
    // window.
    View_Commands_Test() { form.show(); }

    void click_times(const std::string& name, int times) {
        for (int i = 0; i < times; ++i) driver.click(name);
    }
};

TEST_F(View_Commands_Test, TheDefaultViewRecentresOnTheTruncatedTdbAndRedrawsInStateMode) {
    click_times("ZoomOut", 2);
    forced_state().Tdb = -5.7f;
    forced_chart().Chart_Mode = Mode_Pad;
    // Tdb -5.7 is truncated to a centre of -5, not rounded to -6. Half_Span goes back to 10, and
    // the two indices lie 2 × 10 = 20 apart. Both zoom buttons are enabled again.
    driver.click("Btn_default");
    EXPECT_EQ(chart().Half_Span, 10);
    EXPECT_EQ(chart().Center_T, -5);
    EXPECT_EQ(chart().Tmin_Index, 25);
    EXPECT_EQ(chart().Tmax_Index, 45);
    EXPECT_EQ(chart().Chart_Mode, Mode_State);
    EXPECT_TRUE(driver.get<ui::Button>("ZoomIn").enabled());
    EXPECT_TRUE(driver.get<ui::Button>("ZoomOut").enabled());
}

TEST_F(View_Commands_Test, EveryLineSwitchAndUnitLabelRepaintsButCentralizeDoesNot) {
    for (const char* name : {"Check_T", "Check_RH", "Check_AH", "Check_H", "Check_SV", "Check_Pw", "Check_unit"}) {
        driver.get<ui::Image>("Chart_Image").canvas().clear();
        driver.click(name);
        EXPECT_FALSE(driver.get<ui::Image>("Chart_Image").canvas().ops().empty()) << name;
    }
    driver.get<ui::Image>("Chart_Image").canvas().clear();
    // Check_auto leaves the canvas untouched, unlike the line switches before it.
    driver.click("Check_auto");
    EXPECT_TRUE(driver.get<ui::Image>("Chart_Image").canvas().ops().empty());
    driver.execute("DrawPsy");
    EXPECT_FALSE(driver.get<ui::Image>("Chart_Image").canvas().ops().empty()) << "the DrawPsy action repaints too";
}

TEST_F(View_Commands_Test, AFailedDrawingKeepsItsModeSoEveryRedrawRepeatsTheMessage) {
    // Dispatched through the application, Draw_Chart(Mode_Process) fails on an empty text, yet
    // Chart_Mode is already Mode_Process.
    application.dispatch([&] { form.Draw_Chart(Mode_Process); });
    EXPECT_EQ(chart().Chart_Mode, Mode_Process);
    EXPECT_EQ(front_end.take_box_texts(), Names{"'' is not a valid floating point value."});
    driver.click("ZoomIn");
    EXPECT_EQ(front_end.take_box_texts(), Names{"'' is not a valid floating point value."});
    driver.click("Btn_default");
    EXPECT_TRUE(front_end.take_box_texts().empty());
    driver.click("ZoomIn");
    EXPECT_TRUE(front_end.take_box_texts().empty()) << "from the default view on, redraws are in state mode";
}

TEST_F(View_Commands_Test, ZoomOutIsDisabledAtSixtyEvenWhenTheDrawingFails) {
    // Ten clicks in all bring Half_Span to 60, where ZoomOut is disabled even though the redraw
    // fails.
    click_times("ZoomOut", 9);
    forced_chart().Chart_Mode = Mode_Process;
    driver.click("ZoomOut");
    EXPECT_EQ(front_end.take_box_texts(), Names{"'' is not a valid floating point value."});
    EXPECT_EQ(chart().Half_Span, 60);
    EXPECT_FALSE(driver.get<ui::Button>("ZoomOut").enabled());
    driver.execute("DrawPsy");
    EXPECT_EQ(front_end.take_box_texts(), Names{"'' is not a valid floating point value."});
    EXPECT_FALSE(driver.get<ui::Button>("ZoomOut").enabled()) << "a redraw never enables it again";
}

TEST_F(View_Commands_Test, TheStepLabelFollowsTheStepBarWithoutARepaint) {
    driver.get<ui::Image>("Chart_Image").canvas().clear();
    driver.move_track_bar("MoveBar", 10);
    EXPECT_EQ(text("Move_Label"), "10");
    // Home moves the bar to its lowest position, 1, and the label follows without any drawing op.
    driver.press(ui::Key::Home);
    EXPECT_EQ(text("Move_Label"), "1");
    EXPECT_TRUE(driver.get<ui::Image>("Chart_Image").canvas().ops().empty());
}

}  // namespace
