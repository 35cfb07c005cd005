#pragma once

#include <string>

#include "tests/support/driver.h"
#include "ui/front_end.h"
#include "ui/utf8_text.h"

namespace test_support {

// Clipboard texts beyond ASCII: Latin-1 letters, Chinese, a character outside the basic plane,
// digits among them and full-width digits.
inline const char* const Pasted_Texts[] = {"溫", "é½½", "20°", "𝄞1", "濕度", "１２", "ñ-5"};

// Whether a text is whole UTF-8 characters only.
inline bool whole_utf8(const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        const ui::Utf8_Character character = ui::character_at(text, at);
        if (character.bytes == 1 && character.code >= 0x80) return false;
        at += static_cast<std::size_t>(character.bytes);
    }
    return true;
}

// What the user does after a paste: nothing, Backspace, Delete after Home, or Left and a typed 1.
enum class After_Paste { Nothing, Backspace, Delete_First, Type_Before_Last };
constexpr int After_Paste_Count = 4;

// The user presses into a field, pastes the text from its context menu and edits it a little.
// Returns the field's text then.
inline std::string paste_and_edit(Driver& driver, ui::Front_End& front_end, const std::string& field,
                                  const std::string& pasted, After_Paste after) {
    front_end.set_clipboard_text(pasted);
    driver.press_into(field);
    // The exit of the field left may refuse its text and keep the focus there.
    if (driver.focused_name() != field) return driver.text(field);
    driver.choose_edit_command(field, ui::Edit_Command::Paste);
    switch (after) {
    case After_Paste::Nothing: break;
    case After_Paste::Backspace: driver.key('\b'); break;
    case After_Paste::Delete_First:
        driver.press(ui::Key::Home);
        driver.press(ui::Key::Delete);
        break;
    case After_Paste::Type_Before_Last:
        driver.press(ui::Key::Left);
        driver.key('1');
        break;
    }
    return driver.text(field);
}

}  // namespace test_support
