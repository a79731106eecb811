#pragma once

namespace plat {

// Makes every class of the styles layer known to the class registry, so style texts can
// create them by name. Safe to call more than once.
void registerStyleClasses();

}  // namespace plat
