#pragma once

#include <optional>

#include "state/air_state.h"

namespace state {

// A leaf is taken as saturated air at its temperature; the vapour-pressure deficit is its
// saturation pressure less the air's vapour pressure.

// Saturated air at the leaf's temperature and the pressure Patm.
Air_State Leaf_State(float Patm, float Tleaf);

// The saturation pressure at the leaf's temperature less the air's vapour pressure (kPa), as a
// float. The temperature must have a saturation pressure.
float Vapour_Pressure_Deficit(float Tleaf, float air_Pw);

// Whether a temperature (degree C) has a saturation pressure: it has none at absolute zero and below.
bool Has_Saturation_Pressure(float T);

// The deficit of any leaf temperature, or nothing where it cannot be computed: at absolute zero and
// below, and where the saturation pressure's logarithm leaves the float range (from about 2.9e15
// degC on). It raises no floating-point error and reports no math error.
std::optional<float> Computable_Deficit(float Tleaf, float air_Pw);

}  // namespace state
