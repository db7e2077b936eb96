/*
 * Covers what the game keeps outside its memory: files, settings, the profile's folders, named
 * resources and bundles, the bundle cache, and the hashes and ciphers beside them. Most tests
 * store something, damage or replace it, and check that the reader notices and that the older or
 * built-in content survives. Settings and profiles belong to a run, so their tests open one
 * TestRun after another over the same scratch folder. Where a profile must be refused to others, a
 * forked process tries to take it.
 */
#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "platform/core/Application.hpp"
#include "platform/records/Value.hpp"
#include "platform/storage/BundleCache.hpp"
#include "platform/storage/Crypto.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/Guid.hpp"
#include "platform/storage/Resources.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "tests/support/platform/TestFiles.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Files, AFailedWriteKeepsTheOldContentAndLeavesNothingBehind) {
    const ScratchFolder folder;
    // The folders in between do not exist; the write has to make them.
    const auto file = folder.Path() / "new/folders/save";
    files::Write(file, "old");
    {
        const FullDisk fullDisk;
        EXPECT_THAT(ErrorOf([&] { files::Write(file, std::string(1000, 'x')); }), HasSubstr(file.string()));
    }
    EXPECT_EQ(files::Read(file), "old");
    // A leftover temporary file of the failed write would show up in this list.
    EXPECT_THAT(files::List(folder.Path(), "*", files::Depth::AllFolders), ElementsAre(file));
    // Without a depth the subfolders are not searched, so the save in new/folders is not listed.
    EXPECT_THAT(files::List(folder.Path()), ElementsAre());
}

TEST(Files, AFileReadTakesItsOwnSize) {
    const ScratchFolder folder;
    const auto file = folder.Path() / "music.wav";
    constexpr std::size_t Size = 300'000;
    std::ofstream(file, std::ios::binary) << std::string(Size, 'x');
    const std::string content = files::Read(file);
    EXPECT_EQ(content.size(), Size);
    // Grown by chunks of 64 KiB, it would have taken the next power of two, 512 KiB, for as long as it is kept.
    EXPECT_LT(content.capacity(), Size + Size / 100);
}

TEST(Files, NamesCannotLeaveTheirFolder) {
    // "a/.." stays inside but names the folder itself, so it is refused like the empty name and
    // "."; "a/../../x" climbs out after its first step in.
    for (const char* name : {"", ".", "..", "../x", "a/../../x", "/etc/passwd", "a/.."}) {
        EXPECT_FALSE(files::JoinInside("/data", name)) << name;
    }
    // The length is given because a plain literal would end at the zero byte and pass as "a".
    EXPECT_FALSE(files::JoinInside("/data", std::string_view("a\0b", 3)));
    // The ".." cancels "a", while "..b" is an ordinary name that merely begins with two dots.
    EXPECT_EQ(files::JoinInside("/data", "a/../..b/c d"), "/data/..b/c d");
}

TEST(Files, EachUnreadableContentIsKeptOnce) {
    const ScratchFolder folder;
    const auto file = folder.Path() / "save";
    // The repeated "first" finds its copy already kept: the call still succeeds but adds no second
    // one.
    for (const char* content : {"first", "first", "second"}) {
        files::Write(file, content);
        EXPECT_TRUE(files::KeepAside(file));
    }
    // The question mark matches one character, the number that tells the copies apart.
    const auto kept = files::List(folder.Path(), "save.unreadable-?");
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(files::Read(kept[0]), "first");
    EXPECT_EQ(files::Read(kept[1]), "second");
}

TEST(StoredSettings, LastFromRunToRunAndKeepTheirKind) {
    const ScratchFolder profile;
    {
        const TestRun run;
        Folders::UseProfile(profile.Path());
        StoredSettings::SetInt("level", -7);
        // Keys differ by letter case, so this does not overwrite the number under "level".
        StoredSettings::SetString("Level", "12");
        Application::SetPaused(true);
        EXPECT_TRUE(files::Exists(profile.Path() / "settings.json"));
        // Set and deleted after the pause has saved: neither the key nor a trace of it may come
        // back in the next run.
        StoredSettings::SetInt("gone", 1);
        StoredSettings::DeleteKey("gone");
        // Not covered by the pause, so the end of the run has to save it.
        StoredSettings::SetString("late", "yes");
    }
    const TestRun run;
    Folders::UseProfile(profile.Path());
    EXPECT_EQ(StoredSettings::GetInt("level"), -7);
    // "Level" holds the text "12". It is not converted, and the caller's default comes back; the
    // same goes for a number read as text below.
    EXPECT_EQ(StoredSettings::GetInt("Level", 3), 3);
    EXPECT_EQ(StoredSettings::GetString("level", "none"), "none");
    EXPECT_EQ(StoredSettings::GetString("late"), "yes");
    EXPECT_FALSE(StoredSettings::HasKey("gone"));
}

