#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/map_file.h"
#include "game/game.h"
#include "game/level_loader.h"
#include "game/level_sequence.h"
#include "game/sink.h"
#include "support/map_bytes.h"
#include "support/temp_dir.h"

namespace tuko::testing {

// Records every request of the rules as one line of text, in order.
class Recording_sink : public Sink {
  public:
    std::vector<std::string> log;
    // Set by the test before the dialog is asked for; while it is false the dialog counts as
    // cancelled and leaves the name as it was.
    bool confirm_dialog = false;
    std::string dialog_name;

    void Show(std::int32_t x, std::int32_t y, std::int32_t n) override {
        log.push_back("show " + std::to_string(x) + " " + std::to_string(y) + " " +
                      std::to_string(n));
    }
    void Raise_title() override { log.push_back("raise title"); }
    void Hide_title() override { log.push_back("hide title"); }
    void Set_restart_enabled(bool on) override { log.push_back(on ? "restart on" : "restart off"); }
    void Set_victory_panel_visible(bool on) override {
        log.push_back(on ? "panel shown" : "panel hidden");
    }
    void Reset_victory_text() override { log.push_back("text reset"); }
    void Set_victory_timer_enabled(bool on) override {
        log.push_back(on ? "timer on" : "timer off");
    }
    void Level_message() override { log.push_back("level message"); }
    // Stands in for the window's open dialog.
    bool Choose_map_file(std::string& name) {
        log.push_back("dialog");
        if (confirm_dialog) name = dialog_name;
        return confirm_dialog;
    }

    // The log without the show requests.
    std::vector<std::string> Effects() const {
        std::vector<std::string> out;
        // rfind with start 0 matches only at the front, so a message that merely contains "show "
        // stays in.
        for (const auto& line : log)
            if (line.rfind("show ", 0) != 0) out.push_back(line);
        return out;
    }
    std::size_t Shows() const { return log.size() - Effects().size(); }
};

// Load map as the window does it: the dialog, then the load of the chosen name.
inline void Load_map_chosen(Game& game, files::Map_file_levels& levels, Recording_sink& sink) {
    std::string name;
    if (!sink.Choose_map_file(name)) return;
    levels.Use(name);
    Load_map(game, levels);
}

using support::Level_of;
using support::Map_bytes;
using support::Temp_dir;
using support::Write_map;

// A copy of a built program in the test's folder, which the test opens to other
// users: the build tree may sit where only its owner can go (a clone in
// /root), and a program run as another user must still be reached.
inline std::string Copy_for_other_users(const std::string& program, const Temp_dir& dir) {
    const std::string copy = dir / std::filesystem::path(program).filename().string();
    std::filesystem::copy_file(program, copy, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::permissions(copy, std::filesystem::perms(0755));
    std::filesystem::permissions(dir / "", std::filesystem::perms(0755));
    return copy;
}

// The sanitizers' options (ASAN_OPTIONS or LSAN_OPTIONS) of this process for a
// program run as another user: a suppressions file they name is copied into
// `dir`, which the test opens to him, since the tree may be out of his reach.
// Empty when the option is not set.
inline std::string Sanitizer_options_for_other_users(const char* name, const Temp_dir& dir) {
    const char* set = std::getenv(name);
    if (set == nullptr) return "";
    std::string options = set;
    const std::string key = "suppressions=";
    const auto at = options.find(key);
    if (at == std::string::npos) return options;
    const std::size_t start = at + key.size();
    const bool quoted = start < options.size() && options[start] == '"';
    const std::size_t begin = quoted ? start + 1 : start;
    const std::size_t end = options.find(quoted ? "\"" : ":", begin);
    const std::string file = options.substr(begin, end - begin);
    const std::string copy = dir / (std::string(name) + "-suppressions.txt");
    std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::permissions(copy, std::filesystem::perms(0644));
    const std::size_t after = end == std::string::npos ? options.size() : end + (quoted ? 1 : 0);
    return options.substr(0, start) + "\"" + copy + "\"" + options.substr(after);
}

// A session bus address nothing listens on: a name in a folder of this test
// process's own, where nothing else can make a socket. A Qt program given no
// address at all has D-Bus start a bus for the user (dbus-launch), which writes
// into the home and outlives the test; given this one, it finds no bus.
inline std::string No_session_bus_address() {
    static const Temp_dir folder;
    std::string address = "unix:path=";
    for (const char c : folder / "no-bus") {
        // Anything but the few bytes an address may hold as they are is %XX.
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
            std::strchr("-_/.", c) != nullptr) {
            address += c;
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
            address += hex;
        }
    }
    return address;
}

inline std::vector<std::int32_t> Concat(std::vector<std::vector<std::int32_t>> levels) {
    std::vector<std::int32_t> all;
    for (const auto& l : levels) all.insert(all.end(), l.begin(), l.end());
    return all;
}

// Lays level `level` of the map file at `path`, as the game does.
inline void Load_file_level(Game& game, const std::string& path, std::int32_t level) {
    Load_level(game, files::Read_map_level(path, level));
}

}  // namespace tuko::testing
