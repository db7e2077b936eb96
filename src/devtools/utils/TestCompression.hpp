#pragma once

#include "platform/scene/Component.hpp"

namespace hv::devtools {

/// A scene component that holds nothing and does nothing.
class TestCompression final : public Component {
public:
    void Start() override {}
    void Update() override {}
    static void Describe(Fields<TestCompression>& f) {}
};

}  // namespace hv::devtools
