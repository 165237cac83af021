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

void Animated_picture::Choose_render() const {
    const int wanted = Render_scale(devicePixelRatioF());
    if (!delays_.empty() && wanted == frames_wanted_) return;
    // Asked for by another pixel ratio (or not yet): the render for this one,
    // read through once for its delays.
    const Render_file file = Render_file_of(file_, wanted);
    Let_go_of_frames();
    changed_.clear();
    frames_wanted_ = wanted;
    frames_scale_ = file.scale;
    render_path_ = file.path;
    delays_.clear();
    QImageReader reader(file.path);
    for (QImage image; reader.read(&image);) delays_.push_back(Delay_ms(reader.nextImageDelay()));
    if (delays_.empty()) delays_.push_back(Delay_ms(0));  // nothing to show
}

const std::vector<int>& Animated_picture::Delays() const {
    Choose_render();
    return delays_;
}

const QImage& Animated_picture::Frame_image(int frame) const {
    Choose_render();
    if (frame < decoded_ || !reader_) {  // from the first frame again
        reader_ = std::make_unique<QImageReader>(render_path_);
        decoded_ = -1;
        current_ = {};
    }
    while (decoded_ < frame) {
        previous_ = current_;
        QImage image;
        if (!reader_->read(&image)) image = {};
        current_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        current_.setDevicePixelRatio(frames_scale_);
        ++decoded_;
    }
    return current_;
}

void Animated_picture::Let_go_of_frames() const {
    reader_.reset();
    decoded_ = -1;
    current_ = {};
    previous_ = {};
    pixmap_ = {};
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
        pixmap_ = {};
        update();
    }
    QWidget::changeEvent(event);
}

QRect Animated_picture::Changed_rect(int frame) {
    if (changed_.empty()) changed_.resize(Delays().size());
    std::optional<QRect>& changed = changed_[frame];
    if (!changed) {
        // Decoded in order: the frame before is the one decoded last.
        const bool in_order = decoded_ == frame - 1;
        const QImage& now = Frame_image(frame);
        const QImage& before = previous_;
        if (!in_order || now.size() != before.size() || now.size() != size() * frames_scale_) {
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
    if (pixmap_.isNull() || pixmap_frame_ != frame || pixmap_.devicePixelRatio() != ratio) {
        // The whole frame at the screen's own scale, enlarged or reduced once
        // as one picture where no render has that scale: a repaint then copies
        // its pixels as they are, and a part repainted matches its neighbours.
        // The frame first: at a new ratio it comes from another render, and
        // changing renders lets go of the pixmap, which must not happen while
        // it is being painted on.
        const QImage& image = Frame_image(frame);
        pixmap_ = QPixmap((QSizeF(size()) * ratio).toSize());
        pixmap_.setDevicePixelRatio(ratio);
        pixmap_.fill(palette().color(QPalette::Window));
        QPainter painter(&pixmap_);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size())), image);
        pixmap_frame_ = frame;
    }
    return pixmap_;
}

void Animated_picture::paintEvent(QPaintEvent*) {
    // The whole frame, which the painter clips to the part to repaint.
    QPainter(this).drawPixmap(QPointF(0, 0), Pixmap_of(shown_));
}

}  // namespace tuko::toolkit
