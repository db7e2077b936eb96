#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/config/LevelCommonOptions.hpp"
#include "engine/model/Element.hpp"

namespace hv::engine {

/// The engine plays Basic; the other two are notes for the level designers.
template <class T>
struct VariantProperty {
    static void Describe(Fields<VariantProperty>& f) {
        f("Basic", &VariantProperty::Basic);
        f("Lower", &VariantProperty::Lower);
        f("Upper", &VariantProperty::Upper);
    }

    T Basic{};
    T Lower{};
    T Upper{};
};

struct LevelGoal {
    static void Describe(Fields<LevelGoal>& f);

    /// Only its Type and Color matter.
    engine::Element Element;
    int Count = 0;
};

/// One level, as docs/level-format.md describes it.
struct LevelConfig {
    static void Describe(Fields<LevelConfig>& f);

    /// Reads a level's text and checks that it can be played. Throws DataError with one line that says what is wrong.
    static LevelConfig Read(std::string_view json);
    /// The level's text, without the members that a reader would take as they are anyway.
    std::string Write(int indent = -1) const;

    int MatrixRows() const { return static_cast<int>(FillElements.size()); }
    int MatrixColumns() const { return FillElements.empty() ? 0 : static_cast<int>(FillElements.front().size()); }

    ElementMatrix FillElements;
    VariantProperty<int> Moves;
    VariantProperty<float> FailRate;
    std::vector<LevelGoal> Goals;
    /// The score that each star needs.
    std::vector<int> StarsScores;
    /// Reserved.
    std::vector<std::string> RequiredSystems;
    LevelCommonOptions LevelOptions;
};

}  // namespace hv::engine
