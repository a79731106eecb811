#pragma once
// Host keys to the key codes controls receive.

#include "plat/host/Keys.h"
#include "plat/scene/Input.h"

namespace plat {

TKey toControlKey(host::Key key);
TShiftState toShiftState(host::Modifiers modifiers);

}  // namespace plat
