/*
 * Checks the layout and drawing of text: line breaks, shrinking to fit, the choice of fonts,
 * carets, links and the pixels on the screen. The layout tests hand a text, a style and a box to
 * one TextBlock, then read its lines, fitted size and bounds. The font tests shape a Paragraph
 * directly and ask which family drew its glyphs. The drawing tests put a WorldText on a small
 * stage, shoot a picture and count its pixels. The language set through Fonts is shared state, so
 * a test sets it before it lays out text that depends on it.
 */
#include <pango/pango.h>

#include <numeric>
#include <set>

#include "platform/render/Graphics.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/text/Fonts.hpp"
#include "platform/text/Paragraph.hpp"
#include "platform/text/Unicode.hpp"
#include "platform/text/WorldText.hpp"
#include "tests/support/platform/Stage.hpp"

namespace hv::test {
namespace {

using testing::ElementsAre;

class TextBlockTest : public testing::Test {
protected:
    // Replaces text, style and box together, so a style left out goes back to the defaults instead
    // of staying from the call before. The box starts at the origin, which lets tests compare
    // bounds with plain widths and heights.
    void Set(std::string text, Vec2 box, const TextStyle& style = {}) {
        block.SetText(std::move(text));
        block.SetStyle(style);
        block.SetBox({0, 0, box.x, box.y});
    }

    // Gives the index of the first character of each line, counted in characters and not in bytes.
    // Two lines of "well well well" that break before the last word give 0 and 10.
    std::vector<int> LineStarts() const {
        std::vector<int> starts;
        for (const TextLine& line : block.Lines()) starts.push_back(line.firstCharacter);
        return starts;
    }

