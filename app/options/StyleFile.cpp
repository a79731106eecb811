/*
 * Reads a named style file into memory through POSIX calls, and reports any failure as text
 * instead of throwing it. The file is opened first and examined through its descriptor, so the
 * checks and the reading concern the same file even if the path is replaced meanwhile.
 */
#include "StyleFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace showcase {

namespace {

StyleFileRead failed(std::string why) {
    StyleFileRead result;
    result.error = std::move(why);
    return result;
}

// Closes the file on every way out of readStyleFile, the early failures included.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
};

}  // namespace

StyleFileRead readStyleFile(const std::string& path) {
    // Without blocking: opening a pipe for reading would wait for a writer.
    const Descriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) return failed(std::strerror(errno));
    struct stat info {};
    if (fstat(file.fd, &info) != 0) return failed(std::strerror(errno));
    if (S_ISDIR(info.st_mode)) return failed("it is a folder");
    if (!S_ISREG(info.st_mode)) return failed("it is not a regular file");
    if (static_cast<std::size_t>(info.st_size) > kMaxStyleFileBytes)
        return failed("it is larger than " + std::to_string(kMaxStyleFileBytes >> 20) + " MiB");
    StyleFileRead result;
    // The measured size is only a first guess. For a file of 100 bytes the loop fills those, grows
    // the text to 4196, and learns from a read of 0 that the end is reached; an empty file takes
    // the same path from 0 to 4096.
    result.text.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    for (;;) {
        // The file may have grown since it was measured: read on to its end, within the limit.
        if (done == result.text.size()) {
            if (result.text.size() >= kMaxStyleFileBytes)
                return failed("it is larger than " + std::to_string(kMaxStyleFileBytes >> 20) + " MiB");
            result.text.resize(std::min(kMaxStyleFileBytes, done + 4096));
        }
        const ssize_t got = read(file.fd, result.text.data() + done, result.text.size() - done);
        if (got < 0) {
            // A signal came before anything was read; `done` is unchanged, so the same read is
            // tried again.
            if (errno == EINTR) continue;
            return failed(std::strerror(errno));
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    // Cuts off the room that was not filled, also when the file shrank after it was measured.
    result.text.resize(done);
    result.ok = true;
    return result;
}

std::string fileNameOf(const std::string& path) {
    std::string name = path;
    while (name.size() > 1 && name.back() == '/') name.pop_back();
    const std::size_t slash = name.rfind('/');
    // "looks/dark.style" gives "dark.style", and a path of "/" alone stays as it is.
    return slash == std::string::npos || name.size() == 1 ? name : name.substr(slash + 1);
}

}  // namespace showcase
