#pragma once

#include <string>

#include "state/air_state.h"

// The status texts of the pointer over the chart, filled in from their formats.
namespace moistrel {

// Status panel 0 after a click or a move: the point's Tdb and RH.
std::string Point_Text(float Tdb, float RH);

// Status panel 2 while the pointer moves: seven values of the state under it.
std::string Pointer_Readout(const state::Air_State& point);

}  // namespace moistrel
