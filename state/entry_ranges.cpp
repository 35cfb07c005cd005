#include "state/entry_ranges.h"

namespace state {

namespace {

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

std::optional<std::string> Range_Message(std::string_view name, double value, double lower, double upper) {
    if (value > upper) return Too_High_Message(name);
    if (value < lower) return Too_Low_Message(name);
    return std::nullopt;
}

}  // namespace state
