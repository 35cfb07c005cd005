/*
 * Drives the pressure settings dialog through the Moistrel_Test fixture. in_settings opens the
 * dialog and hands its driver to a callback. The tests then check the dialog's modal result, the
 * recorded message boxes and the main window's state. They cover accepting the start pressure, a
 * cancelled entry that stays in the field, key filtering, and range refusals that keep the dialog
 * open. They also cover the caption of refusal boxes, values just inside the bounds, and an
 * unparsable text that closes the dialog without applying it.
 */
#include <string>

#include "engine/property.h"
#include "numtext/general_format.h"
#include "numtext/text_to_number.h"
#include "tests/earlier/moistrel_test.h"

namespace {

using test_support::Driver;

// Replaces the whole field. Without select_all, the typed text would be added to what the field
// already holds, such as the 101.325 it starts with.
void type_over(Driver& dialog, const std::string& text) {
    dialog.press_into("edit_patm");
    dialog.get<ui::Edit>("edit_patm").select_all();
    dialog.type(text);
}

TEST_F(Moistrel_Test, EnterAtOnceAppliesTheStartPressureAndChangesNothing) {
    const Names before = panel_texts();
    in_settings([](Driver& dialog) {
        EXPECT_EQ(dialog.form().caption(), "大氣壓力設定");
        EXPECT_EQ(dialog.text("edit_patm"), "101.325");
        dialog.press_into("edit_patm");
        dialog.enter();
    });
    // Enter acts as OK. The modal result is Mr_Ok and the pressure stays 101.325, so every panel
    // text is unchanged.
    EXPECT_EQ(settings.modal_result(), ui::Mr_Ok);
    EXPECT_EQ(state().Patm, 101.325f);
    EXPECT_EQ(panel_texts(), before);
}

// The dialog is never filled from the current pressure: it shows what was typed last.
TEST_F(Moistrel_Test, ACancelledPressureWaitsInTheDialogForTheNextOk) {
    in_settings([](Driver& dialog) {
        type_over(dialog, "90");
        dialog.escape();
    });
    EXPECT_EQ(state().Patm, 101.325f);
    in_settings([](Driver& dialog) {
        // The cancelled 90 is still in the field, so OK alone applies it.
        EXPECT_EQ(dialog.text("edit_patm"), "90");
        dialog.click("OKBtn");
    });
    EXPECT_EQ(state().Patm, 90.0f);
    // Tdb and RH are kept, and the humidity ratio is recomputed at the new pressure: 0.0081 at 90
    // kPa against 0.0072 at 101.325 kPa.
    EXPECT_EQ(state().Tdb, 20.0f);
    EXPECT_EQ(state().RH, 50.0f);
    EXPECT_EQ(text("Edit_ah"), "0.0081");
}

TEST_F(Moistrel_Test, TheKPaFieldDropsOtherKeysSilently) {
    in_settings([](Driver& dialog) {
        // Only digits, the point and the minus sign reach the field. The 'a', the space and the
        // 'x' are dropped, which leaves "90.-".
        type_over(dialog, "9a 0.-x");
        EXPECT_EQ(dialog.text("edit_patm"), "90.-");
        dialog.escape();
    });
    // A dropped key shows no box and leaves Message3 empty.
    EXPECT_TRUE(front_end.boxes.empty());
    EXPECT_EQ(text("Message3"), "");
}

// At or below the saturation pressure at 70 degC the chart's states leave the engine's domain;
// far above ten atmospheres the recompute overflowed (1e38 kPa).
TEST_F(Moistrel_Test, APressureOutOfRangeIsRefusedAndTheDialogStaysOpenOnIt) {
    // The lower bound is the saturation pressure at 70 degrees, formatted as general text. Typing
    // that exact value is still refused, so the bound itself lies outside the range.
    const std::string bound = numtext::format_general(Calc_Property(Kind_Pws, 70));
    const struct {
        std::string typed;
        const char* refusal;
    } cases[] = {
        {".", Patm_Too_Low},   {"0", Patm_Too_Low},        {"-5", Patm_Too_Low},
        {bound, Patm_Too_Low}, {"1000.01", Patm_Too_High}, {"1" + std::string(38, '0'), Patm_Too_High},
    };
    // Each case opens a fresh dialog. OK keeps it open, with the focus back on the field, and only
    // Escape closes it.
    for (const auto& [typed, refusal] : cases) {
        in_settings([&](Driver& dialog) {
            type_over(dialog, typed);
            dialog.click("OKBtn");
            EXPECT_EQ(dialog.form().modal_result(), ui::Mr_None) << typed;
            EXPECT_EQ(dialog.focused_name(), "edit_patm") << typed;
            dialog.escape();
        });
        // The case's refusal is the only box text taken.
        EXPECT_EQ(front_end.take_box_texts(), (Names{refusal})) << typed;
        // A refused pressure changes nothing: the state stays at 101.325 kPa with a humidity ratio
        // of 0.0072.
        EXPECT_EQ(state().Patm, 101.325f) << typed;
        EXPECT_EQ(text("Edit_ah"), "0.0072") << typed;
    }
}

// The refusal speaks Chinese, so its box carries the program's title, as the edition's exception
// box does, not the main program's English "Error".
TEST_F(Moistrel_Test, ARefusedPressureIsCaptionedLikeTheProgramsOtherBoxes) {
    // "1" is too low and "1001" too high, so both are refused, leave the dialog open and need
    // Escape. "9-0" fails conversion and the dialog closes by itself, hence the check before
    // escape.
    for (const char* typed : {"1", "1001", "9-0"}) {
        in_settings([&](Driver& dialog) {
            type_over(dialog, typed);
            dialog.click("OKBtn");
            if (dialog.form().modal_result() == ui::Mr_None) dialog.escape();
        });
    }
    // The boxes arrive in typing order: the two refusals, then the conversion-error box, whose
    // caption and icon the refusals must match.
    ASSERT_EQ(front_end.boxes.size(), 3u);
    const test_support::Recorded_Box& exception_box = front_end.boxes[2];
    EXPECT_EQ(exception_box.caption, "Moistrel");
    const char* const refusals[] = {Patm_Too_Low, Patm_Too_High};
    for (std::size_t box = 0; box < std::size(refusals); ++box) {
        EXPECT_EQ(front_end.boxes[box].text, refusals[box]);
        EXPECT_EQ(front_end.boxes[box].caption, exception_box.caption) << refusals[box];
        EXPECT_TRUE(front_end.boxes[box].icon == exception_box.icon) << refusals[box];
    }
}

TEST_F(Moistrel_Test, PressuresJustInsideTheBoundsAreApplied) {
    // 31.3 lies just above the saturation pressure at 70 degrees. 1000 is the upper bound itself
    // and is accepted, while 1000.01 is refused.
    for (const char* typed : {"31.3", "1000"}) {
        in_settings([&](Driver& dialog) {
            type_over(dialog, typed);
            dialog.click("OKBtn");
        });
        EXPECT_TRUE(front_end.boxes.empty()) << typed;
        // The applied pressure equals the typed text converted to single precision.
        EXPECT_EQ(state().Patm, numtext::text_to_single(typed)) << typed;
    }
}

TEST_F(Moistrel_Test, OkWithABadTextShowsTheConversionErrorAndClosesWithoutApplying) {
    in_settings([](Driver& dialog) {
        type_over(dialog, "9-0");
        dialog.click("OKBtn");
    });
    // The conversion error quotes the typed text. OK still closes the dialog with Mr_Ok, but Patm
    // stays 101.325.
    EXPECT_EQ(front_end.take_box_texts(), (Names{"'9-0' is not a valid floating point value."}));
    EXPECT_EQ(settings.modal_result(), ui::Mr_Ok);
    EXPECT_EQ(state().Patm, 101.325f);
}

}  // namespace
