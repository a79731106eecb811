#pragma once
// The outline of a path object: stored as points ("Data.Path = { ... }") or written as
// path commands ("Data.Data = 'M 0 0 L 10 10 Z'": M, L, H, V, C and Z, lower case for
// relative coordinates). The decoded outline is immutable and shared by style copies.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "plat/core/ClassBuilder.h"
#include "plat/core/TObject.h"
#include "plat/graphics/Path.h"
#include "plat/styles/IClonePayload.h"

namespace plat {

class TPathData : public TObject, public styles::IClonePayload {
    PLAT_CLASS(TPathData)
public:
    // False (the outline unchanged) when the payload is not a path.
    bool SetPoints(std::span<const std::uint8_t> payload);
    // Path commands; text that does not parse leaves an empty outline and says why in Error().
    const std::string& Data() const { return data_; }
    void SetData(const std::string& commands);
    const std::string& Error() const { return error_; }

    // Null when there is no outline.
    const gfx::Path* Path() const { return path_ ? &path_->path : nullptr; }
    // The outline's tight box, kept with it.
    gfx::RectF Bounds() const { return path_ ? path_->bounds : gfx::RectF{}; }
    bool IsEmpty() const { return !path_ || path_->path.isEmpty(); }

    void CopyPayloadTo(TObject& target) const override;

    // Parses path commands; nullopt with the reason in `error` when they are not valid.
    static std::optional<gfx::Path> parseCommands(std::string_view text, std::string* error = nullptr);

    std::function<void()> OnChange;

private:
    struct Outline {
        gfx::Path path;
        gfx::RectF bounds;
    };
    void setOutline(std::shared_ptr<const Outline> outline);

    std::string data_;
    std::string error_;
    std::shared_ptr<const Outline> path_;
};

}  // namespace plat
