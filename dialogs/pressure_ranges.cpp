#include "dialogs/pressure_ranges.h"

#include "state/entry_limits.h"
#include "state/pressure_conversions.h"

using state::From_kPa;
using state::From_psi;
using state::Pressure_Set;

namespace dialogs {

namespace {

struct Range {
    float lowest;
    float highest;
};

// From -1000 m up an elevation comes back from its fitted pressure within 1 m (they part at
// -1068 m and fast below: -5000 m comes back as -6240 m, and 1000 kPa as -200 million m). At
// 8900 m the fitted pressure, 31.224 kPa, is still above the lowest Patm, which it reaches near
// 8906 m. Up there the round trip drifts inwards (8900 m comes back as 8831 m), never out of range.
constexpr Range Elevation_m = {-1000, 8900};
// -3280.84 ft and 29199.47 ft, rounded as the ft edit shows them; in m they show as the bounds
// above.
constexpr Range Elevation_ft = {-3281, 29199};

Passed_Bound bound_passed(const Range& range, float value) {
    if (value < range.lowest) return Passed_Bound::Low;
    if (value > range.highest) return Passed_Bound::High;
    return Passed_Bound::None;
}

}  // namespace

Passed_Bound kPa_Bound_Passed(float P) {
    if (state::Patm_Acceptable(P)) return Passed_Bound::None;
    return P > state::Highest_Patm ? Passed_Bound::High : Passed_Bound::Low;
}

// Far outside the range the conversion to kPa would overflow, so the bounds in psi come first:
// above the highest Patm in psi every conversion is above it too, and no negative one is taken.
Passed_Bound psi_Bound_Passed(float psi) {
    if (psi > From_kPa(state::Highest_Patm).psi) return Passed_Bound::High;
    if (psi <= 0) return Passed_Bound::Low;
    return kPa_Bound_Passed(From_psi(psi).kPa);
}

Passed_Bound m_Bound_Passed(float h) { return bound_passed(Elevation_m, h); }

Passed_Bound ft_Bound_Passed(float ft) { return bound_passed(Elevation_ft, ft); }

bool Elevation_Holds(const Pressure_Set& set) { return m_Bound_Passed(set.m) == Passed_Bound::None; }

}  // namespace dialogs
