/*
 * Encodes indexed frames through giflib as one looping GIF. The stream is written strictly in
 * order: the screen with the shared palette, the loop extension, then for each frame a control
 * block, an image descriptor and its rows. The first failing step skips the rest, but the file is
 * still closed.
 */
#include "tools/make-assets/gif_writer.h"

#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace tuko::assets {

namespace {

bool Put_loop_forever(GifFileType* gif) {
    static const char application[] = "NETSCAPE2.0";
    static const GifByteType loop[] = {1, 0, 0};  // sub-block 1: loop count 0 = forever
    // The length 11 leaves out the string's terminating zero byte.
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, 11, application) == GIF_OK &&
           EGifPutExtensionBlock(gif, 3, loop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool Put_frame(GifFileType* gif, const QImage& frame, int delay, bool last) {
    GraphicsControlBlock control{};
    control.DisposalMode = last ? DISPOSE_DO_NOT : DISPOSE_BACKGROUND;
    control.UserInputFlag = false;
    control.DelayTime = delay;
    control.TransparentColor = 0;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    // A control block applies to the image that follows it, so it goes out before the descriptor.
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) != GIF_OK) return false;
    if (EGifPutImageDesc(gif, 0, 0, frame.width(), frame.height(), false, nullptr) != GIF_OK) {
        return false;
    }
    // giflib wants a writable row and may mask its pixels, so each line is copied; the copy also
    // leaves out the padding at the end of QImage scan lines.
    std::vector<GifPixelType> row(frame.width());
    for (int y = 0; y < frame.height(); ++y) {
        const uchar* line = frame.constScanLine(y);
        row.assign(line, line + frame.width());
        if (EGifPutLine(gif, row.data(), frame.width()) != GIF_OK) return false;
    }
    return true;
}

}  // namespace

bool Write_gif(const QString& path, const Animation& animation, QString& error) {
    // Opened here rather than by giflib, which would make the file private to its owner.
    const int file = open(path.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (file < 0) {
        error = QString("%1: %2").arg(path, std::strerror(errno));
        return false;
    }
    int code = 0;
    GifFileType* gif = EGifOpenFileHandle(file, &code);
    if (!gif) {
        close(file);
        error = QString("%1: %2").arg(path, GifErrorString(code));
        return false;
    }
    std::vector<GifColorType> colours;
    for (QRgb c : animation.palette) {
        colours.push_back({GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))});
    }
    ColorMapObject* map = GifMakeMapObject(int(colours.size()), colours.data());
    // The version is part of the header that EGifPutScreenDesc writes, so it is set before that
    // call.
    EGifSetGifVersion(gif, true);
    bool ok = map && EGifPutScreenDesc(gif, animation.size.width(), animation.size.height(), 8, 0,
                                       map) == GIF_OK;
    // giflib keeps its own copy of the map, so this one is freed whether or not the call
    // succeeded.
    GifFreeMapObject(map);
    ok = ok && Put_loop_forever(gif);
    for (int i = 0; ok && i < animation.frames.size(); ++i) {
        ok = Put_frame(gif, animation.frames[i], animation.delay, i + 1 == animation.frames.size());
    }
    // Closing frees gif, so its error is read first; an error from closing is reported only if
    // nothing failed earlier.
    if (!ok) error = QString("%1: %2").arg(path, GifErrorString(gif->Error));
    if (EGifCloseFile(gif, &code) != GIF_OK && ok) {
        error = QString("%1: %2").arg(path, GifErrorString(code));
        ok = false;
    }
    return ok;
}

}  // namespace tuko::assets
