#include "ui/main_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QCompleter>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSessionManager>
#include <QTimer>
#include <QVBoxLayout>

#include "game/level_sequence.h"
#include "game/moves.h"
#include "ui/about_box.h"
#include "ui/congratulation.h"
#include "ui/toolkit/fixed_size.h"
#include "ui/toolkit/guard.h"
#include "ui/toolkit/keys.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/modal_wait.h"
#include "ui/toolkit/window_system.h"
#include "ui/window_icon.h"

namespace tuko {

namespace {

constexpr int Client_width = 350;
constexpr int Client_height = 299;
constexpr int Victory_text_top = 300;

QFont Victory_font() {
    QFont font;
    // The closest the system has to MS Sans Serif, narrowest first.
    font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial",
                      "DejaVu Sans Condensed", "DejaVu Sans", "Sans Serif"});
    font.setPixelSize(16);
    font.setBold(true);
    return font;
}

// Runs `handler` through the guard on every click of `part`.
template <typename Part>
void On_click(Part* part, Main_window* window, void (Main_window::*handler)()) {
    QObject::connect(part, &Part::clicked, window,
                     [window, handler] { toolkit::Guarded([=] { (window->*handler)(); }); });
}

}  // namespace

Main_window::Main_window()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      shape_(*this),
      tile_set_(":/tiles.png", 50, 50),
      scroll_timer_(
          100, [this] { Scroll_tick(); }, this) {
    setWindowTitle("Тюковик");
    setWindowIcon(Game_window_icon());
    setFocusPolicy(Qt::StrongFocus);
    scroll_timer_.setObjectName("scroll_timer");
    Make_menu();
    Make_client_area();
    Make_pictures();
    Make_victory_screen();
    Place_on_screen();
    toolkit::Guarded([this] {
        Make_board();
        Start();
    });
}

void Main_window::Make_menu() {
    menu_bar_ = new QMenuBar(this);
    menu_bar_->setObjectName("menu_bar");
    auto item = [this](QMenu* menu, const char* name, const char* text,
                       void (Main_window::*handler)()) {
        QAction* action = menu ? menu->addAction(text) : menu_bar_->addAction(text);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this,
                [this, handler] { toolkit::Guarded([this, handler] { (this->*handler)(); }); });
        return action;
    };
    QMenu* game_menu = menu_bar_->addMenu("&Игра");
    game_menu->setObjectName("game_menu");
    item(game_menu, "new_item", "&Новая", &Main_window::New_game_chosen);
    restart_item_ = item(game_menu, "restart_item", "&Рестарт", &Main_window::Restart_chosen);
    item(game_menu, "exit_item", "&Выход", &Main_window::Exit_chosen);
    item(nullptr, "load_map_item", "&Загрузить карту", &Main_window::Load_map_chosen);
    QMenu* help_menu = menu_bar_->addMenu("&Справка");
    help_menu->setObjectName("help_menu");
    item(help_menu, "about_item", "&О программе", &Main_window::About_chosen);
}

