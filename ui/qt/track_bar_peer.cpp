/*
 * Shows a ui::Track_Bar as a QSlider refreshed from the model in show_state. The left button's
 * press and drags map the mouse's x to a slider value and forward it as ui::user::move_track_bar,
 * and the slider's own mouse and wheel handling never runs.
 */
#include "ui/qt/track_bar_peer.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

#include "ui/qt/mouse_input.h"
#include "ui/user_input.h"

namespace ui::qt {

Track_Bar_Peer::Track_Bar_Peer(ui::Track_Bar& bar, QWidget& parent, Peer_Host& host)
    : QSlider(Qt::Horizontal, &parent), Peer(bar, *this, host), bar_(bar) {
    setTickPosition(QSlider::TicksBelow);
}

void Track_Bar_Peer::show_state() {
    setRange(bar_.min(), bar_.max());
    setTickInterval(bar_.frequency());
    setValue(bar_.position());
}

// The handle's centre follows the mouse: x is taken from the groove's start less half the handle,
// over the groove's width less the handle's. With a groove at 0 and 100 wide, a handle 10 wide and
// a range of 0 to 10, x 50 gives 45 of 90, so value 5.
int Track_Bar_Peer::position_at(int x) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const int span = groove.width() - handle.width();
    return QStyle::sliderValueFromPosition(minimum(), maximum(), x - groove.x() - handle.width() / 2, span);
}

void Track_Bar_Peer::move_to(int x) {
    const int position = position_at(x);
    forward([this, position] { ui::user::move_track_bar(bar_, position); });
}

bool Track_Bar_Peer::event(QEvent* event) {
    hold_.lost(*event);
    return QSlider::event(event);
}

void Track_Bar_Peer::mousePressEvent(QMouseEvent* event) {
    if (hold_.press(*event)) move_to(whole_pixel(event->position().x()));
}

void Track_Bar_Peer::mouseMoveEvent(QMouseEvent* event) {
    if (hold_.drags(*event)) move_to(whole_pixel(event->position().x()));
}

void Track_Bar_Peer::mouseReleaseEvent(QMouseEvent* event) { hold_.release(*event); }

// The wheel moves nothing.
void Track_Bar_Peer::wheelEvent(QWheelEvent*) {}

}  // namespace ui::qt
