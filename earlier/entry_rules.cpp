/*
 * Holds, for each entry the state panel takes, its bounds, how it is entered and its two refusal
 * texts. Entry_Rule_Of indexes the table by the Entry value, so the rows must stay in the enum's
 * order.
 */
#include "earlier/entry_rules.h"

#include "texts/moistrel.h"

#include "state/entry_chains.h"
#include "state/entry_limits.h"
#include "state/entry_ranges.h"

using state::AH_Sat;
using state::Enter_AH;
using state::Enter_DOS;
using state::Enter_Pw;
using state::Enter_RH;
using state::Enter_Tdb;
using state::Enter_Tdp;
using state::Enter_Twb;
using state::Percent_Range;
using state::Tdb_Range;
using state::Tdp_Min;
using state::Twb_Min;

namespace moistrel {

namespace {

using commands::fixed;
using commands::highest;
using commands::lowest;
using commands::of_state;
using commands::ruleless;

// Each row holds a flag, the highest and lowest bound, the entry function, then the too-high and
// too-low texts. Tdb and RH take fixed ranges, and DOS lies in 0..1. Twb and Tdp may not exceed
// the stored Tdb, AH may not exceed its saturation value, and Pw may not exceed the stored Pws.
// Only the Twb row sets the flag, and only Twb and Tdp use their entry functions without ruleless.
const Entry_Rule Rules[] = {
    {{false, highest<Tdb_Range>, lowest<Tdb_Range>, ruleless<Enter_Tdb>}, Tdb_Texts.too_high, Tdb_Texts.too_low},
    {{false, highest<Percent_Range>, lowest<Percent_Range>, ruleless<Enter_RH>}, RH_Texts.too_high, RH_Texts.too_low},
    {{true, of_state<commands::Stored_Tdb>, of_state<Twb_Min>, Enter_Twb}, Twb_Texts.too_high, Twb_Texts.too_low},
    {{false, of_state<commands::Stored_Tdb>, of_state<Tdp_Min>, Enter_Tdp}, Tdp_Texts.too_high, Tdp_Texts.too_low},
    {{false, of_state<AH_Sat>, fixed<0.0f>, ruleless<Enter_AH>}, AH_Texts.too_high, AH_Texts.too_low},
    {{false, fixed<1.0f>, fixed<0.0f>, ruleless<Enter_DOS>}, DOS_Texts.too_high, DOS_Texts.too_low},
    {{false, of_state<commands::Stored_Pws>, fixed<0.0f>, ruleless<Enter_Pw>}, Pw_Texts.too_high, Pw_Texts.too_low},
};

}  // namespace

const Entry_Rule& Entry_Rule_Of(Entry entry) { return Rules[static_cast<int>(entry)]; }

// The whole table, in Entry order, for callers that walk every rule.
std::span<const Entry_Rule> Entry_Rules() { return Rules; }

}  // namespace moistrel
