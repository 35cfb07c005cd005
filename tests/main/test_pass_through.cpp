#include <array>
#include <string>

#include "engine/property.h"
#include "tests/main/sheet_test.h"
#include "tests/main/shown_air_check.h"
#include "tests/state/physical_state_check.h"

namespace {

// A current-state column: the sheet it is on, how its edits are named, and on the Process sheet the
// speed button that makes it the active one.
struct Column {
    const char* sheet;
    const char* letter;
    const char* suffix;
    const char* button;
};

const Column Columns[] = {
    {"State", "", "", nullptr}, {"Process", "2", "1", "SBtn_two1"}, {"Process", "2", "2", "SBtn_two2"},
    {"Pad", "p", "1", nullptr}, {"VPD", "v", "1", nullptr},
};

// The tags of the nine fields that take an entry.
const char* const Entry_Tags[] = {"tdb", "rh", "twb", "tdp", "ah", "h", "sv", "dos", "pw"};

// A field left without typing, at a state that a sheet switch has loaded from the column's rounded
// texts: the entry's change test finds the text unchanged, so the state stays as it is (but for H,
// whose change test reads a decimal more than the field shows), and whatever the entry does, the
// window shows real air.
class Pass_Through_Test : public Sheet_Test {
protected:
    std::string edit(const Column& column, const std::string& tag) const {
        return std::string("Edit_") + column.letter + tag + column.suffix;
    }
    hygrodex::State_Column column_of(const Column& column) const {
        return Main_Window_Test::column_of(column.letter, column.suffix);
    }

    // Sets Tdb and RH through the State sheet's fields; other texts come first, so that neither
    // target text meets an unchanged field.
    void type_state(const Typed_Air& typed) {
        driver.select_page("State");
        for (const char* rh : {"1", typed.rh}) enter("Edit_rh", rh);
        for (const char* tdb : {"1", typed.tdb}) enter("Edit_tdb", tdb);
        take_boxes();
    }
    // Brings the column to the front as the active one; an empty column is filled with the state.
    void open(const Column& column) {
        driver.select_page(column.sheet);
        if (column.button && !driver.get<ui::Speed_Button>(column.button).down()) {
            leave();
            driver.click(column.button);
        }
    }
    // The state of the column as it shows it, loaded by a switch to another sheet and back.
    void load_shown_state(const Typed_Air& typed, const Column& column) {
        for (const auto* each : {&Col_two1, &Col_two2, &Col_pad_outdoor, &Col_vpd_air}) fill(*each, Empty_Column);
        type_state(typed);
        open(column);
        const char* away = std::string(column.sheet) == "State" ? "Process" : "State";
        driver.select_page(away);
        open(column);
        take_boxes();
    }
};

TEST_F(Pass_Through_Test, AFieldLeftAsItWasChangesNothingAndNoColumnShowsMoreVapourThanSaturatedAir) {
    for (const Column& column : Columns) {
        for (const Typed_Air& typed : Air_At_The_Limits) {
            for (const std::string tag : Entry_Tags) {
                SCOPED_TRACE(edit(column, tag) + " at Tdb " + typed.tdb + ", RH " + typed.rh);
                load_shown_state(typed, column);
                ASSERT_EQ(texts(column_of(column))[0], shown_text(hygrodex::Row::Tdb, state()));
                const auto loaded = fields(state());
                driver.press_into(edit(column, tag));
                leave();
                if (tag != "h") {
                    EXPECT_EQ(fields(state()), loaded);
                }
                EXPECT_TRUE(Holds_Real_Air(state()));
                EXPECT_TRUE(Shows_Real_Air(column_of(column)));
            }
        }
    }
}

// A wet bulb typed beyond its limits is measured against the saturation pressure of the stored
// Tdb, and the state keeps that pressure unless it would then hold more vapour than saturated air.
TEST_F(Pass_Through_Test, ARefusedWetBulbKeepsTheSaturationPressureOfTdbOnlyWhereItHoldsTheVapour) {
    struct Case {
        Typed_Air typed;
        const char* twb;
        bool keeps_fresh_pws;
    };
    const Case cases[] = {
        {{"50.3948", "100"}, "60", false},  // loaded Pw 12.594 above Kind_Pws(50.39), 12.5908
        {{"50.3948", "100"}, "-60", false},
        {{"20", "50"}, "25", true},  // loaded Pws 2.339 becomes 2.3388
        {{"20", "50"}, "-10", true},
    };
    for (const Column& column : {Columns[0], Columns[1]}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.twb) + " in " + edit(column, "twb") + " at Tdb " + c.typed.tdb);
            load_shown_state(c.typed, column);
            state::Air_State expected = state();
            if (c.keeps_fresh_pws) expected.Pws = Calc_Property(Kind_Pws, expected.Tdb);
            ASSERT_NE(state().Pws, Calc_Property(Kind_Pws, state().Tdb));
            enter(edit(column, "twb"), c.twb);
            EXPECT_EQ(take_boxes().size(), 1u);
            EXPECT_EQ(fields(state()), fields(expected));
            EXPECT_TRUE(Holds_Real_Air(state()));
            EXPECT_TRUE(Shows_Real_Air(column_of(column)));
        }
    }
}

}  // namespace
