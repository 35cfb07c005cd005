#include "main/psy.h"
#include "ui/buttons.h"
#include "ui/calling.h"
#include "ui/containers.h"
#include "ui/static_controls.h"

namespace hygrodex {

// Binds every handler to its controls' events, each by assignment; the handlers of a topic that
// serve many controls are bound in loops of their own.
void TForm1::Bind_Handlers() {
    ZoomOut->OnClick = ui::calling(this, &TForm1::ZoomOutClick);
    ZoomIn->OnClick = ui::calling(this, &TForm1::ZoomInClick);
    Btn_default->OnClick = ui::calling(this, &TForm1::Btn_defaultClick);
    for (ui::Check_Box* line_switch : {Check_T, Check_RH, Check_AH, Check_H, Check_SV, Check_Pw})
        line_switch->OnClick = ui::calling(this, &TForm1::DrawPsyExecute);
    DrawPsy->OnExecute = ui::calling(this, &TForm1::DrawPsyExecute);
    Check_unit->OnClick = ui::calling(this, &TForm1::Check_unitClick);
    MoveBar->OnChange = ui::calling(this, &TForm1::MoveBarChange);
    PageControl1->OnChange = ui::calling(this, &TForm1::PageControl1Change);
    Exit->OnExecute = ui::calling(this, &TForm1::ExitExecute);
    N3->OnClick = ui::calling(this, &TForm1::N3Click);
    M_about->OnClick = ui::calling(this, &TForm1::M_aboutClick);
    Bind_Table_Menu();
    Bind_Entries();
    Col_pad_after[Row::Tdb].OnExit = ui::calling(this, &TForm1::Edit_ptdb2Exit);
    Edit_peff->OnExit = ui::calling(this, &TForm1::Edit_peffExit);
    Col_vpd_leaf[Row::Tdb].OnExit = ui::calling(this, &TForm1::Edit_vtdb2Exit);
    SBtn_two1->OnClick = ui::calling(this, &TForm1::SBtn_two1Click);
    SBtn_two2->OnClick = ui::calling(this, &TForm1::SBtn_two2Click);
    Btn_2cal->OnClick = ui::calling(this, &TForm1::Btn_2calClick);
    Btn_efficiency->OnClick = ui::calling(this, &TForm1::Btn_efficiencyClick);
    Btn_vpd->OnClick = ui::calling(this, &TForm1::Btn_vpdClick);

    // Every sheet's key filter is the window's one filter (the Process Diff. column has none).
    for (const State_Column* column : Typed_Columns())
        for (ui::Edit* edit : column->edits) edit->OnKeyPress = ui::calling(this, &TForm1::EditKeyPress);
    Edit_peff->OnKeyPress = ui::calling(this, &TForm1::EditKeyPress);

    Bind_Hints();
    Chart_Image->OnMouseMove = ui::calling(this, &TForm1::Chart_ImageMouseMove);
    Chart_Image->OnMouseDown = ui::calling(this, &TForm1::Chart_ImageMouseDown);
    Bind_Crosshair();
}

}  // namespace hygrodex
