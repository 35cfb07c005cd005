#include <array>

#include "numtext/text_to_number.h"
#include "tests/dialogs/settings_dialog_test.h"

namespace {

using Driver = test_support::Driver;

const std::array<const char*, 4> Edits = {"edit_patm", "edit_psi", "edit_m", "edit_ft"};

// Each edit's bounds: just outside, at and just inside each; for kPa and psi also the highest
// pressure that still has an elevation and the next one up, and a value far beyond the range.
const struct {
    const char* edit;
    const char* typed;
} Edge_Cases[] = {
    {"edit_patm", "31.197"}, {"edit_patm", "31.198"},   {"edit_patm", "31.2"},
    {"edit_patm", "113.92"}, {"edit_patm", "113.93"},   {"edit_patm", "999.999"},
    {"edit_patm", "1000"},   {"edit_patm", "1000.001"}, {"edit_patm", "100000000000000000000000000000000000000"},
    {"edit_psi", "4.524"},   {"edit_psi", "4.525"},     {"edit_psi", "16.521"},
    {"edit_psi", "16.522"},  {"edit_psi", "145.03"},    {"edit_psi", "145.031"},
    {"edit_psi", "-1"},      {"edit_m", "-1000.5"},     {"edit_m", "-1000"},
    {"edit_m", "-999"},      {"edit_m", "8899"},        {"edit_m", "8900"},
    {"edit_m", "8901"},      {"edit_ft", "-3282"},      {"edit_ft", "-3281"},
    {"edit_ft", "-3280"},    {"edit_ft", "29198"},      {"edit_ft", "29199"},
    {"edit_ft", "29200"},
};

class Settings_Bounds_Test : public Settings_Dialog_Test {
protected:
    // Whether the edit takes the text when it is left: no box, and OK does not wait for it.
    bool taken_when_left(const std::string& edit, const std::string& text) {
        dialog.Fill_From_Patm(101.325f);
        show([&](Driver& driver) {
            retype(driver, edit, text);
            driver.tab();
            driver.escape();
        });
        return front_end.take_box_texts().empty();
    }

    // Every number the edits show is one its own edit takes; an empty edit shows none.
    void expect_each_shown_number_taken(const Texts& shown) {
        for (std::size_t edit = 0; edit < Edits.size(); ++edit) {
            if (shown[edit].empty()) continue;
            EXPECT_TRUE(taken_when_left(Edits[edit], shown[edit])) << Edits[edit] << " shows " << shown[edit];
        }
    }
};

TEST_F(Settings_Bounds_Test, WhatAnEditTakesOkTakesAndNoEditShowsWhatItWouldRefuse) {
    for (const auto& c : Edge_Cases) {
        SCOPED_TRACE(std::string(c.edit) + " " + c.typed);
        applied.clear();
        dialog.Fill_From_Patm(101.325f);
        bool taken = false;
        Texts shown;
        const int result = show([&](Driver& driver) {
            retype(driver, c.edit, c.typed);
            driver.tab();
            taken = front_end.take_box_texts().empty();
            shown = texts();
            driver.click("OKBtn");
            if (dialog.modal_result() == ui::Mr_None) driver.escape();
        });
        front_end.boxes.clear();
        if (!taken) {
            EXPECT_EQ(result, ui::Mr_Cancel) << "OK waits for the refused value";
            EXPECT_TRUE(applied.empty());
            continue;
        }
        EXPECT_EQ(result, ui::Mr_Ok) << "taken when left, so taken by OK";
        EXPECT_EQ(applied, Texts{shown[0]});
        expect_each_shown_number_taken(shown);
        // The menu fills the dialog from the pressure that OK applied.
        dialog.Fill_From_Patm(numtext::text_to_single(shown[0]));
        expect_each_shown_number_taken(texts());
    }
}

// From 113.92 kPa up the elevation's fit no longer gives back the elevation of the pressure, so the
// elevation edits stay empty, and OK applies the pressure with them empty.
TEST_F(Settings_Bounds_Test, APressureWithoutAnElevationLeavesTheElevationEditsEmpty) {
    const Typed_Value cases[] = {
        {"edit_patm", "113.919", {"113.919", "16.522", "-1000", "-3281"}},
        {"edit_patm", "113.92", {"113.92", "16.522", "", ""}},
        {"edit_patm", "1000", {"1000", "145.03", "", ""}},
        {"edit_psi", "24.2", {"166.862", "24.2", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " " + c.typed);
        applied.clear();
        dialog.Fill_From_Patm(101.325f);
        const int result = show([&](Driver& driver) {
            retype(driver, c.edit, c.typed);
            driver.tab();
            EXPECT_EQ(texts(), c.shown);
            driver.click("OKBtn");
        });
        EXPECT_EQ(result, ui::Mr_Ok);
        EXPECT_EQ(applied, Texts{c.shown[0]});
        EXPECT_TRUE(front_end.boxes.empty());
        dialog.Fill_From_Patm(numtext::text_to_single(c.shown[0]));
        EXPECT_EQ(texts(), c.shown) << "the menu's refill";
    }
}

// After an OK without an elevation, any elevation typed counts as changed and converts.
TEST_F(Settings_Bounds_Test, AnElevationTypedAfterAPressureWithoutOneConverts) {
    show([&](Driver& driver) {
        retype(driver, "edit_patm", "500");
        driver.click("OKBtn");
    });
    show([&](Driver& driver) {
        retype(driver, "edit_m", "0");
        driver.tab();
        driver.escape();
    });
    EXPECT_EQ(texts(), (Texts{"101.325", "14.695", "0", "0"}));
}

// An elevation edit the user empties is still an error at OK while the pressure has an elevation.
TEST_F(Settings_Bounds_Test, AnElevationEmptiedByTheUserStaysAnErrorAtOk) {
    show([&](Driver& driver) {
        retype(driver, "edit_patm", "500");
        driver.tab();
        retype(driver, "edit_patm", "90");
        driver.tab();
        retype(driver, "edit_ft", "");
        driver.tab();
        driver.click("OKBtn");
    });
    EXPECT_TRUE(applied.empty());
    EXPECT_EQ(front_end.take_box_texts(), Texts{"'' is not a valid floating point value."});
}

}  // namespace
