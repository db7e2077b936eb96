#include "game/startup/Downloads.hpp"

#include "platform/records/Value.hpp"

namespace hv::game {

bool IsRecordWith(std::string_view json, std::initializer_list<std::string_view> members) {
    try {
        const Value record = Value::ParseJson(json);
        if (!record.IsObject()) return false;
        return std::ranges::all_of(members, [&](std::string_view name) {
            const Value* member = record.Find(name);
            return member && !member->IsNull();
        });
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace hv::game
