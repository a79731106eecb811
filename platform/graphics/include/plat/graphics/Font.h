#pragma once
#include <string>

namespace plat::gfx {

struct Font {
    std::string family = "Inter";
    float size = 12;  // pixels (not points); sizes outside (0, 4096] or NaN draw nothing
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace plat::gfx
