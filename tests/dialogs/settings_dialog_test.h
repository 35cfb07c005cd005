#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/math_error_boxes.h"
#include "dialogs/status.h"
#include "tests/support/driver.h"
#include "tests/support/headless_front_end.h"
#include "ui/application.h"
#include "ui/edit.h"

using Texts = std::vector<std::string>;

// A value typed into an edit, and the texts of the four edits after it was left: kPa, psi, m, ft.
struct Typed_Value {
    const char* edit;
    const char* typed;
    Texts shown;
};

// The user clicks into the edit, selects its whole text and types over it. Leaving another edit
// sends the focus to OK first, so the click may have to be repeated.
inline void retype(test_support::Driver& driver, const std::string& edit, const std::string& text) {
    auto& field = driver.get<ui::Edit>(edit);
    for (int click = 0; click < 2 && !field.focused(); ++click) driver.press_into(edit);
    ASSERT_TRUE(field.focused());
    field.select_all();
    driver.type(text.empty() ? std::string("\b") : text);
}

// The settings dialog on its own: its OK's hand-over is recorded as the kPa text it applies.
class Settings_Dialog_Test : public ::testing::Test {
protected:
    Settings_Dialog_Test() {
        application.set_front_end(front_end);
        dialog.On_Patm_Accepted([this] { applied.push_back(dialog.Typed_kPa()); });
    }

    // Shows the dialog modally while the user does what act says; returns the modal result.
    int show(const std::function<void(test_support::Driver&)>& act) {
        front_end.answer_next_modal([act](ui::Form& form) {
            test_support::Driver driver(form);
            act(driver);
        });
        return dialog.show_modal();
    }

    // kPa, psi, m, ft.
    Texts texts() const {
        Texts shown;
        for (const char* edit : {"edit_patm", "edit_psi", "edit_m", "edit_ft"})
            shown.push_back(dialog.get<ui::Edit>(edit).text());
        return shown;
    }

    test_support::Headless_Front_End front_end;
    ui::Application application{"Hygrodex.exe"};
    app::Math_Error_Boxes math_error_boxes{application};
    dialogs::Tconfig& dialog = application.create_form<dialogs::Tconfig>();
    Texts applied;
};
