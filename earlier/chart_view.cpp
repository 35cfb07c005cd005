/*
 * Redraws the main form's chart from its controls. The five check boxes become the line switches,
 * and each zoom handler changes Chart.Half_Span through a commands step before drawing again.
 */
#include "commands/step_label.h"
#include "commands/zoom_buttons.h"
#include "earlier/psy.h"
#include "ui/buttons.h"
#include "ui/containers.h"
#include "ui/static_controls.h"

namespace moistrel {

void TForm1::Draw_Chart() {
    const Line_Switches switches{Check_RH->checked(), Check_T->checked(), Check_AH->checked(), Check_H->checked(),
                                 Check_SV->checked()};
    // The painter's outcome goes to Apply_Outcome together with the zoom-out button.
    commands::Apply_Outcome(Painter.Draw_Chart(switches, *Chart_Image, Chart, AH_Tables, State), *ZoomOut);
}

void TForm1::DrawPsyExecute() { Draw_Chart(); }

void TForm1::Zoom(void (*step)(int&, const commands::Zoom_Buttons&)) {
    // The step gets both zoom buttons along with the span it changes.
    step(Chart.Half_Span, {*ZoomIn, *ZoomOut});
    Draw_Chart();
}

void TForm1::ZoomOutClick(ui::Control&) { Zoom(commands::Zoom_Out); }

void TForm1::ZoomInClick(ui::Control&) { Zoom(commands::Zoom_In); }

void TForm1::BitBtn5Click(ui::Control&) { Zoom(commands::Default_Zoom); }

void TForm1::MoveBarChange(ui::Control&) { commands::Show_Step(*MoveBar, *Move_Label); }

}  // namespace moistrel
