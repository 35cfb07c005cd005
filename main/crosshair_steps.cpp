#include "chart/crosshair_steps.h"

#include "chart/pointer_texts.h"
#include "main/psy.h"
#include "main/status_panels.h"
#include "ui/buttons.h"
#include "ui/containers.h"

namespace hygrodex {

void TForm1::Step_Crosshair(const chart::Crosshair_Move& move) {
    const chart::Crosshair_Target target = chart::Step_Target(Chart, State, move, MoveBar->position());
    // A step that fails part-way changes neither the state nor the crosshair text.
    chart::Set_Point(State, target.point, target.enthalpy);
    StatusBar1->set_panel_text(Point_Panel, chart::Crosshair_Text(target.point.Tdb, target.point.RH));
    Show_State();
}

void TForm1::Bind_Crosshair() {
    using enum chart::Step_Line;
    constexpr chart::Step_Direction Minus = chart::Step_Direction::Decreasing;
    constexpr chart::Step_Direction Plus = chart::Step_Direction::Increasing;
    // Btn_upClick to Btn_h_downClick: each button of the pad steps along its line.
    const struct {
        ui::Button* button;
        chart::Crosshair_Move move;
    } pad[] = {{Btn_up, {Temperature, Plus}},          {Btn_down, {Temperature, Minus}},
               {Btn_left, {Humidity_Ratio, Minus}},    {Btn_right, {Humidity_Ratio, Plus}},
               {Btn_rh_up, {Relative_Humidity, Plus}}, {Btn_rh_down, {Relative_Humidity, Minus}},
               {Btn_h_up, {Enthalpy, Minus}},          {Btn_h_down, {Enthalpy, Plus}}};
    for (const auto& [button, move] : pad) button->OnClick = [this, move](ui::Control&) { Step_Crosshair(move); };
}

}  // namespace hygrodex
