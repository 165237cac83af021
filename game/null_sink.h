#pragma once

#include "game/sink.h"

namespace tuko {

// A sink that shows nothing: for loading and playing levels without a window.
class Null_sink : public Sink {
  public:
    void Show(std::int32_t, std::int32_t, std::int32_t) override {}
    void Raise_title() override {}
    void Hide_title() override {}
    void Set_restart_enabled(bool) override {}
    void Set_victory_panel_visible(bool) override {}
    void Reset_victory_text() override {}
    void Set_victory_timer_enabled(bool) override {}
    void Level_message() override {}
};

}  // namespace tuko