void Main_window::Make_client_area() {
    client_ = new QWidget(this);
    client_->setObjectName("client");
    client_->setFixedSize(Client_width, Client_height);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menu_bar_);
    layout->addWidget(client_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void Main_window::Make_pictures() {
    auto* background = new toolkit::Picture(client_);
    background->setObjectName("background");
    background->setGeometry(0, 0, Client_width, Client_height);
    background->Set_picture(":/background.png");

    title_picture_ = new toolkit::Picture(client_);
    title_picture_->setObjectName("title_picture");
    title_picture_->setGeometry(0, 0, 350, 300);
    title_picture_->setCursor(Qt::PointingHandCursor);
    title_picture_->Set_picture(":/title.png");
    On_click(title_picture_, this, &Main_window::Title_clicked);
}

void Main_window::Make_victory_screen() {
    victory_panel_ = new toolkit::Panel(client_, Qt::black);
    victory_panel_->setObjectName("victory_panel");
    victory_panel_->setGeometry(0, 0, Client_width, Client_height);
    victory_panel_->setCursor(Qt::PointingHandCursor);
    victory_panel_->hide();
    On_click(victory_panel_, this, &Main_window::Victory_panel_clicked);

    victory_text_ = new toolkit::Label(victory_panel_);
    victory_text_->setObjectName("victory_text");
    victory_text_->setText(QString(Congratulation).replace("\r\n", "\n"));
    victory_text_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    victory_text_->setFont(Victory_font());
    QPalette green = victory_text_->palette();
    green.setColor(QPalette::WindowText, QColor(0, 128, 0));
    victory_text_->setPalette(green);
    victory_text_->adjustSize();
    if (victory_text_->width() > 353) {  // a wider font than designed for: narrow it to fit
        QFont narrower = victory_text_->font();
        narrower.setStretch(100 * 353 / victory_text_->width());
        victory_text_->setFont(narrower);
        victory_text_->adjustSize();
    }
    // As wide as the window, each line centred in it, whatever the font's widths.
    victory_text_->resize(Client_width, victory_text_->height());
    victory_text_->move(0, Victory_text_top);
    On_click(victory_text_, this, &Main_window::Victory_text_clicked);
}

void Main_window::Place_on_screen() {
    // A session manager's shutdown request is a close request like the others.
    connect(qApp, &QGuiApplication::commitDataRequest, &shape_,
            &Window_shape::Shutdown_query<QSessionManager>);
    adjustSize();
    toolkit::Keep_fixed_size_across_scales(this);
    move(241, 126);
    // The task switcher's label; the title bar keeps the window's title.
    toolkit::Set_icon_name(this, "Tuko");
}

void Main_window::Make_board() {
    // The window-shape animation starts from a single pixel.
    shape_.Set_up();
    for (int row = 0; row < Interior_rows; ++row)
        for (int col = 0; col < Interior_columns; ++col) {
            auto* cell = new Cell(client_);
            cell->setObjectName(QString("cell %1 %2").arg(col).arg(row));
            cell->setGeometry(50 * col, 50 * row, 50, 50);
            cell->Tiles = &tile_set_;
            cells_[col][row] = cell;
        }
}

void Main_window::Start() {
    // A failed first load is reported, and the window is completed all the
    // same: the title comes up, and the keys do nothing until a load has put
    // the player on the board.
    if (!toolkit::Guarded([this] { First_level(game_, map_file_); })) Title_up(game_);
    shape_.Start();
}

void Main_window::Key_down(std::uint16_t key) {
    tuko::Key_down(game_, map_file_, key);
}

void Main_window::New_game_chosen() {
    if (game_.Playing)
        New_game(game_, map_file_);
    else
        Start_of_play(game_);
}

void Main_window::Title_clicked() {
    Start_of_play(game_);
}
void Main_window::Restart_chosen() {
    Restart(game_, map_file_);
}
void Main_window::Exit_chosen() {
    close();
}
void Main_window::Victory_panel_clicked() {
    New_game(game_, map_file_);
}
void Main_window::Victory_text_clicked() {
    New_game(game_, map_file_);
}
void Main_window::Load_map_chosen() {
    std::string name;
    if (!Choose_map_file(name)) return;
    map_file_.Use(name);
    Load_map(game_, map_file_);
}

void Main_window::About_chosen() {
    if (!about_box_) return;
    toolkit::Show_in_front(about_box_, this);
    setEnabled(false);
    toolkit::Wait_until_hidden(about_box_);
    setEnabled(true);
    if (!shape_.Guarding()) return;  // closed meanwhile (a session's shutdown): it stays so
    show();
    raise();
    activateWindow();
}

void Main_window::Set_about_box(About_box* box) {
    if (about_box_) about_box_->removeEventFilter(this);
    about_box_ = box;
    if (about_box_) about_box_->installEventFilter(this);
}

bool Main_window::eventFilter(QObject* watched, QEvent* event) {
    // Some window managers (metacity, fluxbox) minimize a modal box alone;
    // the main window then goes with it, and comes back with it.
    if (watched == about_box_ && event->type() == QEvent::WindowStateChange &&
        about_box_->isMinimized() && about_box_->isVisible() && !isMinimized())
        toolkit::Guarded([this] { showMinimized(); });
    if (map_dialog_ && event->type() == QEvent::Show && !map_dialog_->isVisible())
        if (auto* popup = qobject_cast<QWidget*>(watched); popup && popup->isWindow())
            QTimer::singleShot(0, popup, &QWidget::hide);
    return QWidget::eventFilter(watched, event);
}

void Main_window::Bring_back_about_box() {
    if (!about_box_ || !about_box_->isVisible() || isMinimized() || !isVisible()) return;
    if (about_box_->isMinimized()) about_box_->showNormal();
    about_box_->raise();
    about_box_->activateWindow();
}

void Main_window::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A window of one size has nothing to maximize; some title bars offer it
    // all the same (Qt's own on Wayland, openbox's), and it is undone.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized))
        QTimer::singleShot(0, this, [this] {
            toolkit::Guarded([this] { setWindowState(windowState() & ~Qt::WindowMaximized); });
        });
    if ((event->type() == QEvent::ActivationChange && isActiveWindow()) ||
        event->type() == QEvent::WindowStateChange)
        toolkit::Guarded([this] { Bring_back_about_box(); });
}

