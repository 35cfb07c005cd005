#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "numtext/text_to_number.h"
#include "state/air_state.h"

// What no state that a window shows may break: real air has its vapour pressure at most its
// saturation pressure, and neither its relative humidity nor its degree of saturation above full.
// The random-action tests check it after every action, the pass-through tests after every exit.

// The check of one shown state; full_dos is the degree of saturation of saturated air as the
// window shows it, 100 (%) in Hygrodex and 1 in Moistrel.
inline ::testing::AssertionResult Is_Real_Air(float RH, float DOS, float Pws, float Pw, float full_dos) {
    if (Pw > Pws) return ::testing::AssertionFailure() << "Pw " << Pw << " above Pws " << Pws;
    if (RH > 100) return ::testing::AssertionFailure() << "RH " << RH << " above 100";
    if (DOS > full_dos) return ::testing::AssertionFailure() << "DOS " << DOS << " above " << full_dos;
    return ::testing::AssertionSuccess();
}

// The state a window holds, its DOS as the fraction.
inline ::testing::AssertionResult Holds_Real_Air(const state::Air_State& s) {
    return Is_Real_Air(s.RH, s.DOS, s.Pws, s.Pw, 1);
}

// The same of the texts a window shows, read back as numbers. Texts that are no number (an empty
// column, a typed text the window has refused to convert) show no state to check.
inline ::testing::AssertionResult Shows_Real_Air(std::string_view RH, std::string_view DOS, std::string_view Pws,
                                                 std::string_view Pw, float full_dos) {
    const std::optional<float> rh = numtext::Optional_Number(RH), dos = numtext::Optional_Number(DOS),
                               pws = numtext::Optional_Number(Pws), pw = numtext::Optional_Number(Pw);
    if (!rh || !dos || !pws || !pw) return ::testing::AssertionSuccess();
    return Is_Real_Air(*rh, *dos, *pws, *pw, full_dos);
}

// Air typed as its Tdb and RH texts where the rounding of shown texts meets the limits: saturated
// and nearly saturated air, also at the ends of the Tdb range and on either side of the switch
// from ice to water; and perfectly dry air.
struct Typed_Air {
    const char* tdb;
    const char* rh;
};
inline constexpr Typed_Air Air_At_The_Limits[] = {
    {"50.3948", "100"}, {"20", "100"},     {"20.004", "100"}, {"19.996", "100"},    {"20.1", "100"},
    {"35.555", "100"},  {"70", "100"},     {"69.996", "100"}, {"-40", "100"},       {"-39.996", "100"},
    {"0.004", "100"},   {"-0.004", "100"}, {"0.01", "100"},   {"50.3948", "99.99"}, {"20", "99.996"},
    {"64.437", "99.7"}, {"25", "0"},       {"70", "0"},       {"-40", "0"},
};
