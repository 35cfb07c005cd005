#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "earlier/entry_rules.h"
#include "earlier/psy.h"
#include "state/air_state.h"

namespace moistrel {

// One field of the state panel: its edit, where it stands, the property it shows and, for an
// editable one, the entry it takes. A field without an entry is computed only: read-only, with no
// enter or exit handler.
struct Panel_Field {
    ui::Edit* TForm1::*edit;
    std::string_view name;
    int top;
    float state::Air_State::*value;
    std::optional<Entry> entry = std::nullopt;
    // Show_State keeps the first characters of the general-format text.
    std::size_t shown_characters = 6;
    bool visible = true;
};

// The panel's eleven fields top to bottom: the one list that the layout creates, Show_State
// writes, Enter walks and the bindings serve. The tables name the window's private fields, so
// they are its own.
struct TForm1::State_Panel {
    static constexpr Panel_Field Fields[] = {
        {.edit = &TForm1::Edit_tdb,
         .name = "Edit_tdb",
         .top = 16,
         .value = &state::Air_State::Tdb,
         .entry = Entry::Tdb},
        {.edit = &TForm1::Edit_rh, .name = "Edit_rh", .top = 56, .value = &state::Air_State::RH, .entry = Entry::RH},
        {.edit = &TForm1::Edit_twb,
         .name = "Edit_twb",
         .top = 72,
         .value = &state::Air_State::Twb,
         .entry = Entry::Twb},
        {.edit = &TForm1::Edit_tdp,
         .name = "Edit_tdp",
         .top = 88,
         .value = &state::Air_State::Tdp,
         .entry = Entry::Tdp},
        {.edit = &TForm1::Edit_ah, .name = "Edit_ah", .top = 104, .value = &state::Air_State::AH, .entry = Entry::AH},
        {.edit = &TForm1::Edit_h, .name = "Edit_h", .top = 120, .value = &state::Air_State::H},
        {.edit = &TForm1::Edit_sv, .name = "Edit_sv", .top = 136, .value = &state::Air_State::SV},
        {.edit = &TForm1::Edit_hfg,
         .name = "Edit_hfg",
         .top = 152,
         .value = &state::Air_State::Hfg,
         .shown_characters = 7,
         .visible = false},
        // DOS is shown and typed as the fraction it is held as.
        {.edit = &TForm1::Edit_dos,
         .name = "Edit_dos",
         .top = 168,
         .value = &state::Air_State::DOS,
         .entry = Entry::DOS},
        {.edit = &TForm1::Edit_pws, .name = "Edit_pws", .top = 184, .value = &state::Air_State::Pws},
        {.edit = &TForm1::Edit_pw, .name = "Edit_pw", .top = 200, .value = &state::Air_State::Pw, .entry = Entry::Pw},
    };
};

}  // namespace moistrel
