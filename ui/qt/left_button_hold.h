#pragma once

#include <QEvent>
#include <QMouseEvent>

namespace ui::qt {

// A control held by the left mouse button from its press to its release. Qt loses the release
// when a message box blocks the window in between, and the press's own focus change may open
// one; so a hold also ends when the window is blocked or left, when the control hides, and at
// any move made without the left button down.
class Left_Button_Hold {
public:
    // A left press starts the hold; whether it did.
    bool press(const QMouseEvent& event);
    // Whether a move drags the held control; a move without the left button ends the hold.
    bool drags(const QMouseEvent& event);
    // The left button's release ends the hold; whether the control was held until then.
    bool release(const QMouseEvent& event);
    // Ends the hold when the event means that its release will not come; whether it did.
    bool lost(const QEvent& event);

private:
    bool held_ = false;
};

}  // namespace ui::qt
