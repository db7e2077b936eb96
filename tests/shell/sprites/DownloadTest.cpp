/*
 * Runs bundle, sprite and avatar loads against an HTTP listener inside the test and checks what is
 * requested, retried, cached and let go. The fixture puts the listener's address into the settings
 * before the context starts, and the listener answers on the strength of a failure counter that
 * the tests set beforehand. Loads advance as the test runs frames, so a test asks, runs until the
 * result settles, then compares the state of prefabs and sprites with the recorded requests. A
 * restart in the middle of a test tells what is stored from what is merely in memory.
 */
#include <atomic>
#include <initializer_list>

#include "contracts/game/IAssetBundleManager.hpp"
#include "platform/core/Settings.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/storage/Folders.hpp"
#include "shell/assets/AssetLoaders.hpp"
#include "shell/assets/AsyncWWWBundleLoader.hpp"
#include "shell/sprites/AsyncSpriteManager.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "shell/sprites/ImageOverrideSpinnerManager.hpp"
#include "standins/composition/StandInServers.hpp"
#include "stubs/IAssetBundleManager.hpp"
#include "tests/shell/ShellFixture.hpp"
#include "tests/support/platform/TestFiles.hpp"

namespace hv::shell {
namespace {

using standins::ServerAnswer;
using standins::ServerRequest;
using testing::ElementsAre;
using testing::HasSubstr;

// The name "Twelve" inside the template is how the tests recognise an instance that came out of
// this bundle.
const std::string Pack = test::PackOf({{"Episodes/Episode_12/Episode_12.template", R"({"name": "Twelve"})"}});

// Gives the same hash whatever bundle is asked about. That hash becomes the query of the bundle's
// key, so keys that the tests build by hand have to use it too.
struct Manifest : game::IAssetBundleManagerStub {
    Hash128 GetBundleHash(std::string_view) const override { return Hash128::Of(Pack); }
};

/// The server has the one bundle and a picture for everybody, once it has failed as often as it is told to.
struct DownloadTest : ShellFixture {
    DownloadTest() {
        server.RecordRequests();
        Settings::Set("server", server.Url());
        Restart();
    }

    // Called again within a test, this replaces the context while stored files stay, which is how
    // the cache is told from memory.
    void Restart() {
        Start({Link::Create<Manifest, game::IAssetBundleManager>(), TypeOf<ImageOverrideSpinnerManager>(),
               Link::Create<AsyncSpriteManager, ISpriteManager>()});
    }

    // Each request uses up one failure whatever its method, so requests for a size count as well
    // as downloads. The counter goes on falling below zero, which still means that nothing fails;
    // a test therefore assigns it instead of adding to it.
    ServerAnswer Answer(const ServerRequest& request) {
        if (failuresLeft-- > 0) return {500};
        return {200, request.path.ends_with("/picture") ? Bitmap(4, 6).EncodePng() : Pack, "application/octet-stream"};
    }

    // Shortens each request to its method and the last part of its path, such as "GET
    // episodes_pack_1". Taking empties the record, so a second call tells just what was asked for
    // since the first.
    std::vector<std::string> TakeRequests() {
        std::vector<std::string> requests;
        for (const ServerRequest& request : server.TakeRequests()) {
            requests.push_back(request.method + " " + request.path.substr(request.path.rfind('/') + 1));
        }
        return requests;
    }

    // Asks without blocking and runs frames until the load has settled, for 5 seconds at the
    // longest. A failed load settles too, so the caller still has to check whether the result is
    // completed or an error.
    PrefabResultPtr Load(const std::string& name) {
        const PrefabResultPtr prefab = Prefabs().Get(name, false);
        EXPECT_TRUE(run.RunUntil([&] { return !prefab->IsLoading(); }, 5)) << name;
        return prefab;
    }

    // Each sprite on a page of its own, named after it, so that a page freed tells which sprite was let go.
    static void PutSprites(std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            // The sprite's JSON below refers to its texture by this very name, and its rect covers
            // the whole 8 by 8 page.
            Resources::Put(ResourceKind::Texture, name + "-page", Bitmap(8, 8).EncodePng());
            Resources::Put(ResourceKind::Sprite, name,
                           fmt::format(R"({{"texture": "{}-page", "textureSize": [8, 8], "rect": [0, 0, 8, 8], )"
                                       R"("size": [8, 8]}})",
                                       name));
        }
    }

