#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace state {

// The fixed ranges of entered values, and the messages of a value beyond a limit.

// A closed range: a value equal to a limit lies within it.
struct Entry_Range {
    float lowest;
    float highest;
};

// Dry bulb, and every temperature of the chart and the tables (degree C): the span the chart is
// drawn over and the property fits are made for.
inline constexpr Entry_Range Tdb_Range{-40, 70};

// A share in %: relative humidity, degree of saturation, the efficiency of an evaporative pad.
inline constexpr Entry_Range Percent_Range{0, 100};

// Hygrodex's refusals of an entered value, each asking for it again: a value above its upper limit
// and below its lower one, by the quantity's short name; a lower limit above the upper one, by the
// limits' quantity; a range too large, by what it spans ("Table").
std::string Too_High_Message(std::string_view name);
std::string Too_Low_Message(std::string_view name);
std::string Limit_Order_Message(std::string_view name);
std::string Too_Large_Message(std::string_view name);

// Which limit of a range a value lies beyond, if any.
enum class Passed_Bound { None, Low, High };

// Above upper (tested first), below lower, or within both; a value equal to a limit lies within.
Passed_Bound Bound_Passed(double value, double lower, double upper);
Passed_Bound Bound_Passed(double value, const Entry_Range& range);

// The message of a passed limit, by the quantity's short name ("Tdb", "Eff."): the "too high" one
// or the "too low" one; none when no limit was passed.
std::optional<std::string> Bound_Message(std::string_view name, Passed_Bound passed);

// The message of a value beyond a limit (Bound_Passed, Bound_Message).
std::optional<std::string> Range_Message(std::string_view name, double value, double lower, double upper);

}  // namespace state
