/*
 * Maps each row that takes a typed value to the rule for entering it into the air state: its upper
 * and lower limits, the function that applies the value, the name shown in refusals and the mask
 * of its change test. Enter_Property in the window fetches the entry for a row through
 * property_entry and passes it to commands::Enter_Property with the wet-entry rule. The limits are
 * fixed, taken from a range, or computed from the current state.
 */
#include "main/property_entry.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/float_env.h"
#include "state/entry_chains.h"
#include "state/entry_ranges.h"
#include "texts/hygrodex.h"

namespace hygrodex {

namespace {

using commands::fixed;
using commands::highest;
using commands::lowest;
using commands::of_state;
using commands::ruleless;

// The degree of saturation is typed in % and held as a fraction.
constexpr long double Percent = 0.01L;

// The typed percentage is scaled by 0.01 in long double and rounded to float, and the wet-entry
// rule is ignored: a typed 45 enters a DOS of 0.45.
void dos_in_percent(state::Air_State& s, float value, state::Wet_Entry_Rule) {
    state::Enter_DOS(s, engine::to_single(Percent * value));
}

// An entry whose change test uses the row's display mask.
Property_Entry shown_as_masked(commands::Entry_Rule rule, Row row, std::string_view name) {
    // The change test formats the state's shown value with this mask, so retyping exactly what is
    // shown counts as no change.
    return {rule, row, name, row_info(row).mask};
}

const Property_Entry Entries[] = {
    shown_as_masked({false, highest<state::Tdb_Range>, lowest<state::Tdb_Range>, ruleless<state::Enter_Tdb>}, Row::Tdb,
                    refusal_name::Tdb),
    shown_as_masked({false, highest<state::Percent_Range>, lowest<state::Percent_Range>, ruleless<state::Enter_RH>},
                    Row::RH, refusal_name::RH),
    shown_as_masked({true, state::Wet_Entry_Top, of_state<state::Twb_Min>, state::Enter_Twb}, Row::Twb,
                    refusal_name::Twb),
    shown_as_masked({false, state::Wet_Entry_Top, of_state<state::Tdp_Min>, state::Enter_Tdp}, Row::Tdp,
                    refusal_name::Tdp),
    shown_as_masked({false, of_state<state::AH_Sat>, fixed<0.0f>, ruleless<state::Enter_AH>}, Row::AH,
                    refusal_name::AH),
    // Shown with three decimals, compared with four.
    {{false, of_state<state::H_Sat>, of_state<state::H_Min>, ruleless<state::Enter_H>},
     Row::H,
     refusal_name::H,
     "###0.####"},
    shown_as_masked({false, of_state<state::SV_Sat>, of_state<state::SV_Min>, ruleless<state::Enter_SV>}, Row::SV,
                    refusal_name::SV),
    shown_as_masked({false, highest<state::Percent_Range>, lowest<state::Percent_Range>, dos_in_percent}, Row::DOS,
                    refusal_name::DOS),
    shown_as_masked({false, of_state<commands::Stored_Pws>, fixed<0.0f>, ruleless<state::Enter_Pw>}, Row::Pw,
                    refusal_name::Pw),
};

}  // namespace

// A linear search whose first match wins; Hfg and Pws have no entry, and asking for them throws
// logic_error naming the row's tag.
const Property_Entry& property_entry(Row row) {
    const auto* found = std::find_if(std::begin(Entries), std::end(Entries),
                                     [row](const Property_Entry& entry) { return entry.row == row; });
    if (found == std::end(Entries)) throw std::logic_error("the row takes no entry: " + std::string(row_info(row).tag));
    return *found;
}

}  // namespace hygrodex
