#pragma once

#include <memory>
#include <optional>

#include "platform/core/Math.hpp"

namespace hv {

/// A graphics context, current for as long as it lives, and what its frames are shown on.
class Surface {
public:
    /// A context that needs no display. Throws DisplayError.
    static std::unique_ptr<Surface> CreateOffscreen();

    virtual ~Surface() = default;

    /// Nothing when frames are not shown.
    virtual std::optional<Vec2i> WindowPixels() const { return std::nullopt; }
    virtual void Present() {}
};

}  // namespace hv
