/*
 * Checks Interpolate against a scope with a number given as text and a map that holds a list,
 * first for the text it yields and then for inputs that must throw SourceError.
 */
#include <gtest/gtest.h>

#include "tools/assets/art/Expression.hpp"

namespace hv::pipeline {
namespace {

TEST(ArtExpression, FillsInTexts) {
    Scope scope;
    scope.Set("n", "3");
    scope.Set("city", {{"name", "rome"}, {"roofs", {"#f00", "#00f"}}});
    // An index wraps around: roofs has two entries, so roofs[3] is entry 1 and roofs[-2] is entry
    // 0. A range goes in whole steps from its start, so 0.5..2 stops at 1.5.
    const std::pair<std::string, std::string> cases[] = {
        {"{1 + 2 * n - 4 / 2} {10 - 3 - 2} {-(n % 2) * 0}", "5 5 0"},
        {"{1..n} | {0.5..n - 1}", "1 2 3 | 0.5 1.5"},
        {"{cap(city.name) + '_' + n}", "Rome_3"},
        {"{city.roofs[n]} {city.roofs[-2]}", "#00f #f00"},
        {"{city.river ? city.river.width / 2 : 'dry'} {city.sky or #8cf}", "dry #8cf"},
        {"{n >= 3 and !(n == 4) ? 'a' : 'b'}", "a"},
        {"{mix(#000, #fff, 0.5)} {alpha(#f00, 0.5)} {lighten(#00000080, 1)}", "#808080 #ff000080 #ffffff80"},
        {"{rand(n) == rand(3)} {rand(1) == rand(2)}", "true false"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ToText(Interpolate(text, scope)), expected) << text;
    }
    for (const auto* text : {"{1 +}", "{(1}", "{1 2}", "{n", "{'a' * 2}", "{mix(#f00)}", "{nope()}", "{city} "}) {
        EXPECT_THROW(Interpolate(text, scope), SourceError) << text;
    }
}

}  // namespace
}  // namespace hv::pipeline
