/*
 * Drives the pressure-and-elevation settings dialog through its test fixture. Each test opens it
 * with show, types into its four edits with retype, and leaves them by Tab, Enter, a click or
 * Escape. It then checks the edits' texts, the modal result, the values OK hands on in applied,
 * and the message boxes the front end recorded. Leaving a changed edit converts its value into the
 * other three, and a change is judged against the texts stored by the last OK. Texts persist
 * between show calls, so rows that must start alike reset them with Fill_From_Patm.
 */
#include "tests/dialogs/settings_dialog_test.h"

namespace {

using Driver = test_support::Driver;
using Box = test_support::Recorded_Box;

// The four edits' texts when the dialog opens, in the order texts() returns them: kPa, psi, m, ft.
// Refused rows expect these with only the typed edit changed.
const Texts Start_Texts = {"101.325", "14.695", "0", "0"};

// True when the selection starts at 0 and spans the whole text, as a refused edit is left ready to
// be typed over. An empty text also counts, since both lengths are then 0.
bool whole_text_selected(const ui::Edit& edit) {
    return edit.sel_start() == 0 && edit.sel_length() == static_cast<int>(edit.text().size());
}

// One way of leaving a control: a name for SCOPED_TRACE and a captureless lambda stored as a plain
// function pointer.
struct Leave_Way {
    const char* name;
    void (*leave)(Driver&);
};
// Tab and Enter both move the focus out of an edit, so both must run its conversion and end on the
// OK button.
const Leave_Way Leave_Ways[] = {
    {"Tab", [](Driver& driver) { driver.tab(); }},
    {"Enter", [](Driver& driver) { driver.enter(); }},
};

// Each row types a value into one edit and expects all four texts after leaving it; for example,
// 1000 m gives 89.874 kPa, 13.034 psi and 3281 ft. The rows run on one dialog whose texts carry
// over from row to row, and Escape closes it with Cancel so nothing is applied.
TEST_F(Settings_Dialog_Test, LeavingAnEditWritesTheOtherThreeAndEndsOnOk) {
    const Typed_Value cases[] = {
        {"edit_m", "1000", {"89.874", "13.034", "1000", "3281"}},
        {"edit_patm", "90", {"90", "13.053", "988", "3243"}},
        {"edit_psi", "14.7", {"101.358", "14.7", "-3", "-9"}},
        {"edit_m", "-100", {"102.532", "14.87", "-100", "-328"}},
        {"edit_ft", "10000", {"69.681", "10.106", "3048", "10000"}},
        {"edit_patm", "35.61", {"35.61", "5.165", "7968", "26143"}},
        {"edit_m", "8000", {"35.61", "5.165", "8000", "26247"}},
        {"edit_m", "5000", {"54.02", "7.835", "5000", "16404"}},
    };
    for (const Leave_Way& way : Leave_Ways) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.edit) + " " + c.typed + " left by " + way.name);
            std::string focus;
            // show runs the handler while the dialog is modal and returns its modal result. The
            // focus is captured before Escape closes the dialog.
            const int result = show([&](Driver& driver) {
                retype(driver, c.edit, c.typed);
                way.leave(driver);
                focus = driver.focused_name();
                driver.escape();
            });
            EXPECT_EQ(texts(), c.shown);
            EXPECT_EQ(focus, "OKBtn");
            EXPECT_EQ(result, ui::Mr_Cancel);
        }
    }
    // Across all sixteen runs, Cancel handed nothing on and no value drew a message box.
    EXPECT_TRUE(applied.empty());
    EXPECT_TRUE(front_end.boxes.empty());
}

// Entering the psi edit and leaving it without typing converts nothing, since its text still
// equals the stored value.
TEST_F(Settings_Dialog_Test, LeavingAnUntouchedEditRewritesNothing) {
    show([&](Driver& driver) {
        driver.press_into("edit_psi");
        driver.tab();
        EXPECT_EQ(driver.focused_name(), "OKBtn") << "Tab ends on OK, not on the next edit";
        driver.escape();
    });
    EXPECT_EQ(texts(), Start_Texts);
}

