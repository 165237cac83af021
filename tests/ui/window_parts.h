#pragma once

// The windows' parts as the tests reach them: by the object names the windows
// give them. A part that is not there stops the test at once.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QString>
#include <algorithm>
#include <cmath>

#include "ui/about_box.h"
#include "ui/cell.h"
#include "ui/main_window.h"
#include "ui/toolkit/animated_picture.h"
#include "ui/toolkit/panel.h"
#include "ui/toolkit/picture.h"
#include "ui/toolkit/timer.h"
#include "ui/window_shape.h"

namespace tuko::testing {

template <typename T = QWidget>
T* Part(const QObject& window, const QString& name) {
    T* part = window.findChild<T*>(name);
    if (!part) qFatal("the window has no part named %s", qPrintable(name));
    return part;
}

// How far, in points, the ink of the victory text's lines stands from the
// window's middle at the worst: each band of rows that holds ink (a line of
// text) measured from its leftmost to its rightmost inked pixel. The text shown
// whole on the panel, at the top.
inline double Victory_text_off_centre(const Main_window& window, QWidget* panel, QWidget* text) {
    panel->show();
    text->move(text->x(), 0);
    const QImage shown = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = shown.devicePixelRatio();
    const QRgb background = shown.pixel(shown.width() / 2, shown.height() - 2);
    const double middle = window.width() / 2.0;
    double worst = 0;
    int left = shown.width(), right = -1;
    for (int y = 0; y < shown.height(); ++y) {
        int row_left = shown.width(), row_right = -1;
        for (int x = 2; x < shown.width() - 2; ++x)  // inside the panel's border
            if (shown.pixel(x, y) != background) {
                row_left = std::min(row_left, x);
                row_right = std::max(row_right, x);
            }
        if (row_right >= 0) {
            left = std::min(left, row_left);
            right = std::max(right, row_right);
        } else if (right >= 0) {  // the end of a line
            const QPoint panel_at = panel->mapTo(&window, QPoint(0, 0));
            const double centre = panel_at.x() + (left + right + 1) / 2.0 / scale;
            worst = std::max(worst, std::abs(centre - middle));
            left = shown.width();
            right = -1;
        }
    }
    return worst;
}

struct Main_window_parts {
    explicit Main_window_parts(const Main_window& w)
        : Menu_bar(Part<QMenuBar>(w, "menu_bar")),
          Game_menu(Part<QMenu>(w, "game_menu")),
          Help_menu(Part<QMenu>(w, "help_menu")),
          New_item(Part<QAction>(w, "new_item")),
          Restart_item(Part<QAction>(w, "restart_item")),
          Exit_item(Part<QAction>(w, "exit_item")),
          Load_map_item(Part<QAction>(w, "load_map_item")),
          About_item(Part<QAction>(w, "about_item")),
          Client(Part(w, "client")),
          Background(Part<toolkit::Picture>(w, "background")),
          Title_picture(Part<toolkit::Picture>(w, "title_picture")),
          Victory_panel(Part<toolkit::Panel>(w, "victory_panel")),
          Victory_text(Part<toolkit::Label>(w, "victory_text")),
          Scroll_timer(Part<toolkit::Timer>(w, "scroll_timer")),
          Shape(Part<Window_shape>(w, "window_shape")) {
        for (int col = 0; col < Interior_columns; ++col)
            for (int row = 0; row < Interior_rows; ++row)
                Cells[col][row] = Part<Cell>(w, QString("cell %1 %2").arg(col).arg(row));
    }

    QMenuBar* Menu_bar;
    QMenu *Game_menu, *Help_menu;
    QAction *New_item, *Restart_item, *Exit_item, *Load_map_item, *About_item;
    QWidget* Client;
    toolkit::Picture *Background, *Title_picture;
    toolkit::Panel* Victory_panel;
    toolkit::Label* Victory_text;
    toolkit::Timer* Scroll_timer;
    Window_shape* Shape;
    Cell* Cells[Interior_columns][Interior_rows] = {};
};

struct About_box_parts {
    explicit About_box_parts(const About_box& box)
        : Frame(Part(box, "frame")),
          Banner(Part<toolkit::Animated_picture>(box, "banner")),
          Banner_box(Part(box, "banner_box")),
          Ok_button(Part<QPushButton>(box, "ok_button")) {}

    QWidget* Frame;
    toolkit::Animated_picture* Banner;
    QWidget* Banner_box;
    QPushButton* Ok_button;
};

}  // namespace tuko::testing
