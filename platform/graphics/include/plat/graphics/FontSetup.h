#pragma once
// Font set-up that can run ahead of the first text.

namespace plat::gfx {

// Loads the font configuration and its caches, which the first text laid out would
// otherwise load while the window waits. Safe to call from any thread, once or often;
// only the process-wide configuration is loaded, not Pango's font map, which is per thread.
void loadFontConfiguration();

}  // namespace plat::gfx