    TestRun run;
    TextBlock block;
};

TEST_F(TextBlockTest, ATextFitsTheBoxThatWasMeasuredForItAtFullSize) {
    for (const char* text :
         {"Play", "Collect all the butterflies", "اجمع كل الفراشات", "すべての蝶を集めよう", "a\nb"}) {
        for (const float width : {TextBlock::Unbounded, 300.f}) {
            // The measured size becomes the box itself, so measuring and laying out must agree:
            // any difference would show as a smaller font, an overflow or another height.
            Set(text, TextBlock::Measure(text, {}, width));
            EXPECT_EQ(block.FittedFontSize(), 48) << text;
            EXPECT_FALSE(block.Overflows()) << text;
            EXPECT_NEAR(block.Bounds().height, block.Box().height, 0.01f) << text;
        }
    }
}

TEST_F(TextBlockTest, WrapsThenShrinksThenBreaksWordsAndAtLastOverflows) {
    Set("well well well", {230, 200});
    // "well well " is ten characters long, so the third word starts at 10.
    EXPECT_THAT(LineStarts(), ElementsAre(0, 10));
    EXPECT_EQ(block.FittedFontSize(), 48);

    Set("Geschwindigkeit", {230, 200});
    EXPECT_THAT(LineStarts(), ElementsAre(0));
    // A single word has nowhere to wrap, so it shrinks until its width just fills the box.
    EXPECT_NEAR(block.Bounds().width, 230, 2);

    Set("one two three four five six seven eight nine ten", {300, 100});
    EXPECT_GT(block.FittedFontSize(), 26);
    EXPECT_LT(block.Bounds().height, 108);
    EXPECT_FALSE(block.Overflows());

    // Forty letters without a space would become too small on one line, so here the word is
    // broken. With wrapping off that way out is closed, and the text overflows.
    Set(std::string(40, 'W'), {230, 200});
    EXPECT_GT(block.Lines().size(), 1u);
    EXPECT_FALSE(block.Overflows());

    Set(std::string(40, 'W'), {230, 200}, {.wrap = false});
    EXPECT_TRUE(block.Overflows());
    Set("Geschwindigkeit", {230, 50}, {.fit = false});
    EXPECT_TRUE(block.Overflows());
}

// Below the least that reads, a text leaves its box rather than shrink: the layout is to give it room.
TEST_F(TextBlockTest, ShrinksNoFurtherThanTheLeastThatReads) {
    // A fitted size of 0 in this table means that no exact size is expected, just one below the
    // style's own and not under its floor.
    const struct {
        const char* text;
        TextStyle style;
        float readable;
        float fitted;
        bool overflows;
    } cases[] = {
        {"Geschwindigkeit", {.wrap = false}, TextStyle::ReadableSize, TextStyle::ReadableSize, true},
        {"Geschwindigkeit", {.minFontSize = 0, .wrap = false}, TextStyle::ReadableSize, 0, false},
        {"Geschwindigkeit", {.wrap = false}, 12, 0, false},
        {"Geschwindigkeit", {.minFontSize = 20, .wrap = false}, 12, 20, true},
        // A text set smaller than what reads keeps its size.
        {"Geschwindigkeit", {.fontSize = 24, .wrap = false}, TextStyle::ReadableSize, 24, true},
        // Words wrap to fit at a size that reads.
        {"Komm morgen wieder!", {}, TextStyle::ReadableSize, 0, false},
    };
    for (const auto& [text, style, readable, fitted, overflows] : cases) {
        // The block is shared by all cases, so the readable size is set anew before each layout.
        block.SetReadableSize(readable);
        Set(text, {150, 120}, style);
        if (fitted > 0) {
            EXPECT_FLOAT_EQ(block.FittedFontSize(), fitted) << text << " at " << readable;
        } else {
            EXPECT_LT(block.FittedFontSize(), style.fontSize) << text << " at " << readable;
            // The floor is the style's own minimum if it has one, otherwise the readable size, but
            // not more than the font size. A minimum of 20 beats a readable size of 12; a text of
            // size 24 has a floor of at most 24.
            EXPECT_GE(block.FittedFontSize(), std::min(style.minFontSize.value_or(readable), style.fontSize)) << text;
        }
        EXPECT_EQ(block.Overflows(), overflows) << text << " at " << readable;
    }
}

TEST_F(TextBlockTest, ABalancedTextEvensItsLinesWithoutAddingOneOrShrinking) {
    const std::string sentence = "Tap the box of soda to pick it up.";
    // Just too narrow for the sentence: filled line by line, it leaves "up." on a line of its own.
    const float width = TextBlock::Measure("Tap the box of soda to pick it", {}).x + 4;
    Set(sentence, {width, 200});
    // "up." begins at character 31, so this first layout proves that the width really leaves it
    // alone on its line before balancing is tried.
    ASSERT_THAT(LineStarts(), ElementsAre(0, 31));

    Set(sentence, {width, 200}, {.balance = true});
    ASSERT_EQ(block.Lines().size(), 2u);
    EXPECT_EQ(block.FittedFontSize(), 48);
    EXPECT_FALSE(block.Overflows());
    // Character 23 is where "pick" begins. A second line that starts before it holds at least "to
    // pick it up.".
    EXPECT_LT(LineStarts()[1], 23) << "the second line holds more than \"it up.\"";
    const float first = block.Lines()[0].area.width;
    const float second = block.Lines()[1].area.width;
    // The shorter line must be more than seven tenths as long as the longer one.
    EXPECT_GT(std::min(first, second), std::max(first, second) * 0.7f);
    EXPECT_LE(std::max(first, second), width);

    // What fits on one line, or is told where to break, stays as it is.
    Set("Tap the box", {width, 200}, {.balance = true});
    EXPECT_THAT(LineStarts(), ElementsAre(0));
    Set("Tap the box of soda\nup.", {width, 200}, {.balance = true});
    // The line break is character 19, so "up." starts at 20 as it would without balancing.
    EXPECT_THAT(LineStarts(), ElementsAre(0, 20));
}

TEST_F(TextBlockTest, AWordWithoutSpacesShrinksWholeWhileASentenceOfThemWrapsBetweenLetters) {
    // Lines of four letters fit at full size, but "スピン" would be split; it goes on a line of its own.
    Set("無料スピン", {200, 130});
    EXPECT_THAT(LineStarts(), ElementsAre(0, 2));
    EXPECT_FALSE(block.Overflows());
    // A height of 60 has no room for two lines at full size. Five letters in 200 pixels come to
    // about 40 each, hence the bound of 36.
    Set("無料スピン", {200, 60});
    EXPECT_THAT(LineStarts(), ElementsAre(0)) << "or it shrinks whole";
    EXPECT_GE(block.FittedFontSize(), 36);
    // A counter stays with its number.
    Set("レンブラントが1642年に完成", {330, 200});
    EXPECT_THAT(LineStarts(), ElementsAre(0, 7));
    // Endings and particles go with the word before them: it shrinks a little rather than lose them.
    Set("運試しをしよう", {270, 200});
    EXPECT_THAT(LineStarts(), ElementsAre(0));
    EXPECT_GE(block.FittedFontSize(), 36);
    // But the polite お and ご begin the word of the ideograph after them.
    Set("ポリシーをご覧ください", {330, 200});
    EXPECT_THAT(LineStarts(), ElementsAre(0, 5));
    EXPECT_EQ(block.FittedFontSize(), 48);

    Set("무료 스핀을 돌려요", {200, 200});
    EXPECT_THAT(LineStarts(), ElementsAre(0, 3, 7)) << "Korean breaks at its spaces";
    EXPECT_EQ(block.FittedFontSize(), 48);

    // Kept on one line, it would shrink too far: it breaks between letters at full size.
    Set("すべての蝶を集めて次の町へ旅をしよう", {300, 400});
    EXPECT_GT(block.Lines().size(), 2u);
    EXPECT_EQ(block.FittedFontSize(), 48);
    EXPECT_FALSE(block.Overflows());
}

TEST_F(TextBlockTest, ChineseBreaksBetweenAnyTwoCharactersAtFullSizeButNotBeforeClosingPunctuation) {
    // Six characters fit on a line, and each clause would fit whole at seven eighths of the size. The comma, seventh,
    // may not start a line, so "上" goes down with it.
    const std::pair<const char*, const char*> sentences[] = {
        {"zh-CN", "威尼斯在岛上，靠四百座桥相连（多为石桥）。"},
        {"zh-TW", "威尼斯在島上，靠四百座橋相連（多為石橋）。"},
    };
    for (const auto& [language, sentence] : sentences) {
        // The language must be set before the layout, since the breaking rules checked here depend
        // on it.
        Fonts::SetLanguage(language);
        Set(sentence, {300, 600});
        EXPECT_EQ(block.FittedFontSize(), 48) << language;
        EXPECT_FALSE(block.Overflows()) << language;
        ASSERT_GT(block.Lines().size(), 3u) << language;
        // Line starts count characters, so the sentence is decoded to let them serve as indices.
        const std::u32string characters = unicode::Decode(sentence);
        for (const int start : LineStarts()) {
            // The first line follows no break, and there is no character before it to look at.
            if (start == 0) continue;
            EXPECT_EQ(std::u32string_view(U"，。、；：！？）」』").find(characters[start]), std::u32string_view::npos)
                << language << " breaks before a closing mark at " << start;
            EXPECT_EQ(std::u32string_view(U"（「『").find(characters[start - 1]), std::u32string_view::npos)
                << language << " breaks after an opening mark at " << start;
        }
        EXPECT_THAT(LineStarts(), testing::Contains(5)) << language << ": " << testing::PrintToString(LineStarts());
    }
}

TEST_F(TextBlockTest, APathBreaksOnlyAtItsSlashesAndNeverAfterTheOneThatOpensIt) {
    const char* const sentences[] = {
        "Nothing can be written in the folder /tmp/ob/ro, so what you play now will not be kept.",
        "Im Ordner /home/traveller/.local/share/halvane/profile kann nichts geschrieben werden.",
    };
    for (const char* sentence : sentences) {
        const std::u32string characters = unicode::Decode(sentence);
        bool brokeInsideThePath = false;
        // Many widths are tried so that breaks fall in different places along the path. The tall
        // box keeps the height from forcing the text to shrink.
        for (float width = 160; width <= 900; width += 20) {
            Set(sentence, {width, 2000});
            for (const int start : LineStarts()) {
                // Of all line starts, just those right after a slash matter here; breaks at spaces
                // are passed over.
                if (start < 1 || characters[start - 1] != U'/') continue;
                // The slash that opens the path follows a space. A line ending in "folder /" would
                // have that space two characters before the next line's start.
                EXPECT_TRUE(start >= 2 && characters[start - 2] != U' ')
                    << "a lone slash ends a line at width " << width << ": " << sentence;
                brokeInsideThePath = true;
            }
        }
        // Without this, the check in the loop could pass simply because no line ever broke after a
        // slash.
        EXPECT_TRUE(brokeInsideThePath) << "a path too long for its line breaks after one of its inner slashes";
    }
}

/// The family of each character of a one-line paragraph.
std::vector<std::string> FamiliesOf(const Paragraph& paragraph) {
    std::vector<std::string> families;
    for (const Paragraph::Glyph& glyph : paragraph.GlyphsOf(0)) {
        // The description belongs to the caller and has to be freed. The family name lives inside
        // it, so it is copied into the list first.
        PangoFontDescription* description = pango_font_describe(glyph.font.get());
        families.emplace_back(pango_font_description_get_family(description));
        pango_font_description_free(description);
    }
    return families;
}

Paragraph ShapedLine(const char* text, const std::string& language = {}) {
    Paragraph paragraph(RichText::Literal(text), "Nunito Bold", language);
    paragraph.Wrap(std::nullopt, Paragraph::Breaks::BetweenWords);
    return paragraph;
}

TEST_F(TextBlockTest, EachSymbolLanguageDrawsInItsOwnFamilyWhateverOrderTheBundlesBringThemIn) {
    // As the game's bundles bring them: Chinese first, Korean after.
    for (const char* family : {"Noto Sans SC", "Noto Sans TC", "Noto Sans KR"}) Fonts::AddFallback(family);
    struct Case {
        const char* language;
        const char* family;
        const char* text;
    };
    // The ideographs that the languages share differ in their strokes, and Taiwan centres its full-width
    // punctuation where the mainland sets it low on the left; 擀 and the marks are in numbered parts of their family.
    // The Korean family has no ideographs: Korean takes the old forms that the Japanese one draws. (The marks it
    // shares with the others are left out: the Korean texts use none, so the bundle carries none of its own.)
    for (const auto& [language, family, text] : {
             Case{"ja", "Noto Sans JP", "直骨写角述「」"},
             Case{"ko", "Noto Sans KR", "한국어"},
             Case{"ko", "Noto Sans JP", "日本語繁體"},
             Case{"zh-TW", "Noto Sans TC", "直骨角述擀，！（）・"},
             Case{"zh-CN", "Noto Sans SC", "直骨写角述擀，！"},
         }) {
        Fonts::SetLanguage(language);
        const std::vector<std::string> families = FamiliesOf(ShapedLine(text));
        // The expected list repeats one family for as many glyphs as there are, so a single glyph
        // from another font fails the test, and the message shows which.
        EXPECT_EQ(families, std::vector<std::string>(families.size(), family)) << language << ": " << text;
    }
}

TEST_F(TextBlockTest, TheIdeographsFamiliesComeInTheOrderOfEachLanguagesFormsWhereTheBundlesPutTheFirst) {
    Fonts::AddFallback("Noto Naskh Arabic");
    Fonts::AddFallback("Noto Sans SC");
    Fonts::AddFallback("Noto Sans TC");
    Fonts::AddFallback("Noto Sans KR");
    // Keeps the ideograph families in the order they came in and drops the rest. It works on a
    // copy, so the full list can still be checked by position afterwards.
    const auto han = [](std::vector<std::string> families) {
        const std::set<std::string> ideographs = {"Noto Sans JP", "Noto Sans KR", "Noto Sans SC", "Noto Sans TC"};
        std::erase_if(families, [&](const std::string& family) { return !ideographs.contains(family); });
        return families;
    };
    struct Case {
        const char* language;
        std::vector<std::string> order;
    };
    for (const auto& [language, order] : {
             Case{"ko", {"Noto Sans KR", "Noto Sans JP", "Noto Sans TC", "Noto Sans SC"}},
             Case{"ja", {"Noto Sans JP", "Noto Sans KR", "Noto Sans TC", "Noto Sans SC"}},
             Case{"zh-TW", {"Noto Sans TC", "Noto Sans SC", "Noto Sans JP", "Noto Sans KR"}},
             Case{"zh-CN", {"Noto Sans SC", "Noto Sans TC", "Noto Sans JP", "Noto Sans KR"}},
             Case{"de", {"Noto Sans SC", "Noto Sans TC", "Noto Sans JP", "Noto Sans KR"}},
         }) {
        // The Japanese family is not among those added above, yet it has its place in each order.
        // German, which has no ideographs, gets the same order as zh-CN.
        const std::vector<std::string> families = Fonts::FamiliesFor("Nunito Black", language);
        EXPECT_EQ(han(families), order) << language;
        // The text's own font first, then what the bundles brought, and the system's Noto after them.
        EXPECT_EQ(families.front(), "Nunito Black");
        EXPECT_EQ(families.at(1), "Noto Naskh Arabic");
        // The first ideograph family that was added came right after the Arabic one, so the group
        // starts at place 2, led by the language's own family. The plain Noto Sans at 6 leaves
        // room for the four of them.
        EXPECT_EQ(families.at(2), order.front()) << language;
        EXPECT_EQ(families.at(6), "Noto Sans") << language;
    }
    Fonts::SetLanguage("ko");
    EXPECT_EQ(Fonts::FamiliesFor("Nunito Black"), Fonts::FamiliesFor("Nunito Black", "ko"))
        << "no language is the game's";
}

TEST_F(TextBlockTest, ATextInALanguageOfItsOwnDrawsWholeInThatLanguagesFamilyWhateverTheGameSpeaks) {
    struct Case {
        const char* game;
        const char* language;
        const char* text;
        const char* family;
    };
    // The Japanese family lacks 简, and the game's own language would draw the name of another in two families.
    for (const auto& [game, language, text, family] : {
             Case{"ja", "zh-CN", "简体中文", "Noto Sans SC"},
             Case{"zh-CN", "ja", "日本語", "Noto Sans JP"},
             Case{"ja", "zh-TW", "繁體中文", "Noto Sans TC"},
             Case{"zh-TW", "ko", "한국어", "Noto Sans KR"},
         }) {
        Fonts::SetLanguage(game);
        // The text's language is passed along with it and must win over the game's, which was just
        // set to another.
        const std::vector<std::string> families = FamiliesOf(ShapedLine(text, language));
        EXPECT_EQ(families, std::vector<std::string>(families.size(), family)) << text << " in " << game;
    }
    Fonts::SetLanguage("ja");
    // With no language of its own the same name is drawn in two families: 简 falls to the Chinese
    // one, the rest can stay with the Japanese.
    EXPECT_THAT(FamiliesOf(ShapedLine("简体中文")), testing::Contains("Noto Sans SC"))
        << "in the game's language, the Japanese family lacks 简";
    EXPECT_THAT(FamiliesOf(ShapedLine("简体中文")), testing::Contains("Noto Sans JP"));
}

TEST_F(TextBlockTest, AlignsInItsBox) {
    Set("Hi", {400, 300}, {.align = TextAlign::Left, .verticalAlign = VerticalAlign::Top});
    EXPECT_FLOAT_EQ(block.Bounds().x, 0);
    // The y axis points up: a text at the top ends at the box's height of 300, and one at the
    // bottom starts at 0.
    EXPECT_FLOAT_EQ(block.Bounds().Max().y, 300);
    Set("Hi", {400, 300}, {.align = TextAlign::Right, .verticalAlign = VerticalAlign::Bottom});
    EXPECT_FLOAT_EQ(block.Bounds().Max().x, 400);
    EXPECT_NEAR(block.Bounds().y, 0, 0.001f);
}

TEST_F(TextBlockTest, EveryCaretPositionIsFoundAgainFromItsPlace) {
    for (const char* text : {"", "office ж🦊 wraps over here\n\nend\n", "مرحبا بكم"}) {
        Set(text, {300, 600}, {.richText = false});
        // There is one more caret position than there are characters, as the caret can also stand
        // after the last. An empty text therefore still has position 0 to check.
        for (int character = 0; character <= block.CharacterCount(); ++character) {
            EXPECT_EQ(block.CursorAt(block.CursorRect(character).Center()), character) << text;
        }
    }
    // The block still holds the last text of the loop, so the Arabic one has to stay at the end of
    // the list.
    EXPECT_GT(block.CursorRect(0).x, block.CursorRect(3).x) << "Arabic runs from the right";
}

TEST_F(TextBlockTest, ArabicLettersJoin) {
    // Letters that join lose their wide isolated shapes, so three of them together take less room
    // than two alone.
    EXPECT_LT(TextBlock::Measure("ببب", {}).x, 2 * TextBlock::Measure("ب", {}).x);
}

TEST_F(TextBlockTest, LinksAreHitWhereTheirLettersAre) {
    Set("See <link=\"terms\">terms</link> or <a href='https://example.org/a?b=1'>help</a>", {900, 100});
    const auto linkAfter = [&](int character) {
        // The caret stands on the edge between two letters; three units to the right the point
        // lies inside the letter that follows.
        return block.LinkAt(block.CursorRect(character).Center() + Vec2(3, 0));
    };
    EXPECT_EQ(linkAfter(1), std::nullopt);
    EXPECT_EQ(linkAfter(4), "terms");
    EXPECT_EQ(linkAfter(10), std::nullopt);
    // Positions count the shown text, "See terms or help", without its tags: "terms" starts at 4
    // and "help" at 13.
    EXPECT_EQ(linkAfter(14), "https://example.org/a?b=1");
}

TEST_F(TextBlockTest, ReportsWhatItCannotShow) {
    // Thin spaces, line breaks and tabs have nothing to draw, and must not be reported as missing
    // glyphs.
    Set("a\u2009<sprite=\"kit/coin\">\n\tb", {900, 200});
    EXPECT_FALSE(block.HasMissingGlyphs());
    EXPECT_THAT(block.MissingSprites(), testing::IsEmpty());
    // U+3FFF0 is an unassigned code point, so fonts have no glyph for it.
    Set("\U0003FFF0<sprite=999>", {900, 100});
    EXPECT_TRUE(block.HasMissingGlyphs());
    EXPECT_THAT(block.MissingSprites(), ElementsAre("text/999"));
}

class TextDrawingTest : public testing::Test {
protected:
    // Centres the label on the stage of 400 by 100, and scales it so that one unit of the font
    // size is one pixel of the picture.
    TextDrawingTest() {
        label.Object().SetPosition(Vec2(200, 50));
        label.Object().SetLocalScale(Sprite::DefaultPixelsPerUnit);
    }

