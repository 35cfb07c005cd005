#pragma once

#include <cstddef>
#include <string>

namespace ui {

// Model texts are UTF-8, and positions in them count bytes. A byte that starts no well-formed
// sequence counts as a character of its own, so that every text splits into whole characters.
struct Utf8_Character {
    int bytes;
    char32_t code;
};

// The character that starts at byte at (which must lie inside the text).
Utf8_Character character_at(const std::string& text, std::size_t at);

// The position itself when it lies between two characters, else the end of the character it
// falls in; a position outside the text goes to its nearer end.
int character_boundary(const std::string& text, int position);
// The boundary one character after or before the boundary at position, stopping at the ends.
int next_character(const std::string& text, int position);
int previous_character(const std::string& text, int position);

}  // namespace ui
