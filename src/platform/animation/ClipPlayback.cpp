/*
 * Shows a clip on the properties below the owner and puts back those that the next clip leaves
 * alone. Start binds tracks to slots, which all clips of this playback share and which keep the
 * rest values, then takes the slots over, shows the pose and fires events; Advance moves the time
 * and does the last two again. Since setting a property or firing an event can lead back into this
 * object, the methods remember the serial they began with and stop once IsCurrent denies it.
 */
#include "platform/animation/ClipPlayback.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Console.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv {
namespace {

// Added-up steps can fall just short of a key, event or end; at 0.999995 seconds a clip of 1
// second counts as ended.
constexpr float TimeTolerance = 1e-5f;
constexpr size_t NoKey = -1;

// A numeric property also counts as not found when the keys share no numeric part.
std::optional<Property> Target(const ClipTrack& track, SceneObject& root) {
    SceneObject* object = root.Resolve(track.path);
    const std::optional<Property> property = object ? Property::Find(*object, track.property) : std::nullopt;
    return property && property->IsNumeric() && track.parts == 0 ? std::nullopt : property;
}

std::string Unreachable(const ClipTrack& track) {
    return fmt::format("\"{}:{}\" leads to no property that takes these keys", track.path, track.property);
}

std::string Unheard(const ClipEvent& event) {
    return fmt::format("no component of \"{}\" has the method \"{}\"", event.path, event.method);
}

using Receiver = std::pair<Handle<Component>, const Method*>;

// Gathers all receivers before the first call, as handles, because a called method may change the
// object's components; Fire tests each handle just before its call.
std::vector<Receiver> Receivers(const ClipEvent& event, const SceneObject& root) {
    std::vector<Receiver> receivers;
    if (const SceneObject* object = root.Resolve(event.path)) {
        for (const auto& component : object->Components()) {
            if (const Method* method = component->Type().fields().FindMethod(event.method))
                receivers.emplace_back(component.get(), method);
        }
    }
    return receivers;
}

void Fire(const ClipEvent& event, const SceneObject& root) {
    const std::vector<Receiver> receivers = Receivers(event, root);
    if (receivers.empty()) Console::Error("Clip on {}: {}", root.Path(), Unheard(event));
    for (const auto& [component, method] : receivers) {
        // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): the analyzer loses a structured binding in a capture.
        if (component) Console::Guard([&] { method->call(component->Self(), event.argument); });
    }
}

}  // namespace

std::vector<std::string> ClipPlayback::FindProblems(const Clip& clip, SceneObject& root) {
    std::vector<std::string> problems;
    for (const ClipTrack& track : clip.tracks) {
        const std::optional<Property> property = Target(track, root);
        // A missing optional target is no problem, but where it exists, its values are checked
        // like the others.
        if (!property && !track.isOptional) problems.push_back(Unreachable(track));
        if (!property || property->IsNumeric()) continue;
        try {
            for (const ClipTrack::Key& key : track.keys) property->Check(key.value);
        } catch (const DataError& error) {
            problems.push_back(fmt::format("\"{}:{}\": {}", track.path, track.property, error.what()));
        }
    }
    for (const ClipEvent& event : clip.events) {
        if (Receivers(event, root).empty()) problems.push_back(Unheard(event));
    }
    return problems;
}

void ClipPlayback::Start(const ClipPtr& clip, bool loop, float time, float blend) {
    const unsigned serial = Interrupt();
    _boundIndex = Bind(clip);
    // The plain pointer stays valid because _bound keeps the clip.
    _clip = clip.get();
    // A clip without length must not loop, or the loop in Advance would never end.
    _loops = loop && clip->length > 0;
    _hasEnded = false;
    _time = time;
    // Starting a loop of 1 second at 2.5 puts the loop start at 2, so pose and events are taken
    // from 0.5.
    _loopStart = _loops ? std::floor(time / clip->length) * clip->length : 0;
    _blendLength = blend;
    _blendLeft = blend;
    // Skips the events before the starting time; one at exactly that time is still due and fires
    // below.
    const auto due = std::ranges::lower_bound(clip->events, _time - _loopStart, {}, &ClipEvent::time);
    _nextEvent = due - clip->events.begin();

    // Must come before Show, as it reads the present values for the rest and the blend before the
    // clip overwrites them.
    TakeOver(_bound[_boundIndex].bindings);
    Show();
    if (IsCurrent(serial)) FireEvents(_time - _loopStart);
}

