// The game on a Wayland desktop (weston, headless): with an X display beside
// it (XWayland) the game runs on X11 and every circle of its shape reaches
// that server; with Wayland alone it runs without an error, in Qt's own title
// bar unless the user has switched it off. Exits 77 (the test is skipped)
// when weston cannot run on this machine.
#include <gtest/gtest.h>  // before X11's headers, whose macros (None) it would trip on
#include <sys/stat.h>

#include <QImage>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <thread>

#include "tests/x11/desktop.h"

using namespace tuko::x11;
using tuko::testing::Level_of;

namespace {

std::string Text_of_file(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A headless weston of its own, on a socket of its own, with or without XWayland.
class Weston {
  public:
    explicit Weston(bool xwayland) {
        chmod((runtime_ / "").c_str(), 0700);
        socket_ = runtime_ / "wayland-tuko";
        // --debug lets its screenshooter take pictures of the screen.
        std::vector<std::string> argv{"weston",        "--backend=headless-backend.so",
                                      "--use-pixman",  "--socket=wayland-tuko",
                                      "--width=800",   "--height=600",
                                      "--idle-time=0", "--debug"};
        if (xwayland) argv.push_back("--xwayland");
        // A desktop of one colour, which a window stands out from.
        std::ofstream(runtime_ / "weston.ini")
            << "[shell]\nbackground-image=\nbackground-color=0xff203040\n";
        argv.push_back("--config=" + runtime_ / "weston.ini");
        process_ = std::make_unique<Process>(argv,
                                             Environment{{"XDG_RUNTIME_DIR", runtime_ / ""},
                                                         {"DISPLAY", std::nullopt},
                                                         {"WAYLAND_DISPLAY", std::nullopt}},
                                             std::filesystem::path{}, -1, runtime_ / "weston.log");
        const std::regex listening("xserver listening on display (:[0-9]+)");
        const bool up = Wait_until([&] {
            if (!process_->Running()) return true;
            if (!std::filesystem::exists(socket_)) return false;
            if (!xwayland) return true;
            std::smatch m;
            const std::string log = Log();
            if (!std::regex_search(log, m, listening)) return false;
            display_ = m[1];
            return true;
        });
        if (!up || !process_->Running())
            throw std::runtime_error("weston did not start:\n" + Log());
    }
    std::string Log() const { return Text_of_file(runtime_ / "weston.log"); }
    // The environment of a program on this desktop's session, as a Wayland
    // desktop sets it: the session type, the Wayland display, and the X one
    // when there is XWayland. No platform chosen.
    Environment Env() const {
        Environment env{{"XDG_SESSION_TYPE", "wayland"},
                        {"WAYLAND_DISPLAY", socket_},
                        {"QT_QPA_PLATFORM", std::nullopt},
                        {"SESSION_MANAGER", std::nullopt}};
        env["DISPLAY"] = display_.empty() ? std::nullopt : std::optional<std::string>(display_);
        return env;
    }
    const std::string& X_display() const { return display_; }
    // The screen, from weston's screenshooter; empty if it took none.
    QImage Screenshot() const {
        tuko::testing::Temp_dir folder;  // it writes wayland-screenshot-*.png here
        Process shooter({"weston-screenshooter"}, Env(), folder / "");
        if (shooter.Wait() != 0) return {};
        for (const auto& entry : std::filesystem::directory_iterator(folder / ""))
            return QImage(QString::fromStdString(entry.path().string()));
        return {};
    }

  private:
    tuko::testing::Temp_dir runtime_;
    std::string socket_, display_;
    std::unique_ptr<Process> process_;
};

std::vector<std::int32_t> Open_floor() {
    return Level_of({"       ", "       ", "       ", "       ", "       ", "   @   "});
}

}  // namespace

TEST(Wayland_desktop, WithXWaylandTheGameRunsOnX11AndEveryCircleArrives) {
    Weston weston(true);
    Shape_recorder shapes(weston.Env());
    Game game(weston.Env(), Open_floor());
    // The game's main window: the one that starts as a single pixel.
    Window main = None;
    ASSERT_TRUE(Wait_until([&] {
        for (const auto& r : shapes.All())
            if (r.shaped && r.extents.width == 1 && r.extents.height == 1) main = r.window;
        return main != None;
    })) << "no window of the game on the X display";
    Display* display = XOpenDisplay(weston.X_display().c_str());
    ASSERT_NE(display, nullptr);
    Window root;
    int x, y;
    unsigned width, height, border, depth;
    XGetGeometry(display, main, &root, &x, &y, &width, &height, &border, &depth);
    XCloseDisplay(display);
    const int cx = static_cast<int>(width) / 2, cy = static_cast<int>(height) / 2;
    const auto opening = Opening_of(static_cast<int>(width), static_cast<int>(height));
    ASSERT_TRUE(Wait_until([&] {
        const auto r = Radii(shapes.Of(main), cx, cy);
        return !r.empty() && r.back() == opening.back();
    })) << "the opening did not reach the full circle";
    auto radii = Radii(shapes.Of(main), cx, cy);
    radii.erase(radii.begin());  // the single pixel
    EXPECT_EQ(radii, opening);
    EXPECT_TRUE(game.Program().Running());
}

TEST(Wayland_desktop, OnWaylandAloneTheGameRuns) {
    Weston weston(false);
    tuko::testing::Temp_dir out;
    Game game(weston.Env(), Open_floor(), out / "output");
    // Headless weston has no input: the test sees it run, then ends it.
    std::this_thread::sleep_for(3s);
    EXPECT_TRUE(game.Program().Running()) << Text_of_file(out / "output");
    const std::string output = Text_of_file(out / "output");
    EXPECT_EQ(output.find("rror"), std::string::npos) << output;
    EXPECT_EQ(output.find("xcb"), std::string::npos) << output;  // not on X11
    game.Program().Stop();
}

// The desktop's colour (weston.ini).
constexpr QRgb Desktop_colour = qRgb(0x20, 0x30, 0x40);

// What stands out from the desktop's colour below its panel: the bounding
// box, empty if nothing.
QRect Standing_out(const QImage& shot) {
    QRect box;
    for (int y = 40; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if ((shot.pixel(x, y) | 0xff000000u) != Desktop_colour) box |= QRect(x, y, 1, 1);
    return box;
}

// The window the game shows on Wayland alone, as the screen shows it, with
// or without QT_WAYLAND_DISABLE_WINDOWDECORATION set by the user.
QRect Window_on_screen(bool decoration_switched_off, const std::string& name) {
    Weston weston(false);
    // The desktop drawn, and nothing on it.
    if (!Wait_until([&] {
            const QImage shot = weston.Screenshot();
            return !shot.isNull() && (shot.pixel(400, 300) | 0xff000000u) == Desktop_colour &&
                   Standing_out(shot).isEmpty();
        }))
        return {};
    Environment env = weston.Env();
    env["QT_WAYLAND_DISABLE_WINDOWDECORATION"] =
        decoration_switched_off ? std::optional<std::string>("1") : std::nullopt;
    Game game(env, Open_floor());
    QRect box;
    QImage shot;
    // The window up and drawn: the same box twice.
    Wait_until([&] {
        shot = weston.Screenshot();
        const QRect now = shot.isNull() ? QRect() : Standing_out(shot);
        const bool same = !now.isEmpty() && now == box;
        box = now;
        return same;
    });
    if (const char* folder = std::getenv("TUKO_X11_SCREENSHOTS"))
        shot.save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
    return box;
}

// Qt's title bar around the window: three pixels of frame either side and
// below, a bar of thirty above; none where the user switched it off.
TEST(Wayland_desktop, OnWaylandAloneTheWindowHasQtsTitleBarUnlessSwitchedOff) {
    const QRect bare = Window_on_screen(true, "wayland-no-decoration");
    const QRect framed = Window_on_screen(false, "wayland-decoration");
    ASSERT_FALSE(bare.isEmpty()) << "no window on the screen";
    ASSERT_FALSE(framed.isEmpty()) << "no window on the screen";
    std::cout << "the window " << bare.width() << " x " << bare.height() << ", framed "
              << framed.width() << " x " << framed.height() << "\n";
    EXPECT_EQ(bare.width(), 350);  // the client area alone
    EXPECT_EQ(framed.width(), bare.width() + 6);
    EXPECT_EQ(framed.height(), bare.height() + 33);
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    try {
        Weston probe(false);
    } catch (const std::exception& e) {
        std::cout << "skipped: weston cannot run here: " << e.what() << "\n";
        return 77;
    }
    return RUN_ALL_TESTS();
}
