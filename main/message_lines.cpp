/*
 * Writes a Message_Lines triple into the Message1, Message2 and Message3 captions, copying each
 * view into an owned string.
 */
#include <string>

#include "main/psy.h"
#include "texts/hygrodex.h"
#include "ui/static_controls.h"

namespace hygrodex {

void TForm1::Write_Message_Lines(const Message_Lines& lines) {
    Message1->set_caption(std::string(lines.first));
    Message2->set_caption(std::string(lines.second));
    Message3->set_caption(std::string(lines.third));
}

}  // namespace hygrodex
