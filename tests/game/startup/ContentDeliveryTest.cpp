/*
 * Runs DownloadCDNFilesAction through the real action manager, with the disk, the network and the
 * stored revision replaced by fakes held in memory. The manifest lists one file with the MD5 of
 * the good body, and the copy at hand has other text, so one request goes out and is held. Each
 * parameter then answers that request with a status and an altered or unaltered body. The test
 * checks that the action ends in each case and that the file is written only when it should be.
 */
#include <gmock/gmock.h>

#include <map>

#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "framework/actions/ActionManager.hpp"
#include "framework/context/Context.hpp"
#include "framework/util/CryptoHelper.hpp"
#include "game/startup/ContentDelivery.hpp"
#include "stubs/IPlayerPrefsManager.hpp"
#include "tests/support/FakeLocalData.hpp"
#include "tests/support/FakeNetwork.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::game {
namespace {

using persistence::ExtendedResponseData;

/// The files of the content download: the manifest and the copies at hand by name, and what was handed over to be
/// written by full path.
struct ContentFiles final : test::FakeLocalData {
    // Writes land in a map of their own, so a file just saved doesn't replace the copy at hand in
    // the base's files. The callback runs before this returns, so no frame has to pass between the
    // write and its completion.
    bool SaveData(const std::string& path, std::string_view data, bool, persistence::SaveDone onDone) override {
        saved[path] = std::string(data);
        if (onDone) onDone(true);
        return true;
    }
    std::map<std::string, std::string> saved;
};

/// Holds each download until the test answers it.
struct HeldDownloads final : test::FakeNetwork {
    // Keeps the callback with its URL, so the answer comes only when a test calls the second
    // member of the pair.
    void SendRequest(const std::string& url, DoneCallback done, bool) override { held.emplace_back(url, done); }
    std::vector<std::pair<std::string, DoneCallback>> held;
};

struct Prefs final : persistence::IPlayerPrefsManagerStub {
    int LastCDNRevision() const override { return revision; }
    void SetLastCDNRevision(int value) override { revision = value; }
    // Starts at the manifest's own RevisionNumber, 3.
    int revision = 3;
};

/// A served file, as it comes back from the server.
struct Arrival {
    const char* name;
    int status;
    // Makes the served body out of the good one. It is a plain function pointer, so only lambdas
    // without captures fit.
    std::string (*body)(const std::string& good);
    bool isSaved;
};

// GoogleTest finds this by argument-dependent lookup, and a failure then names the case instead of
// dumping the struct's bytes.
void PrintTo(const Arrival& arrival, std::ostream* out) { *out << arrival.name; }

class DownloadedFile : public testing::TestWithParam<Arrival> {
protected:
    DownloadedFile() {
        root.Install(TypeOf<ExtendedActionManager>());
        root.Initialize();
        root.Injector().Map<persistence::ILocalDataManager>().ToValue(files);
        root.Injector().Map<persistence::INetworkManager>().ToValue(network);
        root.Injector().Map<persistence::IPlayerPrefsManager>().ToValue(prefs);
        // Default member initialisers run before the constructor's body, so good is already set
        // here although it is declared last.
        files.files[persistence::LocalPathConstants::CDN_MANIFEST] =
            R"({"RevisionNumber": 3, "Files": [{"Path": "Json/level_39.json", "Hash": ")" +
            CryptoHelper::CreateMD5OfAscii(good) + R"("}]})";
        files.files["Json/level_39.json"] = "the copy at hand";
    }

    test::TestRun run;
    Tracked owner;
    ContentFiles files;
    HeldDownloads network;
    Prefs prefs;
    // Declared after the fakes mapped into it, so it is destroyed before them.
    Context root;
    const std::string good = R"({"Moves": {"Basic": 25}})";
};

TEST_P(DownloadedFile, IsKeptOnlyWhenItIsTheManifestsAndEndsTheDownloadEitherWay) {
    const auto action = std::make_shared<DownloadCDNFilesAction>(true);
    bool isEnded = false;
    action->COMPLETE.Add(&owner, [&](bool) { isEnded = true; });
    root.Require<ExtendedActionManager>().AddAction(action);
    // An assertion that stops the test, because held[0] is read right after it.
    ASSERT_EQ(network.held.size(), 1u);
    EXPECT_THAT(network.held[0].first, testing::HasSubstr("Json/level_39.json"));
    EXPECT_FALSE(isEnded);

    network.held[0].second(ExtendedResponseData{.Json = GetParam().body(good), .StatusCode = GetParam().status});
    EXPECT_TRUE(isEnded);
    // Copies at hand are keyed by the manifest's path alone, but a write goes to that path below
    // the JSON folder.
    const std::string path = persistence::LocalPathConstants::JSON() + "/Json/level_39.json";
    if (GetParam().isSaved) {
        EXPECT_EQ(files.saved[path], good);
    } else {
        // Looks the path up with contains, since operator[] would add an empty entry.
        EXPECT_FALSE(files.saved.contains(path));
    }
}

// Each refused case breaks one thing: WrongHash adds a single space, CutShort keeps just the first
// ten characters, and NotFound sends the good body, so that its status alone has to refuse it.
INSTANTIATE_TEST_SUITE_P(
    ContentDelivery, DownloadedFile,
    testing::Values(Arrival{"RightHash", 200, [](const std::string& good) { return good; }, true},
                    Arrival{"WrongHash", 200, [](const std::string& good) { return good + " "; }, false},
                    Arrival{"CutShort", 200, [](const std::string& good) { return good.substr(0, 10); }, false},
                    Arrival{"NotFound", 404, [](const std::string& good) { return good; }, false}),
    [](const testing::TestParamInfo<Arrival>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hv::game
