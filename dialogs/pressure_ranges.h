#pragma once

#include "state/pressure_conversions.h"

namespace dialogs {

// Which bound of its edit's range a value lies beyond, if any.
enum class Passed_Bound { None, Low, High };

// A pressure in kPa: the range both programs take (state::Patm_Acceptable).
Passed_Bound kPa_Bound_Passed(float P);
// A pressure in psi: taken when the kPa it converts to is.
Passed_Bound psi_Bound_Passed(float psi);
// An elevation in m: from the lowest elevation at which the two fits still agree, up to the
// highest whose fitted pressure is still taken.
Passed_Bound m_Bound_Passed(float h);
// An elevation in ft: the range in m, each bound in whole feet as the ft edit shows it.
Passed_Bound ft_Bound_Passed(float ft);

// Whether the elevation that a set converted from a pressure has lies in the elevation range,
// where the fit of the elevation holds; elsewhere the dialog shows none.
bool Elevation_Holds(const state::Pressure_Set& set);

}  // namespace dialogs