    void Show(std::string text) {
        label.SetText(std::move(text));
        stage.Shoot();
    }

    int ColouredPixels() const {
        // Counts pixels with clearly more red than blue. A blue label's own letters have none, so
        // what is counted comes from pictures that kept their colours.
        return static_cast<int>(std::ranges::count_if(stage.picture.Pixels(), [](Pixel p) { return p.r > p.b + 60; }));
    }

    Stage stage{{400, 100}};
    WorldText& label = SceneObject::Create("Label").AddComponent<WorldText>();
};

TEST_F(TextDrawingTest, EveryScriptDraws) {
    for (const char* text : {"Łódź ğış", "Уровень", "مستوى", "レベル達成", "레벨 완료", "关卡完成", "ระดับ"}) {
        Show(text);
        EXPECT_FALSE(label.Block().HasMissingGlyphs()) << text;
        EXPECT_GT(stage.Count(White), 300) << text;
    }
}

TEST_F(TextDrawingTest, EmojiAndSpritesKeepTheirColours) {
    label.color = {0, 0, 1, 1};
    for (const char* text : {"🦊", "<sprite=\"kit/coin\">"}) {
        Show(text);
        EXPECT_GT(ColouredPixels(), 500) << text;
    }
}

TEST_F(TextDrawingTest, AnOutlineLiesBehindAllLettersAndTheWholeIsOneDrawCall) {
    Show("Level 12");
    const int letters = stage.Count(White);
    label.SetStyle(
        {.outline = 0.1f, .outlineColor = {1, 0, 0, 1}, .shadow = {0, -0.1f}, .shadowColor = Color{0, 0, 1, 1}});
    stage.Shoot();
    // The white area may change by a twentieth at most. An outline drawn over a neighbouring
    // letter would cost more of it.
    EXPECT_NEAR(stage.Count(White), letters, letters / 20.0);
    EXPECT_GT(stage.Count(Red), letters / 2);
    EXPECT_GT(stage.Count(Blue), 100);
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 1);
}

TEST_F(TextDrawingTest, HiddenLettersKeepTheirPlaceAndLeaveNoOutline) {
    label.SetStyle({.outline = 0.1f, .outlineColor = {1, 0, 0, 1}});
    Show("HH<color=#00000000>HH</color>");
    // Copied, because the next shot replaces the stage's picture.
    const Bitmap transparent = stage.picture;
    EXPECT_GT(stage.Count(White), 300);
    // The text is centred at 200, so the two hidden letters lie to the right of it. The strip
    // starts at 210 to leave room for the outline of the visible ones.
    EXPECT_TRUE(
        std::ranges::all_of(transparent.Cropped({210, 0, 190, 100}).Pixels(), [](Pixel p) { return p == Black; }));

    label.SetMaxVisibleCharacters(2);
    Show("HHHH");
    EXPECT_TRUE(std::ranges::equal(stage.picture.Pixels(), transparent.Pixels()));
}

TEST_F(TextDrawingTest, AWatchHearsEachRunOfVisibleLettersAtItsSizeOnTheScreenWhetherDrawnOrTraced) {
    // Nine characters are exactly "Big small", so neither the sprite nor "hidden" may be heard.
    label.SetMaxVisibleCharacters(9);
    std::vector<std::pair<std::string, float>> runs;
    const auto watched = [&](const std::function<void()>& draw) {
        runs.clear();
        // The watch listens for as long as this object lives, which ends with the call to the
        // lambda. A copy of the runs is returned, while the list itself keeps the last ones heard.
        const TextBlock::DrawWatch watch([&](const TextBlock& block, const TextBlock::DrawnRun& run) {
            EXPECT_EQ(&block, &label.Block());
            runs.emplace_back(run.letters, run.pixelSize);
        });
        draw();
        return runs;
    };
    Show("Big <size=50%>small</size> <sprite=\"kit/coin\">hidden");
    const auto drawn = watched([&] { stage.Shoot(); });
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].first, "Big");
    EXPECT_EQ(drawn[1].first, "small");
    EXPECT_NEAR(drawn[0].second, label.Block().FittedFontSize(), 0.01) << "a design pixel to a pixel of the screen";
    EXPECT_NEAR(drawn[1].second, drawn[0].second / 2, 0.01);
    EXPECT_EQ(watched([] { Graphics::Trace(); }), drawn);
    // Outside a watch nothing is heard.
    stage.Shoot();
    // The list still equals the first result, so the shot above added nothing to it.
    EXPECT_EQ(runs, drawn);
}

TEST_F(TextDrawingTest, ATextSurvivesTheAtlasFillingUp) {
    Show("Stay");
    const Bitmap before = stage.picture;
    auto& crowd = label.Object().Clone(nullptr).RequireComponent<WorldText>();
    crowd.SetStyle({.fontSize = 200});
    std::u32string characters(250, U'一');
    // Fills the string with 250 consecutive ideographs from U+4E10 on. All differ, so at size 200
    // each needs its own large place in the atlas.
    std::iota(characters.begin(), characters.end(), U'丐');
    crowd.SetText(unicode::Encode(characters));
    stage.Shoot();
    // The crowd has to be gone before the next shot, or its letters would spoil the comparison.
    // "Stay" must then look the same even if its glyphs lost their places.
    crowd.Object().DestroyImmediate();
    stage.Shoot();
    EXPECT_TRUE(std::ranges::equal(stage.picture.Pixels(), before.Pixels()));
}

}  // namespace
}  // namespace hv::test
