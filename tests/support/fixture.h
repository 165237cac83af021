#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/map_file.h"
#include "game/game.h"
#include "game/level_loader.h"
#include "game/level_sequence.h"
#include "game/sink.h"

namespace tuko::testing {

// Records every request of the rules as one line of text, in order.
class Recording_sink : public Sink {
  public:
    std::vector<std::string> log;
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

// A fresh folder per test, removed afterwards.
class Temp_dir {
  public:
    Temp_dir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tuko-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~Temp_dir() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

// One level from 6 rows of 7 characters: ' ' floor, '#' wall, '$' box, '.' goal,
// '@' start, '*' box on goal.
inline std::vector<std::int32_t> Level_of(const std::vector<std::string>& rows) {
    std::vector<std::int32_t> codes;
    for (const auto& row : rows)
        for (char c : row) {
            switch (c) {
                case '#':
                    codes.push_back(1);
                    break;
                case '$':
                    codes.push_back(2);
                    break;
                case '.':
                    codes.push_back(3);
                    break;
                case '@':
                    codes.push_back(4);
                    break;
                case '*':
                    codes.push_back(6);
                    break;
                default:
                    codes.push_back(0);
            }
        }
    return codes;
}

inline std::vector<std::int32_t> Concat(std::vector<std::vector<std::int32_t>> levels) {
    std::vector<std::int32_t> all;
    for (const auto& l : levels) all.insert(all.end(), l.begin(), l.end());
    return all;
}

// The bytes of a map file: the records little-endian, then `extra` loose bytes.
inline std::string Map_bytes(const std::vector<std::int32_t>& records, int extra_bytes = 0) {
    std::string out;
    for (std::int32_t r : records) {
        const auto v = static_cast<std::uint32_t>(r);
        const char bytes[4] = {char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff),
                               char(v >> 24 & 0xff)};
        out.append(bytes, 4);
    }
    out.append(static_cast<std::size_t>(extra_bytes), '\x07');
    return out;
}

// Writes a map file of the records, then `extra` loose bytes.
inline void Write_map(const std::string& path, const std::vector<std::int32_t>& records,
                      int extra_bytes = 0) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << Map_bytes(records, extra_bytes);
}

// Lays level `level` of the map file at `path`, as the game does.
inline void Load_file_level(Game& game, const std::string& path, std::int32_t level) {
    Load_level(game, files::Read_map_level(path, level));
}

}  // namespace tuko::testing
