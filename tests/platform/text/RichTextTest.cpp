/*
 * Checks how markup becomes plain text with formatted spans, and how UTF-8 text is changed,
 * compared, cut and repaired. Parse takes the markup and the base font size, from which a size
 * tag's scale is reckoned. What is no known tag stays in the text as it was written.
 */
#include "platform/text/RichText.hpp"

#include <gmock/gmock.h>

#include "platform/text/Unicode.hpp"

namespace hv {
namespace {

TEST(RichText, OnlyRealTagsAreTakenOut) {
    // A closing tag with nothing to close vanishes, while a known tag with a bad value stays as
    // text. An unclosed noparse reaches to the end, so its <i> is shown.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b><color=orange>b</color><size=50>c</size><br>d", "abc\nd"},
        {"<b><</b> <b>></b>", "< >"},
        {"<<< 1 < 2 > 0 <", "<<< 1 < 2 > 0 <"},
        {"<unknown><color=nope><size=big><sprite><b x><>", "<unknown><color=nope><size=big><sprite><b x><>"},
        {"</color></size>a<noparse><b></noparse><noparse><i>", "a<b><i>"},
        {"a\xff<b>z", "a\uFFFDz"},
    };
    for (const auto& [markup, plain] : cases) EXPECT_EQ(RichText::Parse(markup, 40).text, plain) << markup;
}

TEST(RichText, FormatsNest) {
    const RichText rich = RichText::Parse("a<color=#FF000080>b<size=20><#00FF00>c</color>d</size></color>e", 40);
    ASSERT_EQ(rich.text, "abcde");
    EXPECT_EQ(rich.SpanAt(1).format.color.value().ToHex(), "#FF000080");
    EXPECT_EQ(rich.SpanAt(2).format.color.value().ToHex(), "#00FF00FF");
    EXPECT_EQ(rich.SpanAt(3).format.color.value().ToHex(), "#FF000080");
    // Size 20 over the base of 40 gives 0.5. Closing the inner colour brings back the outer one
    // and leaves the size alone.
    EXPECT_EQ(rich.SpanAt(3).format.scale, 0.5f);
    EXPECT_EQ(rich.SpanAt(4).format, RichText::Format());
}

TEST(RichText, SpritesAreNamedByNumberOrByName) {
    const RichText rich = RichText::Parse(R"(<sprite=3><sprite index=12><sprite="kit/coin" color=#FF0000>)", 40);
    ASSERT_EQ(rich.spans.size(), 3u);
    EXPECT_EQ(rich.spans[0].sprite, "text/3");
    EXPECT_EQ(rich.spans[1].sprite, "text/12");
    EXPECT_EQ(rich.spans[2].sprite, "kit/coin");
    EXPECT_EQ(rich.spans[2].format.color->ToHex(), "#FF0000FF");
}

TEST(RichText, AnEscapedNameCannotBreakOut) {
    for (const std::string name : {"<size=500>Bob", "</noparse><b>x", "</b>", "<", "<</noparse>noparse>"}) {
        const RichText rich = RichText::Parse("<b>" + RichText::Escape(name) + "</b>", 40);
        EXPECT_EQ(rich.text, name);
        // One bold span for the whole name: its tags took no effect, and the escaping itself left
        // no span behind.
        ASSERT_EQ(rich.spans.size(), 1u) << name;
        EXPECT_TRUE(rich.spans[0].format.bold) << name;
    }
}

TEST(Unicode, CaseAndOrderFollowTheLanguage) {
    EXPECT_EQ(unicode::ToLower("IÄЖＡ"), "iäжａ");
    EXPECT_EQ(unicode::ToLower("Iİ", "tr"), "ıi");
    EXPECT_EQ(unicode::ToUpper("straße"), "STRASSE");
    // German sorts ä with a, before Z; Swedish puts it after z.
    EXPECT_LT(unicode::Compare("ärlig", "Zebra", "de"), 0);
    EXPECT_GT(unicode::Compare("ärlig", "Zebra", "sv"), 0);
}

TEST(Unicode, CountsAndCutsByCharacters) {
    EXPECT_EQ(unicode::Length("aж日🦊"), 4u);
    EXPECT_EQ(unicode::Substring("aж日🦊", 1, 2), "ж日");
    EXPECT_EQ(unicode::Substring("aж", 5), "");
    EXPECT_EQ(unicode::Trim("\u3000 a b\u2009\n"), "a b");
    EXPECT_EQ(unicode::Trim(" \t"), "");
    EXPECT_EQ(unicode::Encode(unicode::Decode("🦊\xe6\x97")), "🦊\uFFFD");
}

TEST(Unicode, WellformedReplacesWhatIsNoUtf8AndKeepsTheRest) {
    // A cut-off but valid beginning, such as e6 97, becomes one mark. Bytes that cannot begin or
    // continue a character get one each, so ed a0 80 becomes three.
    const struct {
        std::string sent, kept;
    } cases[] = {{"aж日🦊", "aж日🦊"},
                 {"Bad\xff", "Bad\uFFFD"},
                 {"\xc0\x80", "\uFFFD\uFFFD"},            // an overlong zero
                 {"\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"},  // a surrogate
                 {"\xf4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
                 {"\xe6\x97!", "\uFFFD!"}};
    for (const auto& [sent, kept] : cases) EXPECT_EQ(unicode::Wellformed(sent), kept) << sent;
}

}  // namespace
}  // namespace hv
