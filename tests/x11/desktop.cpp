/*
 * Runs programs as child processes and builds a private X desktop out of them, which a test can
 * then question. Desktop starts Xvfb, learns its display number through a pipe, connects to it and
 * only then starts a window manager; Env passes that display on to programs started later.
 * Readiness is found by polling, mostly with Wait_until. Window queries share one Xlib connection,
 * while Pixels reads the framebuffer file the server writes. The functions at the end reduce
 * recorded shapes to lists of radii and work out the list to expect for a window's size.
 */
#include "tests/x11/desktop.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "tests/x11/png.h"

extern char** environ;

namespace tuko::x11 {

// The condition is tried before the clock is read, so even a timeout of zero gives it one chance.
// The wait can overrun by one sleep and by the time the condition itself takes.
bool Wait_until(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto end = Clock::now() + timeout;
    for (;;) {
        if (condition()) return true;
        if (Clock::now() > end) return false;
        std::this_thread::sleep_for(10ms);
    }
}

// Processes.

namespace {

// Later steps win: the inherited variables, then the bus address, then `changes`, so a caller can
// still name a bus of its own. With A=1 inherited, a change of A to "2" gives "A=2", and a change
// without a value drops A. An entry is split at its first '=', so a value may hold more of them.
std::vector<std::string> Environment_with(const Environment& changes) {
    std::map<std::string, std::string> all;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const auto eq = entry.find('=');
        if (eq != std::string::npos) all[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    // Never the user's session bus, nor one started for the test (see
    // No_session_bus_address): a test that needs a bus names its own.
    all["DBUS_SESSION_BUS_ADDRESS"] = testing::No_session_bus_address();
    for (const auto& [name, value] : changes)
        if (value)
            all[name] = *value;
        else
            all.erase(name);
    std::vector<std::string> out;
    for (const auto& [name, value] : all) out.push_back(name + "=" + value);
    return out;
}

// The pointers lead into `strings`, which must outlive them and stay unchanged. The null at the
// end is how exec finds where the list stops.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (auto& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

// A program that cannot be started does not make the constructor throw: the child ends with code
// 127, which Running and Wait report like any other exit code.
Process::Process(const std::vector<std::string>& argv, const Environment& environment,
                 const std::filesystem::path& folder, int keep_fd,
                 const std::filesystem::path& output) {
    // Everything the child needs is made before fork: after it, only exec.
    std::vector<std::string> args = argv, env = Environment_with(environment);
    std::vector<char*> arg_pointers = Pointers(args), env_pointers = Pointers(env);
    const std::string dir = folder.string();
    // Close-on-exec keeps these descriptors out of the started programs. The copies dup2 makes do
    // not inherit the flag, so the child's standard streams stay open across exec.
    const int null_fd = open("/dev/null", O_RDWR | O_CLOEXEC);
    const int out_fd =
        output.empty() ? -1 : open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        // _exit, not exit: the child must not run the test's exit handlers or write out stdio
        // buffers copied from it by fork.
        if (!dir.empty() && chdir(dir.c_str()) != 0) _exit(127);
        dup2(null_fd, STDIN_FILENO);
        if (out_fd >= 0) {
            dup2(out_fd, STDOUT_FILENO);
            dup2(out_fd, STDERR_FILENO);
        }
        // The flag is cleared after fork, so only this child keeps the descriptor; in the test it
        // stays close-on-exec.
        if (keep_fd >= 0) fcntl(keep_fd, F_SETFD, 0);
        // The group's id becomes the child's pid, which is why Stop can address the whole group as
        // -pid_.
        setpgid(0, 0);  // its own process group: a key sent to the test's terminal stays there
        execvpe(arg_pointers[0], arg_pointers.data(), env_pointers.data());
        _exit(127);
    }
    close(null_fd);
    if (out_fd >= 0) close(out_fd);
}

Process::~Process() {
    Stop();
}

// Also reaps the child. waitpid hands out the status once, so it is kept in status_ and the pid is
// not asked about again. An exit with 3 is stored as 3, an end by SIGKILL (9) as 128 + 9 = 137.
bool Process::Running() {
    if (status_) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_)
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return !status_;
}

std::optional<int> Process::Wait(std::chrono::milliseconds timeout) {
    Wait_until([this] { return !Running(); }, timeout);
    return status_;
}

// Returns at once for a child already reaped, since its pid may by then belong to another process.
// That also lets the destructor call it after the program has ended or been stopped.
void Process::Stop() {
    if (!Running()) return;
    // Its own process group: what it started goes with it.
    if (kill(-pid_, SIGTERM) != 0) kill(pid_, SIGTERM);
    // This tests whether there is an exit code, not its value: a program that ended with 0 counts
    // as ended too.
    if (Wait(5s)) return;
    if (kill(-pid_, SIGKILL) != 0) kill(pid_, SIGKILL);
    // Waits again so that the killed child is reaped and does not stay behind as a zombie.
    Wait(5s);
}

// `argv` needs at least the program's name. On a timeout the exception destroys `process`, which
// stops the program on the way out.
int Run(const std::vector<std::string>& argv, const Environment& environment) {
    Process process(argv, environment);
    const auto code = process.Wait();
    if (!code) throw std::runtime_error(argv[0] + " did not end");
    return *code;
}

// The desktop.

Window_manager Openbox() {
    return {"openbox", {"openbox"}, 16};
}

void PrintTo(const Window_manager& window_manager, std::ostream* out) {
    *out << window_manager.name;
}

std::vector<Window_manager> Window_managers() {
    return {Openbox(),
            // Xfce's needs a session bus for its settings.
            {"xfwm4", {"dbus-run-session", "--", "xfwm4"}, 15},
            {"icewm", {"icewm"}, 16},
            // No wallpaper: its wallpaper setter, finding no tool to set one,
            // would put up its complaint in a window over the game's.
            {"fluxbox", {"fluxbox"}, 9, {{".fluxbox/overlay", "background: none\n"}}},
            {"metacity", {"metacity"}, 24},
            // KDE's and MATE's, GNOME's and a tiling one; those with settings
            // of their own read them over a session bus.
            {"kwin_x11", {"dbus-run-session", "--", "kwin_x11"}, 16},
            {"marco", {"dbus-run-session", "--", "marco", "--no-composite"}, 16},
            {"marco_composite", {"dbus-run-session", "--", "marco", "--composite"}, 16},
            {"mutter", {"dbus-run-session", "--", "mutter", "--x11"}, 16},
            // A tiling one, which floats a window of one size in a frame with
            // a title bar (no buttons), and tells no frame extents.
            {"i3",
             {"i3"},
             0,
             {{".config/i3/config", "font pango:DejaVu Sans 8\nfloating_modifier Mod1\n"}},
             false}};
}

Desktop::Desktop(const Window_manager& window_manager, const std::string& screen_size) {
    int pipe_fds[2];
    // Both ends are close-on-exec; the write end is handed to Process as `keep_fd`, so Xvfb alone
    // inherits it, under the same number as in its -displayfd argument.
    if (pipe2(pipe_fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    server_ = std::make_unique<Process>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipe_fds[1]), "-screen", "0",
                                 screen_size + "x24", "-nolisten", "tcp", "-fbdir",
                                 framebuffer_ / ""},
        Environment{}, std::filesystem::path{}, pipe_fds[1]);
    // With the write end still open here, the pipe would not come to its end when the server died.
    close(pipe_fds[1]);
    std::string number;
    const auto end = Clock::now() + Patience;
    // Xvfb writes its number and a newline once it takes connections: "99\n" becomes ":99". The
    // newline shows that the number is complete, as a lone "1" might be the start of "12".
    while (number.empty() || number.back() != '\n') {
        pollfd ready{pipe_fds[0], POLLIN, 0};
        // Waiting at most 100 ms at a time brings the loop back to check the deadline and whether
        // the server still runs.
        if (Clock::now() > end || poll(&ready, 1, 100) < 0) break;
        char c;
        if (ready.revents & POLLIN) {
            if (read(pipe_fds[0], &c, 1) != 1) break;
            number += c;
        } else if (!server_->Running()) {
            break;
        }
    }
    close(pipe_fds[0]);
    if (number.empty() || number.back() != '\n') throw std::runtime_error("Xvfb did not start");
    number.pop_back();
    name_ = ":" + number;
    display_ = XOpenDisplay(name_.c_str());
    if (!display_) throw std::runtime_error("cannot open display " + name_);

