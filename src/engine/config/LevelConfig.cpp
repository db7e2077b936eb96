#include "engine/config/LevelConfig.hpp"

#include "engine/config/LevelValidator.hpp"

namespace hv::engine {

void LevelGoal::Describe(Fields<LevelGoal>& f) {
    f("Element", &LevelGoal::Element).Required();
    f("Count", &LevelGoal::Count);
}

void LevelConfig::Describe(Fields<LevelConfig>& f) {
    f("FillElements", &LevelConfig::FillElements).Required();
    f("Moves", &LevelConfig::Moves).Required();
    f("FailRate", &LevelConfig::FailRate).AlwaysWritten();
    f("Goals", &LevelConfig::Goals).Required();
    f("StarsScores", &LevelConfig::StarsScores).AlwaysWritten();
    f("RequiredSystems", &LevelConfig::RequiredSystems).AlwaysWritten();
    f("LevelOptions", &LevelConfig::LevelOptions).Required();
}

LevelConfig LevelConfig::Read(std::string_view json) {
    const Value document = Value::ParseJson(json);
    if (!document.IsObject()) document.Reject("a level");
    auto level = FromValue<LevelConfig>(document);
    ValidateLevel(level);
    return level;
}

std::string LevelConfig::Write(int indent) const { return ToJson(*this, {.omitDefaults = true, .indent = indent}); }

}  // namespace hv::engine
