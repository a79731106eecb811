#pragma once
// What a Wayland client asked of its compositor, as libwayland writes it to standard error
// under WAYLAND_DEBUG=client: one line per request ("-> wl_surface@3.commit()") or event.

#include <string>
#include <vector>

namespace wayland_tests {

class ProtocolLog {
public:
    explicit ProtocolLog(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }

    // The requests sent so far whose text after "-> " contains `part`, in order.
    std::vector<std::string> requests(const std::string& part) const;
    // Everything else the program wrote to standard error (its own messages).
    std::string otherLines() const;

private:
    std::string path_;
};

// The object a request made: "xdg_toplevel@40" of "xdg_surface@39.get_toplevel(new id
// xdg_toplevel@40)"; "" when it made none.
std::string madeBy(const std::string& request);

}  // namespace wayland_tests