    window_manager_ = Start_window_manager(window_manager);
    // The window manager is ready when it names itself on the root window.
    const bool ready = Wait_until([this] {
        return !Strings_property(DefaultRootWindow(display_), "_NET_SUPPORTING_WM_CHECK").empty() ||
               !window_manager_->Running();
    });
    // The wait also ends with true when the window manager exits, to fail early, so whether it
    // runs has to be asked again.
    if (!ready || !window_manager_->Running())
        throw std::runtime_error(window_manager.name + " did not start");
}

// Used for the first window manager and for a replacement; both get the same home_, so files
// written for the first are still there for the second.
std::unique_ptr<Process> Desktop::Start_window_manager(const Window_manager& window_manager) {
    for (const auto& [name, text] : window_manager.home_files) {
        const std::filesystem::path file = home_ / name;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the text is in the
        // file before the program starts.
        std::ofstream(file) << text;
    }
    // Without XDG_CONFIG_HOME, programs that follow the XDG rules look in .config below HOME,
    // where the files above were put, and not in the user's own folder.
    return std::make_unique<Process>(window_manager.argv,
                                     Environment{{"DISPLAY", name_},
                                                 {"HOME", home_ / ""},
                                                 {"SESSION_MANAGER", std::nullopt},
                                                 {"QT_QPA_PLATFORM", std::nullopt},
                                                 {"XDG_CONFIG_HOME", std::nullopt}});
}

