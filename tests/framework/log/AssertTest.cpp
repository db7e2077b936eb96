/*
 * Checks which assertions fail and with what text, by running each one and comparing its message
 * with the expected one. Each row is evaluated while the table is built, and the loop at the end
 * only compares.
 */
#include "framework/log/Assert.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace hv {
namespace {

TEST(Assert, FailsWithTheCallersMessageOrAStockOne) {
    // Turns a check into text: its message, or "passed" if it throws nothing. An exception of
    // another type is not caught, so it fails the test.
    const auto failure = [](auto check) {
        try {
            check();
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        return std::string("passed");
    };
    const int* none = nullptr;
    // A null pointer fails as missing before its type is looked at.
    const std::exception* error = nullptr;
    // Passed as a pointer to its base, so that only its type at run time can decide the check.
    const std::runtime_error runtime("x");
    // A class does not count as a subclass of itself, as the last row shows. A caller's message
    // replaces the stock text entirely, as in the second row.
    const struct {
        std::string outcome;
        std::string expected;
    } cases[] = {
        {failure([&] { Assert::NotNull(none); }), "this argument is required; it must not null"},
        {failure([&] { Assert::NotNull(none, "BoosterToBuy need to be set!"); }), "BoosterToBuy need to be set!"},
        {failure([] { Assert::IsTrue(false); }), "this expression must be true"},
        {failure([] { Assert::HasText(""); }),
         "this String argument must have text; it must not be null, empty or blank"},
        {failure([] { Assert::HasText(" "); }), "passed"},
        {failure([&] { Assert::IsInstanceOf<std::runtime_error>(error); }),
         "this argument is required; it must not null"},
        {failure([&] { Assert::IsInstanceOf<std::logic_error>(static_cast<const std::exception*>(&runtime)); }),
         "this argument is not of type \"std::logic_error\""},
        {failure([] { Assert::IsSubclassOf<std::runtime_error, std::exception>(); }), "passed"},
        {failure([] { Assert::IsSubclassOf<std::exception, std::exception>(); }),
         "std::exception, , this argument is not a subclass of std::exception"},
    };
    for (const auto& [outcome, expected] : cases) EXPECT_EQ(outcome, expected);
}

}  // namespace
}  // namespace hv
