#include "animated_picture.h"

#include <QPainter>

namespace tuko::toolkit {

Animated_picture::Animated_picture(QWidget* parent, const QString& file)
    : QWidget(parent), movie_(file) {
    // All frames kept once decoded (some 3.5 MB): the banner cycles for the
    // whole run, and decoding each frame anew costs more CPU than it saves.
    movie_.setCacheMode(QMovie::CacheAll);
    movie_.jumpToFrame(0);
    resize(movie_.frameRect().size());
    connect(&movie_, &QMovie::frameChanged, this, [this] { update(); });
    movie_.start();
}

void Animated_picture::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, movie_.currentPixmap());
}

}  // namespace tuko::toolkit
