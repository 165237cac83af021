#pragma once

#include <cstdint>

namespace tuko {

// Everything the rules ask of the window. The rules draw nothing themselves:
// the main window implements this, tests record it.
class Sink {
  public:
    virtual ~Sink() = default;

    // Show interior square (x, y) with picture n (a cell code, or 4/5 for the player).
    virtual void Show(std::int32_t x, std::int32_t y, std::int32_t n) = 0;

    virtual void Raise_title() = 0;  // the title picture above the cells
    virtual void Hide_title() = 0;
    virtual void Set_restart_enabled(bool enabled) = 0;
    virtual void Set_victory_panel_visible(bool visible) = 0;
    virtual void Reset_victory_text() = 0;  // the scrolling text back to its start
    virtual void Set_victory_timer_enabled(bool enabled) = 0;

    // The message that a level is won, modal, with an OK button only and no
    // icon; returns when it is closed. Its words are the window's.
    virtual void Level_message() = 0;
};

}  // namespace tuko
