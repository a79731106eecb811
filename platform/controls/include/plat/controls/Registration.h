#pragma once

namespace plat {

// Makes every control class creatable by name (the window definition and style texts
// name them). Call once at start-up, before anything is loaded.
void registerControlClasses();

}  // namespace plat
