/*
 * Builds the "Please reinput!!" refusal texts for entered values and tells which limit of a closed
 * range a value passes. Range_Message feeds Bound_Passed's result into Bound_Message, so only a
 * passed limit yields a text.
 */
#include "state/entry_ranges.h"

namespace state {

namespace {

// The fault text is appended directly, so it carries its own leading space: "Tdb" with " is too
// high" gives "Tdb is too high. Please reinput!!".
std::string Reinput_Message(std::string_view name, std::string_view fault) {
    return std::string(name) + std::string(fault) + ". Please reinput!!";
}

}  // namespace

std::string Too_High_Message(std::string_view name) { return Reinput_Message(name, " is too high"); }

std::string Too_Low_Message(std::string_view name) { return Reinput_Message(name, " is too low"); }

std::string Limit_Order_Message(std::string_view name) {
    return Reinput_Message("Lower Limit of " + std::string(name), " is greater than Upper Limit");
}

std::string Too_Large_Message(std::string_view name) { return Reinput_Message(name, " is too large"); }

// Upper is tested first, so with reversed limits (lower 10, upper 0) the value 5 reports High.
Passed_Bound Bound_Passed(double value, double lower, double upper) {
    if (value > upper) return Passed_Bound::High;
    if (value < lower) return Passed_Bound::Low;
    return Passed_Bound::None;
}

Passed_Bound Bound_Passed(double value, const Entry_Range& range) {
    return Bound_Passed(value, range.lowest, range.highest);
}

std::optional<std::string> Bound_Message(std::string_view name, Passed_Bound passed) {
    switch (passed) {
    case Passed_Bound::High: return Too_High_Message(name);
    case Passed_Bound::Low: return Too_Low_Message(name);
    // None, and any value outside the three enumerators, falls through to no message.
    case Passed_Bound::None: break;
    }
    return std::nullopt;
}

std::optional<std::string> Range_Message(std::string_view name, double value, double lower, double upper) {
    return Bound_Message(name, Bound_Passed(value, lower, upper));
}

}  // namespace state
