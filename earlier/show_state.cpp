/*
 * Writes the value of every state-panel field from State into its edit, cut to that field's shown
 * length, then redraws the chart.
 */
#include "earlier/psy.h"
#include "earlier/shown_text.h"
#include "earlier/state_panel.h"
#include "ui/edit.h"

namespace moistrel {

void TForm1::Show_State() {
    for (const Panel_Field& field : State_Panel::Fields)
        (this->*field.edit)->set_text(Shown_Text(State.*field.value, field.shown_characters));
    Draw_Chart();
}

}  // namespace moistrel