void Main_window::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    toolkit::Guarded([this] { Bring_back_about_box(); });
}

void Main_window::Scroll_tick() {
    if (victory_text_->y() <= 0)
        scroll_timer_.Set_active(false);
    else
        victory_text_->move(victory_text_->x(), victory_text_->y() - 2);
}

void Main_window::Show(std::int32_t x, std::int32_t y, std::int32_t n) {
    cells_[x - 1][y - 1]->Draw_tile(n);
}

void Main_window::Raise_title() {
    title_picture_->raise();
}
void Main_window::Hide_title() {
    title_picture_->hide();
}
void Main_window::Set_restart_enabled(bool enabled) {
    restart_item_->setEnabled(enabled);
}

void Main_window::Set_victory_panel_visible(bool visible) {
    victory_panel_->setVisible(visible);
    if (visible) victory_panel_->raise();  // the panel above the pictures and cells
}

void Main_window::Reset_victory_text() {
    victory_text_->move(victory_text_->x(), Victory_text_top);
}
void Main_window::Set_victory_timer_enabled(bool enabled) {
    scroll_timer_.Set_active(enabled);
}

void Main_window::Level_message() {
    toolkit::Message_box(this, "Вы победили", "Ура!!!");
}

QFileDialog* Main_window::Make_map_dialog() {
    // Made on first use: it is the costliest part of the window to build, and
    // many a game never opens it.
    if (map_dialog_) return map_dialog_;
    map_dialog_ = new QFileDialog(this);
    map_dialog_->setOption(QFileDialog::DontUseNativeDialog);
    map_dialog_->setOption(QFileDialog::HideNameFilterDetails);
    // The game only reads map files: the dialog deletes, renames and creates nothing.
    map_dialog_->setOption(QFileDialog::ReadOnly);
    map_dialog_->setAcceptMode(QFileDialog::AcceptOpen);
    map_dialog_->setFileMode(QFileDialog::AnyFile);  // no check that the file exists
    map_dialog_->setNameFilter("Карты Тюковика (*.mp)");
    map_dialog_->setDefaultSuffix("mp");
    map_dialog_->setSizeGripEnabled(true);
    // The completer's list may come up late, once the folder is read: never
    // once the dialog has gone.
    if (auto* name_edit = map_dialog_->findChild<QLineEdit*>("fileNameEdit"))
        if (name_edit->completer()) name_edit->completer()->popup()->installEventFilter(this);
    return map_dialog_;
}

bool Main_window::Choose_map_file(std::string& name) {
    Make_map_dialog();
    if (!last_map_file_.isEmpty()) map_dialog_->selectFile(last_map_file_);
    const int answer = map_dialog_->exec();
    // The name completer's list may still be up, and would take the keys.
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    if (auto* name_edit = map_dialog_->findChild<QLineEdit*>("fileNameEdit"))
        if (name_edit->completer()) name_edit->completer()->popup()->hide();
    activateWindow();
    if (answer != QDialog::Accepted || map_dialog_->selectedFiles().isEmpty()) return false;
    last_map_file_ = map_dialog_->selectedFiles().first();
    name = QFile::encodeName(last_map_file_).toStdString();
    return true;
}

void Main_window::keyPressEvent(QKeyEvent* event) {
    toolkit::Guarded([&] { Key_down(toolkit::Key_code(*event)); });
}

void Main_window::closeEvent(QCloseEvent* event) {
    bool can_close = true;
    // A disabled window takes no input: the window manager's close requests
    // (close box, Alt+F4) are refused and change nothing. The close that ends
    // the closing animation is the window's own and goes through.
    if (!isEnabled() && shape_.Guarding())
        can_close = false;
    else
        toolkit::Guarded([&] { shape_.Close_requested(can_close); });
    if (can_close)
        event->accept();
    else
        event->ignore();
}

}  // namespace tuko
