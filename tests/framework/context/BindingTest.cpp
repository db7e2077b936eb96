/*
 * Checks that binding the same ends and names twice leaves one chain, while another target name
 * adds a second.
 */
#include "framework/context/Binding.hpp"

#include <gtest/gtest.h>

namespace hv {
namespace {

TEST(Binding, KeepsEachChainOnce) {
    Binding binding;
    const int from = 0, to = 0;
    binding.Bind(&from, "x", &to, "y");
    binding.Bind(&from, "x", &to, "y");
    binding.Bind(&from, "x", &to, "z");
    EXPECT_EQ(binding.Chains().size(), 2u);
}

}  // namespace
}  // namespace hv
