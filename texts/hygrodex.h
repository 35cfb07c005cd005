#pragma once

#include <string>
#include <string_view>

// Hygrodex's own texts, as its users read them: the message lines, boxes, hints and status-bar
// texts of the main window and the tables window, each as it is shown or as the format that fills
// it in, and the names its windows' refusals give a quantity. The controls' captions are part of
// the windows' description and stay in their layouts; the refusals are built in
// state/entry_ranges.h.
namespace hygrodex {

// The three lines of a window's message group, top to bottom.
struct Message_Lines {
    std::string_view first;
    std::string_view second;
    std::string_view third;
};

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

// What entering a field of the main window writes: its name, its range (a format where the range
// follows from the current state), and where the range comes from.
namespace hint {
inline constexpr std::string_view Based_On_Tdb = "Based on current Tdb.";
inline constexpr std::string_view No_Input = "No input allowed.";
inline constexpr std::string_view Percent_Range = "Range : 0 % <--> 100 %";

inline constexpr Message_Lines Tdb = {"Dry bulb temperature", "Range : -40  <--> 70 degree C", ""};
inline constexpr Message_Lines RH = {"Relative Humidity", Percent_Range, ""};
inline constexpr Message_Lines Twb = {"Wet bulb temperature", "Range : %2.2f C <--> %2.2f C", Based_On_Tdb};
inline constexpr Message_Lines Tdp = {"Dew Point Temperature", "Range : %2.2f C <--> %2.2f C", Based_On_Tdb};
inline constexpr Message_Lines AH = {"Absolute Humidity (Humidity Ratio)", "Range : %1d kg/kg <--> %1.4f kg/kg",
                                     Based_On_Tdb};
inline constexpr Message_Lines H = {"Enthalpy", "Range : %1.3f  <--> %1.3f kJ/kg", Based_On_Tdb};
inline constexpr Message_Lines SV = {"Specific volume", "Range : %1.4f <--> %1.4f m3/kg", Based_On_Tdb};
inline constexpr Message_Lines Hfg = {"Heat of vaporization", No_Input, ""};
inline constexpr Message_Lines DOS = {"Degree of Saturation", Percent_Range, ""};
inline constexpr Message_Lines Pws = {"Saturated Vapor Pressure", No_Input, ""};
inline constexpr Message_Lines Pw = {"Pressure of water vapor", "Range : %1d kPa <--> %1.4f kPa", Based_On_Tdb};
inline constexpr Message_Lines After_Pad_Tdb = {"Tdb after passing through the pad", "Range : %2.2f  <--> %2.2f C",
                                                "Based on Outdoor condition."};
inline constexpr Message_Lines Efficiency = {"Efficiency", Percent_Range, ""};
inline constexpr Message_Lines Output = {No_Input, "", ""};
}  // namespace hint

// How a refusal names the quantity it refuses ("Tdb is too high. Please reinput!!").
namespace refusal_name {
inline constexpr std::string_view Tdb = "Tdb";
inline constexpr std::string_view RH = "RH";
inline constexpr std::string_view Twb = "Twb";
inline constexpr std::string_view Tdp = "Tdp";
inline constexpr std::string_view AH = "AH";
inline constexpr std::string_view H = "H";
inline constexpr std::string_view SV = "SV";
inline constexpr std::string_view DOS = "dos";
inline constexpr std::string_view Pw = "Pw";
inline constexpr std::string_view Efficiency = "Eff.";
inline constexpr std::string_view Table = "Table";
inline constexpr std::string_view Patm = "Patm";
inline constexpr std::string_view Elevation = "Elevation";
}  // namespace refusal_name

namespace tables_window {

// The grid's group caption with no table listed, and a cell the table has no value for.
inline constexpr std::string_view Empty_Caption = "Table";
inline constexpr std::string_view No_Value = "N/A";

// The label of the tables' pressure, with its kPa value as the mask writes it.
inline std::string Patm_Label(std::string_view kPa) { return "Patm : " + std::string(kPa) + " kPa"; }

// What entering an input of a sheet writes.
namespace hint {
inline constexpr Message_Lines Tdb_Low = {"Lower Limit of Tdb", "Range : -40  <--> 70", "degree C"};
inline constexpr Message_Lines Tdb_High = {"Upper Limit of Tdb", "Range : -40  <--> 70", "degree C"};
inline constexpr Message_Lines Tdb_Step = {"Interval between", "two Tdb columns.", "Unit : degree C"};
inline constexpr Message_Lines RH_Low = {"Lower Limit of RH", "Range : 0  <--> 100 %", ""};
inline constexpr Message_Lines RH_High = {"Upper Limit of RH", "Range : 0  <--> 100 %", ""};
inline constexpr Message_Lines RH_Step = {"Interval between", "two RH rows.", "Unit : %"};
inline constexpr Message_Lines Twb_Low = {"Lower Limit of Twb", "Range : -40  <--> 70", "degree C"};
inline constexpr Message_Lines Twb_High = {"Upper Limit of Twb", "Range : -40  <--> 70", "degree C"};
inline constexpr Message_Lines Twb_Step = {"Interval between", "two Twb rows.", "Unit : degree C"};
}  // namespace hint

// What "List" shows of the table it lists: the caption of the grid's group and the three message
// lines.
struct Table_Heading {
    std::string_view caption;
    Message_Lines lines;
};

namespace heading {
inline constexpr Table_Heading Twb = {"Twb Table", {"Twb:", "Wet Bulb Temperature", "(in degree C)"}};
inline constexpr Table_Heading WBD = {"WBD Table", {"WBD:", "Wet Bulb Depression", "(in degree C)"}};
inline constexpr Table_Heading RH = {"RH Table", {"RH:", "Relative Humidity", "(in %)"}};
inline constexpr Table_Heading VPD = {"VPD Table", {"VPD:", "Vapor Pressure Deficit of Air", "(in kPa)"}};
inline constexpr Table_Heading VPD_At_Twb = {"VPD' Table", {"VPD':", "Vapor Pressure Deficit of Air", "(in kPa)"}};
inline constexpr Table_Heading Tdp1 = {"Tdp1 Table", {"Tdp:", "Dew Point Temperature", "(in degree C)"}};
inline constexpr Table_Heading Tdp2 = {"Tdp2 Table", {"Tdp:", "Dew Point Temperature", "(in degree C)"}};
inline constexpr Table_Heading THI1 = {"THI1 Table", {"THI:", "Temperature Humidity Index", "(in degree C)"}};
inline constexpr Table_Heading THI2 = {"THI2 Table", {"THI:", "Temperature Humidity Index", "(in degree C)"}};
inline constexpr Table_Heading AHD = {"AHD Table", {"AHD:", "Absolute Humidity Deficit", "(x0.001 kg/kg DA)"}};
inline constexpr Table_Heading AHD_At_Twb = {"AHD' Table", {"AHD':", "Absolute Humidity Deficit", "(x0.001 kg/kg DA)"}};
}  // namespace heading

}  // namespace tables_window

}  // namespace hygrodex