/// What a process of its own meets when it chooses the profile as `choose` does: 0 when it holds it, 1 when it is in
/// use.
int AnotherProcessChooses(const std::function<void()>& choose) {
    const pid_t child = ::fork();
    if (child == 0) {
        // Stays 2 for any other exception, so a child that fails for another reason matches
        // neither expected answer. The child leaves through _exit, without running the exit
        // handlers it inherited from the test program.
        int result = 2;
        try {
            // Ends with the try block, so the child gives the profile back before it exits.
            const TestRun run;
            choose();
            result = 0;
        } catch (const ProfileInUse&) {
            result = 1;
        } catch (...) {
        }
        ::_exit(result);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that was killed has no exit status, and -1 cannot be mistaken for one.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Folders, AProfileIsHeldForAsLongAsTheRunThatChoseIt) {
    const ScratchFolder scratch;
    const std::string home = (scratch.Path() / "home").string();
    constexpr const char* Variables[] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"};
    // Copies of the environment's values, since setenv may invalidate what getenv returned. An
    // unset variable is kept apart from an empty one, to be unset again at the end.
    std::vector<std::optional<std::string>> earlier;
    for (const char* variable : Variables) {
        const char* value = std::getenv(variable);
        earlier.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
    const struct {
        const char* name;
        std::function<void()> choose;
    } ways[] = {{"--profile", [&] { Folders::UseProfile(scratch.Path() / "profile"); }},
                {"the player's folders", [&] {
                     // Points the user's folders into the scratch folder, so that the test does
                     // not touch the real profile. The child inherits these values.
                     for (const char* variable : Variables) ::setenv(variable, (home + "/" + variable).c_str(), 1);
                     Folders::UseUserProfile();
                 }}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        {
            const TestRun run;
            way.choose();
            way.choose();  // the run holds it already
            // The run of this block is still alive and holds the profile; the same attempt after
            // the block must succeed.
            EXPECT_EQ(AnotherProcessChooses(way.choose), 1) << "another process took the profile in use";
        }
        EXPECT_EQ(AnotherProcessChooses(way.choose), 0) << "the end of the run kept the profile";
    }
    // The environment belongs to the whole process, so later tests would otherwise look into a
    // folder that is gone.
    for (size_t i = 0; i < std::size(Variables); ++i)
        earlier[i] ? ::setenv(Variables[i], earlier[i]->c_str(), 1) : ::unsetenv(Variables[i]);
}

TEST(StoredSettings, ABrokenFileIsNamedAndKept) {
    const TestRun run;
    // Cut off in the middle of a value, as an interrupted write could leave it.
    files::Write(Folders::Configuration() / "settings.json", "{\"level\": ");
    const ExpectLoggedError error("settings.json");
    // The broken file must not stop the game: it is logged, and the default is returned.
    EXPECT_EQ(StoredSettings::GetInt("level", 4), 4);
    EXPECT_TRUE(files::Exists(Folders::Configuration() / "settings.json.unreadable-1"));
}

TEST(Resources, BuiltInOnesAreFoundInAnyLetterCase) {
    const TestRun run;
    EXPECT_TRUE(Resources::ReadJson(ResourceKind::Template, "KIT/button"));
    // The name exists, but as a template: a resource is found by its kind and name together.
    EXPECT_FALSE(Resources::Exists(ResourceKind::Clip, "kit/Button"));
    EXPECT_THAT(Resources::List(ResourceKind::Template, "Kit/"), testing::Contains("kit/Button"));

    Resources::Put(ResourceKind::Config, "Broken", "{");
    // The error gives the kind as well, since several kinds may share one name.
    EXPECT_THAT(ErrorOf([] { Resources::ReadJson(ResourceKind::Config, "Broken"); }), HasSubstr("Broken.config"));
}

TEST(Resources, ABundleAddsItsFilesUntilItIsUnloaded) {
    const TestRun run;
    // One entry is new and the other lies over the built-in theme, so that unloading has to remove
    // the first and uncover the second.
    const auto bundle = AssetBundle::Mount(PackOf({{"Cities/Oslo.template", "1"}, {"theme.config", "2"}}));
    // The bare name is enough, and the answer is the full name in its original letters, without
    // the ending.
    EXPECT_EQ(bundle->Find(ResourceKind::Template, "oslo"), "Cities/Oslo");
    EXPECT_EQ(*Resources::ReadJson(ResourceKind::Template, "cities/oslo"), Value(1));
    EXPECT_EQ(*Resources::ReadJson(ResourceKind::Config, "theme"), Value(2));
    // What lies over a built-in file hides it from those that would read it later.
    EXPECT_FALSE(Resources::BuiltInFile(ResourceKind::Config, "theme"));
    EXPECT_FALSE(Resources::BuiltInFile(ResourceKind::Template, "cities/oslo"));

    bundle->Unload();
    EXPECT_FALSE(Resources::ReadJson(ResourceKind::Template, "cities/oslo"));
    // The built-in theme is an object and the bundle's was the number 2, so this tells which one
    // is found.
    EXPECT_TRUE(Resources::ReadJson(ResourceKind::Config, "theme")->IsObject());
    const std::optional<std::filesystem::path> theme = Resources::BuiltInFile(ResourceKind::Config, "THEME");
    ASSERT_TRUE(theme);
    EXPECT_EQ(files::Read(*theme), Resources::Read(ResourceKind::Config, "theme"));
}

TEST(Resources, ABundleCutAnywhereIsRefused) {
    const TestRun run;
    const std::string pack = PackOf({{"a.text", "hello"}});
    // Runs through every length short of the whole pack, from the empty one on, so that a cut at
    // any border between its parts is met.
    for (size_t length = 0; length < pack.size(); ++length)
        EXPECT_THROW(AssetBundle::Mount(pack.substr(0, length)), DataError);
    // None of the refused packs may have registered its file before the fault was noticed.
    EXPECT_FALSE(Resources::Exists(ResourceKind::Text, "a"));
}

TEST(BundleCache, KeepsVersionsByNameAndDropsDamagedOnes) {
    const TestRun run;
    // A version is known by the hash of its content, so the test can work it out from the text.
    const Hash128 first = Hash128::Of("one");
    const Hash128 second = Hash128::Of("two");
    // The address comes down to "pack_1": the last part of the path, in small letters and without
    // the query.
    BundleCache::Store("http://host/HD/Pack_1?abc", "one");
    BundleCache::Store("pack_1", "two");
    // Storing "two" under the same name has not displaced the earlier version.
    EXPECT_EQ(BundleCache::Read("pack_1", first), "one");

    BundleCache::ClearOtherVersions("pack_1", second);
    EXPECT_FALSE(BundleCache::IsVersionCached("pack_1", first));

    // The second version's file is the one left in the cache. "tw0" is as long as "two", so the
    // size does not give the damage away, but the hash does.
    files::Write(files::List(Folders::Cache(), "*", files::Depth::AllFolders).at(0), "tw0");
    EXPECT_FALSE(BundleCache::Read("pack_1", second));
    // The failed read has also dropped the version, so that it can be fetched anew.
    EXPECT_FALSE(BundleCache::IsVersionCached("pack_1", second));
    // Text that is no hash gives zero, so a path that climbs out of the cache cannot pass as a
    // version.
    EXPECT_TRUE(Hash128::Parse("../../../../../../../../../../ab").IsZero());
}

TEST(Crypto, MatchesPublishedValues) {
    using namespace crypto;
    EXPECT_EQ(ToHex(Md5("abc"), HexCase::Upper), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(ToHex(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // One, two and six bytes end in two padding signs, one and none.
    for (const auto& [plain, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(ToBase64(plain), text);
        EXPECT_EQ(FromBase64(text), plain);
    }
    // In turn: a length that is no multiple of four, too few digits, a digit after the padding, a
    // sign outside the alphabet, and padding alone.
    for (const char* text : {"Zg=", "Z===", "Zg=a", "Z!==", "===="}) EXPECT_FALSE(FromBase64(text)) << text;

    const std::string salt = "\x78\x57\x8E\x5A\x5D\x63\xCB\x06";
    EXPECT_EQ(ToHex(DeriveKeyPbkdf1("password", salt, 1000, 16)), "dc7fc17de96b3e3737e60afd334b0580");
    // The published test vector of PBKDF2 with HMAC-SHA-256.
    EXPECT_EQ(ToHex(DeriveKeyPbkdf2Sha256("passwd", "salt", 1, 64)),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
              "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The published test vectors of HMAC-SHA-256, each key taken again after the other.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
                  "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
        EXPECT_EQ(ToHex(HmacSha256(std::string(20, '\x0b'), "Hi There")),
                  "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    }
    EXPECT_TRUE(SecretsEqual("same", "same"));
    EXPECT_FALSE(SecretsEqual("same", "sane"));
    // A longer text that begins with the secret is not equal to it.
    EXPECT_FALSE(SecretsEqual("same", "same "));
}

TEST(Crypto, AesRefusesWhatItDidNotMake) {
    const std::string key(32, 'k');
    const std::string vector(16, 'v');
    // The text fills exactly one AES block of 16 bytes, the edge case for padding.
    const std::string cipher = crypto::AesEncrypt("sixteen letters!", key, vector);
    EXPECT_EQ(crypto::AesDecrypt(cipher, key, vector), "sixteen letters!");
    EXPECT_FALSE(crypto::AesDecrypt(cipher, std::string(32, 'x'), vector));
    // One byte short, the input is no whole number of blocks.
    EXPECT_FALSE(crypto::AesDecrypt(cipher.substr(1), key, vector));
    // Five bytes are no AES key length. That is the caller's mistake and throws, while a cipher
    // that cannot be read gives an empty result.
    EXPECT_THROW(crypto::AesEncrypt("text", "short", vector), std::invalid_argument);
}

TEST(Guid, HasTheUsualFormAndDoesNotRepeat) {
    // The fixed 4 marks a random UUID, version 4, and 8, 9, a or b in the next group marks its
    // standard variant.
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
}

}  // namespace
}  // namespace hv::test
