/*
 * Builds the atmospheric-pressure settings dialog from layout tables and handles its kPa edit and
 * OK button. The constructor creates the controls first, then binds the key and click handlers to
 * the fields just created. OK checks the typed text with Refuse_Patm and, only if it is not
 * refused, runs the callback the window registered through On_Patm_Accepted.
 */
#include "earlier/status.h"

#include <string>
#include <string_view>
#include <utility>

#include "dialogs/patm_refusal.h"
#include "numtext/number_keys.h"
#include "texts/moistrel.h"
#include "ui/application.h"
#include "ui/calling.h"
#include "ui/edit.h"
#include "ui/layout.h"

using dialogs::Refuse_Patm;

namespace moistrel {

namespace {

using Control_Layout = ui::layout::Control_Layout<Tconfig>;
using Layout = ui::layout::Layout<Tconfig>;
using Layout_Entry = Layout::Entry;

constexpr ui::layout::Window_Layout Window = {
    .caption = "大氣壓力設定", .client_width = 384, .client_height = 179, .minimize_box = false};

constexpr ui::layout::Font_Layout Label_Font = {.name = "MS Sans Serif", .height = -13};

}  // namespace

struct Tconfig::Layout_Tables {
    static constexpr Layout_Entry Window_Entries[] = {
        Control_Layout{.field = &Tconfig::Bevel1, .name = "Bevel1", .bounds = {8, 8, 281, 161}},
        Control_Layout{.field = &Tconfig::Label1,
                       .name = "Label1",
                       .bounds = {24, 32, 56, 16},
                       .caption = "大氣壓力",
                       .font = Label_Font},
        Control_Layout{.field = &Tconfig::Label2,
                       .name = "Label2",
                       .bounds = {200, 32, 24, 16},
                       .caption = "kPa",
                       .font = Label_Font},
        Control_Layout{.field = &Tconfig::OKBtn,
                       .name = "OKBtn",
                       .bounds = {300, 8, 75, 25},
                       .caption = "OK",
                       .tab_order = 0,
                       .button = {.modal_result = ui::Mr_Ok, .is_default = true}},
        Control_Layout{.field = &Tconfig::CancelBtn,
                       .name = "CancelBtn",
                       .bounds = {300, 38, 75, 25},
                       .caption = "Cancel",
                       .tab_order = 1,
                       .button = {.modal_result = ui::Mr_Cancel, .is_cancel = true}},
        Control_Layout{.field = &Tconfig::edit_patm,
                       .name = "edit_patm",
                       .bounds = {104, 32, 89, 21},
                       .caption = "101.325",
                       .tab_order = 2},
    };

    // A single container: every control sits directly on the dialog window.
    static constexpr Layout::Container Containers[] = {{std::monostate{}, Window_Entries}};
};

Tconfig::Tconfig(ui::Application& application) : ui::Form(application, "config") {
    // Create_Layout must run first: it fills edit_patm and OKBtn, which are null until then and
    // are dereferenced on the next lines.
    Create_Layout();
    edit_patm->OnKeyPress = ui::calling(this, &Tconfig::edit_patmEnter);
    OKBtn->OnClick = ui::calling(this, &Tconfig::OKBtnClick);
}

void Tconfig::Create_Layout() {
    ui::layout::apply_window(*this, Window);
    Layout::create(*this, Layout_Tables::Containers);
}

const std::string& Tconfig::Typed_kPa() const { return edit_patm->text(); }

// Replaces any earlier callback; until one is set, OK applies nothing.
void Tconfig::On_Patm_Accepted(std::function<void()> apply) { Patm_Accepted = std::move(apply); }

void Tconfig::edit_patmEnter(ui::Control&, char& key) {
    // Both callbacks passed are empty, so nothing reacts here beyond what filter_number_key does
    // to key itself.
    numtext::filter_number_key(
        key, [] {}, [] {});
}

// A text that is not a number stops at the conversion, before anything is applied; the dialog
// closes all the same, as OK set it to. The refusal is captioned with the program's title, like
// every other box of this edition.
void Tconfig::OKBtnClick(ui::Control&) {
    // A refusal returns before the callback, so a refused pressure changes nothing in the window;
    // the two limits and the application title go to Refuse_Patm.
    if (Refuse_Patm(*this, *edit_patm, {Patm_Too_Low, Patm_Too_High, application().title()})) return;
    // Patm_Accepted stays empty until On_Patm_Accepted is called; the test keeps OK from calling
    // an empty std::function, which would throw.
    if (Patm_Accepted) Patm_Accepted();
}

}  // namespace moistrel
