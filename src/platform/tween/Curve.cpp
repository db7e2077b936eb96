/*
 * Keeps keys sorted by time, so that Evaluate can find the two around a time by binary search, and
 * converts curves from and to data. Keys enter through AddKey, which holds that order.
 */
#include "platform/tween/Curve.hpp"

#include <algorithm>

namespace hv {

Curve::Curve(std::initializer_list<Key> keys) {
    for (const Key& key : keys) AddKey(key);
}

// A key goes behind those of equal time, so two keys at 0.5 make a jump, and at exactly 0.5 the
// later one holds.
void Curve::AddKey(Key key) { _keys.insert(std::ranges::upper_bound(_keys, key.time, {}, &Key::time), key); }

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return time;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == _keys.end()) return last.value;
    // Here last.time <= time < next->time, so the span is above zero. Linear from (0, 0) to (2,
    // 10), time 0.5 gives 2.5.
    return LerpUnclamped(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

void Codec<Curve>::Read(const Value& value, Curve& to, const ReadContext&) {
    if (value.IsNull()) return;
    if (value.IsString()) {
        to = Curve(FromValue<Ease>(value));
    } else if (value.IsNumber()) {
        to = Curve{{0, value.AsFloat()}};
    } else {
        to = Curve();
        for (const Value& key : value.Items()) {
            const Value::Array& parts = key.Items();
            if (parts.size() < 2 || parts.size() > 3) throw DataError("a key is [time, value] or [time, value, ease]");
            Curve::Key read{parts[0].AsFloat(), parts[1].AsFloat()};
            if (parts.size() == 3) ReadInto(parts[2], read.ease);
            to.AddKey(read);
        }
    }
}

Value Codec<Curve>::Write(const Curve& from, const WriteOptions&) {
    Value::Array keys;
    for (const Curve::Key& key : from.Keys()) keys.push_back(Value::Array{key.time, key.value, EnumName(key.ease)});
    return keys;
}

}  // namespace hv
