/*
 * Covers the small helpers for text, encryption, versions, geometry, weighted draws and pools. The
 * pool tests compare addresses, because reuse of the same memory is what the pools promise, and
 * they show how long a caller may hold what a pool lends.
 */
#include <gtest/gtest.h>

#include "framework/util/ClientVersionUtilites.hpp"
#include "framework/util/CryptoHelper.hpp"
#include "framework/util/Geometry.hpp"
#include "framework/util/Helper.hpp"
#include "framework/util/MathUtil.hpp"
#include "framework/util/Pools.hpp"
#include "framework/util/StringExtensions.hpp"
#include "framework/util/TextsUtilites.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Settings.hpp"
#include "platform/core/Strings.hpp"
#include "platform/core/Time.hpp"
#include "platform/text/RichText.hpp"
#include "tests/framework/ExpectTexts.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv {
namespace {

using namespace std::chrono_literals;
using test::ExpectTexts;

TEST(Helper, WritesAmounts) {
    // FormatWithThinSpace sets at most two separators here, so the thousands of millions stay
    // joined as 1234. It rounds 999.5 up to 1000, and 0.3 gives an empty text although 0 gives
    // "0". Ordinals look at the last two digits: 112 takes "th", not "nd". The MD5 of an empty
    // text is an empty text, not a digest.
    ExpectTexts({{Helper::FormatWithThinSpace(1234567), "1_234_567"},
                 {Helper::FormatWithThinSpace(1234567890), "1234_567_890"},
                 {Helper::FormatWithThinSpace(999.5), "1_000"},
                 {Helper::FormatWithThinSpace(0), "0"},
                 {Helper::FormatWithThinSpace(0.3), ""},
                 {Helper::RealMoneyToString(1234.5), "$_1,234.5"},
                 {Helper::RealMoneyToString(20), "$_20"},
                 {StringExtensions::ToShortCountFormat(999), "999"},
                 {StringExtensions::ToShortCountFormat(1001), "1.0K"},
                 {StringExtensions::ToShortCountFormat(2'000'000), "2KK"},
                 {StringExtensions::ToShortCountFormat(1'234'567), "1.2KK"},
                 {std::string(StringExtensions::ToOrdinalNumber(112)), "th"},
                 {std::string(StringExtensions::ToOrdinalNumber(23)), "rd"},
                 {TextsUtilites::BytesToString(1536), "1.5KB"},
                 {TextsUtilites::BytesToString(-2048), "-2KB"},
                 {CryptoHelper::CreateMD5(""), ""},
                 {CryptoHelper::CreateMD5("abc"), "900150983CD24FB0D6963F7D28E17F72"}});
}

TEST(Helper, NamesAreNeitherMistakenForBase64NorForMarkup) {
    // Four letters of the Base64 alphabet make a well-formed group, so alphabet and length alone
    // would take this name for encoded text.
    EXPECT_FALSE(CryptoHelper::IsBase64("Wolf"));
    EXPECT_TRUE(CryptoHelper::IsBase64(""));
    EXPECT_EQ(CryptoHelper::FromBase64(CryptoHelper::ToBase64("Вовк")), "Вовк");
    // The text decodes to the single byte FF, which is not valid UTF-8 and comes back as the
    // replacement character.
    EXPECT_EQ(CryptoHelper::FromBase64("/w=="), "\uFFFD");

    const Color red{1, 0, 0, 0.5f};
    // An alpha of 0.5 is 127.5 of 255 and is cut to 127, hence 7F.
    EXPECT_EQ(StringExtensions::SetColor("Ann", red, true), "<b><color=#FF00007F>Ann</color></b>");
    const std::string hostile = "clrHex</color><size=900>text</noparse><b>";
    // Tags inside a name must come out as plain characters: parsing the coloured text gives back
    // the name unchanged, closing tags included.
    EXPECT_EQ(RichText::Parse(StringExtensions::SetColor(hostile, red), 10).text, hostile);
}

TEST(TextsUtilites, FiltersATypedName) {
    // The position counts characters, not bytes: é takes two bytes but one place. A second space
    // in a row is dropped, while a space after a line break is kept.
    EXPECT_EQ(TextsUtilites::InputValidator("é ", 2, U' '), TextsUtilites::EMPTY_CHAR);
    EXPECT_EQ(TextsUtilites::InputValidator("a\n", 2, U' '), U' ');
    EXPECT_EQ(TextsUtilites::InputValidator("", 0, U'〈'), U'<');
    EXPECT_EQ(TextsUtilites::InputValidator("", 0, U'ж'), U'ж');
    EXPECT_EQ(TextsUtilites::InputValidator("", 0, U'☃'), TextsUtilites::EMPTY_CHAR);

    // Line feed, carriage return and the paragraph separator U+2029 do not count as blanks, but
    // U+0085 and the line separator U+2028 do.
    const std::pair<char32_t, bool> blanks[] = {{U'\t', true},     {U'\n', false},     {U'\r', false},
                                                {U'\u00A0', true}, {U'\u0085', true},  {U'\u2009', true},
                                                {U'\u2028', true}, {U'\u2029', false}, {U'x', false}};
    for (const auto& [character, isBlank] : blanks) {
        // The cast prints the code as a number, since C++20 streams do not accept char32_t.
        EXPECT_EQ(TextsUtilites::IsWhiteSpace(character), isBlank) << static_cast<int>(character);
    }
}

TEST(CryptoHelper, DecryptsOnlyWithThePasswordAndTheSalt) {
    test::TestRun run;
    const std::string secret = CryptoHelper::Encrypt("Привіт", "key");
    EXPECT_EQ(CryptoHelper::Decrypt(secret, "key"), "Привіт");
    EXPECT_EQ(CryptoHelper::Decrypt(secret, "other"), std::nullopt);
    // Without its first four characters the text is still Base64, so the failure is an empty
    // result; only text that is not Base64 throws.
    EXPECT_EQ(CryptoHelper::Decrypt(secret.substr(4), "key"), std::nullopt);
    EXPECT_THROW(CryptoHelper::Decrypt("not base64!", "key"), std::invalid_argument);
    // The salt comes from the settings, so changing it makes everything encrypted before
    // unreadable, even with the right password.
    Settings::Set("crypto-salt", "0123456789abcdef");
    EXPECT_EQ(CryptoHelper::Decrypt(secret, "key"), std::nullopt);
}

TEST(ClientVersion, ComparesPartByPart) {
    test::TestRun run;
    Settings::Set("version", "1.10.0");
    // Parts compare as numbers: 10 is above 9, though "1.10" sorts before "1.9" as text.
    EXPECT_TRUE(ClientVersionUtilites::CheckVersion("1.9.5"));
    EXPECT_FALSE(ClientVersionUtilites::CheckVersion("1.10.1"));
    EXPECT_THROW(ClientVersionUtilites::CheckVersion("1.x"), std::invalid_argument);
}

TEST(Geometry, ConvertsIsometricCellsAndClampsToASegment) {
    EXPECT_EQ(IsoWorld::IsoToWorld(Point{0, 1}), Vec2(-1.8f, 0.9f));
    EXPECT_EQ(IsoWorld::WorldToIso({1.8f, 1.8f}), (Point{1, 0}));
    EXPECT_EQ(IsoWorld::WorldToIso({-1, 0}), (Point{-1, 0}));
    // The two conversions disagree on this point, cell -1 against 0, so one cannot stand in for
    // the other.
    EXPECT_EQ(IsoWorld::WorldToIsoV2({-1, 0}), Vec2(0));
    // The point is projected onto the segment, which drops its height of 7; a projection past the
    // end, as below, stops at the end.
    EXPECT_EQ(VectorUtils::ClampPoint({3, 7, 0}, {0, 0, 0}, {4, 0, 0}), Vec3(3, 0, 0));
    EXPECT_EQ(VectorUtils::ClampPoint({9, 1, 0}, {0, 0, 0}, {4, 0, 0}), Vec3(4, 0, 0));
}

TEST(MathUtil, ADrawOfTheSumFallsToTheFirstIndex) {
    RandomStream random(1);
    const int weights[] = {9, 0, 5};
    int first = 0;
    // The range skips the 9, leaving a sum of 5. Draws run from 0 to 5, six values, and a draw of
    // 5 falls to index 1 despite its zero weight: 6000 / 6 = 1000.
    for (int i = 0; i < 6000; ++i) first += MathUtil::RandomWithProbabilityTable(random, 1, 2, weights) == 1;
    EXPECT_NEAR(first, 1000, 100);
}

TEST(ListPool, AReturnedListComesBackEmptyWithItsMemory) {
    test::TestRun run;
    std::vector<int> list = ListPool<int>::Pop(std::array{1, 2, 3});
    const int* memory = list.data();
    // Moving hands over the buffer itself, so the address noted before can be found again in the
    // list popped next.
    ListPool<int>::Push(std::move(list));
    const std::vector<int> reused = ListPool<int>::Pop();
    EXPECT_TRUE(reused.empty());
    EXPECT_EQ(reused.data(), memory);
}

TEST(ArrayPool, ToArrayKeepsOneArrayForEachLength) {
    test::TestRun run;
    const std::span<int> first = ArrayPool<int>::ToArray(std::vector{1, 2});
    const std::span<int> second = ArrayPool<int>::ToArray(std::vector{3, 4});
    // The span points into the pool's own array for length 2, so the second call overwrites what
    // the first returned. Use or copy the values before asking for the same length again.
    EXPECT_EQ(first.data(), second.data());
    EXPECT_EQ(std::vector(first.begin(), first.end()), (std::vector{3, 4}));
    EXPECT_NE(ArrayPool<int>::ToArray(std::vector{5}).data(), first.data());
}

TEST(EnumerablePool, ASequenceServesOnePassAndThenReturnsToThePool) {
    test::TestRun run;
    const std::vector<int> values{1, 2, 3};
    auto& sequence = EnumerablePool<int>::Pop(values);
    std::vector<int> seen;
    for (const int value : sequence) seen.push_back(value);
    EXPECT_EQ(seen, values);
    // Reaching the end of the loop gave the sequence back, so this call hands out the same object;
    // a reference must not be used after its pass.
    EXPECT_EQ(&EnumerablePool<int>::Pop(values), &sequence);

    auto& abandoned = EnumerablePool<int>::Pop(values);
    for (const int value : abandoned) {
        if (value == 2) break;
    }
    // Leaving the loop early skips the return to the pool, so the next call gets another object.
    EXPECT_NE(&EnumerablePool<int>::Pop(values), &abandoned);
}

}  // namespace
}  // namespace hv
