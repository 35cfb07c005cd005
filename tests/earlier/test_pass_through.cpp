#include <string>

#include "tests/earlier/moistrel_test.h"
#include "tests/state/physical_state_check.h"

namespace {

// The panel's seven fields that take an entry.
const char* const Entry_Edits[] = {"Edit_tdb", "Edit_rh", "Edit_twb", "Edit_tdp", "Edit_ah", "Edit_dos", "Edit_pw"};

class Moistrel_Pass_Through_Test : public Moistrel_Test {
protected:
    ::testing::AssertionResult shows_real_air() const {
        return Shows_Real_Air(text("Edit_rh"), text("Edit_dos"), text("Edit_pws"), text("Edit_pw"), 1);
    }
};

// Every exit takes the field's cut text again and runs its chain: a field left as it was, again and
// again, or the fields one after the other, never shows more vapour than saturated air holds.
TEST_F(Moistrel_Pass_Through_Test, FieldsLeftAsTheyWereShowRealAir) {
    for (const Typed_Air& typed : Air_At_The_Limits) {
        for (const char* edit : Entry_Edits) {
            SCOPED_TRACE(std::string(edit) + " at Tdb " + typed.tdb + ", RH " + typed.rh);
            for (const char* rh : {"1", typed.rh}) enter("Edit_rh", rh);
            enter("Edit_tdb", typed.tdb);
            for (int pass = 0; pass < 3; ++pass) {
                driver.press_into(edit);
                driver.press_into("Check_T");
                EXPECT_TRUE(Holds_Real_Air(state())) << "pass " << pass;
                EXPECT_TRUE(shows_real_air()) << "pass " << pass;
            }
            for (const char* next : Entry_Edits) {
                driver.press_into(next);
                driver.press_into("Check_T");
                EXPECT_TRUE(Holds_Real_Air(state())) << "then " << next;
                EXPECT_TRUE(shows_real_air()) << "then " << next;
            }
            EXPECT_TRUE(front_end.boxes.empty());
        }
    }
}

}  // namespace
