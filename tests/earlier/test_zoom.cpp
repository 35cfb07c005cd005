/*
 * Runs the same zoom tests on both main windows as a typed test suite. Zoom_Test derives from each
 * window fixture, clicks the zoom buttons through the driver, and reads back the chart's half span
 * and axis ends and the buttons' enabled state. The first test zooms in to a half span of 5 and
 * back out. The second zooms out in steps to 60, where ZoomOut is disabled.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "chart/chart_fields.h"
#include "tests/earlier/moistrel_test.h"
#include "tests/main/main_window_test.h"
#include "ui/buttons.h"

namespace {

// Each program's main window, shown; both zoom through the same commands.
class Hygrodex_Window : public Main_Window_Test {
protected:
    Hygrodex_Window() { form.show(); }
};
using Moistrel_Window = Moistrel_Test;

template <class Window>
class Zoom_Test : public Window {
protected:
    void click_times(const std::string& name, int times) {
        // The fixture's members sit in a dependent base class, so they are reached through this.
        for (int i = 0; i < times; ++i) this->driver.click(name);
    }
    // get is a member template of a dependent type, so its call needs the template keyword.
    bool enabled(const std::string& button) const { return this->driver.template get<ui::Button>(button).enabled(); }
    int half_span() const { return this->chart().Half_Span; }
    // The axis's ends in degree C.
    int axis_tmin() const { return this->chart().Tmin_Index - chart::Temperature_Index_Offset; }
    int axis_tmax() const { return this->chart().Tmax_Index - chart::Temperature_Index_Offset; }
    // An unclamped axis is twice the half span wide: a half span of 5 gives a width of 10.
    int axis_width() const { return this->chart().Tmax_Index - this->chart().Tmin_Index; }
};

struct Program_Name {
    template <class Window>
    static std::string GetName(int) {
        // Gives each typed instance its program's name in test output rather than an index.
        return std::is_same_v<Window, Hygrodex_Window> ? "Hygrodex" : "Moistrel";
    }
};

using Windows = ::testing::Types<Hygrodex_Window, Moistrel_Window>;
TYPED_TEST_SUITE(Zoom_Test, Windows, Program_Name);

TYPED_TEST(Zoom_Test, ZoomingInToFiveDisablesZoomInAndZoomingOutEnablesItAgain) {
    // The start's half span is 10, as ZoomOut returns to it; one ZoomIn step of 5 gives 5, centred
    // on 20.
    this->driver.click("ZoomIn");
    EXPECT_EQ(this->half_span(), 5);
    EXPECT_EQ(this->axis_width(), 10);
    EXPECT_EQ(this->axis_tmin(), 15);
    EXPECT_EQ(this->axis_tmax(), 25);
    EXPECT_FALSE(this->enabled("ZoomIn"));
    this->driver.click("ZoomIn");
    EXPECT_EQ(this->half_span(), 5) << "a disabled button is not pressed";
    this->driver.click("ZoomOut");
    EXPECT_EQ(this->half_span(), 10);
    EXPECT_TRUE(this->enabled("ZoomIn"));
    EXPECT_EQ(this->axis_tmin(), 10);
}

TYPED_TEST(Zoom_Test, TheDrawingDisablesZoomOutOnlyAtSixty) {
    const struct {
        int clicks;
        int half_span;
        int tmin;
        int tmax;
        bool zoom_out_enabled;
    } steps[] = {
        {8, 50, -30, 70, true},   // centred on 20
        {1, 55, -40, 70, true},   // the axis already covers the whole range
        {1, 60, -40, 70, false},  // clamped at both ends
    };
    // The steps run on from the last state, so the half span goes from 10 to 50, then 55, then 60.
    for (const auto& step : steps) {
        this->click_times("ZoomOut", step.clicks);
        EXPECT_EQ(this->half_span(), step.half_span);
        EXPECT_EQ(this->axis_tmin(), step.tmin) << step.half_span;
        EXPECT_EQ(this->axis_tmax(), step.tmax) << step.half_span;
        EXPECT_EQ(this->enabled("ZoomOut"), step.zoom_out_enabled) << step.half_span;
    }
    EXPECT_FLOAT_EQ(this->chart().X_Scale, 5);
    // One ZoomIn from 60 gives 55 and enables ZoomOut again.
    this->driver.click("ZoomIn");
    EXPECT_EQ(this->half_span(), 55);
    EXPECT_TRUE(this->enabled("ZoomOut"));
    EXPECT_EQ(this->axis_width(), 110);
    this->driver.click("ZoomOut");
    EXPECT_FALSE(this->enabled("ZoomOut"));
}

}  // namespace
