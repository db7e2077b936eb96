#pragma once

#include <string_view>

namespace hv {

/// A linked shader program over the one vertex format, with `u_texture[i]` bound to texture unit i.
class GlProgram {
public:
    /// `fragmentBody` may read `v_uv`, `v_color`, `v_extra` (texture slot, grey), `u_texture` and `u_parameters`, and
    /// writes `o_color`. Throws with the compiler's message.
    GlProgram(std::string_view fragmentBody, int textureCount);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const;
    void Use(float parameterX, float parameterY) const;

private:
    unsigned _id = 0;
    int _parameters = -1;
};

}  // namespace hv
