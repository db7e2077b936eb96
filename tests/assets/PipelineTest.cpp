/*
 * Runs the whole asset build on small sources written to a scratch folder and reads back what it
 * leaves there: sprite records, atlas pages, packs and manifests. The fixture supplies the theme
 * and an empty bundle list, and the builds within a test share one cache, so a second Build shows
 * what is reused. Pixels are checked by cutting a sprite out of its page by the rect in its
 * record.
 */
#include <gmock/gmock.h>

#include "platform/render/Bitmap.hpp"
#include "platform/storage/Crypto.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/Resources.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "tools/assets/Pipeline.hpp"

namespace hv::pipeline {
namespace {

using testing::AllOf;
using testing::HasSubstr;

constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};
constexpr Pixel White{255, 255, 255, 255};

class PipelineTest : public testing::Test {
protected:
    PipelineTest() {
        // A palette colour is reached without the word palette: art writes {red.body} for this red
        // and {ink} for the blue.
        Put("theme.json", R"({"colors": {"ink": "#00f"}, "palette": {"red": {"body": "#f00"}}})");
        Put("bundles.json", "{}");
    }

    void Put(const std::string& path, std::string_view text) const { WriteFile(Assets / path, text); }
    void PutArt(const std::string& path, std::string_view body) const {
        Put("art/" + path, fmt::format("<svg>\n{}\n</svg>", body));
    }

    // Returns how much had to be made, which is 0 when nothing has changed since the last build.
    int Build() const {
        return BuildAssets({Assets, HALVANE_NODE_MODULES, Output}, Cache(_scratch.Path() / "cache", "test"));
    }

    Json Record(const std::string& sprite) const { return ReadJson(Output / "resources" / (sprite + ".sprite")); }

    /// The sprite as it lies in its atlas page, with `margin` texels around it.
    Bitmap Texels(const std::string& sprite, int margin = 0) const {
        const Json record = Record(sprite);
        const std::string page = record["texture"];
        const auto [x, y, width, height] = record["rect"].get<std::array<int, 4>>();
        return Bitmap::Decode(ReadFile(Output / "resources" / (page + ".png")), page)
            .Cropped({x - margin, y - margin, width + 2 * margin, height + 2 * margin});
    }

private:
    // Stands above Assets and Output because their initialisers read its path.
    ScratchFolder _scratch;

protected:
    const fs::path Assets = _scratch.Path() / "assets";
    const fs::path Output = _scratch.Path() / "data";
};

TEST_F(PipelineTest, VariantsAreDrawnFromLibrariesAndTheTheme) {
    PutArt("_shapes.svg",
           R"(<macro name="box" fill="{ink}"><rect width="{w}" height="{h}" fill="{fill}"/><children/></macro>)");
    PutArt("a/b.svg", R"(
        <sprite for="n in 1..2" name="box{n}" also="/Other/{n}" size="20 10" density="2" border="3 4" joint="5 10">
          <box><box if="n == 2" fill="{red.body}" at="10 0"/></box>
        </sprite>)");
    Build();

    // Density 2 makes 40 by 20 texels of the 20 by 10 units, so the inner box at 10 units starts
    // at texel 20, and (30, 10) tells the two variants apart.
    EXPECT_EQ(Texels("a/box1").At(30, 10), Blue);
    EXPECT_EQ(Texels("a/box2").At(10, 10), Blue);
    EXPECT_EQ(Texels("a/box2").At(30, 10), Red);
    const Json record = Record("a/box2");
    EXPECT_EQ(record["size"], Json({20, 10}));
    // The joint 5 10 in a size of 20 10 gives 5 / 20 = 0.25 across and 1 - 10 / 10 = 0 upward,
    // since the pivot counts from the bottom.
    EXPECT_EQ(record["pivot"], Json({0.25, 0}));
    EXPECT_EQ(record["border"], Json({3, 4, 3, 4}));
    // The leading slash in "also" names the sprite from the root, not from the folder a. The
    // records are equal, rect and page included, so both names share one picture.
    EXPECT_EQ(record, Record("Other/2"));
}

TEST_F(PipelineTest, OutlinesAreRoundAndInsideCutsToItsShape) {
    PutArt("a.svg", R"(
        <sprite name="a" size="60" origin="center">
          <inside outline="10 #fff"><circle r="15" fill="#f00"/><rect width="30" height="30" fill="#00f"/></inside>
        </sprite>
        <sprite name="b" size="32" origin="center"><noto name="fox" size="32" silhouette="#00f"/></sprite>)");
    Build();

    // The centre lies at (30, 30), the circle reaches 15 from it and the outline 25. Texel (35,
    // 35) is about 7 away, (45, 45) about 21 and so in the outline although the rect covers it,
    // and (50, 50) about 28, which is beyond a round outline but within a square one.
    const Bitmap a = Texels("a");
    EXPECT_EQ(a.At(25, 25), Red);
    EXPECT_EQ(a.At(35, 35), Blue);
    EXPECT_EQ(a.At(45, 45), White);
    EXPECT_EQ(a.At(50, 50).a, 0);
    EXPECT_EQ(Texels("b").At(16, 20), Blue);
}

TEST_F(PipelineTest, SpritesSpillOntoFurtherPagesAndNeverTouch) {
    // The sizes run from 300 by 904 to 1004 by 464 and add up to nearly five million texels, too
    // many for one page.
    PutArt("a.svg", R"(<sprite for="i in 0..11" name="s{i}" size="{300 + i * 64} {904 - i * 40}">
                         <rect width="{w}" height="{h}" fill="{i % 2 ? #f00 : #00f}"/></sprite>)");
    Build();

    std::set<std::string> pages;
    for (int i = 0; i < 12; ++i) {
        const std::string name = fmt::format("s{}", i);
        pages.insert(Record(name)["texture"]);
        // The cut is four texels wider on each side, so a sprite's colour has to run on past its
        // edge; otherwise a neighbour could bleed in when the texture is filtered.
        const Bitmap texels = Texels(name, 4);
        EXPECT_GE(texels.Width(), 300 + i * 64);
        const auto isOwn = [&](Pixel pixel) { return pixel == (i % 2 ? Red : Blue); };
        EXPECT_TRUE(std::ranges::all_of(texels.Pixels(), isOwn)) << name;
    }
    EXPECT_GT(pages.size(), 1u);
}

TEST_F(PipelineTest, OnlyWhatChangedIsMadeAgainAndWhatIsGoneIsRemoved) {
    Put("config/Colors.json", R"(["#f00"])");
    PutArt("a/x.svg", R"(<data name="fills" src="config/Colors.json"/>
                         <sprite name="x" size="4"><rect width="4" height="4" fill="{fills[0]}"/></sprite>)");
    PutArt("b/y.svg", R"(<sprite name="y" size="4"/>)");
    Build();
    EXPECT_EQ(Build(), 0);

    Put("config/Colors.json", R"(["#00f"])");
    EXPECT_EQ(Build(), 2);
    // The art file itself is unchanged; it is drawn again because it reads Colors.json through its
    // data element.
    EXPECT_EQ(Texels("a/x").At(1, 1), Blue);

    fs::remove(Output / "resources/a/x.sprite");
    fs::remove(Assets / "art/b/y.svg");
    // A lost output is made again from an unchanged source, and the removal of y does not add to
    // the count.
    EXPECT_EQ(Build(), 1);
    EXPECT_TRUE(fs::exists(Output / "resources/a/x.sprite"));
    EXPECT_FALSE(fs::exists(Output / "resources/b/y.sprite"));
}

TEST_F(PipelineTest, BundledResourcesAreNotBuiltInAndTheGameMountsTheirPack) {
    const test::TestRun run;
    // The pattern ignores case, as Cities/Faraway falls under cities/Far*. It also splits one art
    // file: Near is built in and Far goes to the pack.
    Put("bundles.json", R"({"far": ["cities/Far*"]})");
    Put("templates/Cities/Faraway.json", "{}");
    PutArt("cities/c.svg", R"(<sprite for="n in ['Near', 'Far']" name="{n}" size="4"/>)");
    Build();

    EXPECT_TRUE(fs::exists(Output / "resources/cities/Near.sprite"));
    EXPECT_FALSE(fs::exists(Output / "resources/cities/Far.sprite"));
    const std::string pack = ReadFile(Output / "cdn/bundles/far");
    const Json listed = {{"Name", "far"}, {"Hash", crypto::ToHex(crypto::Md5(pack))}, {"FileSize", pack.size()}};
    EXPECT_EQ(ReadJson(Output / "resources/AssetBundlesManifest.config")["Bundles"], Json::array({listed}));

    const auto bundle = AssetBundle::Mount(pack);
    EXPECT_TRUE(Resources::Exists(ResourceKind::Template, "cities/faraway"));
    const std::string page = Json::parse(Resources::Read(ResourceKind::Sprite, "cities/far").value())["texture"];
    EXPECT_TRUE(Resources::Exists(ResourceKind::Texture, page));

    // A change to one template alters the pack, so its hash has to differ from the one listed
    // before.
    Put("templates/Cities/Faraway.json", R"({"active": false})");
    Build();
    EXPECT_NE(ReadJson(Output / "cdn/bundles/AssetBundlesManifest.json")["Bundles"][0]["Hash"], listed["Hash"]);
}

TEST_F(PipelineTest, AFaultIsNamedInEveryRunUntilItIsMended) {
    const auto sprite = [](std::string_view body) {
        return fmt::format("<svg>\n<sprite name='s' size='4'>{}</sprite></svg>", body);
    };
    const struct {
        std::string file, text, place, problem;
    } cases[] = {
        {"art/x.svg", "<svg><sprite></svg>", "x.svg", "line 1"},
        {"art/x.svg", sprite("<rect width='{wide}'/>"), "x.svg:2", "unknown name \"wide\""},
        {"art/x.svg", sprite("<rect fill='{red.bdy}'/>"), "x.svg:2", "{red.bdy} has no value"},
        {"art/x.svg", sprite("<slub/>"), "x.svg:2", "<slub>"},
        {"art/x.svg", sprite("<noto name='no-such'/>"), "x.svg:2", "no-such"},
        {"art/x.svg", sprite("<g outline='3'/>"), "x.svg:2", "WIDTH COLOUR"},
        {"art/x.svg", "<svg><macro name='m'><m/></macro><m/></svg>", "x.svg:1", "without end"},
        {"art/x.svg", "<svg><sprite name='big' size='3000'/></svg>", "big", "2048"},
        {"art/x.svg", "<svg><sprite name='../up' size='4'/></svg>", "x.svg:1", "not a resource name"},
        {"art/x.svg", "<svg><sprite name='s' also='S' size='4'/></svg>", "art/", "two sprites"},
        {"art/more/x.svg", "<svg><sprite name='/TAKEN' size='4'/></svg>", "art/more", "made by both"},
        {"audio/x.json", R"({"Ping": {"notes": "F#5"}})", "x.json: Ping", "C major"},
        {"audio/x.json", R"({"Ping": {"decy": 1}})", "x.json: Ping", "\"decy\""},
        {"templates/x.json", "{,}", "x.json", "line 1"},
    };
    // Stays in place for all cases, so that /TAKEN from another folder clashes with it; names that
    // differ only in case count as the same.
    PutArt("taken.svg", R"(<sprite name="taken" size="4"/>)");
    for (const auto& [file, text, place, problem] : cases) {
        Put(file, text);
        // The second attempt shows that a failed build leaves nothing in the cache that would hide
        // the fault.
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_THAT(test::ErrorOf([&] { Build(); }), AllOf(HasSubstr(place), HasSubstr(problem))) << text;
        }
        fs::remove(Assets / file);
        EXPECT_NO_THROW(Build()) << text;
    }
}

}  // namespace
}  // namespace hv::pipeline
