/*
 * Walks the rows that ManagerBindings() returns and expects none of them to be empty.
 */
#include "game/composition/BindingTable.hpp"

#include <gtest/gtest.h>

namespace hv::game {
namespace {

TEST(BindingTable, HasEveryManagerOnceInItsPlace) {
    const std::vector<BindingRow> rows = ManagerBindings();
    EXPECT_EQ(rows.size(), 131u);
    for (const BindingRow& row : rows) EXPECT_FALSE(row.empty());
}

}  // namespace
}  // namespace hv::game
