/*
 * Builds the about dialog from constant layout tables: the window settings, one panel on the form,
 * and inside that panel the program icon, three labels, a memo and a default OK button that
 * returns Mr_Ok. The constructor lays out the controls first, then paints the icon onto its canvas
 * and fills the memo with the contact lines joined by newlines.
 */
#include "dialogs/about.h"

#include <string>
#include <string_view>

#include "ui/layout.h"
#include "ui/program_icon.h"

namespace dialogs {

namespace {

using Control_Layout = ui::layout::Control_Layout<TAboutBox>;
using Layout = ui::layout::Layout<TAboutBox>;
using Layout_Entry = Layout::Entry;

constexpr ui::layout::Font_Layout Box_Font = {.name = "MS Sans Serif", .height = 11};
constexpr ui::Color Grey_Text = ui::rgb(109, 109, 109);

constexpr ui::layout::Window_Layout Window = {
    .caption = "About", .client_width = 329, .client_height = 240, .font = Box_Font, .minimize_box = false};

constexpr std::string_view Contact_Lines[] = {
    "Hygrodex development team",   "Moist-air engineering group", "100 Example Road",
    "Example City 00000",          "Tel: +00 00 0000 0000",       "Fax: +00 00 0000 0001",
    "E-mail: support@example.org",
};

// Shorthand for a label row; the font defaults to Box_Font, while ProductName passes a larger bold
// one.
constexpr Control_Layout label(ui::Label* TAboutBox::*field, std::string_view name, ui::Rect bounds,
                               std::string_view caption, ui::layout::Font_Layout font = Box_Font) {
    return {.field = field, .name = name, .bounds = bounds, .caption = caption, .font = font};
}

}  // namespace

struct TAboutBox::Layout_Tables {
    static constexpr Layout_Entry Window_Entries[] = {
        Control_Layout{.field = &TAboutBox::Panel1, .name = "Panel1", .bounds = {8, 8, 313, 225}, .font = Box_Font},
    };

    static constexpr Layout_Entry Panel_Entries[] = {
        Control_Layout{
            .field = &TAboutBox::ProgramIcon, .name = "ProgramIcon", .bounds = {8, 8, 100, 97}, .stretch = true},
        label(&TAboutBox::ProductName, "ProductName", {164, 24, 100, 23}, "Hygrodex",
              {.name = "MS Sans Serif", .height = 19, .bold = true}),
        label(&TAboutBox::Version, "Version", {176, 56, 70, 13}, "Version : 1.2"),
        label(&TAboutBox::Label1, "Label1", {16, 112, 40, 13}, "Authors:"),
        // A label cannot take the focus or be edited; its text is greyed as a disabled memo's.
        Control_Layout{.field = &TAboutBox::Memo1,
                       .name = "Memo1",
                       .bounds = {58, 112, 249, 105},
                       .color = ui::Color_Button_Face,
                       .font = {.name = "Arial", .height = 11, .color = Grey_Text}},
        Control_Layout{.field = &TAboutBox::OKButton,
                       .name = "OKButton",
                       .bounds = {248, 184, 58, 25},
                       .caption = "OK",
                       .button = {.modal_result = ui::Mr_Ok, .is_default = true}},
    };

    // Pairs each parent with its rows: std::monostate stands for the form itself, and Panel1's
    // rows are placed inside that panel.
    static constexpr Layout::Container Containers[] = {
        {std::monostate{}, Window_Entries},
        {&TAboutBox::Panel1, Panel_Entries},
    };
};

TAboutBox::TAboutBox(ui::Application& application) : ui::Form(application, "AboutBox") {
    // Must come first: ProgramIcon and Memo1 are dereferenced just below, and they are the fields
    // the layout rows name.
    Create_Layout();
    // The icon is painted at the control's own size, 100 by 97 from its layout bounds.
    ui::Draw_Program_Icon(ProgramIcon->canvas(), ProgramIcon->bounds().width, ProgramIcon->bounds().height);
    Fill_Contacts();
}

void TAboutBox::Create_Layout() {
    // The window's caption, client size and font are applied before the controls are created.
    ui::layout::apply_window(*this, Window);
    Layout::create(*this, Layout_Tables::Containers);
}

void TAboutBox::Fill_Contacts() {
    std::string lines;
    for (std::string_view line : Contact_Lines) {
        // A newline goes only between lines, so the seven contact lines give six newlines and no
        // trailing one.
        if (!lines.empty()) lines += '\n';
        lines += line;
    }
    Memo1->set_caption(std::move(lines));
}

}  // namespace dialogs
