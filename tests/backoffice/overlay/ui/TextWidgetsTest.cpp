/*
 * Checks the overlay's text widgets: links written in brackets, the boxes that make them tappable,
 * a fitter that follows its text's width, and a text cut to its room. Spans can be read straight
 * after SetText, but boxes follow from the laid-out characters, so the tap tests run a step first.
 * They aim at characters through MiddleOf and read what was opened through OpenedUrls, which
 * empties the call log each time.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "backoffice/overlay/ui/TextWidgets.hpp"
#include "platform/net/CallLog.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/text/Unicode.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "platform/widgets/layout/Layout.hpp"
#include "tests/support/platform/TestCanvas.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {
namespace {

using namespace backoffice;

TEST(OverlayTexts, BracketsMarkTheSpansAndAreNotShown) {
    TestRun run;
    auto& text = SceneObject::Create("Links").AddComponent<backoffice::HyperlinkText>();
    // Spans are half-open ranges in the shown text, counted without the brackets. "Read the " has
    // 9 characters and "terms" 5, which gives {9, 14}; " and the " adds 9 more, so "policy" is
    // {23, 29}. Either kind of bracket sets a mark: those in "a]b[c" stand at 1 and 2 and enclose
    // the b. Counting goes by characters, not bytes: "Grüße " is 6 characters but 8 bytes in
    // UTF-8.
    const struct {
        std::string written;
        std::string shown;
        std::vector<std::pair<int, int>> spans;
    } cases[] = {
        {"Read the [terms] and the [policy].", "Read the terms and the policy.", {{9, 14}, {23, 29}}},
        {"a]b[c", "abc", {{1, 2}}},
        {"Grüße [hier]", "Grüße hier", {{6, 10}}},
        {"no links", "no links", {}},
    };
    for (const auto& [written, shown, spans] : cases) {
        // One widget takes all the texts in turn, so spans kept from an earlier text would show,
        // above all in the last case, which expects none.
        text.SetText(written);
        EXPECT_EQ(text.GetText(), shown);
        EXPECT_EQ(text.Spans(), spans) << written;
    }
}

/// Opened addresses since the last call.
std::vector<std::string> OpenedUrls() {
    std::vector<std::string> urls;
    // Take also removes the calls of other names, so they cannot turn up in a later check.
    for (const RecordedCall& call : CallLog::Take())
        if (call.name == "OpenUrl") urls.push_back(call.arguments.at(0).AsString());
    return urls;
}

/// The middle of a character of a text in the canvas's points, which are its local ones when it stands in the middle.
Vec2 MiddleOf(hv::Text& text, int character) {
    // The middle lies between the cursor before the character and the one after it. Both must be
    // on the same line; across a line break their average would be a point that belongs to neither
    // character.
    const Rect before = text.Block().CursorRect(character);
    const Rect after = text.Block().CursorRect(character + 1);
    return {(before.x + after.x) / 2, before.y + before.height / 2};
}

TEST(OverlayTexts, ATapOpensTheLinkOfTheSpanUnderItAsTheCharactersAreLaidOut) {
    TestCanvas ui(R"({"name": "Links", "Rect": {"size": [1000, 300]},
                      "HyperlinkText": {"text": "Read the [terms] and the [policy].", "fontSize": 60,
                                        "links": ["https://example.org/terms", "https://example.org/policy"]}})");
    CallLog::Start();
    auto& text = ui.Get<HyperlinkText>("Links");
    ui.run.Step();
    ASSERT_EQ(text.Boxes().size(), 2u);

    ui.Tap(MiddleOf(text, 11));  // "r" of "terms"
    EXPECT_THAT(OpenedUrls(), testing::ElementsAre("https://example.org/terms"));
    ui.Tap(MiddleOf(text, 26));  // "o" of "policy"
    EXPECT_THAT(OpenedUrls(), testing::ElementsAre("https://example.org/policy"));
    ui.Tap(MiddleOf(text, 2));   // "a" of "Read"
    ui.Tap(MiddleOf(text, 18));  // "n" of "and"
    // One check covers both taps: characters 2 and 18 lie outside {9, 14} and {23, 29}, and the
    // log was emptied by the check before them.
    EXPECT_THAT(OpenedUrls(), testing::IsEmpty());
}

TEST(OverlayTexts, AWrappedLinkHasABoxOnEachLineAndBothOpenIt) {
    TestCanvas ui(R"({"name": "Links", "Rect": {"size": [420, 400]},
                      "HyperlinkText": {"text": "See [the terms of use] here", "fontSize": 60, "wrap": true,
                                        "fit": false, "links": ["https://example.org/terms"]}})");
    CallLog::Start();
    auto& text = ui.Get<HyperlinkText>("Links");
    ui.run.Step();
    const int secondLine = text.Block().LineOf(17);  // "u" of "use"
    // The link covers characters 4 to 19 of the shown text, so different lines for 4 and 17 prove
    // that it wrapped. If a change of font or width put it on one line, the test stops here
    // instead of failing on the boxes.
    ASSERT_GT(secondLine, text.Block().LineOf(4)) << "the link must wrap for this test";

    const auto& boxes = text.Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    // Both boxes carry index 0, the place of the one address in links; a box is a piece of a link,
    // not a link of its own.
    EXPECT_EQ(boxes[0].index, 0);
    EXPECT_EQ(boxes[1].index, 0);
    ui.Tap(MiddleOf(text, 5));  // "h" of "the", on the first line
    ui.Tap(MiddleOf(text, 17));
    EXPECT_THAT(OpenedUrls(), testing::ElementsAre("https://example.org/terms", "https://example.org/terms"));
    // The shown text has 25 characters, so this is character 23, beyond the link's end at 20. It
    // is not the last one, so MiddleOf still has a character after it.
    ui.Tap(MiddleOf(text, text.Block().CharacterCount() - 2));  // "r" of "here"
    EXPECT_THAT(OpenedUrls(), testing::IsEmpty());
}

TEST(OverlayTexts, ASizeFitterTakesItsTextsWidthAndPaddingAndOffersItToALayout) {
    // The badge starts 10 wide, far less than its label needs, so the width checked below has to
    // come from the fitter.
    TestCanvas ui(R"({"name": "Row", "Rect": {"size": [1000, 100]}, "HorizontalLayout": {},
                      "children": [{"name": "Badge", "Rect": {"size": [10, 100]},
                                    "TextSizeFitter": {"textElement": "Label", "padding": 20},
                                    "children": [{"name": "Label", "Rect": {"anchor": "fill"},
                                                  "Text": {"text": "Traveller", "fontSize": 40}}]}]})");
    ui.run.Step();
    auto& label = ui.Get<hv::Text>("Label");
    ui.Get<TextSizeFitter>("Badge").Rebuild();
    ui.run.Step();
    const float width = ui.Node("Badge").GetRectTransform().Size().x;
    // The padding of 20 counts once on each side, hence 40.
    EXPECT_FLOAT_EQ(width, label.PreferredWidth() + 40);
    // A layout above goes by the preferred size, so the fitter has to report its width there as
    // well as set it.
    EXPECT_FLOAT_EQ(Layout::Measure(ui.Node("Badge"), AxisX).preferred, width);
}

TEST(OverlayTexts, ATruncatedTextKeepsItsTailAndTheWholeText) {
    TestRun run;
    auto& object = SceneObject::Create("Name");
    // The long name does not fit into 120, while "Ida" does. Setting the short one second shows
    // that the cut is worked out anew for each text.
    object.GetRectTransform().SetSizeDelta({120, 60});
    auto& text = object.AddComponent<backoffice::TruncatedText>();
    text.SetText("A rather long name for a traveller");
    EXPECT_EQ(text.OriginalText(), "A rather long name for a traveller");
    EXPECT_TRUE(text.GetText().ends_with("...")) << text.GetText();
    EXPECT_LT(text.GetText().size(), text.OriginalText().size());
    text.SetText("Ida");
    EXPECT_EQ(text.GetText(), "Ida");

    // Characters of several bytes go whole: what is left is the start of the name, letter for letter.
    text.SetText("Ünlüöğüşçı Ëëïöü");
    const std::string shown = text.GetText();
    ASSERT_TRUE(shown.ends_with("...")) << shown;
    // The three dots are three bytes. size and substr count bytes too, so a cut through the middle
    // of a character would stay visible in kept.
    const std::string kept = shown.substr(0, shown.size() - 3);
    EXPECT_TRUE(std::string("Ünlüöğüşçı Ëëïöü").starts_with(kept));
    // starts_with compares bytes and would accept half a character at the end; the round trip
    // through Decode and Encode covers that case.
    EXPECT_EQ(unicode::Encode(unicode::Decode(kept)), kept);
}

}  // namespace
}  // namespace hv::test
