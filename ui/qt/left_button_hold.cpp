/*
 * Keeps one flag for a left-button hold: a press sets it, and a release, a move without the left
 * button or an event that loses the window clears it, each telling whether a hold was in progress.
 */
#include "ui/qt/left_button_hold.h"

namespace ui::qt {

bool Left_Button_Hold::press(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) return false;
    held_ = true;
    return true;
}

bool Left_Button_Hold::drags(const QMouseEvent& event) {
    if (!event.buttons().testFlag(Qt::LeftButton)) held_ = false;
    return held_;
}

// A release with no hold in progress, such as one after a lost hold, counts for nothing.
bool Left_Button_Hold::release(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton || !held_) return false;
    held_ = false;
    return true;
}

bool Left_Button_Hold::lost(const QEvent& event) {
    switch (event.type()) {
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
    case QEvent::EnabledChange: break;
    default: return false;
    }
    const bool was_held = held_;
    held_ = false;
    return was_held;
}

}  // namespace ui::qt
