/*
 * Fills the pointer's status texts from their formats with numtext::format_string.
 */
#include "earlier/pointer_texts.h"

#include "numtext/format_string.h"
#include "texts/moistrel.h"

namespace moistrel {

std::string Point_Text(float Tdb, float RH) { return numtext::format_string(Point_Format, {Tdb, RH}); }

std::string Pointer_Readout(const state::Air_State& point) {
    // Readout_Format's placeholders take these values by position, so the format and this list
    // must change together.
    return numtext::format_string(Readout_Format,
                                  {point.Tdb, point.RH, point.Tdp, point.Twb, point.H, point.SV, point.AH});
}

}  // namespace moistrel
