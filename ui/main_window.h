#pragma once

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "game/game.h"
#include "game/sink.h"
#include "ui/cell.h"
#include "ui/toolkit/image_list.h"
#include "ui/toolkit/panel.h"
#include "ui/toolkit/picture.h"
#include "ui/toolkit/timer.h"
#include "ui/window_shape.h"

namespace tuko {

class About_box;

// The main window: the board, the title picture, the victory screen, the menu.
// Its handlers forward to the rules; it shows what the rules ask for.
class Main_window : public QWidget, public Sink {
  public:
    Main_window();

    // Design-time components, in the order of their creation.
    QMenuBar* Menu_bar;
    QMenu* Game_menu;
    QAction* New_item;
    QAction* Restart_item;
    QAction* Exit_item;
    QAction* Load_map_item;
    QMenu* Help_menu;
    QAction* About_item;
    QWidget* Client;  // the client area below the menu bar, 350 x 299
    toolkit::Picture* Background;
    toolkit::Picture* Title_picture;
    toolkit::Panel* Victory_panel;
    toolkit::Label* Victory_text;
    Window_shape Shape;  // the opening and closing circles, and the close guard
    toolkit::Image_list Tile_set;
    toolkit::Timer Scroll_timer;
    QFileDialog* Map_dialog = nullptr;  // made on first use, see Make_map_dialog
    About_box* About = nullptr;         // given by the application once it is made

    // The board's cells, Cells[col][row], made by Set_up.
    Cell* Cells[Interior_columns][Interior_rows] = {};

    Game game{*this};

    // Handlers.
    void Set_up();
    void Key_down(std::uint16_t Key);
    void New_game_chosen();
    void Title_clicked();
    void Restart_chosen();
    void Exit_chosen();
    void About_chosen();
    void Scroll_tick();
    void Victory_panel_clicked();
    void Victory_text_clicked();
    void Load_map_chosen();

    // What the rules ask of the window.
    void Show(std::int32_t x, std::int32_t y, std::int32_t n) override;
    void Raise_title() override;
    void Hide_title() override;
    void Set_restart_enabled(bool enabled) override;
    void Set_victory_panel_visible(bool visible) override;
    void Reset_victory_text() override;
    void Set_victory_timer_enabled(bool enabled) override;
    void Message_box(const std::string& text, const std::string& caption) override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QFileDialog* Make_map_dialog();
    // The modal open dialog: on confirm sets `name` and returns true.
    bool Choose_map_file(std::string& name);

    QString last_map_file_;  // the name last confirmed in the open dialog
};

}  // namespace tuko
