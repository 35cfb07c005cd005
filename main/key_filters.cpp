#include "commands/key_filter.h"
#include "main/psy.h"
#include "texts/hygrodex.h"
#include "ui/static_controls.h"

namespace hygrodex {

// Every sheet's edits run the window's one filter; Enter follows the walks that the layout names.
void TForm1::EditKeyPress(ui::Control&, char& key) {
    commands::Filter_Entry_Key(key, *Message3, Value_Request, Walk, *this);
}

}  // namespace hygrodex
