#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QSessionManager>
#include <QVBoxLayout>

#include "game/level_sequence.h"
#include "game/moves.h"
#include "ui/about_box.h"
#include "ui/congratulation.h"
#include "ui/toolkit/guard.h"
#include "ui/toolkit/keys.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/modal_wait.h"
#include "ui/toolkit/window_system.h"

namespace tuko {

namespace {

constexpr int kClientWidth = 350;
constexpr int kClientHeight = 299;
constexpr int kVictoryTextTop = 300;

QImage Asset(const char* name) {
    QImage image(QString(":/") + name);
    Q_ASSERT(!image.isNull());
    return image;
}

QFont Victory_font() {
    QFont font;
    // The closest the system has to MS Sans Serif, narrowest first.
    font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial",
                      "DejaVu Sans Condensed", "DejaVu Sans", "Sans Serif"});
    font.setPixelSize(16);
    font.setBold(true);
    return font;
}

}  // namespace

Main_window::Main_window()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      Shape(*this),
      Tile_set(Asset("tiles.png"), 50, 50),
      Scroll_timer(100, [this] { Scroll_tick(); }) {
    setWindowTitle("Тюковик");
    setWindowIcon(QIcon(":/icon.png"));
    setFocusPolicy(Qt::StrongFocus);

    Menu_bar = new QMenuBar(this);
    Game_menu = Menu_bar->addMenu("&Игра");
    New_item = Game_menu->addAction("&Новая");
    Restart_item = Game_menu->addAction("&Рестарт");
    Exit_item = Game_menu->addAction("&Выход");
    Load_map_item = Menu_bar->addAction("&Загрузить карту");
    Help_menu = Menu_bar->addMenu("&Справка");
    About_item = Help_menu->addAction("&О программе");
    auto on = [this](QAction* item, void (Main_window::*handler)()) {
        connect(item, &QAction::triggered, this,
                [this, handler] { toolkit::Guarded([this, handler] { (this->*handler)(); }); });
    };
    on(New_item, &Main_window::New_game_chosen);
    on(Restart_item, &Main_window::Restart_chosen);
    on(Exit_item, &Main_window::Exit_chosen);
    on(Load_map_item, &Main_window::Load_map_chosen);
    on(About_item, &Main_window::About_chosen);

    Client = new QWidget(this);
    Client->setFixedSize(kClientWidth, kClientHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(Menu_bar);
    layout->addWidget(Client);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Background = new toolkit::Picture(Client);
    Background->setGeometry(0, 0, kClientWidth, kClientHeight);
    Background->Set_bitmap(Asset("background.png"));

    Title_picture = new toolkit::Picture(Client);
    Title_picture->setGeometry(0, 0, 350, 300);
    Title_picture->setCursor(Qt::PointingHandCursor);
    Title_picture->Set_bitmap(Asset("title.png"));
    Title_picture->OnClick = [this] { Title_clicked(); };

    Victory_panel = new toolkit::Panel(Client, Qt::black);
    Victory_panel->setGeometry(0, 0, kClientWidth, kClientHeight);
    Victory_panel->setCursor(Qt::PointingHandCursor);
    Victory_panel->hide();
    Victory_panel->OnClick = [this] { Victory_panel_clicked(); };

    Victory_text = new toolkit::Label(Victory_panel);
    Victory_text->setText(QString(Congratulation).replace("\r\n", "\n"));
    Victory_text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Victory_text->setFont(Victory_font());
    QPalette green = Victory_text->palette();
    green.setColor(QPalette::WindowText, QColor(0, 128, 0));
    Victory_text->setPalette(green);
    Victory_text->adjustSize();
    if (Victory_text->width() > 353) {  // a wider font than designed for: narrow it to fit
        QFont narrower = Victory_text->font();
        narrower.setStretch(100 * 353 / Victory_text->width());
        Victory_text->setFont(narrower);
        Victory_text->adjustSize();
    }
    Victory_text->move(0, kVictoryTextTop);
    Victory_text->OnClick = [this] { Victory_text_clicked(); };

    // A session manager's shutdown request is a close request like the others.
    connect(qApp, &QGuiApplication::commitDataRequest, &Shape,
            &Window_shape::Shutdown_query<QSessionManager>);

    adjustSize();
    move(241, 126);
    toolkit::Guarded([this] { Set_up(); });
    // The task switcher's label; the caption stays the window's title.
    toolkit::Set_icon_name(this, "Tuko");
}

void Main_window::Set_up() {
    // The window-shape animation starts from a single pixel.
    Shape.Set_up();

    for (int row = 0; row < Interior_rows; ++row)
        for (int col = 0; col < Interior_columns; ++col) {
            auto* cell = new Cell(Client);
            cell->setGeometry(50 * col, 50 * row, 50, 50);
            cell->Tiles = &Tile_set;
            Cells[col][row] = cell;
        }

    // A failed first load is reported, and the window is completed all the
    // same: the title comes up, and the keys do nothing until a load has put
    // the player on the board.
    if (!toolkit::Guarded([this] { First_level(game); })) Title_up(game);

    Shape.Start();
}

void Main_window::Key_down(std::uint16_t Key) {
    tuko::Key_down(game, Key);
}

void Main_window::New_game_chosen() {
    if (game.Playing)
        New_game(game);
    else
        Start_of_play(game);
}

void Main_window::Title_clicked() {
    Start_of_play(game);
}
void Main_window::Restart_chosen() {
    Restart(game);
}
void Main_window::Exit_chosen() {
    close();
}
void Main_window::Victory_panel_clicked() {
    New_game(game);
}
void Main_window::Victory_text_clicked() {
    New_game(game);
}
void Main_window::Load_map_chosen() {
    std::string name;
    if (Choose_map_file(name)) Load_map(game, name);
}

void Main_window::About_chosen() {
    if (!About) return;
    toolkit::Show_in_front(About, this);
    setEnabled(false);
    toolkit::Wait_until_hidden(About);
    setEnabled(true);
    if (!Shape.Closing_guard) return;  // closed meanwhile (a session's shutdown): it stays so
    show();
    raise();
    activateWindow();
}

void Main_window::Scroll_tick() {
    if (Victory_text->y() <= 0)
        Scroll_timer.Set_enabled(false);
    else
        Victory_text->move(Victory_text->x(), Victory_text->y() - 2);
}

void Main_window::Show(std::int32_t x, std::int32_t y, std::int32_t n) {
    Cells[x - 1][y - 1]->Draw_tile(n);
}

void Main_window::Raise_title() {
    Title_picture->raise();
}
void Main_window::Hide_title() {
    Title_picture->hide();
}
void Main_window::Set_restart_enabled(bool enabled) {
    Restart_item->setEnabled(enabled);
}

void Main_window::Set_victory_panel_visible(bool visible) {
    Victory_panel->setVisible(visible);
    if (visible) Victory_panel->raise();  // a windowed control lies over every picture control
}

void Main_window::Reset_victory_text() {
    Victory_text->move(Victory_text->x(), kVictoryTextTop);
}
void Main_window::Set_victory_timer_enabled(bool enabled) {
    Scroll_timer.Set_enabled(enabled);
}

void Main_window::Message_box(const std::string& text, const std::string& caption) {
    toolkit::Message_box(this, QString::fromStdString(text), QString::fromStdString(caption));
}

QFileDialog* Main_window::Make_map_dialog() {
    // Made on first use: it is the costliest part of the window to build, and
    // many a game never opens it.
    if (Map_dialog) return Map_dialog;
    Map_dialog = new QFileDialog(this);
    Map_dialog->setOption(QFileDialog::DontUseNativeDialog);
    Map_dialog->setOption(QFileDialog::HideNameFilterDetails);
    Map_dialog->setAcceptMode(QFileDialog::AcceptOpen);
    Map_dialog->setFileMode(QFileDialog::AnyFile);  // no check that the file exists
    Map_dialog->setNameFilter("Карты Тюковика (*.mp)");
    Map_dialog->setDefaultSuffix("mp");
    Map_dialog->setSizeGripEnabled(true);
    return Map_dialog;
}

bool Main_window::Choose_map_file(std::string& name) {
    Make_map_dialog();
    if (!last_map_file_.isEmpty()) Map_dialog->selectFile(last_map_file_);
    if (Map_dialog->exec() != QDialog::Accepted || Map_dialog->selectedFiles().isEmpty())
        return false;
    last_map_file_ = Map_dialog->selectedFiles().first();
    name = QFile::encodeName(last_map_file_).toStdString();
    return true;
}

void Main_window::keyPressEvent(QKeyEvent* event) {
    toolkit::Guarded([&] { Key_down(toolkit::Virtual_key(*event)); });
}

void Main_window::closeEvent(QCloseEvent* event) {
    bool can_close = true;
    // A disabled window takes no input: the window manager's close requests
    // (close box, Alt+F4) are refused and change nothing. The close that ends
    // the closing animation is the window's own and goes through.
    if (!isEnabled() && Shape.Closing_guard)
        can_close = false;
    else
        toolkit::Guarded([&] { Shape.Close_requested(can_close); });
    if (can_close)
        event->accept();
    else
        event->ignore();
}

}  // namespace tuko
