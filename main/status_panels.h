#pragma once

// The panels of the main window's status bar.
namespace hygrodex {
inline constexpr int Point_Panel = 0;  // the crosshair: the point of the last click or step on the chart
inline constexpr int Hover_Panel = 1;  // hover hints of the side panels
// The state under the pointer is read out where the hover hints go.
inline constexpr int Readout_Panel = Hover_Panel;
}  // namespace hygrodex
