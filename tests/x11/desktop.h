#pragma once

// A desktop of its own for one test: an Xvfb server on a display number it
// picks itself, a window manager (openbox unless told), and the programs a
// test starts on it. Every process is started and ended by its process id
// (with the processes it started, its process group), so tests can run side
// by side. Queries go to the server directly through Xlib, as a desktop sees
// the windows; pixels come from the server's framebuffer (Xvfb -fbdir), as the
// screen shows them.
#include <X11/Xlib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/fixture.h"

namespace tuko::x11 {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Generous: the tests run side by side on small, loaded machines.
constexpr auto Patience = 30s;

// Waits until `condition` holds, checking every 10 ms; false when it did not
// within `timeout`.
bool Wait_until(const std::function<bool()>& condition,
                std::chrono::milliseconds timeout = Patience);

// Names and values set (or, with no value, removed) over the test's own environment.
using Environment = std::map<std::string, std::optional<std::string>>;

// A program started by the test; ended by its process id when the object goes.
class Process {
  public:
    // `output`: a file for its standard output and error (else the test's own).
    Process(const std::vector<std::string>& argv, const Environment& environment = {},
            const std::filesystem::path& folder = {}, int keep_fd = -1,
            const std::filesystem::path& output = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    int Pid() const { return pid_; }
    bool Running();
    // The exit code once it has ended by itself (128 + the signal if a signal
    // ended it), or nothing if it is still running after `timeout`.
    std::optional<int> Wait(std::chrono::milliseconds timeout = Patience);
    // SIGTERM to its process group, then SIGKILL if it does not end.
    void Stop();

  private:
    int pid_ = -1;
    std::optional<int> status_;
};

// Runs a program to its end; its exit code.
int Run(const std::vector<std::string>& argv, const Environment& environment = {});

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

// A window manager as a test starts it.
struct Window_manager {
    std::string name;               // for the test's name
    std::vector<std::string> argv;  // the command that starts it
    // The centre of the close button of a frame, this far left of the
    // frame's right edge, in the middle of its title bar.
    int close_button_from_right = 16;  // 0: its frames have none
    // Files written into its home before it starts: name in the home, text.
    std::vector<std::pair<std::string, std::string>> home_files = {};
    // Whether it tells a window its frame (_NET_FRAME_EXTENTS).
    bool names_frame_extents = true;
};
Window_manager Openbox();
// Its name, in the test's messages.
void PrintTo(const Window_manager& window_manager, std::ostream* out);
// Those the game is tried under: openbox, xfwm4, icewm, fluxbox, metacity,
// kwin_x11 (KDE's), marco (MATE's, with and without its compositor), mutter
// (GNOME's), i3 (a tiling one).
std::vector<Window_manager> Window_managers();

class Desktop {
  public:
    // Xvfb 800 x 600 x 24 (or as large as told) with the window manager,
    // ready for windows.
    explicit Desktop(const Window_manager& window_manager = Openbox(),
                     const std::string& screen_size = "800x600");
    ~Desktop();

    // Another window manager takes over from the running one (started with
    // `--replace` added), as a user does mid-session; true once it has.
    bool Replace_window_manager(const Window_manager& window_manager);

    const std::string& Name() const { return name_; }  // ":N"
    Display* X() const { return display_; }
    Environment Env() const;  // the environment of a program shown on this desktop

    // xdotool and wmctrl, on this display.
    void Xdotool(const std::vector<std::string>& args) const;
    void Wmctrl(const std::vector<std::string>& args) const;
    // A screenshot of the whole screen (PNG) from the framebuffer, for looking at.
    void Screenshot(const std::filesystem::path& file) const;

