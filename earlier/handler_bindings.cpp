#include <optional>
#include <string_view>

#include "earlier/chart/moves.h"
#include "earlier/hint_lines.h"
#include "earlier/psy.h"
#include "earlier/state_panel.h"
#include "ui/buttons.h"
#include "ui/calling.h"
#include "ui/containers.h"
#include "ui/edit.h"
#include "ui/static_controls.h"

namespace moistrel {

// Binds every handler to its controls' events, each by assignment; the handlers that serve many
// controls are bound in loops over their tables. The hidden Hfg switch has no handler.
void TForm1::Bind_Handlers() {
    // Edit_tdbExit and Edit_tdbEnter to Edit_pwExit and Edit_pwEnter: each editable field of the
    // panel takes its property every time it is left, and shows its range when entered; the
    // computed ones have the key filter only.
    for (const Panel_Field& field : State_Panel::Fields) {
        ui::Edit* edit = this->*field.edit;
        edit->OnKeyPress = ui::calling(this, &TForm1::EditKeyPress);
        if (const std::optional<Entry> entry = field.entry) {
            edit->OnExit = [this, entry = *entry, edit](ui::Control&) { Enter_Property(entry, *edit); };
            edit->OnEnter = [this, entry = *entry](ui::Control&) { Show_Range_Hint(entry); };
        }
    }

    // GroupBox1MouseMove to GroupBox4MouseMove and Button1MouseMove: each writes its hover hint.
    const struct {
        ui::Control* control;
        std::string_view text;
    } hover_hints[] = {{GroupBox1, hover_text::Line_Switches},
                       {GroupBox2, hover_text::State_Panel},
                       {GroupBox3, hover_text::Chart_Adjustment},
                       {GroupBox4, hover_text::Messages},
                       {Button1, hover_text::Exit_Button}};
    for (const auto& [control, text] : hover_hints)
        control->OnMouseMove = [this, text](ui::Control&, ui::Shift_State, int, int) { Show_Hover_Hint(text); };
    OnMouseMove = ui::calling(this, &TForm1::FormMouseMove);

    N3->OnClick = ui::calling(this, &TForm1::N3Click);
    M_about->OnClick = ui::calling(this, &TForm1::M_aboutClick);
    Exit->OnExecute = ui::calling(this, &TForm1::ExitExecute);
    Button1->OnClick = ui::calling(this, &TForm1::ExitExecute);

    ZoomOut->OnClick = ui::calling(this, &TForm1::ZoomOutClick);
    ZoomIn->OnClick = ui::calling(this, &TForm1::ZoomInClick);
    BitBtn5->OnClick = ui::calling(this, &TForm1::BitBtn5Click);
    DrawPsy->OnExecute = ui::calling(this, &TForm1::DrawPsyExecute);
    for (ui::Check_Box* line_switch : {Check_T, Check_RH, Check_AH, Check_H, Check_SV})
        line_switch->OnClick = ui::calling(this, &TForm1::DrawPsyExecute);
    MoveBar->OnChange = ui::calling(this, &TForm1::MoveBarChange);

    Chart_Image->OnMouseMove = ui::calling(this, &TForm1::Chart_ImageMouseMove);
    Chart_Image->OnMouseDown = ui::calling(this, &TForm1::Chart_ImageMouseDown);
    // Btn_upClick to Btn_rightClick: up and down at the state's Tdb, left and right at its AH, by
    // the step bar's pixels.
    const struct {
        ui::Button* button;
        Move_Button move;
    } move_buttons[] = {{Btn_up, Move_Button::Up},
                        {Btn_down, Move_Button::Down},
                        {Btn_left, Move_Button::Left},
                        {Btn_right, Move_Button::Right}};
    for (const auto& [button, move] : move_buttons) button->OnClick = [this, move](ui::Control&) { Move_State(move); };
}

}  // namespace moistrel
