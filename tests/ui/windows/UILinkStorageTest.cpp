/*
 * Stores a button under a link key, then checks that reading it as another class throws
 * `std::bad_cast` and that destroying the button's object makes the key count as absent.
 */
#include "ui/windows/UILinkStorageManager.hpp"

#include <gtest/gtest.h>

#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "tests/support/platform/TestCanvas.hpp"

namespace hv::ui {
namespace {

TEST(UILinks, ADestroyedTargetIsGoneAndOneOfAnotherClassIsAnError) {
    test::TestCanvas ui(R"({"name": "Go", "include": "kit/Button"})");
    UILinkStorageManager links;
    links.Link(UILinkKey::Character, ui.Get<Button>("Go"));
    EXPECT_TRUE(links.GetComponent<Button>(UILinkKey::Character));
    EXPECT_THROW(links.GetComponent<Text>(UILinkKey::Character), std::bad_cast);
    ui.Node("Go").DestroyImmediate();
    EXPECT_FALSE(links.HasKey(UILinkKey::Character));
}

}  // namespace
}  // namespace hv::ui