bool Desktop::Replace_window_manager(const Window_manager& window_manager) {
    const Window root = DefaultRootWindow(display_);
    // The property holds a window id, and the new window manager names a window of its own, so a
    // changed value marks the change of owner.
    const auto before = Strings_property(root, "_NET_SUPPORTING_WM_CHECK");
    Window_manager replacing = window_manager;
    // Goes last, so behind dbus-run-session it still reaches the window manager: "dbus-run-session
    // -- xfwm4 --replace".
    replacing.argv.push_back("--replace");
    auto next = Start_window_manager(replacing);
    // Taken over: it names itself, and the one before has gone.
    const bool taken_over = Wait_until([&] {
        const auto now = Strings_property(root, "_NET_SUPPORTING_WM_CHECK");
        return (!now.empty() && now != before && !window_manager_->Running()) || !next->Running();
    });
    // The assignment destroys the earlier Process, which stops it if it still runs. This happens
    // whether or not the takeover worked, so window_manager_ is the new one from here on.
    window_manager_ = std::move(next);
    return taken_over && window_manager_->Running();
}

// The order matters: the window manager ends while its server is still there, and the connection
// is closed before the server goes, because Xlib ends the whole program when it finds a connection
// broken.
Desktop::~Desktop() {
    if (window_manager_) window_manager_->Stop();
    if (display_) XCloseDisplay(display_);
    if (server_) server_->Stop();
}

// The variables without a value are removed so that a toolkit does not choose Wayland, or another
// platform, from the session the tests were started in.
Environment Desktop::Env() const {
    return {{"DISPLAY", name_},
            {"QT_QPA_PLATFORM", std::nullopt},
            {"WAYLAND_DISPLAY", std::nullopt},
            {"XDG_SESSION_TYPE", std::nullopt},
            {"SESSION_MANAGER", std::nullopt}};
}

void Desktop::Xdotool(const std::vector<std::string>& args) const {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    if (Run(argv, Env()) != 0) throw std::runtime_error("xdotool failed");
}

void Desktop::Wmctrl(const std::vector<std::string>& args) const {
    std::vector<std::string> argv{"wmctrl"};
    argv.insert(argv.end(), args.begin(), args.end());
    if (Run(argv, Env()) != 0) throw std::runtime_error("wmctrl failed");
}

// Writes no file when Pixels cannot read the screen.
void Desktop::Screenshot(const std::filesystem::path& file) const {
    const int width = DisplayWidth(display_, 0), height = DisplayHeight(display_, 0);
    const auto pixels = Pixels({0, 0, width, height});
    if (!pixels.empty()) Save_png(file, width, height, pixels);
}

