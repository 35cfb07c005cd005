/*
 * Tests the range check that names the limit a value passes, and the fixed refusal messages built
 * from a quantity's name. Every refusal message ends with the same request to reinput.
 * Range_Message returns no message for a value inside or on its limits.
 */
#include "state/entry_ranges.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using state::Limit_Order_Message;
using state::Percent_Range;
using state::Range_Message;
using state::Tdb_Range;
using state::Too_High_Message;
using state::Too_Large_Message;
using state::Too_Low_Message;

namespace {

// The limits themselves are accepted, as -40 and 70 for Tdb show. When lower exceeds upper, a
// value beyond both gets the "too high" message, because upper is checked first.
TEST(Range_Message, NamesTheLimitAValuePassesUpperFirstAndLetsTheLimitsThemselvesPass) {
    const struct {
        const char* name;
        double value;
        double lower;
        double upper;
        std::optional<std::string> message;
    } cases[] = {
        {"Tdb", 70.01, Tdb_Range.lowest, Tdb_Range.highest, "Tdb is too high. Please reinput!!"},
        {"Tdb", -40.01, Tdb_Range.lowest, Tdb_Range.highest, "Tdb is too low. Please reinput!!"},
        {"Tdb", 70, Tdb_Range.lowest, Tdb_Range.highest, std::nullopt},
        {"Tdb", -40, Tdb_Range.lowest, Tdb_Range.highest, std::nullopt},
        {"Eff.", 100.01, Percent_Range.lowest, Percent_Range.highest, "Eff. is too high. Please reinput!!"},
        {"RH", -1, Percent_Range.lowest, Percent_Range.highest, "RH is too low. Please reinput!!"},
        {"Tdb", 25, 30, 20, "Tdb is too high. Please reinput!!"},  // beyond both: upper first
    };
    // The name and value identify the failing row.
    for (const auto& c : cases) {
        EXPECT_EQ(Range_Message(c.name, c.value, c.lower, c.upper), c.message) << c.name << " " << c.value;
    }
}

// Every refusal asks for the value again in the same words, whichever window refuses it.
TEST(Refusal_Messages, EachNamesItsQuantityAndAsksForItAgain) {
    // Each message builder is called with a sample quantity name.
    const struct {
        std::string message;
        const char* expected;
    } cases[] = {
        {Too_High_Message("Patm"), "Patm is too high. Please reinput!!"},
        {Too_Low_Message("Elevation"), "Elevation is too low. Please reinput!!"},
        {Limit_Order_Message("Twb"), "Lower Limit of Twb is greater than Upper Limit. Please reinput!!"},
        {Too_Large_Message("Table"), "Table is too large. Please reinput!!"},
    };
    // The builders must not vary the wording between quantities.
    for (const auto& c : cases) EXPECT_EQ(c.message, c.expected);
}

}  // namespace
