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
    const auto step = [this](chart::Crosshair_Move move) {
        return [this, move](ui::Control&) { Step_Crosshair(move); };
    };
    Btn_up->OnClick = step({Temperature, Plus});
    Btn_down->OnClick = step({Temperature, Minus});
    Btn_left->OnClick = step({Humidity_Ratio, Minus});
    Btn_right->OnClick = step({Humidity_Ratio, Plus});
    Btn_rh_up->OnClick = step({Relative_Humidity, Plus});
    Btn_rh_down->OnClick = step({Relative_Humidity, Minus});
    Btn_h_up->OnClick = step({Enthalpy, Minus});
    Btn_h_down->OnClick = step({Enthalpy, Plus});
}

}  // namespace hygrodex
