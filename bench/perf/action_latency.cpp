// Times user actions on a window from outside: each action is typed or
// clicked through the X server's XTEST extension, and its time is the
// milliseconds from the event the window acts on (a key's press, a click's
// press, a drag's release) to the first change of the window's pixels (its
// first DAMAGE after it). Before each action the window
// must have been still for half a second, so that no earlier repaint counts.
// Prints one line an action: the action as given, then the milliseconds.
//
//   tuko_action_latency WINDOW ACTION...
//
// An ACTION is keys as xdotool names them ("ctrl+shift+b", "F3", "Delete"),
// "click:X,Y" (the left button at root coordinates), "drag:X1,Y1,X2,Y2" (the
// left button held from one point to the other), "send:" and keys (sent but
// not timed, as for typing into a dialog), or "wait:MS".
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <sys/select.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Waits up to `ms` for a damage of the window; true when one came.
bool Damaged_within(Display* display, int damage_event, Damage damage, double ms) {
    const auto start = Clock::now();
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damage_event + XDamageNotify) {
                const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
                if (getenv("LATENCY_DEBUG"))
                    std::fprintf(stderr, "  damage %d,%d %dx%d at %.1f\n", notify.area.x,
                                 notify.area.y, notify.area.width, notify.area.height,
                                 Ms_since(start));
                XDamageSubtract(display, damage, None, None);
                return true;
            }
        }
        const double left = ms - Ms_since(start);
        if (left <= 0) return false;
        const int fd = ConnectionNumber(display);
        fd_set ready;
        FD_ZERO(&ready);
        FD_SET(fd, &ready);
        timeval wait{0, static_cast<suseconds_t>(std::min(left, 50.0) * 1000)};
        select(fd + 1, &ready, nullptr, nullptr, &wait);
    }
}

void Wait_until_still(Display* display, int damage_event, Damage damage) {
    int changes = 0;
    while (Damaged_within(display, damage_event, damage, 500)) ++changes;
    if (getenv("LATENCY_DEBUG")) std::fprintf(stderr, "  still after %d changes\n", changes);
}

std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, by);) parts.push_back(part);
    return parts;
}

KeyCode Code_of(Display* display, std::string name) {
    if (name == "ctrl") name = "Control_L";
    if (name == "shift") name = "Shift_L";
    if (name == "alt") name = "Alt_L";
    const KeySym sym = XStringToKeysym(name.c_str());
    if (sym == NoSymbol) {
        std::fprintf(stderr, "tuko_action_latency: no key named '%s'\n", name.c_str());
        std::exit(2);
    }
    return XKeysymToKeycode(display, sym);
}

// Sends the action's events and returns when it was made: a key's press and
// a click's press (the window acts on them), a drag's release. What a drag's
// moves repainted is taken first, so that it is not counted as the drop's.
Clock::time_point Send(Display* display, int damage_event, Damage damage,
                       const std::string& action) {
    auto start = Clock::now();
    if (action.rfind("click:", 0) == 0 || action.rfind("drag:", 0) == 0) {
        const auto at = Split(action.substr(action.find(':') + 1), ',');
        std::vector<int> p;
        for (const auto& n : at) p.push_back(std::atoi(n.c_str()));
        XTestFakeMotionEvent(display, -1, p[0], p[1], CurrentTime);
        XSync(display, False);
        start = Clock::now();
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XFlush(display);
        if (p.size() == 4) {
            for (int step = 1; step <= 8; ++step) {
                usleep(20000);
                XTestFakeMotionEvent(display, -1, p[0] + (p[2] - p[0]) * step / 8,
                                     p[1] + (p[3] - p[1]) * step / 8, CurrentTime);
                XFlush(display);
            }
            usleep(300000);
            while (Damaged_within(display, damage_event, damage, 0)) {
            }
            start = Clock::now();
        }
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        return start;
    }
    const auto keys = Split(action, '+');
    std::vector<KeyCode> codes;
    for (const auto& key : keys) codes.push_back(Code_of(display, key));
    for (KeyCode code : codes) XTestFakeKeyEvent(display, code, True, CurrentTime);
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        XTestFakeKeyEvent(display, *code, False, CurrentTime);
    return start;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: tuko_action_latency WINDOW ACTION...\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int damage_event = 0, damage_error = 0, xtest = 0, major = 0, minor = 0;
    if (!display || !XDamageQueryExtension(display, &damage_event, &damage_error) ||
        !XTestQueryExtension(display, &xtest, &xtest, &major, &minor)) {
        std::fprintf(stderr, "tuko_action_latency: no X display with DAMAGE and XTEST\n");
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
    int status = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string action = argv[i];
        if (action.rfind("wait:", 0) == 0) {
            usleep(static_cast<useconds_t>(std::atoi(action.c_str() + 5)) * 1000);
            continue;
        }
        if (action.rfind("send:", 0) == 0) {
            Send(display, damage_event, damage, action.substr(5));
            XFlush(display);
            usleep(100000);
            continue;
        }
        Wait_until_still(display, damage_event, damage);
        const auto sent = Send(display, damage_event, damage, action);
        XFlush(display);
        if (Damaged_within(display, damage_event, damage, 10000)) {
            std::printf("%-24s %8.2f ms\n", action.c_str(), Ms_since(sent));
        } else {
            std::printf("%-24s no change in 10 s\n", action.c_str());
            status = 1;
        }
        std::fflush(stdout);
    }
    XCloseDisplay(display);
    return status;
}
