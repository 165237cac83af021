// Starts a program and prints the milliseconds from its start to the first
// frame painted into a mapped top-level window whose title contains NAME,
// then ends the program. Watches from outside, through the X server's DAMAGE
// extension, so the program needs no instrumentation at all.
//
//   tuko_first_frame NAME PROGRAM [ARG...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

int Ignore_errors(Display*, XErrorEvent*) {
    return 0;
}  // windows come and go

std::string Title_of(Display* display, Window window) {
    std::string title;
    for (Atom property : {XInternAtom(display, "_NET_WM_NAME", False), Atom{XA_WM_NAME}}) {
        XTextProperty text{};
        if (XGetTextProperty(display, window, &text, property) && text.value) {
            title += reinterpret_cast<const char*>(text.value);
            title += '\n';
            XFree(text.value);
        }
    }
    return title;
}

// Waits up to 100 ms for the display's connection; false once the child has ended.
bool Wait_for_events(Display* display, pid_t child) {
    const int fd = ConnectionNumber(display);
    fd_set ready;
    FD_ZERO(&ready);
    FD_SET(fd, &ready);
    timeval wait{0, 100000};
    select(fd + 1, &ready, nullptr, nullptr, &wait);
    return waitpid(child, nullptr, WNOHANG) != child;
}

// The milliseconds from `start` to the first damage of a mapped window titled
// `name`; negative when none came within 20 s or the child ended first.
double First_frame_ms(Display* display, int damage_event, pid_t child, const std::string& name,
                      Clock::time_point start) {
    std::set<Window> mapped;
    while (Clock::now() - start < std::chrono::seconds(20)) {
        if (XPending(display) == 0) {
            if (!Wait_for_events(display, child)) break;
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify &&
            event.xcreatewindow.parent == DefaultRootWindow(display)) {
            // Damage is tracked from the window's creation, before it can paint.
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify) {
            mapped.insert(event.xmap.window);
        } else if (event.type == damage_event + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (mapped.count(damage.drawable) &&
                Title_of(display, damage.drawable).find(name) != std::string::npos)
                return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            // not yet the window looked for: report its next damage too
            XDamageSubtract(display, damage.damage, None, None);
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: tuko_first_frame NAME PROGRAM [ARG...]\n");
        return 2;
    }
    const std::string name = argv[1];
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "tuko_first_frame: no X display\n");
        return 2;
    }
    int damage_event = 0, damage_error = 0;
    if (!XDamageQueryExtension(display, &damage_event, &damage_error)) {
        std::fprintf(stderr, "tuko_first_frame: the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(Ignore_errors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    const double ms = First_frame_ms(display, damage_event, child, name, start);

    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    if (ms < 0) {
        std::fprintf(stderr, "tuko_first_frame: no frame of a window named '%s'\n", name.c_str());
        return 1;
    }
    std::printf("%.1f\n", ms);
    return 0;
}