namespace {

// A format of 0 stands for a property that is missing or could not be read, so readers check the
// format before they touch the bytes.
struct Property {
    Atom type = None;
    int format = 0;
    std::vector<unsigned char> bytes;
    unsigned long items = 0;
};

Property Read_property(Display* display, Window window, const char* name) {
    Property p;
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char* data = nullptr;
    // The length counts 32-bit units, so at most 65536 * 4 bytes = 256 KiB are read and anything
    // longer is cut off. A missing property is still a Success, with format 0.
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1 << 16, False,
                           AnyPropertyType, &type, &format, &items, &after, &data) != Success)
        return p;
    if (data) {
        // Xlib hands out 32-bit items as C longs, whatever their size: where a long has 8 bytes,
        // four items take 32 bytes, not 16.
        const std::size_t size = format == 32 ? items * sizeof(long) : items * (format / 8);
        p.bytes.assign(data, data + size);
        XFree(data);
    }
    p.type = type;
    p.format = format;
    p.items = items;
    return p;
}

std::vector<Window> Windows_of(const Property& p) {
    std::vector<Window> out;
    if (p.format != 32) return out;
    // Read_property kept the items as longs, the size of a Window, so they can be taken over as
    // they lie.
    const auto* values = reinterpret_cast<const unsigned long*>(p.bytes.data());
    out.assign(values, values + p.items);
    return out;
}

// Xlib's default handler would end the test program. The handler is one for the whole process, so
// callers put the old one back; the calls made in between wait for the server's reply, so their
// errors have arrived by then.
int Ignore_errors(Display*, XErrorEvent*) {
    return 0;  // a window may be gone between two questions about it
}

}  // namespace

std::vector<Window> Desktop::Stacking() const {
    const Window root = DefaultRootWindow(display_);
    const auto stacking = Windows_of(Read_property(display_, root, "_NET_CLIENT_LIST_STACKING"));
    // xfwm4 keeps the list in the order of mapping only.
    return stacking.empty() ? Windows_of(Read_property(display_, root, "_NET_CLIENT_LIST"))
                            : stacking;
}

// Looks at direct children of the root, where override-redirect windows stay because no frame is
// put around them.
std::vector<Window> Desktop::Popups_of(Window window) const {
    const auto program = Strings_property(window, "_NET_WM_PID");
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    std::vector<Window> out;
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count))
        return out;
    const auto old = XSetErrorHandler(Ignore_errors);
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(display_, children[i], &a)) continue;
        // At least one column and one row must show: a window 200 wide at x = -199 counts, at x =
        // -200 it does not.
        const bool on_screen = a.x + a.width > 0 && a.y + a.height > 0 &&
                               a.x < DisplayWidth(display_, 0) && a.y < DisplayHeight(display_, 0);
        if (a.override_redirect && a.map_state == IsViewable && a.width * a.height > 1 &&
            on_screen && Strings_property(children[i], "_NET_WM_PID") == program)
            out.push_back(children[i]);
    }
    XSetErrorHandler(old);
    if (children) XFree(children);
    return out;
}

std::optional<Window> Desktop::Find_window(const std::string& name,
                                           std::chrono::milliseconds timeout) const {
    std::optional<Window> found;
    Wait_until(
        [&] {
            // Runs through the whole list, so of several windows with the name the last wins: the
            // topmost, where the list is in stacking order.
            for (Window w : Stacking())
                if (Text_property(w, "_NET_WM_NAME") == name) found = w;
            return found.has_value();
        },
        timeout);
    return found;
}

// Goes by the window manager's list, not the server's: a window left out of the list does not
// exist here, even if the server still has it.
bool Desktop::Exists(Window window) const {
    const auto all = Stacking();
    return std::find(all.begin(), all.end(), window) != all.end();
}

Window Desktop::Active_window() const {
    const auto w =
        Windows_of(Read_property(display_, DefaultRootWindow(display_), "_NET_ACTIVE_WINDOW"));
    return w.empty() ? None : w.front();
}

