/*
 * Lists tables through the List button and checks the grid, the group caption, the message lines
 * and the pressure label. Cases cover the default twb table, every table's heading texts and the
 * tdp2 diagonal. They also cover refused inputs that keep the previous grid, very large, wide and
 * tall grids, Clear, sheet switching, the menu selectors, and which pressure the window takes.
 */
#include <functional>

#include "tests/tables/tables_window_test.h"

using namespace tables;

namespace {

using Table_List = Tables_Window_Test;

TEST_F(Table_List, ListFillsTheGridWithTheActiveSheetsTable) {
    select(Table_twb);
    driver.click("Btn_count");
    // Defaults Tdb 20..40 step 1 and RH 50..100 step 5 give 21 data columns plus the heading
    // column, 22. They give 11 data rows plus the heading row, 12.
    EXPECT_EQ(grid().col_count(), 22);
    EXPECT_EQ(grid().row_count(), 12);
    EXPECT_EQ(cell(1, 0), "20");
    EXPECT_EQ(cell(21, 0), "40");
    EXPECT_EQ(cell(0, 1), "50");
    EXPECT_EQ(cell(0, 11), "100");
    EXPECT_EQ(cell(11, 1), "21.84") << "Tdb 30, RH 50";
    EXPECT_EQ(cell(1, 11), "20") << "Tdb 20, RH 100";
    EXPECT_EQ(cell(0, 0), "");
    EXPECT_EQ(window.get<ui::Group_Box>("gtable").caption(), "Twb Table");
    EXPECT_EQ(messages(), (Texts{"Twb:", "Wet Bulb Temperature", "(in degree C)"}));
    EXPECT_TRUE(front_end.boxes.empty());
}

TEST_F(Table_List, EveryTableNamesItselfInTheGroupCaptionAndMessageLines) {
    const struct {
        Table_Kind kind;
        Texts texts;
    } cases[] = {
        {Table_twb, {"Twb Table", "Twb:", "Wet Bulb Temperature", "(in degree C)"}},
        {Table_wbd, {"WBD Table", "WBD:", "Wet Bulb Depression", "(in degree C)"}},
        {Table_rh, {"RH Table", "RH:", "Relative Humidity", "(in %)"}},
        {Table_vpd1, {"VPD Table", "VPD:", "Vapor Pressure Deficit of Air", "(in kPa)"}},
        {Table_vpd2, {"VPD' Table", "VPD':", "Vapor Pressure Deficit of Air", "(in kPa)"}},
        {Table_tdp1, {"Tdp1 Table", "Tdp:", "Dew Point Temperature", "(in degree C)"}},
        {Table_tdp2, {"Tdp2 Table", "Tdp:", "Dew Point Temperature", "(in degree C)"}},
        {Table_thi1, {"THI1 Table", "THI:", "Temperature Humidity Index", "(in degree C)"}},
        {Table_thi2, {"THI2 Table", "THI:", "Temperature Humidity Index", "(in degree C)"}},
        {Table_ahd1, {"AHD Table", "AHD:", "Absolute Humidity Deficit", "(x0.001 kg/kg DA)"}},
        {Table_ahd2, {"AHD' Table", "AHD':", "Absolute Humidity Deficit", "(x0.001 kg/kg DA)"}},
    };
    for (const auto& c : cases) {
        select(c.kind);
        driver.click("Btn_count");
        const Texts shown = {window.get<ui::Group_Box>("gtable").caption(), caption("Message1"), caption("Message2"),
                             caption("Message3")};
        EXPECT_EQ(shown, c.texts);
    }
    EXPECT_TRUE(front_end.boxes.empty());
}

// Tdp2 rows are Twb 20..40 step 1, so 21 rows plus the heading make 22. A Twb above its Tdb shows
// N/A, and an equal Twb shows the Tdb itself.
TEST_F(Table_List, TheTdp2DesignTableShowsNoValueAboveTheDiagonalAndTheTdbOnIt) {
    select(Table_tdp2);
    driver.click("Btn_count");
    EXPECT_EQ(grid().row_count(), 22);
    EXPECT_EQ(cell(1, 1), "20") << "Tdb 20, Twb 20";
    EXPECT_EQ(cell(1, 2), "N/A") << "Tdb 20, Twb 21";
    EXPECT_EQ(cell(11, 1), "14.73") << "Tdb 30, Twb 20";
    EXPECT_EQ(cell(0, 21), "40");
}

// A refused List shows its table's texts and leaves the grid as the last table left it.
TEST_F(Table_List, RefusedInputsLeaveTheGridAsItWas) {
    // A vpd1 table with Tdb 25..26 and RH 50 gives a 3 by 2 grid, listed first so every refused
    // case can be compared with its cell.
    list(Table_vpd1, {"25", "26", "50", "50"});
    const std::string listed = cell(1, 1);
    const struct {
        Table_Kind kind;
        Texts limits;
        std::string box;
    } cases[] = {
        {Table_twb, {"20.5", "40", "50", "100"}, "'20.5' is not a valid integer value."},
        {Table_twb, {"20", "", "50", "100"}, "'' is not a valid integer value."},
        {Table_twb, {"20", "40", "-", "100"}, "'-' is not a valid integer value."},
        {Table_twb, {"20", "10", "50", "100"}, "Lower Limit of Tdb is greater than Upper Limit. Please reinput!!"},
        {Table_twb, {"20", "10", "100", "50"}, "Lower Limit of Tdb is greater than Upper Limit. Please reinput!!"},
        {Table_twb, {"20", "40", "100", "50"}, "Lower Limit of RH is greater than Upper Limit. Please reinput!!"},
        {Table_rh, {"20", "40", "40", "20"}, "Lower Limit of Twb is greater than Upper Limit. Please reinput!!"},
        {Table_ahd1, {"0", "998", "0", "5000"}, "Table is too large. Please reinput!!"},
        {Table_ahd1, {"-2147483648", "2147483647", "0", "0"}, "Table is too large. Please reinput!!"},
    };
    for (const auto& c : cases) {
        list(c.kind, c.limits);
        // Each refused case raises exactly one box with its message.
        EXPECT_EQ(front_end.take_box_texts(), Texts{c.box});
        // The caption names the refused table even though the grid still holds the vpd1 values.
        EXPECT_EQ(window.get<ui::Group_Box>("gtable").caption(), table_heading(c.kind).caption);
        EXPECT_EQ(grid().col_count(), 3);
        EXPECT_EQ(grid().row_count(), 2);
        EXPECT_EQ(cell(1, 1), listed);
    }
}

// Tdb -40..958 step 1 gives 999 columns and RH 0..4990 step 5 gives 999 rows; with headings the
// grid is 1000 by 1000 and no box is raised.
TEST_F(Table_List, TheLargestAllowedTableIsListed) {
    list(Table_vpd1, {"-40", "958", "0", "4990"});
    EXPECT_TRUE(front_end.boxes.empty());
    EXPECT_EQ(grid().col_count(), 1000);
    EXPECT_EQ(grid().row_count(), 1000);
    EXPECT_EQ(cell(999, 0), "958");
    EXPECT_EQ(cell(0, 999), "4990") << "the row step of the RH sheets is 5 at design";
}

// The grid passes through the new column count at the old row count on its way.
TEST_F(Table_List, AWideTableAfterATallOneIsListed) {
    // The vpd1 text at Tdb 20, RH 50 and 101.325 kPa, used to check cells in both grid shapes.
    const std::string at_20_50 = compute_table(Table_vpd1, {20, 20, 1}, {50, 50, 1}, 101.325f).at(1, 1);
    // RH 0..499998 step 5 gives 100000 rows plus heading, 100001, with one data column.
    list(Table_vpd1, {"20", "20", "0", "499998"});
    EXPECT_EQ(grid().row_count(), 100'001);
    // Tdb 0..499998 step 1 gives 499999 columns plus heading, 500000, on two rows. Tdb 20 falls in
    // column 21.
    list(Table_vpd1, {"0", "499998", "50", "50"});
    EXPECT_TRUE(front_end.boxes.empty());
    EXPECT_EQ(grid().col_count(), 500'000);
    EXPECT_EQ(grid().row_count(), 2);
    EXPECT_EQ(cell(499'999, 0), "499998");
    EXPECT_EQ(cell(0, 1), "50");
    EXPECT_EQ(cell(21, 1), at_20_50);
    list(Table_vpd1, {"20", "20", "0", "499998"});
    // The last row is 499995, the highest multiple of 5 not above 499998.
    EXPECT_EQ(cell(0, 100'001 - 1), "499995");
    // RH 50 is the eleventh value of 0, 5, ..., so it sits in row 11.
    EXPECT_EQ(cell(1, 11), at_20_50);
}

TEST_F(Table_List, ClearEmptiesTheDesignGridAndTheTextsAroundIt) {
    select(Table_twb);
    driver.click("Btn_count");
    driver.click("Btn_cls");
    // Clear restores the 14 by 15 design size and blanks every cell, the caption and the message
    // lines, but leaves the inputs' texts.
    EXPECT_EQ(grid().col_count(), 14);
    EXPECT_EQ(grid().row_count(), 15);
    for (int r = 0; r < 15; ++r)
        for (int c = 0; c < 14; ++c) EXPECT_EQ(cell(c, r), "") << c << " " << r;
    EXPECT_EQ(window.get<ui::Group_Box>("gtable").caption(), "Table");
    EXPECT_EQ(messages(), (Texts{"", "", ""}));
    EXPECT_EQ(sheet_controls(window, Table_twb).tdb_low->text(), "20");
}

// Selecting another sheet does not relist: the twb caption and its Tdb 30, RH 50 value stay.
TEST_F(Table_List, SwitchingSheetsKeepsTheLastTable) {
    select(Table_twb);
    driver.click("Btn_count");
    select(Table_rh);
    EXPECT_EQ(window.get<ui::Group_Box>("gtable").caption(), "Twb Table");
    EXPECT_EQ(cell(11, 1), "21.84");
}

TEST_F(Table_List, EachSelectorChangesTheActivePageOnly) {
    using Selector = void (Tpsytable::*)();
    // Selectors are in page order, so the i-th must make page i active. The twb table listed
    // before, with its caption and message lines, stays meanwhile.
    const Selector selectors[] = {&Tpsytable::Select_twb,  &Tpsytable::Select_wbd,  &Tpsytable::Select_rh,
                                  &Tpsytable::Select_vpd1, &Tpsytable::Select_vpd2, &Tpsytable::Select_tdp1,
                                  &Tpsytable::Select_tdp2, &Tpsytable::Select_thi1, &Tpsytable::Select_thi2,
                                  &Tpsytable::Select_ahd1, &Tpsytable::Select_ahd2};
    select(Table_twb);
    driver.click("Btn_count");
    for (std::size_t i = 0; i < std::size(selectors); ++i) {
        std::invoke(selectors[i], window);
        EXPECT_EQ(window.get<ui::Page_Control>("psytable").active_page_index(), static_cast<int>(i));
        EXPECT_EQ(window.get<ui::Group_Box>("gtable").caption(), "Twb Table");
        EXPECT_EQ(messages(), (Texts{"Twb:", "Wet Bulb Temperature", "(in degree C)"}));
    }
}

TEST_F(Table_List, ThePressureIsTheSettingsDialogsWhereItWouldTakeItElseTheMainWindows) {
    applied_patm = 95.5f;
    const struct {
        std::string kpa_text;
        std::string label;
    } cases[] = {
        {"101.325", "Patm : 101.325 kPa"}, {"90", "Patm : 90 kPa"},     {"90.12345", "Patm : 90.123 kPa"},
        {"", "Patm : 95.5 kPa"},           {"abc", "Patm : 95.5 kPa"},  {"31.198", "Patm : 95.5 kPa"},
        {"-5", "Patm : 95.5 kPa"},         {"1e40", "Patm : 95.5 kPa"},
    };
    for (const auto& c : cases) {
        kpa_text = c.kpa_text;
        window.Get_Patm();
        EXPECT_EQ(caption("label_patm"), c.label) << c.kpa_text;
    }
    EXPECT_TRUE(front_end.boxes.empty());
}

TEST_F(Table_List, TheAhdTablesComputeWithTheFullPressure) {
    kpa_text = "90.12345";
    window.Get_Patm();
    list(Table_ahd1, {"30", "30", "50", "50"});
    const Table_Texts expected = compute_table(Table_ahd1, {30, 30, 1}, {50, 50, 1}, 90.12345f);
    EXPECT_EQ(cell(1, 1), expected.at(1, 1));
    EXPECT_EQ(caption("label_patm"), "Patm : 90.123 kPa");
}

}  // namespace
