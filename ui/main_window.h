#pragma once

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <cstdint>

#include "files/map_file.h"
#include "game/game.h"
#include "game/sink.h"
#include "ui/cell.h"
#include "ui/toolkit/image_strip.h"
#include "ui/toolkit/panel.h"
#include "ui/toolkit/picture.h"
#include "ui/toolkit/timer.h"
#include "ui/window_shape.h"

namespace tuko {

class About_box;

// The main window: the board, the title picture, the victory screen, the menu.
// Its handlers forward to the rules; it shows what the rules ask for. Its
// parts carry object names ("title_picture", "cell 3 2", ...) for the tests.
class Main_window : public QWidget, public Sink {
  public:
    Main_window();

    // The box Help > About shows; given by the application once it is made.
    void Set_about_box(About_box* box);
    About_box* About() const { return about_box_; }
    // The rules' state, as the window shows it.
    const Game& Game_state() const { return game_; }
    // The name of the map file in play.
    const std::string& Map_file() const { return map_file_.Path(); }

    // Handlers.
    void Key_down(std::uint16_t key);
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
    void Level_message() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The about box minimized alone takes the main window along; the map
    // dialog's completer shows no list once the dialog has gone.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The set-up, one part each, in this order.
    void Make_menu();
    void Make_client_area();
    void Make_pictures();
    void Make_victory_screen();
    void Place_on_screen();
    void Make_board();
    void Start();

    // The about box, if it is up and was hidden alone (minimized), in front again.
    void Bring_back_about_box();

    QFileDialog* Make_map_dialog();
    // The modal open dialog: on confirm sets `name` and returns true.
    bool Choose_map_file(std::string& name);

    QMenuBar* menu_bar_ = nullptr;
    QAction* restart_item_ = nullptr;
    QWidget* client_ = nullptr;  // the client area below the menu bar, 350 x 299
    toolkit::Picture* title_picture_ = nullptr;
    toolkit::Panel* victory_panel_ = nullptr;
    toolkit::Label* victory_text_ = nullptr;
    Window_shape shape_;  // the opening and closing circles, and the close guard
    toolkit::Image_strip tile_set_;
    toolkit::Timer scroll_timer_;
    QFileDialog* map_dialog_ = nullptr;  // made on first use, see Make_map_dialog
    About_box* about_box_ = nullptr;
    QString last_map_file_;  // the name last confirmed in the open dialog

    // The board's cells, cells_[col][row], made by Make_board.
    Cell* cells_[Interior_columns][Interior_rows] = {};

    files::Map_file_levels map_file_{files::Default_map_file};  // the levels in play
    Game game_{*this};
};

}  // namespace tuko