// The change test compares with the value stored by the last OK, not with what the edit showed.
TEST_F(Settings_Dialog_Test, AnEditCountsAsChangedAgainstItsStoredValue) {
    const struct {
        const char* typed_kPa;
        const char* psi_after;
    } cases[] = {
        {"101.3250", "14.695"},  // differs from the stored value's text "101.325"
        {"101.325", "10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed_kPa);
        // Psi 10 first converts the kPa edit to 68.951 without storing it. Typing 101.3250 then
        // differs from the stored text, so it converts and psi becomes 14.695 again. Typing
        // 101.325 matches the stored text, so nothing converts and psi keeps 10.
        show([&](Driver& driver) {
            retype(driver, "edit_psi", "10");
            driver.tab();
            ASSERT_EQ(dialog.get<ui::Edit>("edit_patm").text(), "68.951");
            retype(driver, "edit_patm", c.typed_kPa);
            driver.tab();
            driver.escape();
        });
        EXPECT_EQ(dialog.get<ui::Edit>("edit_psi").text(), c.psi_after);
    }
}

// The first run converts 90 kPa into 13.053 psi, 988 m and 3243 ft, then retypes 101.325. That
// matches the stored text and leaves the other three as they are, so OK stores four texts that
// disagree.
TEST_F(Settings_Dialog_Test, OkStoresAllFourTextsAsShown) {
    show([&](Driver& driver) {
        retype(driver, "edit_patm", "90");
        driver.tab();
        retype(driver, "edit_patm", "101.325");
        driver.tab();
        driver.click("OKBtn");
    });
    EXPECT_EQ(texts(), (Texts{"101.325", "13.053", "988", "3243"})) << "101.325 was unchanged: nothing converted";
    // applied receives only the kPa text.
    EXPECT_EQ(applied, Texts{"101.325"});

    // Retyping a stored text converts nothing, so the kPa edit keeps what psi 10 gave it.
    const struct {
        const char* edit;
        const char* stored_text;
    } stored[] = {{"edit_psi", "13.053"}, {"edit_m", "988"}, {"edit_ft", "3243"}};
    // Each check would fail if OK had kept an earlier stored value for that field, since 13.053,
    // 988 and 3243 differ from the starting 14.695, 0 and 0.
    show([&](Driver& driver) {
        retype(driver, "edit_psi", "10");
        driver.tab();
        for (const auto& field : stored) {
            SCOPED_TRACE(field.edit);
            retype(driver, field.edit, field.stored_text);
            driver.tab();
            EXPECT_EQ(dialog.get<ui::Edit>("edit_patm").text(), "68.951");
        }
        driver.escape();
    });
}

// Trace of the filter: a, b, the comma and the space are dropped; 9, 0, '.' and '-' pass; the
// backspace then erases the '-', leaving 90.5.
TEST_F(Settings_Dialog_Test, TheKeyFilterPassesOnlyTheCharactersOfANumber) {
    show([&](Driver& driver) {
        retype(driver, "edit_patm", "a9b,0 .-\b5");
        EXPECT_EQ(driver.text("edit_patm"), "90.5");
        // A minus sign passes anywhere, so 1-2 reaches the edit unchanged.
        retype(driver, "edit_m", "1-2");
        EXPECT_EQ(driver.text("edit_m"), "1-2") << "the conversion, not the filter, judges the text";
        driver.escape();
    });
}

// Clicking OK runs the m edit's exit, which fails on 1-2: a stop box is shown, the focus stays on
// edit_m, and Escape later closes the dialog with the text as typed.
TEST_F(Settings_Dialog_Test, ATextThatIsNotANumberKeepsTheFocusAndRewritesNothing) {
    show([&](Driver& driver) {
        retype(driver, "edit_m", "1-2");
        driver.click("OKBtn");
        EXPECT_EQ(driver.focused_name(), "edit_m");
        driver.escape();
    });
    EXPECT_EQ(front_end.boxes,
              (std::vector<Box>{{"'1-2' is not a valid floating point value.", "Hygrodex", ui::Message_Icon::Stop}}));
    EXPECT_EQ(texts(), (Texts{"101.325", "14.695", "1-2", "0"}));
    EXPECT_TRUE(applied.empty()) << "the exit's error stops the press of OK";
}

// Clicking OK moves the focus out of edit_m, so 1000 m is converted to 89.874 kPa before OK hands
// on the kPa text.
TEST_F(Settings_Dialog_Test, OkRightAfterTypingRunsTheExitFirst) {
    const int result = show([&](Driver& driver) {
        retype(driver, "edit_m", "1000");
        driver.click("OKBtn");
    });
    EXPECT_EQ(result, ui::Mr_Ok);
    EXPECT_EQ(applied, Texts{"89.874"});
}

// The first Enter goes to the edit as a way of leaving it. Since neither button is default, only
// the second Enter, now on OK, presses it.
TEST_F(Settings_Dialog_Test, EnterTwiceConvertsThenPressesOk) {
    const int result = show([&](Driver& driver) {
        retype(driver, "edit_m", "1000");
        driver.enter();
        EXPECT_EQ(driver.focused_name(), "OKBtn");
        EXPECT_TRUE(applied.empty());
        driver.enter();
    });
    EXPECT_EQ(result, ui::Mr_Ok);
    EXPECT_EQ(applied, Texts{"89.874"});
}

TEST_F(Settings_Dialog_Test, EscapeAndTheCloseBoxApplyNothingAndLeaveTheTypedText) {
    const Leave_Way cancels[] = {
        {"Escape", [](Driver& driver) { driver.escape(); }},
        {"close box", [](Driver& driver) { driver.close(); }},
        {"Cancel", [](Driver& driver) { driver.click("CancelBtn"); }},
    };
    for (const Leave_Way& cancel : cancels) {
        SCOPED_TRACE(cancel.name);
        // Each row starts from the standard texts, so the previous row's typed 90 and its
        // conversions do not carry over.
        dialog.Fill_From_Patm(101.325f);
        const int result = show([&](Driver& driver) {
            retype(driver, "edit_patm", "90");
            cancel.leave(driver);
        });
        EXPECT_EQ(result, ui::Mr_Cancel);
        EXPECT_TRUE(applied.empty());
        EXPECT_EQ(dialog.get<ui::Edit>("edit_patm").text(), "90");
    }
    // Only the last row's state is seen here. Clicking Cancel moves the focus, so 90 kPa was
    // converted to 13.053 psi, while Escape leaves the other edits unconverted.
    EXPECT_EQ(dialog.get<ui::Edit>("edit_psi").text(), "13.053") << "a click on Cancel runs the exit first";
}

// Escape presses Cancel without moving the focus, so the edit's exit does not run.
TEST_F(Settings_Dialog_Test, EscapeLeavesTheOtherEditsUnconverted) {
    show([&](Driver& driver) {
        retype(driver, "edit_patm", "90");
        driver.escape();
    });
    EXPECT_EQ(texts(), (Texts{"90", "14.695", "0", "0"}));
}

// 90 kPa converts first, giving 988 m and 3243 ft; the m edit is then emptied, which converts
// nothing.
TEST_F(Settings_Dialog_Test, AnEmptyEditConvertsNothingAndOkThenFailsHalfway) {
    const int result = show([&](Driver& driver) {
        retype(driver, "edit_patm", "90");
        driver.tab();
        retype(driver, "edit_m", "");
        driver.tab();
        EXPECT_EQ(driver.focused_name(), "OKBtn");
        EXPECT_EQ(driver.text("edit_ft"), "3243") << "leaving an empty edit rewrites no other";
        driver.click("OKBtn");
    });
    EXPECT_EQ(result, ui::Mr_Ok) << "the dialog closes through the conversion error all the same";
    EXPECT_TRUE(applied.empty());
    // take_box_texts returns the recorded box texts and empties the record, which the two takes in
    // a row in OkWaitsForARefusedElevationToBeReplaced rely on.
    EXPECT_EQ(front_end.take_box_texts(), Texts{"'' is not a valid floating point value."});

    // The kPa and psi fields were stored before the empty m stopped OK; the ft field was not.
    show([&](Driver& driver) {
        retype(driver, "edit_patm", "90");
        driver.tab();
        EXPECT_EQ(driver.text("edit_m"), "") << "90 kPa is the stored pressure now";
        retype(driver, "edit_ft", "3243");
        driver.tab();
        EXPECT_EQ(driver.text("edit_m"), "988") << "3243 ft is not the stored elevation";
        driver.escape();
    });
}

// Each edit refuses, when it is left, a value whose pressure OK would refuse; OK then stays open
// on that edit.
TEST_F(Settings_Dialog_Test, APressureAtOrBelowSaturationAt70DegreesIsRefusedAndOkStaysOpen) {
    // Rows close to the limit show where it lies: 31.197 kPa is refused and 31.198 accepted.
    // Values typed in psi or m are judged by the pressure they convert to, and a refused m value
    // is reported as an elevation.
    const char* const patm_too_low = "Patm is too low. Please reinput!!";
    const struct {
        const char* edit;
        const char* typed;
        const char* refusal;  // nullptr: accepted
    } cases[] = {
        {"edit_patm", "31.197", patm_too_low},  // the saturation pressure at 70 degree C is 31.1978
        {"edit_patm", "31.198", nullptr},
        {"edit_patm", "0", patm_too_low},
        {"edit_patm", "-5", patm_too_low},
        {"edit_psi", "4.5", patm_too_low},                              // 31.028 kPa
        {"edit_m", "8900", nullptr},                                    // 31.224 kPa
        {"edit_m", "9000", "Elevation is too high. Please reinput!!"},  // 30.765 kPa
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " " + c.typed);
        // Cleared per row, so each row sees only its own OK.
        applied.clear();
        // Resets all four edits to the standard pressure, so no row inherits the previous row's
        // texts.
        dialog.Fill_From_Patm(101.325f);
        Texts typed_texts;
        bool stayed_open = false;
        const int result = show([&](Driver& driver) {
            retype(driver, c.edit, c.typed);
            driver.click("OKBtn");
            // Read inside the handler: Mr_None after the click means OK kept the dialog open.
            stayed_open = dialog.modal_result() == ui::Mr_None;
            if (!stayed_open) return;
            // Snapshot of the texts while the dialog is open, to show after Escape that the
            // refusal rewrote nothing.
            typed_texts = texts();
            EXPECT_EQ(driver.focused_name(), c.edit);
            EXPECT_TRUE(whole_text_selected(driver.get<ui::Edit>(c.edit))) << "ready to be typed over";
            driver.escape();
        });
        EXPECT_EQ(stayed_open, c.refusal != nullptr);
        if (c.refusal) {
            EXPECT_EQ(result, ui::Mr_Cancel);
            EXPECT_TRUE(applied.empty());
            EXPECT_EQ(typed_texts, texts()) << "the typed and converted texts stay";
            EXPECT_EQ(front_end.boxes, (std::vector<Box>{{c.refusal, "Error", ui::Message_Icon::Stop}}));
        } else {
            EXPECT_EQ(result, ui::Mr_Ok);
            // An accepted row hands on the kPa text as shown, whether typed or converted; for
            // example, 8900 m gives 31.224 kPa.
            EXPECT_EQ(applied, Texts{dialog.get<ui::Edit>("edit_patm").text()});
            EXPECT_TRUE(front_end.boxes.empty());
        }
        // Cleared so the next row starts with no recorded box.
        front_end.boxes.clear();
    }
}

