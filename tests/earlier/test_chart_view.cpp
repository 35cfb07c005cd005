/*
 * Checks the chart window through a fixture that records canvas drawing operations: the starting
 * axis and scale, the zoom buttons and their limits, the line-family switches and their redraws,
 * and the humidity-ratio labels at 90 kPa. Two helpers read the recorded ops. family_pens lists
 * which line families were drawn, by colour, and texts_at_x gathers the texts drawn at one x.
 * Tests clear the canvas before an action, so the ops then hold only what that action drew.
 */
#include <algorithm>
#include <string>

#include "chart/chart_colors.h"
#include "engine/property.h"
#include "tests/earlier/earlier_chart_test.h"

using chart::Saturation_Row;

namespace {

using namespace canvas_ops;

// The pen colours of the one-pixel paths after the markers, in order of first use.
std::vector<ui::Color> family_pens(const Ops& ops) {
    std::vector<ui::Color> pens;
    bool after_markers = false;
    for (const Canvas_Op& op : ops) {
        // A two-pixel pen marks where the markers begin, and the flag never resets. One-pixel
        // paths drawn before the first two-pixel pen are therefore never counted.
        if (op.pen.width == 2) after_markers = true;
        if (!after_markers || op.pen.width != 1 || !is_path(op)) continue;
        // Keeps the order of first use and drops repeats, so a family drawn with many paths adds
        // its colour only once.
        if (std::find(pens.begin(), pens.end(), op.pen.color) == pens.end()) pens.push_back(op.pen.color);
    }
    return pens;
}

// Returns the texts drawn at exactly this x, in drawing order; the 90 kPa test reads its
// humidity-ratio labels at x 553.
Texts texts_at_x(const Ops& ops, int x) {
    Texts texts;
    for (const Canvas_Op& op : ops)
        if (is_text(op) && op.x1 == x) texts.push_back(op.text);
    return texts;
}

using Chart_View_Test = Earlier_Chart_Window_Test;

TEST_F(Chart_View_Test, StartDrawsTheTwentyDegreeAxisWithTheRHAndTemperatureLines) {
    EXPECT_EQ(axis_tmin(), 10);
    EXPECT_EQ(axis_tmax(), 30);
    // Pixels per degree: x 275 lies 275 / 27.5 = 10 degrees right of the 10 degree edge, so it is
    // 20 degrees, and the whole 20 degree span is 550 pixels.
    EXPECT_EQ(chart().X_Scale, 27.5f);
    ASSERT_FALSE(ops().empty());
    // The first recorded op is the background bitmap at the origin; everything else is drawn over
    // it.
    EXPECT_EQ(describe(ops().front()), "bitmap 0,0 577,497");
    // At start only the relative-humidity family (red) and the temperature family (blue) are drawn
    // after the markers.
    EXPECT_EQ(family_pens(ops()), (std::vector<ui::Color>{chart::palette::Red, chart::palette::Blue}));
    // The humidity-ratio lines of the start pressure: 0 to 0.27 kg/kg.
    EXPECT_EQ(form.view().AH_Tables.AH_Level[1], 0.01f);
    EXPECT_EQ(form.view().AH_Tables.AH_Level[27], 0.27f);
    EXPECT_NEAR(form.view().AH_Tables.AH_Start_X[0], 9.1, 0.05);
    EXPECT_TRUE(driver.get<ui::Button>("ZoomIn").enabled());
    EXPECT_TRUE(driver.get<ui::Button>("ZoomOut").enabled());
}

TEST_F(Chart_View_Test, TheDefaultViewEnablesBothZoomButtonsAndCentresOnTdbWithEachEdgeTruncated) {
    // Ten presses reach the widest zoom, where ZoomOut is disabled.
    click_times("ZoomOut", 10);
    ASSERT_FALSE(driver.get<ui::Button>("ZoomOut").enabled());
    enter("Edit_tdb", "5.5");
    // BitBtn5 returns to the default view, a half span of 10 degrees around Tdb, and re-enables
    // both zoom buttons.
    driver.click("BitBtn5");
    EXPECT_EQ(chart().Half_Span, 10);
    EXPECT_TRUE(driver.get<ui::Button>("ZoomIn").enabled());
    EXPECT_TRUE(driver.get<ui::Button>("ZoomOut").enabled());
    // Centred on Tdb with each edge truncated on its own.
    EXPECT_EQ(axis_tmin(), -4);
    EXPECT_EQ(axis_tmax(), 15);

    // One ZoomIn from the default view reaches the narrowest zoom and disables ZoomIn; the default
    // view enables it again.
    click_times("ZoomIn", 1);
    EXPECT_FALSE(driver.get<ui::Button>("ZoomIn").enabled());
    driver.click("BitBtn5");
    EXPECT_TRUE(driver.get<ui::Button>("ZoomIn").enabled());
}

TEST_F(Chart_View_Test, EachLineSwitchRedrawsAtOnceWithItsFamily) {
    // Switching off the two families drawn at start leaves no one-pixel paths after the markers.
    for (const char* box : {"Check_T", "Check_RH"}) driver.click(box);
    ASSERT_EQ(family_pens(ops()), std::vector<ui::Color>{}) << "every family cleared";
    const struct {
        const char* box;
        ui::Color pen;
    } switches[] = {
        {"Check_RH", chart::palette::Red}, {"Check_T", chart::palette::Blue},   {"Check_AH", chart::palette::Green},
        {"Check_H", chart::palette::Blue}, {"Check_SV", chart::palette::Black},
    };
    // Each switch on its own: switching it on draws only its own colour, and switching it off
    // redraws with no family lines. Check_T and Check_H share blue.
    for (const auto& s : switches) {
        SCOPED_TRACE(s.box);
        canvas().clear();
        driver.click(s.box);
        EXPECT_EQ(family_pens(ops()), std::vector<ui::Color>{s.pen});
        canvas().clear();
        driver.click(s.box);
        EXPECT_FALSE(ops().empty()) << "clearing the switch redraws too";
        EXPECT_EQ(family_pens(ops()), std::vector<ui::Color>{});
    }
    canvas().clear();
    // The DrawPsy action redraws even with every family switched off.
    driver.execute("DrawPsy");
    EXPECT_FALSE(ops().empty()) << "the action redraws";
}

// At 90 kPa air holds more than 0.29 kg/kg at 70 degree C; the tables stop at their 30th level.
TEST_F(Chart_View_Test, AtNinetyKilopascalsTheHumidityRatioLinesStopAtTheThirtiethLevel) {
    apply_pressure("90");
    ASSERT_EQ(state().Patm, 90.0f);
    // Column 110 is 70 degrees (column 70 is 30 degrees on the start axis). At 90 kPa, saturated
    // air there holds at least 0.32 kg/kg, past the tables' last level of 0.29.
    ASSERT_GE(100 * chart().W_Grid[Saturation_Row][110], 32);
    EXPECT_EQ(form.view().AH_Tables.AH_Level[29], 0.29f);
    enter("Edit_tdb", "65");
    driver.click("Check_AH");
    // A Tdb of 65 puts the axis' right edge at 70 degrees.
    EXPECT_EQ(axis_tmax(), 70);
    Texts labels;
    // Expected labels from 0.01 to 0.29. For example, n = 5 gives "0.05", n = 10 gives "0.1" and n
    // = 23 gives "0.23", so whole tenths lose their trailing zero.
    for (int n = 1; n < 30; ++n)
        labels.push_back(n % 10 ? "0." + std::string(n < 10 ? "0" : "") + std::to_string(n)
                                : "0." + std::to_string(n / 10));
    EXPECT_EQ(texts_at_x(ops(), 553), labels);
    // No box appears even though the saturation curve passes the tables' last level.
    EXPECT_TRUE(front_end.boxes.empty());
}

}  // namespace
