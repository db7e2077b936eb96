#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv {

/// Sets texts that stand side by side, such as the labels of a row of buttons, at one size: each shrinks as far as
/// the one that needs to shrink most, and none grows beyond its own size.
class MatchedTextSizes final : public Component {
public:
    void LateUpdate() override;

    static void Describe(Fields<MatchedTextSizes>& f);

private:
    std::vector<Handle<Text>> _texts;
    /// The sizes that the texts were given, and those this set, which tell a later restyle from its own.
    std::vector<float> _ownSizes;
    std::vector<float> _setSizes;
    /// The texts and boxes that the sizes were matched for.
    std::string _matchedFor;
};

}  // namespace hv
