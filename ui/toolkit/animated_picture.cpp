#include "ui/toolkit/animated_picture.h"

#include <QEvent>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <chrono>

#include "ui/toolkit/guard.h"
#include "ui/toolkit/render.h"

namespace tuko::toolkit {

namespace {

// Taken while the program starts, before main().
const auto program_start = std::chrono::steady_clock::now();

// A frame's delay as the picture gives it, kept within sensible bounds.
int Delay_ms(int delay) {
    return std::clamp(delay, 50, 10000);
}

}  // namespace

std::int64_t Since_start_up() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 program_start)
        .count();
}

Animated_picture::Animated_picture(QWidget* parent, const QString& file)
    : QWidget(parent), file_(file) {
    // Every pixel is painted from the frame laid over the window colour: a
    // frame change repaints the picture's rectangle and nothing under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(QImageReader(file).size());  // the header only; frames wait until they are shown
    tick_.setSingleShot(true);
    tick_.setTimerType(Qt::PreciseTimer);
    connect(&tick_, &QTimer::timeout, this, [this] { Guarded([this] { Tick(); }); });
}

void Animated_picture::Set_clock(Clock clock) {
    clock_ = std::move(clock);
    if (isVisible()) Tick();
}

const std::vector<Animated_picture::Frame>& Animated_picture::Frames() const {
    const int wanted = Render_scale(devicePixelRatioF());
    if (!frames_.empty() && wanted == frames_wanted_) return frames_;
    // Asked for by another pixel ratio (or not yet): the render for this one.
    const Render_file file = Render_file_of(file_, wanted);
    frames_.clear();
    pixmaps_.clear();
    changed_.clear();
    frames_wanted_ = wanted;
    frames_scale_ = file.scale;
    QImageReader reader(file.path);
    for (QImage image; reader.read(&image);) {
        frames_.push_back({image.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                           Delay_ms(reader.nextImageDelay())});
        frames_.back().image.setDevicePixelRatio(file.scale);
    }
    if (frames_.empty()) frames_.push_back({QImage(), Delay_ms(0)});  // nothing to show
    delays_.clear();
    for (const Frame& frame : frames_) delays_.push_back(frame.delay_ms);
    return frames_;
}

const std::vector<int>& Animated_picture::Delays() const {
    if (delays_.empty()) {
        Frames();
        if (!isVisible()) Let_go_of_frames();
    }
    return delays_;
}

void Animated_picture::Let_go_of_frames() const {
    frames_ = {};
    pixmaps_ = {};
    changed_ = {};
}

int Animated_picture::Frame_count() const {
    return static_cast<int>(Delays().size());
}

int Animated_picture::Current_frame() const {
    return Frame_at(clock_());
}

int Animated_picture::Frame_at(std::int64_t now, std::int64_t* left_ms) const {
    const auto& delays = Delays();
    std::int64_t cycle = 0;
    for (int delay : delays) cycle += delay;
    std::int64_t into = now % cycle;
    if (into < 0) into += cycle;
    int n = 0;
    while (into >= delays[n]) into -= delays[n++];
    if (left_ms) *left_ms = delays[n] - into;
    return n;
}

void Animated_picture::Tick() {
    if (!isVisible()) return;
    std::int64_t left_ms = 0;
    const int frame = Frame_at(clock_(), &left_ms);
    if (frame != shown_) {
        const int count = Frame_count();
        const QRect changed = frame == (shown_ + 1) % count ? Changed_rect(frame) : rect();
        shown_ = frame;
        // Now, in this wake-up, rather than in one more of its own.
        if (!changed.isEmpty()) repaint(changed);
    }
    // A little past the change: a timer that fires a hair early would find
    // the same frame and have to be waited for once more.
    tick_.start(static_cast<int>(left_ms) + 2);
}

void Animated_picture::showEvent(QShowEvent*) {
    Tick();
}

void Animated_picture::hideEvent(QHideEvent*) {
    tick_.stop();
    // Decoded again when next shown, in a few milliseconds: several
    // megabytes a box that is mostly hidden need not hold.
    Let_go_of_frames();
}

void Animated_picture::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        pixmaps_.clear();
        update();
    }
    QWidget::changeEvent(event);
}

QRect Animated_picture::Changed_rect(int frame) {
    const auto& frames = Frames();
    if (changed_.empty()) changed_.resize(frames.size());
    std::optional<QRect>& changed = changed_[frame];
    if (!changed) {
        const QImage& now = frames[frame].image;
        const QImage& before = frames[(frame + frames.size() - 1) % frames.size()].image;
        if (now.size() != before.size() || now.size() != size() * frames_scale_) {
            changed = rect();
        } else {
            QRect box;
            for (int y = 0; y < now.height(); ++y) {
                const auto* a = reinterpret_cast<const QRgb*>(now.constScanLine(y));
                const auto* b = reinterpret_cast<const QRgb*>(before.constScanLine(y));
                for (int x = 0; x < now.width(); ++x)
                    if (a[x] != b[x]) box |= QRect(x, y, 1, 1);
            }
            // In points, covering every pixel that changed, and a point more
            // around it where the frame is scaled for the screen (smoothing
            // spreads a change to its neighbours).
            const qreal scale = frames_scale_;
            const int spread = devicePixelRatioF() == scale ? 0 : 1;
            changed =
                QRectF(box.x() / scale, box.y() / scale, box.width() / scale, box.height() / scale)
                    .toAlignedRect()
                    .adjusted(-spread, -spread, spread, spread) &
                rect();
        }
    }
    return *changed;
}

const QPixmap& Animated_picture::Pixmap_of(int frame) {
    const qreal ratio = devicePixelRatioF();
    if (pixmaps_.empty()) pixmaps_.resize(Frames().size());
    QPixmap& pixmap = pixmaps_[frame];
    if (pixmap.isNull() || pixmap.devicePixelRatio() != ratio) {
        // The whole frame at the screen's own scale, enlarged or reduced once
        // as one picture where no render has that scale: a repaint then copies
        // its pixels as they are, and a part repainted matches its neighbours.
        pixmap = QPixmap((QSizeF(size()) * ratio).toSize());
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(palette().color(QPalette::Window));
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size())), Frames()[frame].image);
    }
    return pixmap;
}

void Animated_picture::paintEvent(QPaintEvent*) {
    Frames();  // for the pixel ratio of now
    // The whole frame, which the painter clips to the part to repaint.
    QPainter(this).drawPixmap(QPointF(0, 0), Pixmap_of(shown_));
}

}  // namespace tuko::toolkit
