#pragma once

#include <string_view>

namespace hygrodex {

// The three lines of the message group, top to bottom.
struct Message_Lines {
    std::string_view first;
    std::string_view second;
    std::string_view third;
};

}  // namespace hygrodex
