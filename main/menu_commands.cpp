#include "commands/menu_commands.h"
#include "dialogs/status.h"
#include "main/psy.h"
#include "state/entry_limits.h"
#include "tables/tables.h"
#include "ui/connected.h"
#include "ui/menu.h"

using state::Patm_Acceptable;
using tables::Tpsytable;

namespace hygrodex {

void TForm1::ExitExecute() { commands::Exit_Program(*this); }

void TForm1::Connect_Tables(Tpsytable& tables) {
    psytable = &tables;
    tables.Connect_Patm({.text = [this] { return config ? config->Typed_kPa() : std::string(); },
                         .acceptable = &Patm_Acceptable,
                         .applied = [this] { return State.Patm; }});
}

// The window keeps its inputs and its last table from one opening to the next; an opening
// changes only the active sheet and the pressure.
void TForm1::Open_Table(void (Tpsytable::*select)()) {
    Tpsytable& tables = ui::connected(psytable);
    (tables.*select)();
    tables.Get_Patm();
    tables.show_modal();
}

void TForm1::Bind_Table_Menu() {
    // TwbfClick to AHDf2Click: each item opens the tables window at its table.
    const struct {
        ui::Menu_Item* item;
        void (Tpsytable::*select)();
    } table_items[] = {
        {Twbf, &Tpsytable::Select_twb},   {WBDf, &Tpsytable::Select_wbd},   {RHf, &Tpsytable::Select_rh},
        {VPDf1, &Tpsytable::Select_vpd1}, {VPDf2, &Tpsytable::Select_vpd2}, {Tdpf1, &Tpsytable::Select_tdp1},
        {Tdpf2, &Tpsytable::Select_tdp2}, {THIf1, &Tpsytable::Select_thi1}, {THIf2, &Tpsytable::Select_thi2},
        {AHDf1, &Tpsytable::Select_ahd1}, {AHDf2, &Tpsytable::Select_ahd2}};
    for (const auto& [item, select] : table_items)
        item->OnClick = [this, select](ui::Menu_Item&) { Open_Table(select); };
}

}  // namespace hygrodex
