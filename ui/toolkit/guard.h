#pragma once

#include <QString>
#include <exception>
#include <string>

namespace tuko::toolkit {

// The text of the error box: the message, with a full stop after it when its
// last character sorts after ".".
QString Error_text(const std::string& message);

// The error box: title "Tuko", stop icon, OK. Modal.
void Show_error(const std::string& message);

// Runs an event handler. An exception escaping it is shown in the error box;
// the rest of the handler is skipped and the program goes on. Exceptions must
// never cross Qt's event loop, so every handler entered from Qt comes here.
// Returns false when the handler was cut short by an error.
template <typename Handler>
bool Guarded(Handler&& handler) noexcept {
    try {
        handler();
        return true;
    } catch (const std::exception& e) {
        Show_error(e.what());
    } catch (...) {
        Show_error("Unknown error");
    }
    return false;
}

}  // namespace tuko::toolkit
