#pragma once

#include <QImageReader>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tuko::toolkit {

// Milliseconds on a steady clock.
using Clock = std::function<std::int64_t()>;

// Milliseconds since the program started.
std::int64_t Since_start_up();

// An animated GIF drawn at the widget's top-left corner, sized to it, looping
// for ever from the program's start-up on, shown or not. The frame on show is
// read from the clock (the frames' delays laid end to end, over and over), so
// the cycle goes on while the widget is hidden without anything running:
// frames change, and the widget repaints, only while it is visible, on a
// timer of the user-interface thread. Transparent pixels show the palette's
// window colour. Its frames come from the picture's render for the screen's
// pixel ratio (see Render), where there is one, each scaled whole to the
// screen's pixels where the ratio has no render of its own (1.5, 3).
class Animated_picture : public QWidget {
    Q_OBJECT

  public:
    Animated_picture(QWidget* parent, const QString& file);

    // The clock the cycle is read from; Since_start_up unless set.
    void Set_clock(Clock clock);

    int Frame_count() const;
    // The frame the cycle has reached now, by the clock.
    int Current_frame() const;
    // The frame the widget shows (or will show when it is next painted).
    int Shown_frame() const { return shown_; }
    // Whether a frame change is waited for: only while the widget is visible.
    bool Ticking() const { return tick_.isActive(); }

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // The render for the pixel ratio of now (most runs never show the
    // picture: nothing is decoded before), its delays read once.
    void Choose_render() const;
    // The frames' delays: the cycle goes on without the frames.
    const std::vector<int>& Delays() const;
    // A frame, decoded when asked for: in order from the one decoded last, or
    // from the first again. Only it and the one before it are kept.
    const QImage& Frame_image(int frame) const;
    void Let_go_of_frames() const;
    // The frame the cycle is in at `now`, and the milliseconds until it ends.
    int Frame_at(std::int64_t now, std::int64_t* left_ms = nullptr) const;
    void Tick();
    const QPixmap& Pixmap_of(int frame);
    // What differs between a frame and the one before it: all a step repaints.
    QRect Changed_rect(int frame);

    QString file_;
    Clock clock_ = Since_start_up;
    mutable std::vector<int> delays_;
    mutable int frames_wanted_ = 1;  // the scale the pixel ratio asked for
    mutable int frames_scale_ = 1;   // the scale of their render
    mutable QString render_path_;
    mutable std::unique_ptr<QImageReader> reader_;  // where the decoding stands
    mutable int decoded_ = -1;                      // the frame decoded last
    mutable QImage current_, previous_;             // it and the one before it
    mutable QPixmap pixmap_;                        // the frame shown, over the window colour
    int pixmap_frame_ = -1;
    mutable std::vector<std::optional<QRect>> changed_;  // made as shown
    int shown_ = 0;
    QTimer tick_;
};

}  // namespace tuko::toolkit
