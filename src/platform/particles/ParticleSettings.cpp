/*
 * Reads and writes a range as [min, max] and a burst as [time, count].
 */
#include "platform/particles/ParticleSettings.hpp"

namespace hv {

void Codec<FloatRange>::Read(const Value& value, FloatRange& to, const ReadContext& context) {
    // Null leaves the range as it was.
    if (value.IsNull()) return;
    const auto ends = FromValue<Vec2>(value, context);
    to = {ends.x, ends.y};
}

Value Codec<FloatRange>::Write(const FloatRange& from, const WriteOptions&) { return Value::Array{from.min, from.max}; }

void Codec<Burst>::Read(const Value& value, Burst& to, const ReadContext&) {
    // The count is checked before the items are indexed; [0.5, 30] gives time 0.5 and count 30.
    if (value.Items().size() != 2) throw DataError("a burst is [time, count]");
    to = {value.Items()[0].AsFloat(), value.Items()[1].AsInt()};
}

Value Codec<Burst>::Write(const Burst& from, const WriteOptions&) { return Value::Array{from.time, from.count}; }

}  // namespace hv
