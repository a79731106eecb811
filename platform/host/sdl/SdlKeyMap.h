#pragma once
#include <SDL_keyboard.h>

#include "plat/host/Keys.h"

namespace plat::host {

// The key's meaning: keypad keys follow Num Lock (digits when on, the cursor block when
// off), the Enter of the keypad is Enter, left and right modifier keys are the same key.
Key keyFromSdl(SDL_Keycode code, Uint16 sdlModifiers);

// Shift, Control, Alt and Super from SDL's modifier state; either side counts.
Modifiers modifiersFromSdl(Uint16 sdlModifiers);

}  // namespace plat::host
