#include <string>

#include "engine/property.h"
#include "tests/main/sheet_test.h"
#include "tests/main/shown_air_check.h"
#include "tests/state/physical_state_check.h"

namespace {

const Current_Column All_Columns[] = {State_Sheet, Other_Columns[0], Other_Columns[1], Other_Columns[2],
                                      Other_Columns[3]};

// The tags of the nine fields that take an entry.
const char* const Entry_Tags[] = {"tdb", "rh", "twb", "tdp", "ah", "h", "sv", "dos", "pw"};

// A field left without typing, at a state that a sheet switch has loaded from the column's rounded
// texts: the entry's change test finds the text unchanged, so the state stays as it is, and
// whatever the entry does, the window shows real air.
class Pass_Through_Test : public Sheet_Test {
protected:
    hygrodex::State_Column column_of(const Current_Column& column) const {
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
    // The state of the column as it shows it, loaded by a switch to another sheet and back.
    void load_shown_state(const Typed_Air& typed, const Current_Column& column) {
        for (const auto* each : {&Col_two1, &Col_two2, &Col_pad_outdoor, &Col_vpd_air}) fill(*each, Empty_Column);
        type_state(typed);
        bring_to_front(column);
        const char* away = std::string(column.sheet) == "State" ? "Process" : "State";
        driver.select_page(away);
        bring_to_front(column);
        take_boxes();
    }
};

TEST_F(Pass_Through_Test, AFieldLeftAsItWasChangesNothingAndNoColumnShowsMoreVapourThanSaturatedAir) {
    for (const Current_Column& column : All_Columns) {
        for (const Typed_Air& typed : Air_At_The_Limits) {
            for (const std::string tag : Entry_Tags) {
                SCOPED_TRACE(edit_of(column, tag) + " at Tdb " + typed.tdb + ", RH " + typed.rh);
                load_shown_state(typed, column);
                ASSERT_EQ(texts(column_of(column))[0], shown_text(hygrodex::Row::Tdb, state()));
                const auto loaded = fields(state());
                driver.press_into(edit_of(column, tag));
                leave();
                EXPECT_EQ(fields(state()), loaded);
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
    for (const Current_Column& column : {State_Sheet, Other_Columns[0]}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.twb) + " in " + edit_of(column, "twb") + " at Tdb " + c.typed.tdb);
            load_shown_state(c.typed, column);
            state::Air_State expected = state();
            if (c.keeps_fresh_pws) expected.Pws = Calc_Property(Kind_Pws, expected.Tdb);
            ASSERT_NE(state().Pws, Calc_Property(Kind_Pws, state().Tdb));
            enter(edit_of(column, "twb"), c.twb);
            EXPECT_EQ(take_boxes().size(), 1u);
            EXPECT_EQ(fields(state()), fields(expected));
            EXPECT_TRUE(Holds_Real_Air(state()));
            EXPECT_TRUE(Shows_Real_Air(column_of(column)));
        }
    }
}

}  // namespace
