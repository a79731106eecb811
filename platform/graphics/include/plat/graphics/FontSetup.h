#pragma once
// Font set-up that can run ahead of the first text.

namespace plat::gfx {

// Loads the font configuration and its caches, which the first text laid out would
// otherwise load while the window waits. Safe to call from any thread, once or often;
// only the process-wide configuration is loaded, not Pango's font map, which is per thread.
void loadFontConfiguration();

// Fixes the language text is laid out in, which Pango reads from the C library's locale
// once, on first use. Call it before anything may switch the process's locale for a moment
// (opening the display does, to open the input method), so that text laid out meanwhile on
// another thread takes the locale the program runs in, as it would at any other time.
void settleTextLanguage();

}  // namespace plat::gfx
