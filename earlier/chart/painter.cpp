/*
 * Draws the psychrometric chart into an image for the current air state and the line families that
 * are switched on. Draw_Chart clears the image, centres the temperature axis on Tdb with the
 * zoom's half span, and passes the painting to Paint_After_Axis. The painting recomputes the
 * enthalpy and specific-volume line tables, lays down a white picture, and draws the frame, the
 * state marker and each chosen family over it. The Chart_Fields tables hold the grid that each
 * family reads.
 */
#include "earlier/chart/painter.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chart/axis_range.h"
#include "chart/chart_colors.h"
#include "chart/chart_markers.h"
#include "chart/chart_strokes.h"
#include "chart/chart_tables.h"
#include "chart/drawing_finish.h"
#include "chart/pixel_mapping.h"
#include "chart/saturation_values.h"
#include "numtext/general_format.h"
#include "numtext/int_text.h"

using chart::Chart_Fields;
using chart::Pixel;

namespace moistrel {

namespace {

using Line_Table = std::array<float, chart::Line_Count>;
// Products and differences of the 32-bit table values are formed in extended precision.
using Wide = long double;

// Centred on Tdb, each edge truncated toward zero on its own: Tdb 5.5 gives -4..15.
chart::Axis_Range Around(float Tdb, int Half_Span) {
    // Both sums are formed in long double, so Tdb plus or minus the span is not rounded to float
    // before it is truncated.
    return {numtext::truncate_to_int(Wide{Tdb} - Half_Span), numtext::truncate_to_int(Wide{Tdb} + Half_Span)};
}

chart::Picture_Pixels White(int width, int height) {
    // Picture_Bytes(width, height) bytes, every one set to 0xFF.
    return std::make_shared<std::vector<std::uint8_t>>(chart::Picture_Bytes(width, height), 0xFF);
}

void Draw_RH_Curves(ui::Canvas& canvas, const Chart_Fields& chart) {
    // Ten relative-humidity curves, 10% to 100%, from rows 1 to 10 of W_Grid; each label sits 18
    // pixels left of the curve's end and 3 below it.
    for (int r = 1; r <= 10; ++r) {
        const Pixel end = chart::Trace_Curve(canvas, chart, chart.W_Grid[r]);
        canvas.text_out(end.x - 18, end.y + 3, numtext::int_to_text(10 * r));
    }
}

void Draw_T_Lines(ui::Canvas& canvas, const Chart_Fields& chart) {
    for (int i = chart.Tmin_Index; i <= chart.Tmax_Index; ++i) chart::Draw_T_Line(canvas, chart, i);
}

// Level 0 lies on the bottom axis and has no label; the others are labelled in kg/kg right of the plot.
void Draw_AH_Lines(ui::Canvas& canvas, const Chart_Fields& chart, const AH_Lines& lines) {
    // The number of levels follows the saturation humidity at the axis's right end, read from the
    // grid's saturation row.
    const int count = AH_Level_Count(chart.W_Grid[chart::Saturation_Row][chart.Tmax_Index]);
    for (int n = 0; n < count; ++n) {
        const int y = chart::Draw_Level_Line(canvas, chart, lines.AH_Start_X[n], lines.AH_Level[n]);
        // Level n is labelled n times 0.01 kg/kg, so n = 3 shows 0.03, at x 553 and 5 pixels above
        // its line.
        if (n > 0) canvas.text_out(553, y - 5, numtext::format_general(n * 0.01L));
    }
}

// A line's ends in table units, widened so that the midpoint sums keep their precision.
struct Line_Ends {
    Wide start_x;
    Wide start_y;
    Wide end_x;
    Wide end_y;
};

// The enthalpy lines are labelled at their midpoint, the specific-volume lines at their start.
Pixel Midpoint(const Chart_Fields& chart, const Line_Ends& line) {
    // Midpoint x is the mean index less Tmin_Index, times X_Scale; start 10 and end 14 with
    // Tmin_Index 4 give 8 times X_Scale. Midpoint y rises from Plot_Bottom by the mean humidity
    // times Y_Scale.
    return {chart::pixel_of(((line.start_x + line.end_x) * 0.5L - chart.Tmin_Index) * chart.X_Scale),
            chart::pixel_of(chart::Plot_Bottom - (line.start_y + line.end_y) * 0.5L * chart.Y_Scale)};
}

Pixel Start(const Chart_Fields& chart, const Line_Ends& line) {
    // The shared mappings are used here, with float arguments.
    return {chart::x_of_index(chart, static_cast<float>(line.start_x)),
            chart::y_of_humidity(chart, static_cast<float>(line.start_y))};
}

// Lines through the saturation points, drawn whole from their start to their end.
struct Whole_Line_Family {
    const Line_Table& start_x;
    const Line_Table& start_y;
    const Line_Table& end_x;
    const Line_Table& end_y;
    // Gives the value written beside line i, taken at the current Patm and at temperature i less
    // Temperature_Index_Offset.
    float (*saturation_value)(float Patm, float T);
    Pixel (*label_at)(const Chart_Fields& chart, const Line_Ends& line);
};

// Every line whose end lies right of the left edge; one starting left of it is drawn from a
// negative x and clipped by the image.
void Draw_Whole_Lines(ui::Canvas& canvas, const Chart_Fields& chart, float Patm, const Whole_Line_Family& family) {
    // Every x is measured from the start of the line that belongs to the left edge's index.
    const Wide origin = family.start_x[chart.Tmin_Index];
    // Lines from index 0 are tried, so a line that starts left of the axis but reaches into it is
    // still drawn.
    for (int i = 0; i < chart.Tmax_Index; ++i) {
        const Line_Ends line{family.start_x[i], family.start_y[i], family.end_x[i], family.end_y[i]};
        // Because the comparison is negated, a NaN difference skips the line as well.
        if (!(line.end_x - origin > 0)) continue;
        canvas.move_to(chart::pixel_of((line.start_x - origin) * chart.X_Scale),
                       chart::y_of_humidity(chart, family.start_y[i]));
        canvas.line_to(chart::pixel_of((line.end_x - origin) * chart.X_Scale),
                       chart::y_of_humidity(chart, family.end_y[i]));
        const Pixel label = family.label_at(chart, line);
        canvas.text_out(label.x, label.y,
                        chart::Saturation_Label(family.saturation_value, Patm,
                                                static_cast<float>(i - chart::Temperature_Index_Offset)));
    }
}

// Everything over the white picture.
void Paint(const Line_Switches& switches, ui::Canvas& canvas, const Chart_Fields& chart, const AH_Lines& ah_lines,
           const state::Air_State& state) {
    // The frame is drawn in black, then the state marker in a 2-pixel blue pen; the width goes
    // back to 1 before the line families.
    canvas.pen.color = chart::palette::Black;
    chart::Trace_Frame(canvas, chart);

    canvas.pen.width = 2;
    canvas.pen.color = chart::palette::Blue;
    chart::Mark_State(canvas, chart, state);

    canvas.pen.width = 1;
    canvas.pen.color = chart::palette::Red;
    // Each family is drawn only when its switch is on; the RH curves use the red pen that was just
    // set.
    if (switches.rh_lines) Draw_RH_Curves(canvas, chart);
    if (switches.t_lines) {
        canvas.pen.color = chart::palette::Blue;
        Draw_T_Lines(canvas, chart);
    }
    if (switches.ah_lines) {
        canvas.pen.color = chart::palette::Green;
        Draw_AH_Lines(canvas, chart, ah_lines);
    }
    if (switches.h_lines) {
        canvas.pen.color = chart::palette::Blue;
        Draw_Whole_Lines(
            canvas, chart, state.Patm,
            {chart.H_Start_X, chart.H_Start_Y, chart.H_End_X, chart.H_End_Y, chart::Saturation_Enthalpy, Midpoint});
    }
    if (switches.sv_lines) {
        canvas.pen.color = chart::palette::Black;
        Draw_Whole_Lines(
            canvas, chart, state.Patm,
            {chart.SV_Start_X, chart.SV_Start_Y, chart.SV_End_X, chart.SV_End_Y, chart::Saturation_Volume, Start});
    }
}

}  // namespace

// white_ is built from White, the function that makes the blank picture's bytes.
Chart_Painter::Chart_Painter() : white_(White) {}

chart::Chart_Outcome Chart_Painter::Draw_Chart(const Line_Switches& switches, ui::Image& image, Chart_Fields& chart,
                                               const AH_Lines& ah_lines, const state::Air_State& state) {
    image.canvas().clear();
    // finish is constructed on the image and destroyed when the call returns, on whichever path
    // the call takes.
    const chart::Drawing_Finish finish(image);

    // Set_Axis reports whether the range was cut. Tdb 20 with Half_Span 10 asks for 10..30.
    const bool axis_cut = chart::Set_Axis(chart, Around(state.Tdb, chart.Half_Span));
    return chart::Paint_After_Axis(axis_cut, [&] {
        // Both tables are recomputed for this state before the white picture is laid and the lines
        // are drawn over it.
        chart::Calc_HLines(chart, state.H, state.Twb);
        chart::Calc_SVLines(chart, state.Patm, state.SV);
        white_.paint(image);
        Paint(switches, image.canvas(), chart, ah_lines, state);
    });
}

}  // namespace moistrel
