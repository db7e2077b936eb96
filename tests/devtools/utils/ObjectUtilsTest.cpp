/*
 * Checks the text dump of a value, first for single values and then for a nested record whose
 * exact line breaks and indents matter.
 */
#include <gtest/gtest.h>

#include "devtools/utils/ObjectUtils.hpp"

namespace hv::devtools {
namespace {

TEST(ObjectUtils, NoneAndScalarsGiveTheirTypeAndText) {
    EXPECT_EQ(ObjectUtils::Inspect(nullptr), "null");
    EXPECT_EQ(ObjectUtils::Inspect(Value(nullptr)), "null");
    EXPECT_EQ(ObjectUtils::Inspect(Value(3)), "Int64 3");
    // The largest unsigned 64-bit number does not fit a signed one, so it must keep its own type
    // name.
    EXPECT_EQ(ObjectUtils::Inspect(Value(uint64_t{18446744073709551615ULL})), "UInt64 18446744073709551615");
    EXPECT_EQ(ObjectUtils::Inspect(Value(0.5)), "Double 0.5");
    EXPECT_EQ(ObjectUtils::Inspect(Value(true)), "Boolean True");
    EXPECT_EQ(ObjectUtils::Inspect(Value("a \"b\"")), "String a \"b\"");
    EXPECT_EQ(ObjectUtils::Inspect(Value(Value::Array{})), "Array \n");
}

TEST(ObjectUtils, MembersAndItemsGoOnTheLinesBelowThreeBlanksDeeper) {
    const Value record =
        Value::Of({{"Moves", 3}, {"Goals", Value::Array{Value::Of({{"Count", 9}}), Value(nullptr)}}, {"Name", "Oslo"}});
    // Count lies three levels down, hence nine blanks. Nested text ends with its own line break
    // and the parent adds another, which leaves the empty lines.
    EXPECT_EQ(ObjectUtils::Inspect(record),
              "Object \n"
              "   #Moves: Int64 3\n"
              "   #Goals: Array \n"
              "      #0: Object \n"
              "         #Count: Int64 9\n"
              "\n"
              "      #1: null\n"
              "\n"
              "   #Name: String Oslo\n");
}

}  // namespace
}  // namespace hv::devtools
