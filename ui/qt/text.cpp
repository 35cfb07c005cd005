/*
 * Converts between UTF-8 model texts and Qt's UTF-16 strings, decoding one character at a time
 * with character_at; positions map by counting two UTF-16 units for each code at or above 0x10000
 * and one for any other.
 */
#include "ui/qt/text.h"

#include <cstddef>

#include "ui/control.h"
#include "ui/utf8_text.h"

namespace ui::qt {

namespace {

int utf16_units(char32_t code) { return code >= 0x10000 ? 2 : 1; }

}  // namespace

QString to_qstring(const std::string& text) {
    QString shown;
    shown.reserve(static_cast<qsizetype>(text.size()));
    for (std::size_t at = 0; at < text.size();) {
        const ui::Utf8_Character character = character_at(text, at);
        const char32_t code = character.code;
        // A four-byte character such as U+1F600 becomes a surrogate pair; a byte that decodes to
        // nothing arrives as its own value below 256, one unit.
        if (utf16_units(code) == 2) {
            shown.append(QChar(QChar::highSurrogate(code)));
            shown.append(QChar(QChar::lowSurrogate(code)));
        } else {
            shown.append(QChar(static_cast<char16_t>(code)));
        }
        at += static_cast<std::size_t>(character.bytes);
    }
    return shown;
}

QString caption_without_mnemonics(const std::string& caption) {
    QString escaped = to_qstring(ui::shown_caption(caption));
    escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
    return escaped;
}

int qt_position(const std::string& text, int byte_offset) {
    int units = 0;
    // Counting stops at the first character starting at or past byte_offset; in "é" (two bytes),
    // offset 1 gives 1 unit, the position after it.
    for (std::size_t at = 0; at < text.size() && static_cast<int>(at) < byte_offset;) {
        const ui::Utf8_Character character = character_at(text, at);
        units += utf16_units(character.code);
        at += static_cast<std::size_t>(character.bytes);
    }
    return units;
}

int byte_position(const std::string& text, int qt_offset) {
    int units = 0;
    std::size_t at = 0;
    // A qt_offset between the two units of a surrogate pair gives the byte position after the
    // whole character.
    while (at < text.size() && units < qt_offset) {
        const ui::Utf8_Character character = character_at(text, at);
        units += utf16_units(character.code);
        at += static_cast<std::size_t>(character.bytes);
    }
    return static_cast<int>(at);
}

}  // namespace ui::qt
