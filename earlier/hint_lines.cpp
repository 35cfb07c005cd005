/*
 * Writes the hint lines for the state panel: entering a field shows its name and range, and
 * hovering over a control writes its hint to the status bar. Hints pairs each Entry with its
 * texts, and for Twb, Tdp, AH and Pw with limits that Range_Line applies to the current state.
 */
#include "earlier/hint_lines.h"

#include <string>

#include "earlier/psy.h"
#include "earlier/status_panels.h"
#include "texts/moistrel.h"
#include "ui/containers.h"
#include "ui/static_controls.h"

using state::Air_State;

namespace moistrel {

namespace {

using commands::AH_Limits;
using commands::Pw_Limits;
using commands::Tdp_Limits;
using commands::Twb_Limits;

// Rows follow the Entry order that Range_Hint_Of indexes by; rows given no limits take the
// member's default.
constexpr Range_Hint Hints[] = {
    {Tdb_Texts.name, Tdb_Texts.range},
    {RH_Texts.name, RH_Texts.range},
    {Twb_Texts.name, Twb_Texts.range, Twb_Limits},
    {Tdp_Texts.name, Tdp_Texts.range, Tdp_Limits},
    {AH_Texts.name, AH_Texts.range, AH_Limits},
    {DOS_Texts.name, DOS_Texts.range},
    {Pw_Texts.name, Pw_Texts.range, Pw_Limits},
};

}  // namespace

const Range_Hint& Range_Hint_Of(Entry entry) { return Hints[static_cast<int>(entry)]; }

std::string Range_Line(const Range_Hint& hint, const Air_State& state) {
    return commands::Range_Line(hint.line2, hint.limits, state);
}

std::span<const Range_Hint> Range_Hints() { return Hints; }

// The third line keeps what the field just left wrote there.
void TForm1::Show_Range_Hint(Entry entry) {
    const Range_Hint& hint = Range_Hint_Of(entry);
    Message1->set_caption(std::string(hint.line1));
    // The range line is built against the current State, so its limits follow the state at the
    // moment the field is entered.
    Message2->set_caption(Range_Line(hint, State));
}

// Hover hints go to their own status-bar panel and leave the message lines alone.
void TForm1::Show_Hover_Hint(std::string_view text) { StatusBar1->set_panel_text(Hover_Panel, std::string(text)); }

}  // namespace moistrel
