/*
 * Builds the record of a player's match and, as a side effect, logs it as JSON with enum names,
 * the input point and the time as text. Copying an existing record logs nothing.
 */
#include "engine/model/BoardComponents.hpp"

#include "engine/model/LogChannel.hpp"
#include "framework/log/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/records/Value.hpp"

namespace hv::engine {

InputMatch::InputMatch(engine::TypeMatch type, engine::NameMatch name, Vec2 inputPosition)
    : TypeMatch(type), NameMatch(name), InputPosition(inputPosition) {
    const Value touchInfo = Value::Of({
        {"TypeMatch", EnumName(type)},
        {"NameMatch", EnumName(name)},
        {"positionInput", Value::Of({{"x", inputPosition.x}, {"y", inputPosition.y}})},
        {"time", std::to_string(Time::Now())},
    });
    Log::Info(Channel::InputMatch, touchInfo.ToJson());
}

}  // namespace hv::engine