    // Client windows, bottom first (_NET_CLIENT_LIST_STACKING), or in the
    // order of mapping where the window manager keeps only that (_NET_CLIENT_LIST).
    std::vector<Window> Stacking() const;
    // The windows of the program that shows `window` (its _NET_WM_PID) on the
    // screen that no window manager frames (override-redirect), as lists and
    // menus are: mapped, more than one pixel, on the screen.
    std::vector<Window> Popups_of(Window window) const;
    // The client window whose _NET_WM_NAME is `name`, once there is one.
    std::optional<Window> Find_window(const std::string& name,
                                      std::chrono::milliseconds timeout = Patience) const;
    bool Exists(Window window) const;
    Window Active_window() const;
    std::string Text_property(Window window, const char* name) const;
    std::vector<std::string> Strings_property(Window window, const char* name) const;
    // WM_STATE: 1 normal, 3 iconic, 0 when the window manager has let it go.
    int Wm_state(Window window) const;
    bool Viewable(Window window) const;
    // The window's own area (its frame not counted) in screen coordinates.
    Rect Geometry(Window window) const;
    // The extents of the window's bounding shape in its own coordinates.
    Rect Shape_extents(Window window) const;
    // Whether it has a bounding shape of its own at all.
    bool Shaped(Window window) const;
    // The window's outermost window below the root, in screen coordinates:
    // the frame a reparenting window manager has put it in, or itself.
    Rect Outer_geometry(Window window) const;
    // _NET_FRAME_EXTENTS: left, right, top, bottom; empty if not set.
    std::vector<long> Frame_extents(Window window) const;
    // The screen's pixels in `area`, as 0xRRGGBB, read from the framebuffer:
    // what the screen shows, shaped windows and all.
    std::vector<std::uint32_t> Pixels(const Rect& area) const;

  private:
    std::unique_ptr<Process> Start_window_manager(const Window_manager& window_manager);

    testing::Temp_dir home_;         // the window manager's
    testing::Temp_dir framebuffer_;  // Xvfb writes its screen here
    std::string name_;
    std::unique_ptr<Process> server_, window_manager_;
    Display* display_ = nullptr;
};

// One recorded shape of a window.
struct Shape_record {
    Window window = 0;
    bool initial = false;
    Rect extents;
    bool shaped = false;
};

// The shape recorder (shape_recorder, a helper program of these tests)
// running on a desktop, writing into a file of its own.
class Shape_recorder {
  public:
    explicit Shape_recorder(const Environment& display);
    // Every shape recorded so far, in order; for `window` only.
    std::vector<Shape_record> All() const;
    std::vector<Shape_record> Of(Window window) const;

  private:
    testing::Temp_dir folder_;
    std::unique_ptr<Process> process_;
};

// The built game, started on a desktop in a folder of its own that holds
// `map` as mups.mp (none if empty), with a home and XDG folders of its own.
class Game {
  public:
    // `display`: the environment that names the display (Desktop::Env()).
    Game(const Environment& display, const std::vector<std::int32_t>& map,
         const std::filesystem::path& output = {});
    Process& Program() { return *process_; }
    const testing::Temp_dir& Folder() const { return folder_; }
    // The folders it was given as HOME, XDG_*_HOME and XDG_RUNTIME_DIR.
    std::vector<std::string> Home_folders() const;

  private:
    testing::Temp_dir folder_, home_;
    std::unique_ptr<Process> process_;
};

// The radius of a recorded circle about (cx, cy); 0 for the single pixel at
// the window's top-left corner, -1 for any other shape. (A circle's region may
// lack its lowest row of pixels, or its top row.)
int Radius(const Rect& extents, int cx, int cy);
// What Radii gives for the window left unshaped again, whole.
constexpr int Whole_window = 100000;
// The shapes a window has had since it was first shaped, as radii (or
// Whole_window), each once however often it was set.
std::vector<int> Radii(const std::vector<Shape_record>& records, int cx, int cy);
// The smallest circle of the animation, a multiple of 10, that holds the
// whole of a window `width` x `height`: the window goes unshaped at it.
int Whole_window_radius(int width, int height);
// Radii from..to in steps of 10, either way.
std::vector<int> Circles(int from, int to);
// What Radii shows of a window `width` x `height` opening from the circle
// of radius 10 on: every circle that cuts the window, then Whole_window where
// the full circle holds it all.
std::vector<int> Opening_of(int width, int height);
// And of its closing, after the opening: the circles that cut it, down to 10.
std::vector<int> Closing_of(int width, int height);

}  // namespace tuko::x11
