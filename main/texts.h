#pragma once

#include <string_view>

#include "main/message_lines.h"

// Hygrodex's main window's own texts: its message lines, boxes and status-bar hints. Its
// controls' captions belong to its layout, the hints of its fields to their table; the refusals of
// a value come from state/entry_ranges.h.
namespace hygrodex {

// The lines a refresh leaves: what every state still needs.
inline constexpr Message_Lines State_Lines = {"In addition to Patm,", "you still need 2 properties to",
                                              "define a state."};

// What a sheet tells the user on arriving at it; the State sheet repeats the refresh's lines.
inline constexpr Message_Lines Process_Lines = {"You need 2 states", "to define a process", ""};
inline constexpr Message_Lines Pad_Lines = {"Find the efficiency or AfterPad T", "of an Evaporative cooling pad.", ""};
inline constexpr Message_Lines Vpd_Lines = {"Find the vapor pressure deficit", "between air and leaf.", ""};

// What a sheet's calculation writes once it has shown its result.
inline constexpr Message_Lines Process_Result_Lines = {"Diff.=", "Properties of State 2 - State 1", ""};
inline constexpr Message_Lines Pad_Result_Lines = {"Either AfterPad or Eff.", "  can be the unknown", ""};
inline constexpr Message_Lines Vpd_Result_Lines = {"VPD(Vapor Pressure Deficit)", "The vertical distance between",
                                                   "      two horizontal lines."};

// The boxes of a calculation whose second state is still empty.
inline constexpr std::string_view State_2_Request = "Please input state 2!!";
inline constexpr std::string_view After_Pad_Request = "Please input AfterPad condition or Eff.!!";
inline constexpr std::string_view Leaf_Request = "Please input Leaf state!!";

// The Process sheet's buttons over its two columns.
inline constexpr std::string_view Active_Caption = "Active";
inline constexpr std::string_view Inactive_Caption = "Inactive";

// The third message line after a key that no number takes.
inline constexpr std::string_view Value_Request = "Please input a value.";

// What the pointer over a side-panel control writes into the status bar.
namespace hover_text {
inline constexpr std::string_view Curves = "Plot family curves of selected Properties.";
inline constexpr std::string_view Crosshair = "Move the pivot point, change pixel no. per step and zoom in or out.";
inline constexpr std::string_view H_Line = "Moving alone H line.";
inline constexpr std::string_view RH_Curves = "Moving alone RH curves.";
inline constexpr std::string_view Tdb_Line = "Moving alone Tdb line.";
inline constexpr std::string_view AH_Line = "Moving alone AH line.";
inline constexpr std::string_view Zoom_Out = "Zoom Out";
inline constexpr std::string_view Zoom_In = "Zoom In";
inline constexpr std::string_view Default_View = " Centralize and back to default size";
inline constexpr std::string_view Centralize =
    "Centralize the pivot point when the absolute value of the change of Tdb is greater than 1 deg. C.";
inline constexpr std::string_view Unit_Label = "Display unit label.";
inline constexpr std::string_view Background = "";
}  // namespace hover_text

}  // namespace hygrodex
