/*
 * Builds the tables window from constant data: window properties, control descriptions grouped by
 * the container they go into, and one entry per table kind for the page control. Layout::create
 * walks Containers; the window's own controls come first, and the other three containers name
 * fields that those window controls fill. Each page entry is expanded by create_generated into a
 * tab sheet, a group box, twelve labels and six input controls, and the controls that code later
 * reads are stored in the form's Sheets array at the table kind's index. Create_Layout applies the
 * window, creates all controls and only then makes the vpd1 sheet active, because that needs
 * Sheets filled.
 */
#include <array>
#include <string>
#include <string_view>

#include "tables/tables.h"
#include "ui/layout.h"

namespace tables {

// The tables window's layout as data. The eleven sheets are alike but for their names, captions
// and rows, so one routine creates each sheet's controls from its definition.
namespace {

// A Field names where the form keeps a created control; a null Field only carries the control's
// type.
template <class T>
using Field = ui::layout::Field<Tpsytable, T>;
using Control_Layout = ui::layout::Control_Layout<Tpsytable>;

using Sheet_Controls = std::array<Table_Sheet, Table_Count>;

// A sheet of the page control, with its group and the group's eighteen controls, and where the
// window keeps the controls that code reads or writes.
struct Table_Sheet_Entry {
    // Points into Table_Sheets; the definition gives the sheet's tag, captions, label names, row
    // axis and kind.
    const Table_Sheet_Definition* definition;
    // A pointer to the form's private Sheets array, so create_generated can write the controls it
    // creates into it.
    Sheet_Controls Tpsytable::*sheets;
};

using Layout = ui::layout::Layout<Tpsytable, Table_Sheet_Entry>;
using Layout_Entry = Layout::Entry;

constexpr ui::layout::Window_Layout Window = {
    .caption = "Psytable",
    .client_width = 604,
    .client_height = 393,
    .font = {.name = "MS Sans Serif", .size = 8},
    .sizeable = true,
    .minimize_box = false,
};

// Every message line shares the info background; only the field, name and top differ.
constexpr Control_Layout message(Field<ui::Label> field, std::string_view name, int top) {
    return ui::layout::message_line<Tpsytable>(field, name, top, ui::Color_Info_Background);
}

// All three buttons share top 96 and a 57 x 25 size; only the left edge, caption, tab order and
// modal result differ.
constexpr Control_Layout button(Field<ui::Button> field, std::string_view name, int left, std::string_view caption,
                                int tab_order, int modal_result) {
    return {.field = field,
            .name = name,
            .bounds = {left, 96, 57, 25},
            .caption = caption,
            .tab_order = tab_order,
            .button = {.modal_result = modal_result}};
}

// What differs between sheets whose rows are RH and those whose rows are Twb.
struct Row_Look {
    std::string_view quantity;  // the row edits' names end in it
    std::string_view caption;
    std::string_view unit;
    // unit_left and unit_width place the row unit label, which is wider for "degree C" than for
    // "%".
    int unit_left;
    int unit_width;
    // Default texts of the row limit edits.
    std::string_view low;
    std::string_view high;
    // Initial position of the row step bar; step_text is the row step label's starting text and
    // must agree with it.
    int step;
    std::string_view step_text;
};

// RH rows start at 50..100 with step 5.
constexpr Row_Look RH_Rows = {"rh", "RH", "%", 320, 11, "50", "100", 5, "5"};
// Twb rows start at 20..40 with step 1.
constexpr Row_Look Twb_Rows = {"twb", "Twb", "degree C", 304, 44, "20", "40", 1, "1"};

// A page's client area above one row of tabs.
constexpr ui::Rect Sheet_Client = {4, 4, 377, 93};
constexpr int Label_Height = 13;
// Both step bars run from 1 to 10; step_bar overrides only the position.
constexpr ui::layout::Track_Range Step_Range = {.min = 1, .max = 10, .position = 1, .frequency = 1, .thumb_length = 10};

// The kind of a sheet's control comes from its creation; the descriptions hold no field.
constexpr Control_Layout label(std::string_view name, int left, int top, int width, std::string_view caption,
                               ui::Alignment alignment = ui::Alignment::Left) {
    // No field is given, so a label is kept only where the caller stores the reference
    // create_control returns.
    return {.name = name, .bounds = {left, top, width, Label_Height}, .caption = caption, .alignment = alignment};
}

constexpr Control_Layout limit_edit(std::string_view name, int left, int top, std::string_view text) {
    // For an edit the caption is its starting text.
    return {.name = name, .bounds = {left, top, 33, 17}, .caption = text};
}

// Copies Step_Range so the shared range stays unchanged; the column bar starts at 1, the row bar
// at Row_Look::step.
constexpr Control_Layout step_bar(std::string_view name, int top, int position) {
    ui::layout::Track_Range range = Step_Range;
    range.position = position;
    return {.name = name, .bounds = {192, top, 89, 17}, .track = range};
}

// Creates one table sheet on the page control from its definition and fills that kind's
// Table_Sheet in the form.
void create_generated(Tpsytable& form, ui::Win_Control& pages, const Table_Sheet_Entry& entry) {
    const Table_Sheet_Definition& definition = *entry.definition;
    // The row axis chooses every row difference at once: caption, unit, default limits and step.
    const Row_Look& rows = definition.rows == Row_Axis::RH ? RH_Rows : Twb_Rows;
    const std::string tag(definition.tag);
    const std::string quantity(rows.quantity);
    const auto& labels = definition.label_names;
    // Written at the definition's kind, the same index Select and Btn_countClick use.
    Table_Sheet& sheet = (form.*entry.sheets)[static_cast<std::size_t>(definition.kind)];

    // Control names are built from the definition's tag, for example "Sheet_" + tag and "Group_" +
    // tag.
    const std::string sheet_name = "Sheet_" + tag;
    sheet.sheet = &ui::layout::create_control(
        form, pages, Control_Layout{.name = sheet_name, .bounds = Sheet_Client, .caption = definition.page_caption},
        Field<ui::Tab_Sheet>{nullptr});
    const std::string group_name = "Group_" + tag;
    sheet.group = &ui::layout::create_control(
        form, *sheet.sheet,
        Control_Layout{.name = group_name, .bounds = {8, 0, 361, 89}, .caption = definition.group_caption},
        Field<ui::Group_Box>{nullptr});

    // The twelve labels first, then the six input controls, in the order of Tab and Enter.
    ui::Win_Control& group = *sheet.group;
    // Every control after the group is created inside the group.
    const auto create = [&form, &group ](const Control_Layout& desc, auto field) -> auto& {
        return ui::layout::create_control(form, group, desc, field);
    };
    // These null fields select the control type for create_control and store nothing.
    const Field<ui::Label> label_kind = nullptr;
    const Field<ui::Edit> edit_kind = nullptr;
    const Field<ui::Track_Bar> bar_kind = nullptr;
    // The "1step" and "2step" names are shared by each step's label ("Label_") and bar ("Bar_").
    const std::string col_step = tag + "1step";
    const std::string row_step = tag + "2step";
    // Ten of the labels take their names from definition.label_names; the two step labels are
    // named from the tag.
    create(label(labels[0], 216, 20, 41, "Interval", ui::Alignment::Center), label_kind);
    // The column step label starts at "1", matching the column bar's starting position.
    sheet.col_step_label = &create(label("Label_" + col_step, 283, 36, 12, "1"), label_kind);
    sheet.row_step_label = &create(label("Label_" + row_step, 283, 60, 12, rows.step_text), label_kind);
    create(label(labels[1], 72, 16, 60, "Lower Limit"), label_kind);
    create(label(labels[2], 136, 16, 60, "Upper Limit"), label_kind);
    create(label(labels[3], 56, 32, 20, "Tdb"), label_kind);
    create(label(labels[4], 56, 56, 20, rows.caption), label_kind);
    create(label(labels[5], 16, 32, 27, "Col. :"), label_kind);
    create(label(labels[6], 16, 56, 27, "Row :"), label_kind);
    create(label(labels[7], 312, 16, 26, "Units"), label_kind);
    create(label(labels[8], 304, 32, 44, "degree C"), label_kind);
    create(label(labels[9], rows.unit_left, 56, rows.unit_width, rows.unit), label_kind);
    // Edit names join the tag, "1" for the lower or "2" for the upper limit, and the quantity:
    // "tdb" for columns, the row look's quantity for rows.
    sheet.tdb_low = &create(limit_edit("Edit_" + tag + "1tdb", 80, 32, "20"), edit_kind);
    sheet.tdb_high = &create(limit_edit("Edit_" + tag + "2tdb", 144, 32, "40"), edit_kind);
    sheet.row_low = &create(limit_edit("Edit_" + tag + "1" + quantity, 80, 56, rows.low), edit_kind);
    sheet.row_high = &create(limit_edit("Edit_" + tag + "2" + quantity, 144, 56, rows.high), edit_kind);
    // The bars come after the four edits, completing the Table_Input order Tdb_Low, Tdb_High,
    // Row_Low, Row_High, Col_Step, Row_Step.
    sheet.col_step = &create(step_bar("Bar_" + col_step, 32, 1), bar_kind);
    sheet.row_step = &create(step_bar("Bar_" + row_step, 56, rows.step), bar_kind);
}

}  // namespace

// The tables name the window's private fields, so they are its own.
struct Tpsytable::Layout_Tables {
    // Controls placed on the form itself; "List", "Quit", "Clear" take tab orders 1, 2 and 4, and
    // only "Quit" closes with a cancel result.
    static constexpr Layout_Entry Window_Entries[] = {
        Control_Layout{.field = &Tpsytable::label_patm,
                       .name = "label_patm",
                       .bounds = {440, 0, 150, 13},
                       .caption = "label_patm"},
        Control_Layout{.field = &Tpsytable::GroupBox1,
                       .name = "GroupBox1",
                       .bounds = {392, 16, 201, 73},
                       .caption = "Message",
                       .tab_order = 5},
        button(&Tpsytable::Btn_count, "Btn_count", 392, "List", 1, ui::Mr_None),
        button(&Tpsytable::Btn_exit, "Btn_exit", 536, "Quit", 2, ui::Mr_Cancel),
        button(&Tpsytable::Btn_cls, "Btn_cls", 464, "Clear", 4, ui::Mr_None),
        Control_Layout{.field = &Tpsytable::psytable,
                       .name = "psytable",
                       .bounds = {0, 0, 385, 121},
                       .tab_order = 0,
                       .tab_position = ui::Tab_Position::Bottom},
        Control_Layout{.field = &Tpsytable::gtable,
                       .name = "gtable",
                       .bounds = {0, 122, 599, 270},
                       .caption = "Table",
                       .tab_order = 3,
                       .anchors = ui::All_Sides},
    };