// Gives an empty string for a window that is gone and for a property that is missing or not made
// of bytes.
std::string Desktop::Text_property(Window window, const char* name) const {
    const auto old = XSetErrorHandler(Ignore_errors);
    const Property p = Read_property(display_, window, name);
    XSetErrorHandler(old);
    if (p.format != 8) return {};
    return std::string(p.bytes.begin(), p.bytes.end());
}

// Bytes are split at their zeros, so "a\0b\0" gives "a" and "b" with no empty string after them.
// 32-bit items, such as window ids and process ids, become decimal text, so both kinds can be
// compared as lists of strings.
std::vector<std::string> Desktop::Strings_property(Window window, const char* name) const {
    const Property p = Read_property(display_, window, name);
    std::vector<std::string> out;
    if (p.format == 8) {
        std::string all(p.bytes.begin(), p.bytes.end());
        std::stringstream in(all);
        for (std::string s; std::getline(in, s, '\0');) out.push_back(s);
    } else if (p.format == 32) {
        for (Window w : Windows_of(p)) out.push_back(std::to_string(w));
    }
    return out;
}

int Desktop::Wm_state(Window window) const {
    const Property p = Read_property(display_, window, "WM_STATE");
    // No property at all gives 0; otherwise the state is the first item, and what follows it is
    // left aside.
    if (p.format != 32 || p.items == 0) return 0;
    return static_cast<int>(*reinterpret_cast<const long*>(p.bytes.data()));
}

// IsViewable needs the window's ancestors to be mapped too, so a mapped window inside a hidden
// frame is not viewable. A window that is gone gives false.
bool Desktop::Viewable(Window window) const {
    XWindowAttributes attributes;
    const auto old = XSetErrorHandler(Ignore_errors);
    const bool known = XGetWindowAttributes(display_, window, &attributes);
    XSetErrorHandler(old);
    return known && attributes.map_state == IsViewable;
}

Rect Desktop::Geometry(Window window) const {
    Window root, child;
    int x, y, rx, ry;
    unsigned w, h, border, depth;
    XGetGeometry(display_, window, &root, &x, &y, &w, &h, &border, &depth);
    // XGetGeometry's x and y are relative to the parent, often a frame, so the window's own corner
    // is translated to the root instead. Without borders, a window at (4, 24) in a frame at (100,
    // 50) gives (104, 74).
    XTranslateCoordinates(display_, window, root, 0, 0, &rx, &ry, &child);
    return {rx, ry, static_cast<int>(w), static_cast<int>(h)};
}

// An unshaped window has extents as well, those of its plain rectangle, so this cannot tell
// whether a shape was set; Shaped asks for that.
Rect Desktop::Shape_extents(Window window) const {
    Bool bounding = False, clip = False;
    int x = 0, y = 0, xc, yc;
    unsigned w = 0, h = 0, wc, hc;
    XShapeQueryExtents(display_, window, &bounding, &x, &y, &w, &h, &clip, &xc, &yc, &wc, &hc);
    return {x, y, static_cast<int>(w), static_cast<int>(h)};
}

Rect Desktop::Outer_geometry(Window window) const {
    const auto old = XSetErrorHandler(Ignore_errors);
    Window outer = window;
    // Climbs until the parent is the root, as a frame may be several windows deep. For a window
    // directly in a frame, the first pass moves to the frame and the second stops there.
    for (;;) {
        Window root = None, parent = None, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display_, outer, &root, &parent, &children, &count)) break;
        if (children) XFree(children);
        if (parent == root || parent == None) break;
        outer = parent;
    }
    XSetErrorHandler(old);
    return Geometry(outer);
}

bool Desktop::Shaped(Window window) const {
    Bool bounding = False, clip = False;
    int x, y, xc, yc;
    unsigned w, h, wc, hc;
    XShapeQueryExtents(display_, window, &bounding, &x, &y, &w, &h, &clip, &xc, &yc, &wc, &hc);
    return bounding;
}

std::vector<long> Desktop::Frame_extents(Window window) const {
    const auto old = XSetErrorHandler(Ignore_errors);
    const Property p = Read_property(display_, window, "_NET_FRAME_EXTENTS");
    XSetErrorHandler(old);
    if (p.format != 32 || p.items != 4) return {};
    const auto* values = reinterpret_cast<const long*>(p.bytes.data());
    return {values, values + 4};
}