bool ClipPlayback::Advance(float seconds) {
    if (!IsRunning()) {
        _time += seconds;
        return false;
    }
    const unsigned serial = _serial;
    const float length = _clip->length;
    _time += seconds;
    _blendLeft = std::max(_blendLeft - seconds, 0.f);

    bool reachedEnd = false;
    // Finishes the events of each loop before the next begins. A step of 2.5 seconds from the
    // start of a loop of 1 second completes two loops, but reports one end.
    while (_loops && _time - _loopStart + TimeTolerance >= length) {
        FireEvents(length);
        if (!IsCurrent(serial)) return false;
        _loopStart += length;
        _nextEvent = 0;
        reachedEnd = true;
    }
    if (!_loops && _time + TimeTolerance >= length) {
        _time = std::max<double>(_time, length);
        // The end is reported once; later calls that only finish the blend return false.
        reachedEnd = !std::exchange(_hasEnded, true);
    }
    Show();
    if (IsCurrent(serial)) FireEvents(std::min<double>(_time - _loopStart, length));
    return reachedEnd && IsCurrent(serial);
}

void ClipPlayback::Stop() { Interrupt(); }

void ClipPlayback::Reset() {
    Interrupt();
    // Releases everything held, so that a weight of 1 puts it at rest at once. What a clip with
    // keepsPose animated is no longer held by then and stays.
    for (Slot& slot : _slots) slot.released = slot.held;
    ShowReleased(1);
}

bool ClipPlayback::IsRunning() const { return _clip && (!_hasEnded || _blendLeft > 0); }

// Targets are looked up at the first start of a clip and reused later. Unbound tracks get a
// binding too, since ShowTrack uses the same index for both lists.
size_t ClipPlayback::Bind(const ClipPtr& clip) {
    const auto known = std::ranges::find(_bound, clip, &BoundClip::clip);
    if (known != _bound.end()) return known - _bound.begin();

    std::vector<Binding> bindings;
    for (const ClipTrack& track : clip->tracks) {
        Binding& binding = bindings.emplace_back();
        if (const std::optional<Property> property = Target(track, _owner.Object())) {
            binding.slot = SlotOf(*property);
            binding.parts = property->IsNumeric() ? property->ChosenParts() & track.parts : Property::AllParts;
        } else if (!track.isOptional) {
            Console::Error("Clip on {}: {}", _owner.Object().Path(), Unreachable(track));
        }
    }
    _bound.push_back({clip, std::move(bindings)});
    return _bound.size() - 1;
}

// Gives an index and not a pointer, because _slots may grow.
int ClipPlayback::SlotOf(const Property& property) {
    const auto known = std::ranges::find_if(_slots, [&](const Slot& s) { return s.property.IsSameField(property); });
    if (known != _slots.end()) return static_cast<int>(known - _slots.begin());
    _slots.push_back({property});
    return static_cast<int>(_slots.size()) - 1;
}

unsigned ClipPlayback::Interrupt() {
    if (_clip && _clip->keepsPose) {
        // Forgets the parts this clip animated, so their present values become the rest when
        // another clip takes them. Parts still on their way back remain held.
        for (Slot& slot : _slots) slot.held = slot.released;
    }
    _clip = nullptr;
    _time = 0;
    return ++_serial;
}

