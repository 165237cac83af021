#pragma once

#include <QImage>

namespace tuko::assets {

// The icons that stand for the programs on the desktop (menus, docks, task switchers,
// software centres), `size` pixels square, drawn anew at each size: the game's is the
// worker beside a crate on the floor's wood, the editor's the crate with a pencil over it.
QImage Game_icon(int size);
QImage Editor_icon(int size);

}  // namespace tuko::assets
