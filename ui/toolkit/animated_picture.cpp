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
    return frames_;
}

int Animated_picture::Frame_count() const {
    return static_cast<int>(Frames().size());
}

int Animated_picture::Current_frame() const {
    return Frame_at(clock_());
}

int Animated_picture::Frame_at(std::int64_t now, std::int64_t* left_ms) const {
    const auto& frames = Frames();
    std::int64_t cycle = 0;
    for (const Frame& frame : frames) cycle += frame.delay_ms;
    std::int64_t into = now % cycle;
    if (into < 0) into += cycle;
    int n = 0;
    while (into >= frames[n].delay_ms) into -= frames[n++].delay_ms;
    if (left_ms) *left_ms = frames[n].delay_ms - into;
    return n;
}

void Animated_picture::Tick() {
    if (!isVisible()) return;
    std::int64_t left_ms = 0;
    const int frame = Frame_at(clock_(), &left_ms);
    if (frame != shown_) {
        const int count = static_cast<int>(Frames().size());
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
            // In points, covering every pixel that changed.
            const qreal scale = frames_scale_;
            changed =
                QRectF(box.x() / scale, box.y() / scale, box.width() / scale, box.height() / scale)
                    .toAlignedRect();
        }
    }
    return *changed;
}

const QPixmap& Animated_picture::Pixmap_of(int frame) {
    if (pixmaps_.empty()) pixmaps_.resize(Frames().size());
    QPixmap& pixmap = pixmaps_[frame];
    if (pixmap.isNull()) {
        pixmap = QPixmap(size() * frames_scale_);
        pixmap.setDevicePixelRatio(frames_scale_);
        pixmap.fill(palette().color(QPalette::Window));
        QPainter(&pixmap).drawImage(0, 0, Frames()[frame].image);
    }
    return pixmap;
}

void Animated_picture::paintEvent(QPaintEvent* event) {
    Frames();  // for the pixel ratio of now
    const QPixmap& pixmap = Pixmap_of(shown_);
    // The source in the pixmap's own pixels.
    const qreal ratio = pixmap.devicePixelRatio();
    const QRectF area(event->rect());
    QPainter painter(this);
    // A render coarser than the screen (none at its ratio) enlarged smoothly.
    if (ratio != devicePixelRatioF()) painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(area, pixmap, QRectF(area.topLeft() * ratio, area.size() * ratio));
}

}  // namespace tuko::toolkit
