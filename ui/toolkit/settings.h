#pragma once

namespace tuko::toolkit {

// The game reads no settings and writes none, but Qt's own widgets (the file
// dialog) would keep theirs in the user's configuration. This points Qt's
// settings at a place where nothing can be read or created. Call once,
// before the first window.
void Keep_settings_untouched();

}  // namespace tuko::toolkit