// Far below the sea the pressure's fit grows without bound: -99999999 ft once gave 1.5e14 kPa,
// and every later opening of the dialog a "Floating point overflow." box instead.
TEST_F(Settings_Dialog_Test, AnElevationAbove8900OrBelowMinus1000MetresIsRefusedWhenLeftAndOkWaits) {
    // Each limit is tried in both units, just inside and just outside. 8900 m and 29199 ft pass,
    // while 8900.5 m and 29200 ft do not. -1000 m and -3281 ft pass, while -1000.5 m and -3282 ft
    // do not.
    const char* const too_high = "Elevation is too high. Please reinput!!";
    const char* const too_low = "Elevation is too low. Please reinput!!";
    const struct {
        const char* edit;
        const char* typed;
        const char* refusal;     // nullptr: accepted
        const char* kPa_prefix;  // of the accepted elevation's pressure
    } cases[] = {
        {"edit_m", "8900", nullptr, "31.22"},   {"edit_m", "8900.5", too_high, ""},
        {"edit_m", "12000", too_high, ""},      {"edit_ft", "29199", nullptr, "31.22"},
        {"edit_ft", "29200", too_high, ""},     {"edit_m", "-1000", nullptr, "113.9"},
        {"edit_m", "-1000.5", too_low, ""},     {"edit_m", "-19024165470208", too_low, ""},
        {"edit_ft", "-3281", nullptr, "113.9"}, {"edit_ft", "-3282", too_low, ""},
        {"edit_ft", "-99999999", too_low, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " " + c.typed);
        dialog.Fill_From_Patm(101.325f);
        show([&](Driver& driver) {
            retype(driver, c.edit, c.typed);
            driver.tab();
            // The refusal does not hold the focus: Tab still reaches OK.
            EXPECT_EQ(driver.focused_name(), "OKBtn");
            if (c.refusal) {
                // With the focus already on OK, no exit runs again, so the click adds no second
                // box; the row expects exactly one.
                driver.click("OKBtn");
                EXPECT_EQ(dialog.modal_result(), ui::Mr_None) << "OK waits for another elevation";
            }
            driver.escape();
        });
        EXPECT_TRUE(applied.empty());
        if (c.refusal) {
            Texts expected = Start_Texts;
            // Index 2 holds the m text and index 3 the ft text.
            expected[std::string(c.edit) == "edit_m" ? 2 : 3] = c.typed;
            EXPECT_EQ(texts(), expected) << "nothing converted, the typed text stays";
            EXPECT_EQ(front_end.take_box_texts(), Texts{c.refusal});
        } else {
            // Only five characters are compared, e.g. 31.22 for both 8900 m and 29199 ft.
            EXPECT_EQ(dialog.get<ui::Edit>("edit_patm").text().substr(0, 5), c.kPa_prefix);
            EXPECT_TRUE(front_end.boxes.empty());
        }
    }
}

