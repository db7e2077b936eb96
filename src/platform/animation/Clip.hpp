#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/records/Fields.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/Property.hpp"

namespace hv {

struct Clip;
using ClipPtr = std::shared_ptr<const Clip>;

/// The keys of one property of one object.
struct ClipTrack {
    struct Key {
        float time = 0;
        /// Shapes the way from the key before to this one.
        Ease ease = Ease::Linear;
        Vec4 numbers{0};
        Value value;
    };
    /// How the keys relate to the value that the property has at rest.
    enum class Mode { Absolute, Added, Multiplied };

    /// The last key at or before `time`; before them all, the first.
    size_t KeyAt(float time) const;
    Vec4 Sample(float time) const;

    std::string path;
    std::string property;
    Mode mode = Mode::Absolute;
    /// The object or property may be missing.
    bool isOptional = false;
    /// The parts for which every key has a number; none when the keys are of another kind.
    Property::Parts parts = Property::AllParts;
    std::vector<Key> keys;
};

/// A call of a described method of the components on one object.
struct ClipEvent {
    float time = 0;
    std::string path;
    std::string method;
    Value argument;
};

/// Keys and events over a length of time. docs/animation.md gives the format.
struct Clip {
    /// From the resources, shared. These throw DataError.
    static ClipPtr Load(std::string_view name);
    /// The name of a resource, a clip written in place, or only a length.
    static ClipPtr FromValue(const Value& value);

    float length = 0;
    bool loops = false;
    /// What it changed stays so when another clip follows.
    bool keepsPose = false;
    /// The state that an Animator plays when this one ends, if any.
    std::string next;
    std::vector<ClipTrack> tracks;
    /// By time.
    std::vector<ClipEvent> events;
};

}  // namespace hv
