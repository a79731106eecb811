#include "plat/runtime/ReadOnlyPages.h"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace plat {

namespace {

struct Span {
    std::uintptr_t begin = 0, end = 0;
    bool inReadOnlySegment = false;
};

// Whether the whole span lies in one loaded segment that is mapped from a file and never
// written (not even by relocations, which only write segments loaded writable): its pages
// can always be read back from the file as they were.
int findSegment(dl_phdr_info* info, std::size_t, void* data) {
    auto& span = *static_cast<Span*>(data);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD) continue;
        const std::uintptr_t from = info->dlpi_addr + segment.p_vaddr;
        // Only the part backed by the file: beyond p_filesz lies zero-filled memory.
        const std::uintptr_t to = from + segment.p_filesz;
        if (span.begin < from || span.end > to) continue;
        span.inReadOnlySegment = (segment.p_flags & PF_W) == 0;
        return 1;
    }
    return 0;
}

}  // namespace

std::size_t ReleaseReadOnlyPages(std::string_view bytes) {
    if (bytes.empty()) return 0;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(bytes.data());
    Span span{start, start + bytes.size()};
    if (dl_iterate_phdr(findSegment, &span) == 0 || !span.inReadOnlySegment) return 0;
    // Whole pages only: a page shared with a neighbour is left alone.
    span.begin = (span.begin + page - 1) / page * page;
    span.end = span.end / page * page;
    if (span.end <= span.begin) return 0;
    const std::size_t length = span.end - span.begin;
    if (madvise(reinterpret_cast<void*>(span.begin), length, MADV_DONTNEED) != 0) return 0;
    return length;
}

}  // namespace plat
