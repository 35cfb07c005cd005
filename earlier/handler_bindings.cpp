#include <string_view>

#include "commands/key_filter.h"
#include "commands/menu_commands.h"
#include "commands/step_label.h"
#include "commands/zoom_buttons.h"
#include "earlier/about.h"
#include "earlier/chart/moves.h"
#include "earlier/entry_rules.h"
#include "earlier/hint_lines.h"
#include "earlier/psy.h"
#include "earlier/status.h"
#include "earlier/status_panels.h"
#include "ui/buttons.h"
#include "ui/calling.h"
#include "ui/connected.h"
#include "ui/containers.h"
#include "ui/edit.h"
#include "ui/static_controls.h"

namespace moistrel {

namespace {}  // namespace

// H, SV, Hfg and Pws take no input and have no handler but the key filter, and the hidden Hfg
// switch has none.
void TForm1::Bind_Handlers() {
    // Edit_tdbExit and Edit_tdbEnter to Edit_pwExit and Edit_pwEnter: each editable field of the
    // panel takes its property every time it is left, and shows its range when entered.
    const struct {
        Entry entry;
        ui::Edit* edit;
    } editable_fields[] = {{Entry::Tdb, Edit_tdb}, {Entry::RH, Edit_rh}, {Entry::Twb, Edit_twb},
                           {Entry::Tdp, Edit_tdp}, {Entry::AH, Edit_ah}, {Entry::DOS, Edit_dos},
                           {Entry::Pw, Edit_pw}};
    for (const auto& [entry, edit] : editable_fields) {
        edit->OnExit = [this, entry, edit](ui::Control&) { Enter_Property(entry, *edit); };
        edit->OnEnter = [this, entry](ui::Control&) { Show_Range_Hint(entry); };
    }
    // EditKeyPress: the characters of a number pass; Enter moves on through the panel.
    for (ui::Edit* edit :
         {Edit_tdb, Edit_rh, Edit_twb, Edit_tdp, Edit_ah, Edit_h, Edit_sv, Edit_hfg, Edit_dos, Edit_pws, Edit_pw})
        edit->OnKeyPress = [this](ui::Control&, char& key) {
            commands::Filter_Entry_Key(key, *Message3, Value_Request, Walk, *this);
        };

    const auto hover = [this](std::string_view text) {
        return [this, text](ui::Control&, ui::Shift_State, int, int) { Show_Hover_Hint(text); };
    };
    GroupBox1->OnMouseMove = hover(hover_text::Line_Switches);
    GroupBox2->OnMouseMove = hover(hover_text::State_Panel);
    GroupBox3->OnMouseMove = hover(hover_text::Chart_Adjustment);
    GroupBox4->OnMouseMove = hover(hover_text::Messages);
    Button1->OnMouseMove = hover(hover_text::Exit_Button);
    // FormMouseMove: the prompt and the readout of the chart go when the pointer leaves it for the
    // background.
    OnMouseMove = [this](ui::Control&, ui::Shift_State, int, int) {
        StatusBar1->set_panel_text(Hover_Panel, "");
        StatusBar1->set_panel_text(Readout_Panel, "");
    };

    // Shows the settings dialog as it was left, without filling it from the current Patm.
    N3->OnClick = [this](ui::Menu_Item&) { ui::connected(config).show_modal(); };
    M_about->OnClick = [this](ui::Menu_Item&) { commands::Show_About(AboutBox); };
    // ExitExecute: the exit button runs the action.
    Exit->OnExecute = [this](ui::Action&) { commands::Exit_Program(*this); };
    Button1->OnClick = [this](ui::Control&) { commands::Exit_Program(*this); };

    // The view of the chart: zoom, the default view, and a redraw when a line switch changes.
    const auto zoom = [this](void (*step)(int&, const commands::Zoom_Buttons&)) {
        return [this, step](ui::Control&) {
            step(Chart.Half_Span, {*ZoomIn, *ZoomOut});
            Draw_Chart();
        };
    };
    ZoomOut->OnClick = zoom(commands::Zoom_Out);
    ZoomIn->OnClick = zoom(commands::Zoom_In);
    // BitBtn5Click: the chart is always centred on Tdb, so the default view has no centre to reset.
    BitBtn5->OnClick = zoom(commands::Default_Zoom);
    // DrawPsyExecute
    DrawPsy->OnExecute = [this](ui::Action&) { Draw_Chart(); };
    for (ui::Check_Box* line_switch : {Check_T, Check_RH, Check_AH, Check_H, Check_SV})
        line_switch->OnClick = [this](ui::Control&) { Draw_Chart(); };
    MoveBar->OnChange = [this](ui::Control&) { commands::Show_Step(*MoveBar, *Move_Label); };

    Chart_Image->OnMouseMove = [this](ui::Control&, ui::Shift_State, int X, int Y) { Show_Pointer_State(X, Y); };
    Chart_Image->OnMouseDown = [this](ui::Control&, ui::Mouse_Button, ui::Shift_State, int X, int Y) {
        Take_Pixel(X, Y);
    };
    // Move the state by the step bar's pixels: up and down at its Tdb, left and right at its AH.
    const auto move = [this](Move_Button button) { return [this, button](ui::Control&) { Move_State(button); }; };
    Btn_up->OnClick = move(Move_Button::Up);
    Btn_down->OnClick = move(Move_Button::Down);
    Btn_left->OnClick = move(Move_Button::Left);
    Btn_right->OnClick = move(Move_Button::Right);
}

}  // namespace moistrel
