#pragma once
// Fresh memory that is about to be written all over (a frame, a window's pixels) costs a
// page fault per 4 KiB page on first touch, several microseconds each on a virtual machine.
// Asked for at once, the system maps the pages in one call for about half of that.

#include <cstddef>

namespace plat::host {

// Maps the whole pages inside [start, start + bytes) writable now. Only a hint: where the
// system cannot, the pages come on first touch as before.
void takePagesAtOnce(void* start, std::size_t bytes);

}  // namespace plat::host
