/*
 * Fixture that builds the tables window on its own inside an application with a headless front
 * end. It wires the window's pressure to callbacks that read the kpa_text and applied_patm fields,
 * then shows it. Helpers select a sheet by page index, read the grid and labels, and list a table
 * by filling four limits and clicking List. Tests change kpa_text or applied_patm and call
 * Get_Patm again to make the window reread them.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/math_error_boxes.h"
#include "tables/tables.h"
#include "tests/support/driver.h"
#include "tests/support/headless_front_end.h"
#include "tests/tables/sheet_controls.h"
#include "ui/application.h"

using Texts = std::vector<std::string>;

// The tables window on its own, shown, with the settings dialog's kPa text and the main window's
// pressure as plain values.
class Tables_Window_Test : public ::testing::Test {
protected:
    Tables_Window_Test() {
        application.set_front_end(front_end);
        // A settings text counts only when its value exceeds 31.198 kPa; otherwise the main
        // window's applied_patm is used.
        window.Connect_Patm({.text = [this] { return kpa_text; },
                             .acceptable = [](float P) { return P > 31.198f; },
                             .applied = [this] { return applied_patm; }});
        // Read once here, so label_patm shows 101.325 kPa before a test acts.
        window.Get_Patm();
        window.show();
    }

    tables::Table_Sheet sheet(tables::Table_Kind kind) const { return sheet_controls(window, kind); }
    // The page index equals the Table_Kind value, so the enum must stay in page order.
    void select(tables::Table_Kind kind) { driver.select_page(static_cast<int>(kind)); }
    ui::String_Grid& grid() const { return window.get<ui::String_Grid>("StringGrid_table"); }
    std::string cell(int col, int row) const { return grid().cell(col, row); }
    std::string caption(const std::string& label) const { return window.get<ui::Label>(label).caption(); }
    Texts messages() const { return {caption("Message1"), caption("Message2"), caption("Message3")}; }
    // Lists the table of the sheet with these inputs.
    void list(tables::Table_Kind kind, const Texts& limits) {
        select(kind);
        const tables::Table_Sheet& inputs = sheet(kind);
        // Limits come in the order low Tdb, high Tdb, low row, high row; at() throws if fewer than
        // four are given.
        inputs.tdb_low->set_text(limits.at(0));
        inputs.tdb_high->set_text(limits.at(1));
        inputs.row_low->set_text(limits.at(2));
        inputs.row_high->set_text(limits.at(3));
        driver.click("Btn_count");
    }

    std::string kpa_text = "101.325";
    float applied_patm = 101.325f;
    // Members are built in declaration order: front end, application, error boxes, window, then
    // the driver around the window.
    test_support::Headless_Front_End front_end;
    ui::Application application{"Hygrodex.exe"};
    app::Math_Error_Boxes math_error_boxes{application};
    tables::Tpsytable& window = application.create_form<tables::Tpsytable>();
    test_support::Driver driver{window};
};