// Row by row from the top, width * height values, or empty if the file cannot be read, its pixels
// are not 32 bits or `area` leaves the screen. The sync makes the server finish what this
// connection has asked for; it does not wait for other programs' drawing.
std::vector<std::uint32_t> Desktop::Pixels(const Rect& area) const {
    // The screen as an XWD file, which Xvfb keeps up to date: a header of
    // big-endian 32-bit fields, a colour table, then the rows of 32-bit pixels.
    XSync(display_, False);
    std::ifstream in(framebuffer_ / "Xvfb_screen0", std::ios::binary);
    std::vector<unsigned char> header(100);
    if (!in.read(reinterpret_cast<char*>(header.data()), 100)) return {};
    const auto field = [&](int n) {
        // Puts the number together byte by byte, whatever the machine's own order: 00 00 03 20 is
        // 0x320 = 800.
        const unsigned char* b = &header[4 * n];
        return static_cast<std::uint32_t>(b[0]) << 24 | b[1] << 16 | b[2] << 8 | b[3];
    };
    const std::uint32_t header_size = field(0), width = field(4), height = field(5),
                        bits_per_pixel = field(11), bytes_per_line = field(12), colours = field(19);
    // The negative corners are ruled out before the casts to unsigned. On a screen 800 wide, x =
    // 790 with a width of 20 ends at 810 and is refused.
    if (bits_per_pixel != 32 || area.x < 0 || area.y < 0 ||
        static_cast<std::uint32_t>(area.x + area.width) > width ||
        static_cast<std::uint32_t>(area.y + area.height) > height)
        return {};
    std::vector<std::uint32_t> out;
    std::vector<std::uint32_t> row(area.width);
    for (int y = area.y; y < area.y + area.height; ++y) {
        // The colour table has 12 bytes an entry. Rows are stepped by the file's own line length,
        // which may include padding: at 3200 bytes a line, pixel (10, 2) lies 2 * 3200 + 10 * 4 =
        // 6440 bytes after the first.
        in.seekg(header_size + colours * 12 + y * bytes_per_line + area.x * 4);
        in.read(reinterpret_cast<char*>(row.data()), area.width * 4);
        // Unlike the header, pixels need no reordering, as the server runs on this same machine.
        // The mask drops the unused top byte.
        for (std::uint32_t pixel : row) out.push_back(pixel & 0xffffff);  // the server's order
    }
    return out;
}

// The shape recorder.

Shape_recorder::Shape_recorder(const Environment& display) {
    process_ = std::make_unique<Process>(
        std::vector<std::string>{TUKO_SHAPE_RECORDER, folder_ / "shapes"}, display);
    // The file is opened anew for each check, since it may not exist yet or may still lack its
    // first line.
    const bool ready = Wait_until([this] {
        std::ifstream in(folder_ / "shapes");
        std::string first;
        return std::getline(in, first) && first == "ready";
    });
    if (!ready) throw std::runtime_error("the shape recorder did not start");
}

std::vector<Shape_record> Shape_recorder::Of(Window window) const {
    std::vector<Shape_record> out;
    for (const auto& r : All())
        if (r.window == window) out.push_back(r);
    return out;
}

// Reads the file from the start on each call, so a later call sees more. A line holds a tag, the
// window's id in hex, four extents and a shaped flag: "initial 0x400007 0 0 20 20 1" is window
// 4194311, its initial record, shaped, 20 x 20.
std::vector<Shape_record> Shape_recorder::All() const {
    std::vector<Shape_record> out;
    std::ifstream in(folder_ / "shapes");
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string tag, id;
        Shape_record r;
        int shaped = 0;
        if (!(fields >> tag >> id >> r.extents.x >> r.extents.y >> r.extents.width >>
              r.extents.height >> shaped))
            continue;  // "ready", or a line still being written
        r.window = std::stoul(id, nullptr, 16);
        r.initial = tag == "initial";
        r.shaped = shaped != 0;
        out.push_back(r);
    }
    return out;
}

// The game.

