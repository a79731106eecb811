/*
 * Asks the kernel to back a range with writable pages in one call, instead of one fault at each
 * page's first write.
 */
#include "plat/host/MemoryPages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace plat::host {

void takePagesAtOnce(void* start, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    static const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // Rounded inwards to whole pages: with 4096-byte pages, start 5000 and 10000 bytes give 8192
    // to 12288.
    const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(start) + page - 1) / page * page;
    const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(start) + bytes) / page * page;
    // Older kernels refuse the advice (EINVAL): nothing is lost.
    if (to > from) (void)madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
    (void)start;
    (void)bytes;
#endif
}

}  // namespace plat::host