    // Returns without waiting, so the sprite may still be loading. The image belongs to its scene
    // object, and the reference must not be used once that object is destroyed.
    ImageOverride& ImageOf(const std::string& name) {
        auto& image =
            Template::FromJson(R"({"Rect": {}, "ImageOverride": {"nativeSize": true}})").Instantiate<ImageOverride>();
        image.SetAsyncSprite(context->Require<ISpriteManager>().GetSprite(name));
        return image;
    }

    // A sprite shown in an image, with its picture's page watched to tell when the sprite lets the picture go.
    struct Shown {
        ImageOverride& image;
        // Weak, because a strong pointer here would itself keep the page alive and hide the
        // release that is being tested.
        std::weak_ptr<Texture> page;
    };

    Shown ShowLoaded(const std::string& name) {
        ImageOverride& image = ImageOf(name);
        const bool loaded = run.RunUntil([&] { return image.GetAsyncSprite()->IsLoaded(); }, 5);
        EXPECT_TRUE(loaded) << name;
        // After a timeout there may be no sprite to ask for its texture, so the page stays empty;
        // the expectation above has already reported the failure.
        return {image, loaded ? image.GetAsyncSprite()->GetSprite().GetTexture() : std::weak_ptr<Texture>()};
    }

    std::atomic<int> failuresLeft = 0;
    // Declared after the counter on purpose: members are built in order and destroyed in reverse,
    // so the counter exists for as long as the listener can call Answer.
    standins::HttpListener server{0, 1, [this](const ServerRequest& request) { return Answer(request); }};
};

TEST_F(DownloadTest, ABundleIsDownloadedOnceAndComesFromTheCacheAfterARestart) {
    // A synchronous request does not wait for a download but fails at once, and that failure does
    // not stand in the way of the asynchronous load below.
    EXPECT_THAT(Prefabs().Get("episode_12", true)->Error(), HasSubstr("not loaded yet"));
    const PrefabResultPtr absent = Prefabs().Get("episode_13", false);
    const PrefabResultPtr episode = Load("episode_12");
    EXPECT_EQ(episode->Instantiate().Name(), "Twelve");
    EXPECT_THAT(episode->Bundle()->Path, testing::EndsWith("/HD/episodes_pack_1?" + Hash128::Of(Pack).ToString()));
    EXPECT_EQ(episode->Bundle()->TotalBytes, std::ssize(Pack));
    EXPECT_EQ(absent->Error(), "Could not load 'episode_13' asset from episode_13");

    // The instance made above is still in the scene, which is what keeps the bundle through this
    // collection. The name is then asked for in capitals to show that case does not matter.
    Prefabs().Collect();
    EXPECT_TRUE(Prefabs().Get("EPISODE_12", true)->IsCompleted()) << "a bundle in use stays";
    EXPECT_THAT(TakeRequests(), ElementsAre("HEAD episodes_pack_1", "GET episodes_pack_1"));

    Restart();
    // With the template gone from memory, the load that follows can succeed without a request only
    // from what was stored.
    EXPECT_FALSE(Template::Find("Episodes/Episode_12/Episode_12"));
    EXPECT_EQ(Load("episode_12")->Instantiate().Name(), "Twelve");
    EXPECT_THAT(TakeRequests(), testing::IsEmpty());
}

TEST_F(DownloadTest, AFailingServerIsTriedThreeTimesAndHoldsUpNothingElse) {
    PutTemplate("Test/A");
    // The first load takes six of the seven failures: three attempts, each asking for the size and
    // then for the bundle. The seventh meets the size request of the second load, whose download
    // then succeeds.
    failuresLeft = 7;
    const PrefabResultPtr builtIn = Prefabs().Get("Test/A", false, PrefabPriority::Low);
    EXPECT_TRUE(Load("episode_12")->IsError());
    EXPECT_EQ(std::ranges::count(TakeRequests(), "GET episodes_pack_1"), 3);
    EXPECT_TRUE(builtIn->IsCompleted());

    // A size that cannot be had does not fail the load; it is reported as 0.
    const PrefabResultPtr withoutSize = Load("episode_12");
    ASSERT_TRUE(withoutSize->IsCompleted()) << "only the request for its size failed";
    EXPECT_EQ(withoutSize->Bundle()->TotalBytes, 0);
}

// The header counts only if all of it is a number that fits: trailing letters, a sign, a leading
// space and a value beyond 64 bits each give 0, the same as an empty header.
TEST(BundleSize, IsUnknownWhenItsHeaderCannotBeRead) {
    const std::pair<std::string_view, int64_t> cases[] = {
        {"1234", 1234}, {"", 0}, {"12ab", 0}, {"-3", 0}, {"99999999999999999999", 0}, {" 7", 0}};
    for (const auto& [header, bytes] : cases) EXPECT_EQ(LoadBundleAction::TotalBytesOf(header), bytes) << header;
}

TEST_F(DownloadTest, ALoadThatWaitsForACancelledDownloadFails) {
    const PrefabResultPtr episode = Prefabs().Get("episode_12", false);
    // One step gets the load under way, so that the collection has something to cancel. The
    // waiting result turns into an error without a further frame, and a new request starts afresh.
    run.Step();
    Prefabs().Collect();
    EXPECT_TRUE(episode->IsError());
    EXPECT_TRUE(Load("episode_12")->IsCompleted());
}

TEST_F(DownloadTest, ABundleThatWasReportedServesLoadsAndIsNeverCollected) {
    // The key has to match the one the loader builds, from base address, bundle name and hash, or
    // the load below would go to the server.
    const std::string key =
        persistence::ServerConstants::ASSET_BUNDLES_PATH.Url() + "episodes_pack_1?" + Hash128::Of(Pack).ToString();
    const auto bundle = std::make_shared<AssetBundleResult>(key);
    bundle->IsLoading = false;
    bundle->AssetBundle = AssetBundle::Mount(Pack);
    context->Require<IAsyncWWWBundleLoader>().ReportAssetBundle(key, bundle);
    Prefabs().Collect();
    EXPECT_TRUE(Load("episode_12")->IsCompleted());
    EXPECT_THAT(TakeRequests(), testing::IsEmpty());
}

TEST_F(DownloadTest, ASpriteThatNothingHoldsIsLetGoWithItsPictureAndComesBackWhenAskedFor) {
    PutSprites({"test/card", "test/kept"});
    auto& sprites = context->Require<ISpriteManager>();
    const Shown card = ShowLoaded("test/card");
    const Shown kept = ShowLoaded("test/kept");

    card.image.Object().Destroy();
    sprites.ReleaseIfUnused("test/card");
    sprites.ReleaseIfUnused("test/kept");
    run.RunFor(0.5);
    EXPECT_TRUE(card.page.expired()) << "nothing holds the card any more";
    EXPECT_FALSE(kept.page.expired()) << "an image still shows it";
    // Getting the same pointer back shows that the kept sprite was not replaced by a fresh load.
    EXPECT_EQ(sprites.GetSprite("test/kept"), kept.image.GetAsyncSprite());

    ImageOverride& again = ImageOf("test/card");
    ASSERT_TRUE(run.RunUntil([&] { return again.GetAsyncSprite()->IsLoaded(); }, 5));
    EXPECT_TRUE(again.GetAsyncSprite()->GetSprite());
}

TEST_F(DownloadTest, AChangeOfSceneLetsGoOfWhatNothingHoldsAndKeepsWhatIsShown) {
    PutSprites({"test/card", "test/kept"});
    PutTemplate("test/closed", R"({"children": [{"name": "A"}]})");
    PutTemplate("test/open", R"({"children": [{"name": "B"}]})");
    const Shown card = ShowLoaded("test/card");
    const Shown kept = ShowLoaded("test/kept");
    const PrefabResultPtr closed = Load("test/closed");
    // Releasing the instance leaves "closed" loaded with no instance out, whereas the one made
    // from "open" stays in the scene. That is the one difference between the two when unused
    // things are released.
    Prefabs().Release(closed->Instantiate());
    const PrefabResultPtr open = Load("test/open");
    open->Instantiate();

    card.image.Object().Destroy();
    context->Require<ISpriteManager>().ReleaseUnused();
    run.RunFor(0.5);
    EXPECT_TRUE(card.page.expired()) << "nothing holds the card any more";
    EXPECT_FALSE(kept.page.expired()) << "an image still shows it";
    EXPECT_FALSE(closed->IsCompleted()) << "no instance of it is out";
    EXPECT_TRUE(open->IsCompleted());
    EXPECT_EQ(Template::KeptExpansions(), 0u) << "the trees are expanded again when next needed";

    EXPECT_TRUE(Load("test/closed")->Instantiate().FindDescendant("A"));
    // The kept template is instantiated without another load, although its expanded tree was
    // dropped.
    EXPECT_TRUE(open->Instantiate().FindDescendant("B"));
}

TEST_F(DownloadTest, AnAvatarArrivesAtTheThirdAttemptForTheImageThatIsLeft) {
    // Two failures leave the third attempt to succeed. Both images wait for one shared download,
    // hence three requests in all and not six.
    failuresLeft = 2;
    ImageOverride& leaving = ImageOf("fb_42");
    ImageOverride& staying = ImageOf("fb_42");
    run.Step(0.25);
    EXPECT_EQ(leaving.rotationAngle, -120);
    EXPECT_EQ(staying.rotationAngle, -120);

    // Destroying one of the two images must not cancel the download, since the other still waits
    // for it.
    leaving.Object().DestroyImmediate();
    ASSERT_TRUE(run.RunUntil([&] { return static_cast<bool>(staying.GetSprite()); }, 5));
    EXPECT_EQ(staying.GetRectTransform().Size(), Vec2(4, 6));
    EXPECT_EQ(staying.rotationAngle, std::nullopt);
    EXPECT_EQ(TakeRequests().size(), 3u);

    // Held here so that it can be examined after the last image has let go, which is what disposes
    // of it.
    const AsyncSpritePtr sprite = staying.GetAsyncSprite();
    staying.SetAsyncSprite(nullptr);
    EXPECT_TRUE(sprite->IsDisposed());
    EXPECT_FALSE(Prefabs().Get("fb_42", false)->HasLink());
}

TEST_F(DownloadTest, AnAvatarThatNeverComesEndsTheSpinningAndReadsAsNoSprite) {
    // Three failures use up every attempt. The id holds "?" and "#", which would cut the path
    // short if they went into the address unescaped, so the path received is checked in full.
    failuresLeft = 3;
    ImageOverride& image = ImageOf("fb_a?b#c");
    ASSERT_TRUE(run.RunUntil([&] { return !image.rotationAngle; }, 5));
    EXPECT_TRUE(image.GetAsyncSprite()->IsError());
    EXPECT_FALSE(image.GetAsyncSprite()->GetSprite());
    EXPECT_THAT(server.TakeRequests().at(2).path, testing::EndsWith("/a?b#c/picture"));
}

TEST_F(DownloadTest, TheOldestUnusedAvatarMakesRoomWithPicturesFromTheStandIn) {
    const standins::StandInServers standIn({Folders::Persistent() / "server"});
    Settings::Set("server", standIn.Url());
    const PrefabResultPtr shown = Load("fb_shown");
    shown->RetainAsset();
    const PrefabResultPtr unused = Load("fb_unused");
    EXPECT_EQ(unused->Asset<Sprite>().Size(), Vec2(150));

    Settings::Set("server.pictures", server.Url());
    // Two avatars are loaded already, so counting from 2 fills the cache exactly and drops
    // nothing. The next one exceeds it, and "fb_unused" goes although "fb_shown" is older, because
    // that one is retained.
    for (size_t kept = 2; kept < AsyncAvatarLoader::MaxCacheSize; ++kept) Load(fmt::format("fb_{}", kept));
    EXPECT_TRUE(unused->IsCompleted());
    Load("fb_last");
    EXPECT_FALSE(unused->IsCompleted());
    EXPECT_TRUE(shown->IsCompleted());
}

}  // namespace
}  // namespace hv::shell
