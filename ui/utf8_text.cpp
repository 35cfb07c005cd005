/*
 * Decodes UTF-8 one character at a time, taking any byte that starts no complete, valid sequence
 * as a one-byte character whose code is the byte itself. The boundary helpers each step from the
 * text's start by that rule, so every position they return lies between such characters.
 */
#include "ui/utf8_text.h"

namespace ui {

namespace {

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The lead byte's sequence length and payload bits; a length of 0 for a byte that leads none.
struct Lead {
    int length;
    char32_t bits;
};

Lead lead_of(unsigned char byte) {
    if (byte < 0x80) return {1, byte};
    // 0xC0, 0xC1 and bytes above 0xF4 lead nothing, since they could only give overlong or
    // too-large codes; continuation bytes lead nothing either.
    if (byte >= 0xC2 && byte <= 0xDF) return {2, byte & 0x1Fu};
    if (byte >= 0xE0 && byte <= 0xEF) return {3, byte & 0x0Fu};
    if (byte >= 0xF0 && byte <= 0xF4) return {4, byte & 0x07u};
    return {0, 0};
}

}  // namespace

Utf8_Character character_at(const std::string& text, std::size_t at) {
    const auto first = static_cast<unsigned char>(text[at]);
    const Utf8_Character single{1, first};
    const Lead lead = lead_of(first);
    // A sequence cut off by the text's end decodes as its lead byte alone.
    if (lead.length <= 1 || at + static_cast<std::size_t>(lead.length) > text.size()) return single;
    char32_t code = lead.bits;
    for (int i = 1; i < lead.length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        if (!is_continuation(next)) return single;
        code = code << 6 | (next & 0x3Fu);
    }
    // Indexed by length; E0 80 80 decodes to 0, below 0x800, so it counts as overlong and only E0
    // is taken.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool overlong = code < smallest[lead.length];
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF) return single;
    return {lead.length, code};
}

// In "aé", position 2 lies inside é: the steps go 0, 1, 3, so the result is 3.
int character_boundary(const std::string& text, int position) {
    const int size = static_cast<int>(text.size());
    int at = 0;
    while (at < position && at < size) at += character_at(text, static_cast<std::size_t>(at)).bytes;
    return at;
}

int next_character(const std::string& text, int position) {
    const int at = character_boundary(text, position);
    if (at >= static_cast<int>(text.size())) return at;
    return at + character_at(text, static_cast<std::size_t>(at)).bytes;
}

// Gives the start of the last character starting before position; position 0 gives 0.
int previous_character(const std::string& text, int position) {
    const int size = static_cast<int>(text.size());
    int start = 0;
    for (int at = 0; at < position && at < size; at += character_at(text, static_cast<std::size_t>(at)).bytes)
        start = at;
    return start;
}

}  // namespace ui
