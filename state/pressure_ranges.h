#pragma once

#include "state/entry_ranges.h"
#include "state/pressure_conversions.h"

namespace state {

// The ranges the settings dialogs take a pressure and an elevation in, set by how far the fits
// between them hold.

// The elevation in m. From -1000 m up an elevation comes back from its fitted pressure within 1 m;
// they part at -1068 m, and fast below (-5000 m comes back as -6240 m, 1000 kPa as -200 million m).
// At 8900 m the fitted pressure, 31.224 kPa, is still above the lowest Patm, which it reaches near
// 8906 m. Up there the round trip drifts inwards (8900 m comes back as 8831 m), never out of range.
inline constexpr Entry_Range Elevation_m_Range{-1000, 8900};
// The elevation in ft: -3280.84 ft and 29199.47 ft, rounded as the ft edit shows them; in m they
// show as the bounds above.
inline constexpr Entry_Range Elevation_ft_Range{-3281, 29199};

// A pressure in kPa: the range both programs take (Patm_Acceptable).
Passed_Bound kPa_Bound_Passed(float P);
// A pressure in psi: taken when the kPa it converts to is.
Passed_Bound psi_Bound_Passed(float psi);
// An elevation in m and in ft.
Passed_Bound m_Bound_Passed(float h);
Passed_Bound ft_Bound_Passed(float ft);

// Whether the elevation that a set converted from a pressure has lies in the elevation range,
// where the fit of the elevation holds; elsewhere the dialog shows none.
bool Elevation_Holds(const Pressure_Set& set);

}  // namespace state
