#pragma once

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "game.h"
#include "my_image.h"
#include "sink.h"
#include "toolkit/image_list.h"
#include "toolkit/panel.h"
#include "toolkit/picture.h"
#include "toolkit/timer.h"

namespace tuko {

// The main window: the board, the title picture, the victory screen, the menu.
// Its handlers forward to the rules; it shows what the rules ask for.
class TForm1 : public QWidget, public Sink {
  public:
    TForm1();

    // Design-time components, in the order of their creation.
    QMenuBar* MainMenu1;
    QMenu* Game1;
    QAction* New1;
    QAction* Restart1;
    QAction* Exit1;
    QAction* LoadMap;
    QMenu* Help1;
    QAction* About1;
    QWidget* Client;  // the client area below the menu bar, 350 x 299
    toolkit::Picture* Image1;
    toolkit::Picture* Image2;
    toolkit::Panel* Panel1;
    toolkit::Label* Label1;
    toolkit::Timer Timer1;
    toolkit::Image_list ImL;
    toolkit::Timer Timer2;
    QFileDialog* OpenDialog1 = nullptr;  // made on first use, see Open_dialog

    // The board's cells, Cells[col][row], made by FormCreate.
    MyImage* Cells[Interior_columns][Interior_rows] = {};

    // The window-shape animation.
    bool Closing_guard = false;
    std::int32_t Iris_cx = 0, Iris_cy = 0, Iris_rx = 0, Iris_ry = 0, Iris_step = 0;

    Game game{*this};

    // Handlers.
    void FormCreate();
    void Timer1Timer();
    void FormKeyDown(std::uint16_t Key);
    void FormCloseQuery(bool& CanClose);
    void New1Click();
    void Image2Click();
    void Restart1Click();
    void Exit1Click();
    void About1Click();
    void Timer2Timer();
    void Panel1Click();
    void Label1Click();
    void LoadMapClick();

    // What the rules ask of the window.
    void Show(std::int32_t x, std::int32_t y, std::int32_t n) override;
    void Raise_title() override;
    void Hide_title() override;
    void Set_restart_enabled(bool enabled) override;
    void Set_victory_panel_visible(bool visible) override;
    void Reset_victory_text() override;
    void Set_victory_timer_enabled(bool enabled) override;
    void Message_box(const std::string& text, const std::string& caption) override;
    bool Choose_map_file(std::string& name) override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QFileDialog* Open_dialog();

    QString last_map_file_;  // the name last confirmed in the open dialog
};

}  // namespace tuko