// 1000 kPa is the highest value accepted; 145.1 psi is refused through the pressure it converts
// to.
TEST_F(Settings_Dialog_Test, APressureAboveAThousandKilopascalsIsRefusedAndOkStaysOpen) {
    const struct {
        const char* edit;
        const char* typed;
        bool refused;
    } cases[] = {
        {"edit_patm", "1000", false},
        {"edit_patm", "1000.001", true},
        {"edit_patm", "1000000", true},
        {"edit_psi", "145.1", true},  // 1000.46 kPa
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " " + c.typed);
        applied.clear();
        dialog.Fill_From_Patm(101.325f);
        const int result = show([&](Driver& driver) {
            retype(driver, c.edit, c.typed);
            driver.click("OKBtn");
            // An accepted value has already closed the dialog, leaving nothing to check in the
            // handler.
            if (dialog.modal_result() != ui::Mr_None) return;
            EXPECT_EQ(driver.focused_name(), c.edit);
            EXPECT_TRUE(whole_text_selected(driver.get<ui::Edit>(c.edit))) << "ready to be typed over";
            driver.escape();
        });
        if (c.refused) {
            EXPECT_EQ(result, ui::Mr_Cancel);
            EXPECT_TRUE(applied.empty());
            EXPECT_EQ(front_end.boxes,
                      (std::vector<Box>{{"Patm is too high. Please reinput!!", "Error", ui::Message_Icon::Stop}}));
        } else {
            EXPECT_EQ(result, ui::Mr_Ok);
            EXPECT_EQ(applied, Texts{"1000"});
            EXPECT_TRUE(front_end.boxes.empty());
        }
        front_end.boxes.clear();
    }
}

