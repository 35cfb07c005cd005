/*
 * Refuses an OK whose kPa edit holds a pressure out of range. Refuse_Patm classifies the edit's
 * number, shows the matching too-high or too-low text in a stop box under the caller's caption,
 * then keeps the dialog open through Keep_Open.
 */
#include "dialogs/patm_refusal.h"

#include <string>

#include "numtext/text_to_number.h"
#include "state/pressure_ranges.h"
#include "ui/application.h"

namespace dialogs {

void Keep_Open(ui::Form& dialog, ui::Edit& edit) {
    // Clearing the modal result undoes the close that the OK button's own result would cause.
    dialog.set_modal_result(ui::Mr_None);
    edit.set_focus();
}

bool Refuse_Patm(ui::Form& dialog, ui::Edit& edit_patm, const Patm_Refusal& refusal) {
    const state::Passed_Bound passed = state::kPa_Bound_Passed(numtext::text_to_single(edit_patm.text()));
    if (passed == state::Passed_Bound::None) return false;
    dialog.application().message_box(
        std::string(passed == state::Passed_Bound::High ? refusal.too_high : refusal.too_low),
        std::string(refusal.caption), ui::Message_Icon::Stop);
    Keep_Open(dialog, edit_patm);
    return true;
}

}  // namespace dialogs
