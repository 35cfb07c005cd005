/*
 * Routes the window's menu, exit and settings events to the shared commands, passing them this
 * window's dialogs, state and chart.
 */
#include "commands/menu_commands.h"
#include "earlier/about.h"
#include "earlier/psy.h"
#include "earlier/status.h"
#include "ui/connected.h"

namespace moistrel {

void TForm1::Connect_Dialogs(TAboutBox& about_box, Tconfig& settings) {
    commands::Connect_Dialogs(AboutBox, config, about_box, settings, [this] { Set_Patm(); });
}

void TForm1::N3Click(ui::Menu_Item&) { ui::connected(config).show_modal(); }

void TForm1::M_aboutClick(ui::Menu_Item&) { commands::Show_About(AboutBox); }

void TForm1::ExitExecute() { commands::Exit_Program(*this); }

void TForm1::Set_Patm() {
    commands::Set_Patm(State, config, Calc_Pressure_Tables, Chart, AH_Tables);
    // Show_State runs after the recompute, so the panel and the chart show the new pressure.
    Show_State();
}

}  // namespace moistrel