Game::Game(const Environment& display, const std::vector<std::int32_t>& map,
           const std::filesystem::path& output) {
    if (!map.empty()) testing::Write_map(folder_ / "mups.mp", map);
    Environment env = display;
    const char* names[] = {"HOME",          "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                           "XDG_DATA_HOME", "XDG_STATE_HOME",  "XDG_RUNTIME_DIR"};
    // Each folder is named after its variable. Home_folders repeats these names, so a change here
    // has to be made there too.
    for (const char* name : names) {
        const std::string dir = home_ / name;
        std::filesystem::create_directory(dir);
        env[name] = dir;
    }
    // The XDG rules want the runtime folder open to its owner alone, and programs may complain
    // about or refuse any other mode.
    chmod((home_ / "XDG_RUNTIME_DIR").c_str(), 0700);
    // The game's working folder is the one the map was written to.
    process_ = std::make_unique<Process>(std::vector<std::string>{TUKO_GAME}, env, folder_ / "", -1,
                                         output);
}

std::vector<std::string> Game::Home_folders() const {
    std::vector<std::string> out;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME",
                             "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
        out.push_back(home_ / name);
    return out;
}

// Circles.

int Radius(const Rect& e, int cx, int cy) {
    if (e.x == 0 && e.y == 0 && e.width == 1 && e.height == 1) return 0;
    // Judges by the extents alone. About (400, 300), 20 x 20 at (390, 290) is radius 10, and so is
    // 20 x 19 at y = 290 (no lowest row) or y = 291 (no top row). An odd width or a shifted centre
    // gives -1.
    const int r = e.width / 2;
    if (e.width % 2 != 0 || e.x != cx - r) return -1;
    if (e.height == e.width && e.y == cy - r) return r;
    if (e.height == e.width - 1 && (e.y == cy - r || e.y == cy - r + 1)) return r;
    return -1;
}

// Expects the records of one window, in order. Only neighbours that are equal are merged:
// unshaped, 10, 10, 20, unshaped gives 10, 20, Whole_window, while a radius that comes back later
// is listed again.
std::vector<int> Radii(const std::vector<Shape_record>& records, int cx, int cy) {
    std::vector<int> out;
    bool shaped_once = false;
    for (const auto& record : records) {
        shaped_once = shaped_once || record.shaped;
        if (!shaped_once) continue;  // before its first shape
        const int r = record.shaped ? Radius(record.extents, cx, cy) : Whole_window;
        if (out.empty() || out.back() != r) out.push_back(r);
    }
    return out;
}

int Whole_window_radius(int width, int height) {
    const int cx = width / 2, cy = height / 2;
    // The centre is rounded down, so for an odd size the farther side counts. 800 x 600 gives
    // hypot(400, 300) = 500 and stays 500; 801 x 600 gives hypot(401, 300), about 500.8, and goes
    // up to 510.
    const double farthest = std::hypot(std::max(cx, width - cx), std::max(cy, height - cy));
    return static_cast<int>(std::ceil(farthest / 10)) * 10;
}

// Both ends are included when they lie a multiple of 10 apart: (10, 30) gives 10, 20, 30 and (30,
// 10) the reverse. Equal ends give a single radius.
std::vector<int> Circles(int from, int to) {
    std::vector<int> out;
    for (int r = from; from <= to ? r <= to : r >= to; r += from <= to ? 10 : -10) out.push_back(r);
    return out;
}

std::vector<int> Opening_of(int width, int height) {
    // `full` is the largest circle of the opening. 800 x 600: full is 490 and whole 500, so the
    // window is cut to the last and the list is 10 to 490. 800 x 200: whole is 420, so the list is
    // 10 to 410, then Whole_window.
    const int full = (width / 2 + 90) / 10 * 10, whole = Whole_window_radius(width, height);
    if (whole > full) return Circles(10, full);
    auto out = whole > 10 ? Circles(10, whole - 10) : std::vector<int>{};
    out.push_back(Whole_window);
    return out;
}

std::vector<int> Closing_of(int width, int height) {
    const int full = (width / 2 + 90) / 10 * 10, whole = Whole_window_radius(width, height);
    // Starts one step below where the opening ended, as Radii would merge a repeat of the same
    // shape: 480 down to 10 for 800 x 600, 410 down to 10 for 800 x 200.
    return whole > full ? Circles(full - 10, 10) : Circles(whole - 10, 10);
}

}  // namespace tuko::x11