TEST_F(Settings_Dialog_Test, OkWaitsForARefusedElevationToBeReplaced) {
    const struct {
        const char* name;
        void (*replace)(Driver&);
        const char* applied_kPa;
    } cases[] = {
        {"retyped",
         [](Driver& driver) {
             retype(driver, "edit_m", "1000");
             driver.tab();
         },
         "89.874"},
        {"converted from kPa",
         [](Driver& driver) {
             retype(driver, "edit_patm", "90");
             driver.tab();
         },
         "90"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        applied.clear();
        dialog.Fill_From_Patm(101.325f);
        const int result = show([&](Driver& driver) {
            // 12000 m is refused when OK's click leaves the edit; the focus stays on edit_m with
            // its text selected.
            retype(driver, "edit_m", "12000");
            driver.click("OKBtn");
            EXPECT_EQ(dialog.modal_result(), ui::Mr_None);
            EXPECT_EQ(driver.focused_name(), "edit_m");
            EXPECT_TRUE(whole_text_selected(driver.get<ui::Edit>("edit_m")));
            EXPECT_EQ(front_end.take_box_texts(), Texts{"Elevation is too high. Please reinput!!"})
                << "reported once, when the edit was left";
            // The focus is still in edit_m, so this click runs its exit again and shows the box a
            // second time.
            driver.click("OKBtn");
            EXPECT_EQ(dialog.modal_result(), ui::Mr_None) << "still the refused text";
            EXPECT_EQ(front_end.take_box_texts(), Texts{"Elevation is too high. Please reinput!!"});
            // Either replacement clears the refusal: retyping 1000 m converts to 89.874 kPa, and
            // typing 90 kPa rewrites the m text to 988.
            c.replace(driver);
            driver.click("OKBtn");
        });
        EXPECT_EQ(result, ui::Mr_Ok);
        EXPECT_EQ(applied, Texts{c.applied_kPa});
    }
}

// The menu's refill writes the edits only: the change test still compares with the last OK.
TEST_F(Settings_Dialog_Test, FillingFromAPressureLeavesTheStoredValues) {
    // Fill_From_Patm sets the four texts from a pressure without storing them. So 101.325 typed
    // afterwards still matches the stored text, and the other three keep the filled values.
    dialog.Fill_From_Patm(89.874f);
    EXPECT_EQ(texts(), (Texts{"89.874", "13.034", "1000", "3281"}));
    show([&](Driver& driver) {
        retype(driver, "edit_patm", "101.325");
        driver.tab();
        driver.escape();
    });
    EXPECT_EQ(texts(), (Texts{"101.325", "13.034", "1000", "3281"}));
}

}  // namespace
