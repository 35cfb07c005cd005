#include "main/property_entry.h"
#include "main/psy.h"
#include "main/range_messages.h"
#include "numtext/mask_format.h"
#include "numtext/text_to_number.h"
#include "state/entry_ranges.h"
#include "ui/application.h"

using state::Too_High_Message;
using state::Too_Low_Message;
using state::Wet_Entry_Rule;

namespace hygrodex {

void TForm1::Enter_Property(Row row, const State_Column& column) {
    const std::string text = column[row].text();
    if (!text.empty()) {
        const Property_Entry& entry = property_entry(row);
        const Wet_Entry_Rule rule = &column == &Col_state ? Wet_Entry_Rule::Shown_Tdb : Wet_Entry_Rule::Stored_Tdb;
        // A text that is not a number ends the entry here, before the refresh.
        const float value = numtext::text_to_single(text);
        commands::Enter_Property(
            State, value, entry, rule,
            {.too_high = [&] { application().error_box(Too_High_Message(entry.name)); },
             .too_low = [&] { application().error_box(Too_Low_Message(entry.name)); },
             .changed = [&] { return text != numtext::format_mask(shown_value(row, State), entry.change_mask); },
             .accepted = {}});
    }
    Show_State();
}

// Edit_tdbExit to Edit_pwExit, and their like Edit_2tdb1Exit, Edit_ptdb1Exit, Edit_vtdb1Exit and
// so on: the current-state columns of the Process, Pad and VPD sheets take their entries as the
// State sheet does; Enter_Property applies the column rule of Twb and Tdp to any column but the
// State one.
void TForm1::Bind_Entries() {
    for (const State_Column* column : Current_State_Columns())
        for (const Row_Info& info : State_Rows)
            if (!info.read_only)
                (*column)[info.row].OnExit = [this, row = info.row, column](ui::Control&) {
                    Enter_Property(row, *column);
                };
}

}  // namespace hygrodex
