/*
 * Builds a Table_Sheet of pointers to one sheet's controls. Each name is composed from the sheet
 * definition's tag and row axis, so tests reach every sheet's tab, group, step labels, limit edits
 * and step bars without spelling the names out.
 */
#pragma once

#include <string>

#include "tables/table_kind.h"
#include "tables/tables.h"

// A table sheet's controls, found by the names the tables window gives them.
inline tables::Table_Sheet sheet_controls(const tables::Tpsytable& window, tables::Table_Kind kind) {
    const tables::Table_Sheet_Definition& definition = tables::sheet_definition(kind);
    const std::string tag(definition.tag);
    // RH sheets name their row edits with "rh" and every other axis with "twb". With tag "twb" and
    // RH rows, the low row edit is "Edit_twb1rh".
    const std::string rows = definition.rows == tables::Row_Axis::RH ? "rh" : "twb";
    // In each name, 1 marks the low limit or column step and 2 marks the high limit or row step.
    // So Edit_<tag>2tdb is the high Tdb limit and Bar_<tag>2step is the row step bar.
    return {.sheet = &window.get<ui::Tab_Sheet>("Sheet_" + tag),
            .group = &window.get<ui::Group_Box>("Group_" + tag),
            .col_step_label = &window.get<ui::Label>("Label_" + tag + "1step"),
            .row_step_label = &window.get<ui::Label>("Label_" + tag + "2step"),
            .tdb_low = &window.get<ui::Edit>("Edit_" + tag + "1tdb"),
            .tdb_high = &window.get<ui::Edit>("Edit_" + tag + "2tdb"),
            .row_low = &window.get<ui::Edit>("Edit_" + tag + "1" + rows),
            .row_high = &window.get<ui::Edit>("Edit_" + tag + "2" + rows),
            .col_step = &window.get<ui::Track_Bar>("Bar_" + tag + "1step"),
            .row_step = &window.get<ui::Track_Bar>("Bar_" + tag + "2step")};
}
