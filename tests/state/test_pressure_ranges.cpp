#include "state/pressure_ranges.h"

#include <gtest/gtest.h>

#include <string_view>

#include "numtext/mask_format.h"
#include "numtext/text_to_number.h"

using namespace state;

namespace {

// The number an edit shows for a value, read back from its text.
float shown(float value, std::string_view mask) { return numtext::text_to_single(numtext::format_mask(value, mask)); }

// Over the whole range of each edit, the other edits' numbers are ones they take themselves: every
// pressure an elevation gives, and every elevation of a pressure that has one.
TEST(Pressure_Ranges, EveryNumberAConversionShowsIsTakenByItsOwnEdit) {
    const auto expect_taken = [](const Pressure_Set& set, bool elevation_shown, const char* from, float value) {
        EXPECT_EQ(kPa_Bound_Passed(shown(set.kPa, "###0.###")), Passed_Bound::None) << from << " " << value;
        EXPECT_EQ(psi_Bound_Passed(shown(set.psi, "###0.###")), Passed_Bound::None) << from << " " << value;
        if (!elevation_shown) return;
        EXPECT_EQ(m_Bound_Passed(shown(set.m, "###0.")), Passed_Bound::None) << from << " " << value;
        EXPECT_EQ(ft_Bound_Passed(shown(set.ft, "###0.")), Passed_Bound::None) << from << " " << value;
    };
    int with_elevation = 0;
    for (int step = 31198; step <= 1000000; step += 7) {
        const Pressure_Set set = From_kPa(static_cast<float>(step) / 1000);
        with_elevation += Elevation_Holds(set);
        expect_taken(set, Elevation_Holds(set), "kPa", set.kPa);
    }
    EXPECT_GT(with_elevation, 10000);
    for (int h = -1000; h <= 8900; ++h) expect_taken(From_m(static_cast<float>(h)), true, "m", static_cast<float>(h));
    for (int ft = -3281; ft <= 29199; ft += 3)
        expect_taken(From_ft(static_cast<float>(ft)), true, "ft", static_cast<float>(ft));
}

}  // namespace
