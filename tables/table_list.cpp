/*
 * Fills the tables window's grid on "List" and empties it on "Clear", and turns a refused table's
 * reason into error-box text. "List" finds the sheet definition whose page caption matches the
 * active page, shows that table's heading and message lines, and reads the sheet's four limit
 * edits and two step bars into a Tdb span and a row span. The spans are checked before anything is
 * computed, so a refusal raises an error box and leaves the grid untouched. "Clear" restores the
 * design-sized grid with every cell blank.
 */
#include <algorithm>
#include <string>

#include "numtext/text_to_number.h"
#include "state/entry_ranges.h"
#include "tables/tables.h"
#include "texts/hygrodex.h"

namespace tables {

namespace {

namespace tables_text = hygrodex::tables_window;
namespace refusal_name = hygrodex::refusal_name;

// Maps a refusal to its message; a row-order refusal names RH or Twb according to the sheet's row
// axis.
std::string refusal_text(Table_Refusal refusal, Row_Axis rows) {
    switch (refusal) {
    case Table_Refusal::Tdb_Order: return state::Limit_Order_Message(refusal_name::Tdb);
    case Table_Refusal::Row_Order:
        return state::Limit_Order_Message(rows == Row_Axis::RH ? refusal_name::RH : refusal_name::Twb);
    case Table_Refusal::Too_Large: return state::Too_Large_Message(refusal_name::Table);
    case Table_Refusal::None: break;
    }
    // Reached only for Table_Refusal::None, which gives an empty text.
    return {};
}

}  // namespace

// The active page's caption names the table. Its texts are shown before the inputs are read, so
// they stay when an input or a check refuses the table, and the grid then stays as it was.
void Tpsytable::Btn_countClick(ui::Control&) {
    // Without an active page the caption is empty; if no sheet definition carries the caption
    // found, the handler returns below with nothing changed.
    const std::string caption = psytable->active_page() ? psytable->active_page()->caption() : std::string();
    const auto found =
        std::find_if(Table_Sheets.begin(), Table_Sheets.end(),
                     [&caption](const Table_Sheet_Definition& sheet) { return sheet.page_caption == caption; });
    if (found == Table_Sheets.end()) return;
    const Table_Heading& heading = table_heading(found->kind);
    gtable->set_caption(std::string(heading.caption));
    Write_Messages(heading.lines);

    // Sheets is indexed by Table_Kind, the same index create_generated fills, so the definition
    // found and the controls read belong to one table.
    const Table_Sheet& sheet = Sheets[static_cast<std::size_t>(found->kind)];
    Table_Span tdb;
    tdb.low = numtext::text_to_int(sheet.tdb_low->text());
    tdb.high = numtext::text_to_int(sheet.tdb_high->text());
    // The step comes from the track bar's position, not from a typed text.
    tdb.step = sheet.col_step->position();
    Table_Span rows;
    rows.low = numtext::text_to_int(sheet.row_low->text());
    rows.high = numtext::text_to_int(sheet.row_high->text());
    rows.step = sheet.row_step->position();
    if (const Table_Refusal refusal = check_table(tdb, rows); refusal != Table_Refusal::None)
        return application().error_box(refusal_text(refusal, found->rows));

    // Table_Patm is the pressure the last Get_Patm stored.
    Table_Texts texts = compute_table(found->kind, tdb, rows, Table_Patm);
    Show_Table(texts);
}

void Tpsytable::Show_Table(Table_Texts& texts) {
    ui::String_Grid& grid = *StringGrid_table;
    // The grid's Update guard stays alive for the whole fill.
    const ui::String_Grid::Update update(grid);
    // A new table opens at its first cell, whatever the last one showed.
    grid.go_to_first_cell();
    // Column and row counts are set before any cell is written, so every index used below is
    // inside the grid.
    grid.set_col_count(static_cast<int>(texts.cols()));
    grid.set_row_count(static_cast<int>(texts.rows()));
    // Row 0 starts at column 1, so only the corner cell (0,0) is never written; each text is moved
    // out of texts, which the caller must not reuse.
    for (std::int64_t r = 0; r < texts.rows(); ++r)
        for (std::int64_t c = r == 0 ? 1 : 0; c < texts.cols(); ++c)
            grid.set_cell(static_cast<int>(c), static_cast<int>(r), std::move(texts.at(c, r)));
}

void Tpsytable::Btn_clsClick(ui::Control&) {
    // Empty message lines blank all three message labels.
    Write_Messages({});
    gtable->set_caption(std::string(tables_text::Empty_Caption));
    ui::String_Grid& grid = *StringGrid_table;
    const ui::String_Grid::Update update(grid);
    grid.set_col_count(Table_Grid_Cols);
    grid.set_row_count(Table_Grid_Rows);
    // Unlike Show_Table, this blanks every cell, the corner and the header cells included.
    for (int r = 0; r < Table_Grid_Rows; ++r)
        for (int c = 0; c < Table_Grid_Cols; ++c) grid.set_cell(c, r, std::string());
}

}  // namespace tables
