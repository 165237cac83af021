/*
 * Builds the main window and links it to the rules in `game`. Menu items, clicks and keys go to
 * functions that take `game`, and the rules answer through the Sink methods, which draw cells,
 * show or hide the title and victory panel, and ask for a file. Timer1 grows a round window shape
 * at the start and shrinks it before the window closes, with Closing_guard holding back the close
 * until then. Timer2 scrolls the victory text.
 */
#include "form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QSessionManager>
#include <QVBoxLayout>

#include "form2.h"
#include "forms.h"
#include "level_sequence.h"
#include "moves.h"
#include "toolkit/guard.h"
#include "toolkit/keys.h"
#include "toolkit/message_box.h"
#include "toolkit/modal_wait.h"
#include "toolkit/region.h"
#include "victory_text.h"

namespace tuko {

TForm1* Form1 = nullptr;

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

TForm1::TForm1()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      Timer1(50, [this] { Timer1Timer(); }),
      ImL(Asset("tiles.png"), 50, 50),
      Timer2(100, [this] { Timer2Timer(); }) {
    Form1 = this;
    setWindowTitle("Тюковик");
    setWindowIcon(QIcon(":/icon.png"));
    setFocusPolicy(Qt::StrongFocus);

    MainMenu1 = new QMenuBar(this);
    Game1 = MainMenu1->addMenu("&Игра");
    New1 = Game1->addAction("&Новая");
    Restart1 = Game1->addAction("&Рестарт");
    Exit1 = Game1->addAction("&Выход");
    LoadMap = MainMenu1->addAction("&Загрузить карту");
    Help1 = MainMenu1->addMenu("&Справка");
    About1 = Help1->addAction("&О программе");
    auto on = [this](QAction* item, void (TForm1::*handler)()) {
        connect(item, &QAction::triggered, this,
                [this, handler] { toolkit::Guarded([this, handler] { (this->*handler)(); }); });
    };
    on(New1, &TForm1::New1Click);
    on(Restart1, &TForm1::Restart1Click);
    on(Exit1, &TForm1::Exit1Click);
    on(LoadMap, &TForm1::LoadMapClick);
    on(About1, &TForm1::About1Click);

    Client = new QWidget(this);
    Client->setFixedSize(kClientWidth, kClientHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu1);
    layout->addWidget(Client);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Image1 = new toolkit::Picture(Client);
    Image1->setGeometry(0, 0, kClientWidth, kClientHeight);
    Image1->Set_bitmap(Asset("background.png"));

    Image2 = new toolkit::Picture(Client);
    Image2->setGeometry(0, 0, 350, 300);
    Image2->setCursor(Qt::PointingHandCursor);
    Image2->Set_bitmap(Asset("title.png"));
    Image2->OnClick = [this] { Image2Click(); };

    Panel1 = new toolkit::Panel(Client, Qt::black);
    Panel1->setGeometry(0, 0, kClientWidth, kClientHeight);
    Panel1->setCursor(Qt::PointingHandCursor);
    Panel1->hide();
    Panel1->OnClick = [this] { Panel1Click(); };

    Label1 = new toolkit::Label(Panel1);
    Label1->setText(QString(Victory_text).replace("\r\n", "\n"));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(Victory_font());
    QPalette green = Label1->palette();
    green.setColor(QPalette::WindowText, QColor(0, 128, 0));
    Label1->setPalette(green);
    Label1->adjustSize();
    if (Label1->width() > 353) {  // a wider font than designed for: narrow it to fit
        QFont narrower = Label1->font();
        // Stretch is a percentage, and multiplying first keeps the integer division useful: a
        // label 400 wide gives 35300 / 400 = 88, while 353 / 400 would be 0.
        narrower.setStretch(100 * 353 / Label1->width());
        Label1->setFont(narrower);
        Label1->adjustSize();
    }
    Label1->move(0, kVictoryTextTop);
    Label1->OnClick = [this] { Label1Click(); };


    // A session manager's shutdown request is a close request like the others.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        // While Closing_guard is set, the query says no: the shutdown is cancelled and Timer1 is
        // started instead.
        bool CanClose = true;
        toolkit::Guarded([&] { FormCloseQuery(CanClose); });
        if (!CanClose) manager.cancel();
    });

    // The size has to be final here, because FormCreate takes the centre of the animation from
    // width() and height().
    adjustSize();
    move(241, 126);
    toolkit::Guarded([this] { FormCreate(); });
}

void TForm1::FormCreate() {
    // The window-shape animation starts from a single pixel.
    Closing_guard = true;
    Iris_cx = width() / 2;
    Iris_cy = height() / 2;
    Iris_rx = 0;
    Iris_ry = 0;
    Iris_step = 10;
    toolkit::SetWindowRgn(this, toolkit::CreateRectRgn(0, 0, 1, 1));
    // The radius must leave 0 before Timer1 starts: Timer1Timer takes a radius under 10 with
    // Closing_guard set as the end of closing, and would close the window on its first tick.
    Iris_rx += Iris_step;
    Iris_ry += Iris_step;

    for (int row = 0; row < Interior_rows; ++row)
        for (int col = 0; col < Interior_columns; ++col) {
            auto* cell = new MyImage(Client);
            cell->setGeometry(50 * col, 50 * row, 50, 50);
            cell->Tiles = &ImL;
            Cells[col][row] = cell;
        }

    // A failed first load is reported, and the window is completed all the
    // same: the title comes up, and the keys do nothing until a load has put
    // the player on the board.
    toolkit::Guarded([this] { First_level(game); });
    // The cells were created after the title and so lie over it until it is raised.
    Image2->raise();
    game.Playing = false;
    Restart1->setEnabled(false);

    Timer1.Set_enabled(true);
}

