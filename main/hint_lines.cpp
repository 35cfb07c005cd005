#include <array>
#include <string>
#include <string_view>

#include "commands/hint_limits.h"
#include "main/psy.h"
#include "main/status_panels.h"
#include "texts/hygrodex.h"
#include "ui/buttons.h"
#include "ui/containers.h"

namespace hygrodex {

// The guidance the main window gives: three message lines for the field that takes the focus,
// and a line in the status bar for the side-panel control under the pointer. Both only write
// texts; the ranges are those of the current state, the same on every sheet.
namespace {

using commands::AH_Limits;
using commands::H_Limits;
using commands::Pw_Limits;
using commands::SV_Limits;
using commands::Tdp_Limits;
using commands::Twb_Limits;

// What an entered field writes. With limits, the second line is the format of the range they fill
// in.
struct Hint_Lines {
    Message_Lines text;
    commands::Limits_Of limits = nullptr;
};

// After the pad the air is cooler, but never below the outdoor wet bulb.
commands::Range_Limits after_pad_limits(const state::Air_State& state) { return {state.Twb, state.Tdb}; }

struct Row_Hint {
    Row row;
    Hint_Lines lines;
};

constexpr std::array<Row_Hint, Row_Count> Row_Hints{{
    {Row::Tdb, {hint::Tdb}},
    {Row::RH, {hint::RH}},
    {Row::Twb, {hint::Twb, Twb_Limits}},
    {Row::Tdp, {hint::Tdp, Tdp_Limits}},
    {Row::AH, {hint::AH, AH_Limits}},
    {Row::H, {hint::H, H_Limits}},
    {Row::SV, {hint::SV, SV_Limits}},
    {Row::Hfg, {hint::Hfg}},
    {Row::DOS, {hint::DOS}},
    {Row::Pws, {hint::Pws}},
    {Row::Pw, {hint::Pw, Pw_Limits}},
}};

constexpr bool row_hints_in_row_order() {
    for (std::size_t i = 0; i < Row_Count; ++i)
        if (row_index(Row_Hints[i].row) != i) return false;
    return true;
}
static_assert(row_hints_in_row_order(), "Row_Hints must be indexed by Row");

constexpr Hint_Lines After_Pad_Tdb_Hint = {hint::After_Pad_Tdb, after_pad_limits};
constexpr Hint_Lines Efficiency_Hint = {hint::Efficiency};
constexpr Hint_Lines Output_Hint = {hint::Output};

}  // namespace

void TForm1::Bind_Hints() {
    const auto show = [this](const Hint_Lines& lines) {
        return [this, &lines](ui::Control&) {
            const std::string range = commands::Range_Line(lines.text.second, lines.limits, State);
            Write_Message_Lines({lines.text.first, range, lines.text.third});
        };
    };
    // Edit_tdbEnter to Edit_pwEnter: a row's hint is the same in every current-state column; the
    // leaf's Tdb is entered as air's.
    for (const State_Column* column : Current_State_Columns())
        for (const Row_Hint& row_hint : Row_Hints) (*column)[row_hint.row].OnEnter = show(row_hint.lines);
    // Edit_vtdb2Enter is Edit_tdbEnter; Edit_ptdb2Enter and Edit_peffEnter have hints of their own.
    const struct {
        ui::Edit* edit;
        const Hint_Lines& lines;
    } field_hints[] = {{&Col_vpd_leaf[Row::Tdb], Row_Hints[row_index(Row::Tdb)].lines},
                       {&Col_pad_after[Row::Tdb], After_Pad_Tdb_Hint},
                       {Edit_peff, Efficiency_Hint}};
    for (const auto& [edit, lines] : field_hints) edit->OnEnter = show(lines);

    // Edit_clsEnter: every output edit, below the columns' entered Tdb and beside them.
    for (ui::Edit* output : Col_two_diff.edits) output->OnEnter = show(Output_Hint);
    for (const State_Column* column : {&Col_pad_after, &Col_vpd_leaf})
        for (const Row_Info& info : State_Rows)
            if (info.row != Row::Tdb) (*column)[info.row].OnEnter = show(Output_Hint);
    for (ui::Edit* output : {Edit_vvpd, Edit_vtdbd}) output->OnEnter = show(Output_Hint);

    // FormMouseMove, Group_curvesMouseMove and the like: each writes its hover hint.
    const struct {
        ui::Control* control;
        std::string_view text;
    } hover_hints[] = {{this, hover_text::Background},
                       {Group_curves, hover_text::Curves},
                       {Group_corsshair, hover_text::Crosshair},
                       {Btn_h_up, hover_text::H_Line},
                       {Btn_h_down, hover_text::H_Line},
                       {Btn_rh_up, hover_text::RH_Curves},
                       {Btn_rh_down, hover_text::RH_Curves},
                       {Btn_up, hover_text::Tdb_Line},
                       {Btn_down, hover_text::Tdb_Line},
                       {Btn_right, hover_text::AH_Line},
                       {Btn_left, hover_text::AH_Line},
                       {ZoomOut, hover_text::Zoom_Out},
                       {ZoomIn, hover_text::Zoom_In},
                       {Btn_default, hover_text::Default_View},
                       {Check_auto, hover_text::Centralize},
                       {Check_unit, hover_text::Unit_Label}};
    for (const auto& [control, text] : hover_hints)
        control->OnMouseMove = [this, text](ui::Control&, ui::Shift_State, int, int) {
            StatusBar1->set_panel_text(Hover_Panel, std::string(text));
        };
}

}  // namespace hygrodex
