/*
 * Turns the written form of a clip into a shared Clip, and samples the tracks of one at a given
 * time. Parse merges the included clips first, lets the clip's own tracks and events replace or
 * join them, then applies its explicit settings, and the speed last. Included names go through
 * Clip::Load and its cache, which runs Parse in turn for a file that it does not know yet.
 */
#include "platform/animation/Clip.hpp"

#include <algorithm>

#include "platform/animation/ClipFileCache.hpp"
#include "platform/core/PerRun.hpp"

namespace hv {
namespace {

PerRun<ClipFileCache> clipFiles;

/// A clip as it is written.
struct ClipSource {
    Value include;
    std::string root;
    // Left out, an optional setting keeps what the included clips brought; given, it wins, so a
    // `loop` of false undoes an included loop.
    std::optional<float> length;
    float speed = 1;
    std::optional<bool> loop;
    std::optional<bool> keep;
    std::optional<std::string> next;
    Ease ease = Ease::Linear;
    OrderedMap<std::string, Value> tracks;
    std::vector<Value> events;
};
HV_RECORD(ClipSource, (), (include, root, length, speed, loop, keep, next, ease, tracks, events))

constexpr struct {
    std::string_view name;
    std::string_view property;
    ClipTrack::Mode mode;
} RelativeProperties[] = {{"offset", "position", ClipTrack::Mode::Added},
                          {"turn", "rotation", ClipTrack::Mode::Added},
                          {"stretch", "scale", ClipTrack::Mode::Multiplied}};

/// "Body:scale" is the path "Body" and the name "scale"; without a colon the path is the player's own object.
std::pair<std::string, std::string> SplitTarget(const std::string& target) {
    // The last colon counts, so "A:B:scale" has the path "A:B".
    const size_t colon = target.rfind(':');
    if (colon == std::string::npos) return {".", target};
    return {target.substr(0, colon), target.substr(colon + 1)};
}

/// Returns the parts that the value gives numbers for.
Property::Parts ReadNumbers(const Value& value, Vec4& numbers) {
    if (value.IsNumber()) {
        numbers = Vec4(value.AsFloat());
        return Property::AllParts;
    }
    if (const auto color = value.IsString() ? Color::Parse(value.AsString()) : std::nullopt) {
        numbers = {color->r, color->g, color->b, color->a};
        return Property::AllParts;
    }
    if (!value.IsArray() || value.Items().size() > 4 || !std::ranges::all_of(value.Items(), &Value::IsNumber)) return 0;
    for (int part = 0; const Value& item : value.Items()) numbers[part++] = item.AsFloat();
    // Two numbers give the mask 0b11, the first two parts; an empty list gives 0.
    return (1u << value.Items().size()) - 1;
}

// Times may repeat, which makes a jump, but not go back or start below 0. The parts shrink to
// those that every key so far has: keys of two and three numbers leave two parts, and one key
// without numbers leaves none.
void AddKey(ClipTrack& track, float time, const Value& value, Ease ease) {
    if (time < (track.keys.empty() ? 0 : track.keys.back().time)) throw DataError("keys must be in the order of time");
    ClipTrack::Key& key = track.keys.emplace_back(time, ease, Vec4(0), value);
    track.parts &= ReadNumbers(value, key.numbers);
}

ClipTrack ReadTrack(const std::string& target, const Value& keys, Ease defaultEase) {
    ClipTrack track;
    std::tie(track.path, track.property) = SplitTarget(target);
    // Only the path is searched for the mark: "Body?:scale" is optional and has the path "Body".
    track.isOptional = std::erase(track.path, '?') > 0;
    for (const auto& [name, property, mode] : RelativeProperties) {
        // Compares up to the first dot, so "offset.x" becomes "position.x" with its keys added to
        // the rest value.
        if (track.property.substr(0, track.property.find('.')) != name) continue;
        track.property.replace(0, name.size(), property);
        track.mode = mode;
    }

    // Anything but a list that begins with a list is one constant value, held from time 0: [1, 2]
    // is a value of two numbers, [[0, 1], [1, 2]] is two keys.
    if (!keys.IsArray() || keys.Items().empty() || !keys.Items().front().IsArray()) {
        AddKey(track, 0, keys, defaultEase);
        return track;
    }
    for (const Value& key : keys.Items()) {
        const Value::Array& parts = key.Items();
        if (parts.size() < 2 || parts.size() > 3) throw DataError("a key is [time, value] or [time, value, ease]");
        AddKey(track, parts[0].AsFloat(), parts[1], parts.size() == 3 ? FromValue<Ease>(parts[2]) : defaultEase);
    }
    return track;
}

ClipEvent ReadEvent(const Value& value) {
    const Value::Array& parts = value.Items();
    if (parts.size() < 2 || parts.size() > 3) throw DataError("an event is [time, method] or [time, method, argument]");
    auto [path, method] = SplitTarget(parts[1].AsString());
    return {parts[0].AsFloat(), std::move(path), std::move(method), parts.size() == 3 ? parts[2] : Value()};
}

/// A track takes the place of an earlier one with the same target.
void PutTrack(Clip& clip, ClipTrack track) {
    // The mode is not compared, so an "offset" track replaces an included "position" track: both
    // have the property "position" by now.
    std::erase_if(clip.tracks,
                  [&](const ClipTrack& t) { return t.path == track.path && t.property == track.property; });
    // The length only grows here; replacing a track of 2 seconds by one of 1 second leaves it at
    // 2.
    clip.length = std::max(clip.length, track.keys.back().time);
    clip.tracks.push_back(std::move(track));
}

void PutEvent(Clip& clip, ClipEvent event) {
    clip.length = std::max(clip.length, event.time);
    // Goes after events of the same time, so that these fire in the order they were added,
    // included ones first.
    const auto place = std::ranges::upper_bound(clip.events, event.time, {}, &ClipEvent::time);
    clip.events.insert(place, std::move(event));
}

void Include(Clip& clip, const Clip& included, const std::string& root) {
    clip.length = std::max(clip.length, included.length);
    clip.loops |= included.loops;
    clip.keepsPose |= included.keepsPose;
    if (!included.next.empty()) clip.next = included.next;
    for (ClipTrack track : included.tracks) {
        // With the root "Arm", "." becomes "Arm" and "Hand" becomes "Arm/Hand".
        if (!root.empty()) track.path = track.path == "." ? root : root + "/" + track.path;
        PutTrack(clip, std::move(track));
    }
    for (const ClipEvent& event : included.events) PutEvent(clip, event);
}

// Divides all times alike, so their order holds; at speed 2, a clip of 3 seconds lasts 1.5. An
// included clip already has its own speed applied, and this one comes on top.
void SpeedUp(Clip& clip, float speed) {
    if (speed <= 0) throw DataError("speed must be above 0");
    clip.length /= speed;
    for (ClipEvent& event : clip.events) event.time /= speed;
    for (ClipTrack& track : clip.tracks) {
        for (ClipTrack::Key& key : track.keys) key.time /= speed;
    }
}

ClipPtr Parse(const Value& value) {
    const auto source = FromValue<ClipSource>(value, {.strict = true});
    auto clip = std::make_shared<Clip>();
    for (const std::string& name : NamesIn(source.include)) Include(*clip, *Clip::Load(name), source.root);
    for (const auto& [target, keys] : source.tracks) {
        try {
            PutTrack(*clip, ReadTrack(target, keys, source.ease));
        } catch (DataError& error) {
            error.AddField(target);
            throw;
        }
    }
    for (const Value& event : source.events) PutEvent(*clip, ReadEvent(event));

    // A given length replaces the one found from keys and events, even if it is shorter; one below
    // 0 becomes 0.
    clip->length = std::max(source.length.value_or(clip->length), 0.f);
    clip->loops = source.loop.value_or(clip->loops);
    clip->keepsPose = source.keep.value_or(clip->keepsPose);
    clip->next = source.next.value_or(clip->next);
    SpeedUp(*clip, source.speed);
    return clip;
}

}  // namespace

// Needs at least one key, which ReadTrack ensures. Of keys at the same time it gives the last.
size_t ClipTrack::KeyAt(float time) const {
    size_t index = 0;
    while (index + 1 < keys.size() && keys[index + 1].time <= time) ++index;
    return index;
}

Vec4 ClipTrack::Sample(float time) const {
    const size_t index = KeyAt(time);
    const Key& from = keys[index];
    if (index + 1 == keys.size()) return from.numbers;
    const Key& to = keys[index + 1];
    // The later key's ease shapes the span. With linear keys of 0 at 0 seconds and 10 at 2
    // seconds, 0.5 seconds gives 2.5.
    return LerpUnclamped(from.numbers, to.numbers, Eased(to.ease, InverseLerp(from.time, to.time, time)));
}

ClipPtr Clip::Load(std::string_view name) { return clipFiles->Get(name, &Parse); }

ClipPtr Clip::FromValue(const Value& value) {
    if (value.IsString()) return Load(value.AsString());
    // A plain 0.5 is read as a clip of that length without tracks. A clip written in place is not
    // cached, so each call makes a new one.
    return Parse(value.IsNumber() ? Value::Of({{"length", value}}) : value);
}

}  // namespace hv
