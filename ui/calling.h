#pragma once

#include <functional>
#include <type_traits>

namespace ui {

// An event that runs the window's method with the event's arguments.
template <class Window, class... Args>
std::function<void(Args...)> calling(std::type_identity_t<Window>* window, void (Window::*method)(Args...)) {
    return [window, method](Args... args) { (window->*method)(args...); };
}

// An event of any kind that runs the window's method without its arguments: a handler that serves
// events of several kinds, such as a click and an action's execution, and reads none of them.
template <class Window>
auto calling(std::type_identity_t<Window>* window, void (Window::*method)()) {
    return [window, method](auto&&...) { (window->*method)(); };
}

}  // namespace ui
