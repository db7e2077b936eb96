#include "engine/config/LevelConfig.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/config/LevelValidator.hpp"

namespace hv::engine {
namespace {

/// Far more than the largest board takes with the longest chain of elements in every cell, written out indented: a
/// larger text is refused before it is parsed.
constexpr size_t LargestLevelText = size_t{4} << 20;

/// The size of the element matrix, checked on the parsed document before a cell of it is built.
void CheckBoardSize(const Value& document) {
    const Value* matrix = document.Find("FillElements");
    if (!matrix || !matrix->IsArray()) return;  // Reading names what is wrong with it.
    size_t columns = 0;
    for (const Value& row : matrix->Items()) columns = std::max(columns, row.IsArray() ? row.Items().size() : 0);
    const auto count = [](size_t size) { return static_cast<int>(std::min<size_t>(size, INT32_MAX)); };
    ValidateBoardSize(count(matrix->Items().size()), count(columns));
}

}  // namespace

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
    if (json.size() > LargestLevelText) {
        throw DataError(fmt::format("A level of {} bytes is larger than the largest board takes, {} bytes", json.size(),
                                    LargestLevelText));
    }
    const Value document = Value::ParseJson(json);
    if (!document.IsObject()) document.Reject("a level");
    CheckBoardSize(document);
    auto level = FromValue<LevelConfig>(document);
    ValidateLevel(level);
    return level;
}

std::string LevelConfig::Write(int indent) const { return ToJson(*this, {.omitDefaults = true, .indent = indent}); }

}  // namespace hv::engine