// One tick of the animation, in either direction. With a width of 350 the centre is 175: opening
// draws radii 10, 20 and so on to 260, and at 270, past 175 + 90, the timer stops, the step turns
// to -10 and the radius goes back to 260. Closing starts from there and draws down to 10; at 0 the
// guard is dropped and close() is called again, this time with success.
void TForm1::Timer1Timer() {
    if (Iris_cx + 90 < Iris_rx || Iris_rx < 10) {
        Timer1.Set_enabled(false);
        if (Closing_guard && Iris_rx < 10) {
            Closing_guard = false;
            close();
        }
        Iris_step = -10;
        Iris_rx += Iris_step;
        Iris_ry += Iris_step;
    } else {
        toolkit::SetWindowRgn(this,
                              toolkit::CreateEllipticRgn(Iris_cx - Iris_rx, Iris_cy - Iris_ry,
                                                         Iris_cx + Iris_rx, Iris_cy + Iris_ry));
        Iris_rx += Iris_step;
        Iris_ry += Iris_step;
    }
}

void TForm1::FormKeyDown(std::uint16_t Key) {
    // The qualifier is needed: the member of the same name hides the function of the rules.
    tuko::FormKeyDown(game, Key);
}

// Refuses to close while the guard is set and starts the timer, which shrinks the window once it
// has fully opened. Timer1Timer clears the guard before its own close(), so that request passes.
void TForm1::FormCloseQuery(bool& CanClose) {
    if (Closing_guard) {
        CanClose = false;
        Timer1.Set_enabled(true);
    }
}

void TForm1::New1Click() {
    // While Playing is false, as FormCreate leaves it, this item does the same as a click on the
    // title.
    if (game.Playing)
        New_game(game);
    else
        Start_of_play(game);
}

void TForm1::Image2Click() {
    Start_of_play(game);
}
void TForm1::Restart1Click() {
    Restart(game);
}
void TForm1::Exit1Click() {
    close();
}
void TForm1::Panel1Click() {
    New_game(game);
}
void TForm1::Label1Click() {
    New_game(game);
}
void TForm1::LoadMapClick() {
    Load_map(game);
}

// Makes the about box modal by hand. Form2 must exist by now; it has no parent, so disabling this
// window leaves it usable. The wait ends when Form2 is hidden, and this window is enabled again
// before it is activated, so that it can take the keyboard.
void TForm1::About1Click() {
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
    setEnabled(false);
    toolkit::Wait_until_hidden(Form2);
    setEnabled(true);
    show();
    raise();
    activateWindow();
}

// From 300, just below the 299 pixel client area, the text needs 150 steps of 2 to reach 0, about
// 15 seconds at 100 ms each; the next tick stops the timer.
void TForm1::Timer2Timer() {
    if (Label1->y() <= 0)
        Timer2.Set_enabled(false);
    else
        Label1->move(Label1->x(), Label1->y() - 2);
}

// Squares count from 1, column first, with x in 1..7 and y in 1..6: Show(3, 2, n) draws
// Cells[2][1], which lies at pixel (100, 50).
void TForm1::Show(std::int32_t x, std::int32_t y, std::int32_t n) {
    Cells[x - 1][y - 1]->Draw_tile(n);
}

void TForm1::Raise_title() {
    Image2->raise();
}
void TForm1::Hide_title() {
    Image2->hide();
}
void TForm1::Set_restart_enabled(bool enabled) {
    Restart1->setEnabled(enabled);
}

void TForm1::Set_victory_panel_visible(bool visible) {
    Panel1->setVisible(visible);
    if (visible) Panel1->raise();  // a windowed control lies over every picture control
}

void TForm1::Reset_victory_text() {
    // A finished scroll leaves the label at 0, where Timer2Timer would stop at once, so it goes
    // back to the start.
    Label1->move(Label1->x(), kVictoryTextTop);
}
void TForm1::Set_victory_timer_enabled(bool enabled) {
    Timer2.Set_enabled(enabled);
}

void TForm1::Message_box(const std::string& text, const std::string& caption) {
    toolkit::Message_box(this, QString::fromStdString(text), QString::fromStdString(caption));
}

QFileDialog* TForm1::Open_dialog() {
    // Made on first use: it is the costliest part of the window to build, and
    // many a game never opens it.
    if (OpenDialog1) return OpenDialog1;
    OpenDialog1 = new QFileDialog(this);
    OpenDialog1->setOption(QFileDialog::DontUseNativeDialog);
    OpenDialog1->setOption(QFileDialog::HideNameFilterDetails);
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog1->setFileMode(QFileDialog::AnyFile);  // no check that the file exists
    OpenDialog1->setNameFilter("Карты Тюковика (*.mp)");
    OpenDialog1->setDefaultSuffix("mp");
    OpenDialog1->setSizeGripEnabled(true);
    return OpenDialog1;
}

// On cancel, `name` and the remembered file stay as they were.
bool TForm1::Choose_map_file(std::string& name) {
    Open_dialog();
    if (!last_map_file_.isEmpty()) OpenDialog1->selectFile(last_map_file_);
    if (OpenDialog1->exec() != QDialog::Accepted || OpenDialog1->selectedFiles().isEmpty())
        return false;
    last_map_file_ = OpenDialog1->selectedFiles().first();
    // The rules get the name as bytes in the file system's encoding, not as Qt's UTF-16.
    name = QFile::encodeName(last_map_file_).toStdString();
    return true;
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    toolkit::Guarded([&] { FormKeyDown(toolkit::Virtual_key(*event)); });
}

void TForm1::closeEvent(QCloseEvent* event) {
    bool CanClose = true;
    toolkit::Guarded([&] { FormCloseQuery(CanClose); });
    if (CanClose)
        event->accept();
    else
        event->ignore();
}

}  // namespace tuko
