#include "dialogs/status.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "dialogs/patm_refusal.h"
#include "numtext/mask_format.h"
#include "numtext/number_keys.h"
#include "numtext/text_to_number.h"
#include "state/entry_ranges.h"
#include "texts/hygrodex.h"
#include "ui/calling.h"

using state::From_ft;
using state::From_kPa;
using state::From_m;
using state::From_psi;
using state::ft_Bound_Passed;
using state::kPa_Bound_Passed;
using state::m_Bound_Passed;
using state::Pressure_Set;
using state::psi_Bound_Passed;

namespace dialogs {

namespace {

constexpr std::string_view Pressure_Mask = "###0.###";
constexpr std::string_view Elevation_Mask = "###0.";

// What the stored elevations hold after an OK at a pressure that has no elevation.
constexpr float No_Elevation = std::numeric_limits<float>::quiet_NaN();

using hygrodex::refusal_name::Elevation;
using hygrodex::refusal_name::Patm;

// The text an edit shows for a stored value; no elevation shows as an empty edit.
std::string Stored_Text(float value, std::string_view mask) {
    return std::isnan(value) ? std::string() : numtext::format_mask(value, mask);
}

}  // namespace

// In the order of the edits: the order in which a conversion writes the other three.
const Tconfig::Unit Tconfig::Units[4] = {
    {&Tconfig::edit_patm, &Tconfig::Patm_kPa, &Pressure_Set::kPa, Pressure_Mask, From_kPa, kPa_Bound_Passed, Patm,
     false},
    {&Tconfig::edit_psi, &Tconfig::Patm_psi, &Pressure_Set::psi, Pressure_Mask, From_psi, psi_Bound_Passed, Patm,
     false},
    {&Tconfig::edit_m, &Tconfig::Elev_m, &Pressure_Set::m, Elevation_Mask, From_m, m_Bound_Passed, Elevation, true},
    {&Tconfig::edit_ft, &Tconfig::Elev_ft, &Pressure_Set::ft, Elevation_Mask, From_ft, ft_Bound_Passed, Elevation,
     true},
};

Tconfig::Tconfig(ui::Application& application) : ui::Form(application, "config") {
    Create_Layout();
    Bind_Handlers();
    FormCreate();
}

void Tconfig::Bind_Handlers() {
    edit_patm->OnExit = ui::calling(this, &Tconfig::edit_patmExit);
    edit_psi->OnExit = ui::calling(this, &Tconfig::edit_psiExit);
    edit_m->OnExit = ui::calling(this, &Tconfig::edit_mExit);
    edit_ft->OnExit = ui::calling(this, &Tconfig::edit_ftExit);
    for (const Unit& unit : Units) (this->*unit.edit)->OnKeyPress = ui::calling(this, &Tconfig::edit_KeyPress);
    OKBtn->OnClick = ui::calling(this, &Tconfig::OKBtnClick);
}

void Tconfig::FormCreate() {
    for (const Unit& unit : Units) this->*unit.stored = numtext::text_to_single((this->*unit.edit)->text());
}

void Tconfig::Fill_From_Patm(float P) {
    Write(From_kPa(P), nullptr);
    Refused_Edit = nullptr;
}

const std::string& Tconfig::Typed_kPa() const { return edit_patm->text(); }

void Tconfig::On_Patm_Accepted(std::function<void()> apply) { Patm_Accepted = std::move(apply); }

void Tconfig::edit_patmExit(ui::Control&) { Leave(Units[0]); }
void Tconfig::edit_psiExit(ui::Control&) { Leave(Units[1]); }
void Tconfig::edit_mExit(ui::Control&) { Leave(Units[2]); }
void Tconfig::edit_ftExit(ui::Control&) { Leave(Units[3]); }

// Whichever control was to receive the focus, every exit ends on OK; a text that is not a
// number stops the exit before that, and the focus stays.
void Tconfig::Leave(const Unit& unit) {
    ui::Edit& edit = *(this->*unit.edit);
    if (Refused_Edit == &edit) Refused_Edit = nullptr;
    if (!edit.text().empty()) Convert(unit, edit);
    OKBtn->set_focus();
}

// A value is refused before it is converted, so that none beyond the fits' range reaches them.
void Tconfig::Convert(const Unit& unit, ui::Edit& edit) {
    const float value = numtext::text_to_single(edit.text());
    if (const std::optional<std::string> refusal = state::Bound_Message(unit.name, unit.bound_passed(value))) {
        application().error_box(*refusal);
        Refused_Edit = &edit;
        return;
    }
    // Unchanged against the value of the last OK, whatever the edit showed before.
    if (edit.text() == Stored_Text(this->*unit.stored, unit.mask)) return;
    Write(unit.convert(value), &unit);
}

void Tconfig::Write(const Pressure_Set& set, const Unit* typed) {
    const bool elevation_shown = (typed && typed->elevation) || Elevation_Holds(set);
    Elevation_Left_Empty = !elevation_shown;
    for (const Unit& unit : Units) {
        if (&unit == typed) continue;
        ui::Edit& edit = *(this->*unit.edit);
        edit.set_text(unit.elevation && !elevation_shown ? std::string()
                                                         : numtext::format_mask(set.*unit.value, unit.mask));
        if (Refused_Edit == &edit) Refused_Edit = nullptr;
    }
}

// The edits lie in the group boxes, so Enter moves to the second of the dialog's own controls,
// Cancel; the edit's exit then moves on to OK.
void Tconfig::edit_KeyPress(ui::Control&, char& key) {
    numtext::filter_number_key(
        key, [] {}, [this] { CancelBtn->set_focus(); });
}

void Tconfig::OKBtnClick(ui::Control&) {
    // That value was reported when its edit was left; the dialog waits for a new one.
    if (Refused_Edit) return Keep_Open(*this, *Refused_Edit);
    const std::string too_low = state::Too_Low_Message(Patm);
    const std::string too_high = state::Too_High_Message(Patm);
    if (Refuse_Patm(*this, *edit_patm, {too_low, too_high, ui::Error_Caption})) return;
    // A text that is not a number stops here: the fields before it keep their new values, the
    // pressure is not applied, and the dialog closes as OK set it to.
    for (const Unit& unit : Units) this->*unit.stored = Value_At_Ok(unit);
    if (Patm_Accepted) Patm_Accepted();
}

// An elevation edit that the dialog left empty holds no elevation; any other text is converted.
float Tconfig::Value_At_Ok(const Unit& unit) const {
    const std::string& text = (this->*unit.edit)->text();
    if (unit.elevation && Elevation_Left_Empty && text.empty()) return No_Elevation;
    return numtext::text_to_single(text);
}

}  // namespace dialogs
