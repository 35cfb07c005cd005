#include "state/pressure_ranges.h"

#include "state/entry_limits.h"

namespace state {

Passed_Bound kPa_Bound_Passed(float P) {
    if (Patm_Acceptable(P)) return Passed_Bound::None;
    return P > Highest_Patm ? Passed_Bound::High : Passed_Bound::Low;
}

// Far outside the range the conversion to kPa would overflow, so the bounds in psi come first:
// above the highest Patm in psi every conversion is above it too, and no negative one is taken.
Passed_Bound psi_Bound_Passed(float psi) {
    if (psi > From_kPa(Highest_Patm).psi) return Passed_Bound::High;
    if (psi <= 0) return Passed_Bound::Low;
    return kPa_Bound_Passed(From_psi(psi).kPa);
}

Passed_Bound m_Bound_Passed(float h) { return Bound_Passed(h, Elevation_m_Range); }

Passed_Bound ft_Bound_Passed(float ft) { return Bound_Passed(ft, Elevation_ft_Range); }

bool Elevation_Holds(const Pressure_Set& set) { return m_Bound_Passed(set.m) == Passed_Bound::None; }

}  // namespace state