    // The three message lines sit at tops 16, 32 and 48 inside GroupBox1.
    static constexpr Layout_Entry Message_Entries[] = {
        message(&Tpsytable::Message1, "Message1", 16),
        message(&Tpsytable::Message2, "Message2", 32),
        message(&Tpsytable::Message3, "Message3", 48),
    };

    // One entry per table kind; each is expanded by create_generated rather than by a field.
    static constexpr Layout_Entry Page_Entries[] = {
        Table_Sheet_Entry{&Table_Sheets[Table_twb], &Tpsytable::Sheets},
        Table_Sheet_Entry{&Table_Sheets[Table_wbd], &Tpsytable::Sheets},
        Table_Sheet_Entry{&Table_Sheets[Table_rh], &Tpsytable::Sheets},
        Table_Sheet_Entry{&Table_Sheets[Table_vpd1], &Tpsytable::Sheets},
        Table_Sheet_Entry{&Table_Sheets[Table_vpd2], &Tpsytable::Sheets},
        Table_Sheet_Entry{&Table_Sheets[Table_tdp1], &Tpsytable::Sheets},
        Table_Sheet_Entry{&Table_Sheets[Table_tdp2], &Tpsytable::Sheets},
        Table_Sheet_Entry{&Table_Sheets[Table_thi1], &Tpsytable::Sheets},
        Table_Sheet_Entry{&Table_Sheets[Table_thi2], &Tpsytable::Sheets},
        Table_Sheet_Entry{&Table_Sheets[Table_ahd1], &Tpsytable::Sheets},
        Table_Sheet_Entry{&Table_Sheets[Table_ahd2], &Tpsytable::Sheets},
    };

    // The grid is created at Table_Grid_Cols x Table_Grid_Rows, the same size "Clear" restores.
    static constexpr Layout_Entry Table_Entries[] = {
        Control_Layout{.field = &Tpsytable::StringGrid_table,
                       .name = "StringGrid_table",
                       .bounds = {8, 16, 583, 246},
                       .tab_order = 0,
                       .anchors = ui::All_Sides,
                       .grid = {.cols = Table_Grid_Cols,
                                .rows = Table_Grid_Rows,
                                .col_width = 40,
                                .row_height = 15,
                                .fixed_color = ui::Color_Silver}},
    };

    // Each container pairs a parent with its entries; monostate means the form itself.
    static constexpr Layout::Container Containers[] = {
        {std::monostate{}, Window_Entries},
        {&Tpsytable::GroupBox1, Message_Entries},
        {&Tpsytable::psytable, Page_Entries},
        {&Tpsytable::gtable, Table_Entries},
    };
};

void Tpsytable::Create_Layout() {
    ui::layout::apply_window(*this, Window);
    Layout::create(*this, Layout_Tables::Containers);
    // Runs after Layout::create because Sheets is empty until then.
    psytable->set_active_page(Sheets[Table_vpd1].sheet);
}

}  // namespace tables