void ClipPlayback::TakeOver(std::vector<Binding>& bindings) {
    for (Slot& slot : _slots) {
        // First everything away from rest counts as released, then each track claims its parts
        // back.
        slot.released = slot.held;
        if (_blendLength > 0 && slot.property.IsNumeric()) slot.blendFrom = slot.property.Get();
    }
    for (Binding& binding : bindings) {
        if (binding.slot == Unbound) continue;
        Slot& slot = _slots[binding.slot];
        if (slot.property.IsNumeric()) {
            // Reads the rest only for parts not held yet. A held part with rest 0 that now shows 5
            // keeps 0, or the animated value would become its rest.
            slot.rest = Property::Merge(slot.rest, slot.property.Get(), binding.parts & ~slot.held);
        } else if (!slot.held) {
            slot.saved = slot.property.Save();
        }
        slot.held |= binding.parts;
        slot.released &= ~binding.parts;
        binding.shownKey = NoKey;
    }
}

void ClipPlayback::ShowReleased(float weight) {
    const unsigned serial = _serial;
    for (size_t i = 0; i < _slots.size() && IsCurrent(serial); ++i) {
        if (!_slots[i].released) continue;
        // A copy, because setting the property may lead to a start that changes _slots. For the
        // same reason the masks are updated before the value is set.
        const Slot slot = _slots[i];
        // A property that is not numeric cannot be blended and goes back at once.
        const bool isDone = weight >= 1 || !slot.property.IsNumeric();
        if (isDone) _slots[i].held &= ~std::exchange(_slots[i].released, 0);
        if (slot.property.IsNumeric()) {
            slot.property.Set(isDone ? slot.rest : LerpUnclamped(slot.blendFrom, slot.rest, weight), slot.released);
        } else {
            slot.property.Restore(slot.saved.get());
        }
    }
}

void ClipPlayback::Show() {
    const unsigned serial = _serial;
    const float time = std::min(static_cast<float>(_time - _loopStart), _clip->length);
    // With 0.1 of a 0.4 second blend left, the weight is 0.75.
    const float weight = _blendLeft > 0 ? 1 - _blendLeft / _blendLength : 1;
    ShowReleased(weight);
    for (size_t i = 0; IsCurrent(serial) && i < _clip->tracks.size(); ++i) ShowTrack(i, time, weight);
}

void ClipPlayback::ShowTrack(size_t index, float time, float weight) {
    Binding& binding = _bound[_boundIndex].bindings[index];
    if (binding.slot == Unbound) return;
    const ClipTrack& track = _clip->tracks[index];
    const Slot& slot = _slots[binding.slot];
    const Property property = slot.property;
    if (!property.IsNumeric()) {
        const size_t key = track.KeyAt(time + TimeTolerance);
        // Such a value is set only when its key changes, not on every frame; NoKey, set by
        // TakeOver, makes the first one count as a change.
        if (key != std::exchange(binding.shownKey, key)) Console::Guard([&] { property.Read(track.keys[key].value); });
        return;
    }
    Vec4 value = track.Sample(time);
    // For a rest of 2 and a key of 3, Added shows 5 and Multiplied 6.
    if (track.mode == ClipTrack::Mode::Added) value += slot.rest;
    if (track.mode == ClipTrack::Mode::Multiplied) value *= slot.rest;
    property.Set(weight < 1 ? LerpUnclamped(slot.blendFrom, value, weight) : value, binding.parts);
}

void ClipPlayback::FireEvents(double until) {
    const unsigned serial = _serial;
    const std::vector<ClipEvent>& events = _clip->events;
    while (IsCurrent(serial) && _nextEvent < events.size() && events[_nextEvent].time <= until + TimeTolerance) {
        // Steps on before the call, so the same event cannot fire twice if its method leads back
        // here.
        Fire(events[_nextEvent++], _owner.Object());
    }
}

bool ClipPlayback::IsCurrent(unsigned serial) const { return serial == _serial && _owner.IsAlive(); }

}  // namespace hv
