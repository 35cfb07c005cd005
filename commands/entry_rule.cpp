/*
 * Checks an entered value against a rule's upper limit, then its lower one, and either reports a
 * refusal or stores a changed value.
 */
#include "commands/entry_rule.h"

#include "state/state_steps.h"

using state::Air_State;
using state::Wet_Entry_Rule;

namespace commands {

void Enter_Property(Air_State& state, float value, const Entry_Rule& rule, Wet_Entry_Rule wet,
                    const Entry_Report& report) {
    // The limits are judged on a copy, so a refused entry commits only the Pws that refuse allows.
    Air_State at_limits = state;
    if (rule.stores_pws_first) state::step::Pws_From_Tdb(at_limits);
    const auto refuse = [&](const std::function<void()>& tell) {
        if (report.changed() && at_limits.Pw <= at_limits.Pws) state.Pws = at_limits.Pws;
        tell();
    };
    if (value > rule.upper_limit(at_limits, wet)) {
        refuse(report.too_high);
    } else if (value < rule.lower_limit(at_limits, wet)) {
        refuse(report.too_low);
    } else if (report.changed()) {
        if (report.accepted) report.accepted();
        state.Pws = at_limits.Pws;
        rule.store(state, value, wet);
    }
}

}  // namespace commands
