/*
 * Builds the game's assets in three rounds that must follow one another. Fonts come first, because
 * art is drawn with them; then the art, sound and data steps, most of whose output paths depend on
 * the patterns in bundles.json; last the packs, made from files that the earlier rounds left in
 * the output folder. Each step pairs a string of what its result depends on with the action that
 * makes it, so anything new that an action reads belongs in that string too.
 */
#include "tools/assets/Pipeline.hpp"

#include <fmt/format.h>
#include <fnmatch.h>

#include <set>

#include "tools/assets/Builder.hpp"
#include "tools/assets/Bundle.hpp"
#include "tools/assets/Bytes.hpp"
#include "tools/assets/Fonts.hpp"
#include "tools/assets/Strings.hpp"
#include "tools/assets/art/ArtFolder.hpp"
#include "tools/assets/art/Atlas.hpp"
#include "tools/assets/art/NotoSet.hpp"
#include "tools/assets/audio/Recipe.hpp"

namespace hv::pipeline {
namespace {

/// The folders of JSON files, and the extension that tells the game which kind of resource each holds.
constexpr std::pair<std::string_view, std::string_view> DataKinds[] = {
    {"templates", ".template"}, {"clips", ".clip"}, {"config", ".config"},
    {"levels", ".level"},       {"text", ".text"},  {"episodes", ".episode"},
};

constexpr std::string_view InstrumentsFile = "_instruments.json";

class Pipeline {
public:
    // Folders and cache are held by reference and must outlive this object. A bundles.json that
    // cannot be read or parsed throws here, before a step has run.
    Pipeline(const Folders& folders, const Cache& cache)
        : _folders(folders),
          _cache(cache),
          _noto(folders.NodeModules),
          _bundles(ReadJson(folders.Assets / "bundles.json")) {}

    int Run() {
        Builder builder(_folders.Output, _cache);
        builder.Run({FontStep()});
        UseFontsInArt(_folders.Output / "fonts");

        std::vector<Step> steps;
        AddArtSteps(steps);
        AddSoundSteps(steps);
        AddDataSteps(steps);
        builder.Run(steps);

        builder.Run({BundleStep(builder.Files())});
        return builder.Finish();
    }

private:
    /// The bundle that holds a resource, or nothing for a built-in one.
    std::string BundleOf(const std::string& resource) const {
        for (const auto& [bundle, patterns] : _bundles.items()) {
            for (const Json& pattern : patterns) {
                if (fnmatch(pattern.get_ref<const std::string&>().c_str(), resource.c_str(), FNM_CASEFOLD) == 0) {
                    return bundle;
                }
            }
        }
        return {};
    }

    static std::string FolderOf(const std::string& bundle) {
        return bundle.empty() ? "resources/" : fmt::format("bundles/{}/", bundle);
    }

    std::string PathOf(const std::string& resource, std::string_view extension) const {
        // With door in bundle town, door and .wav give bundles/town/door.wav; in no bundle,
        // resources/door.wav.
        return fmt::format("{}{}{}", FolderOf(BundleOf(resource)), resource, extension);
    }

    Step FontStep() const {
        return {"fonts", FontVersion(_folders.NodeModules, _folders.Assets),
                [this] { return Below("fonts/", ConvertFonts(_folders.NodeModules, _folders.Assets)); }};
    }

    static FileSet Below(const std::string& folder, FileSet files) {
        FileSet moved;
        for (auto& [path, bytes] : files) {
            moved[folder + path] = std::move(bytes);
        }
        return moved;
    }

    void AddArtSteps(std::vector<Step>& steps) const {
        // The patterns decide where sprites go and _noto feeds Expand, so a change in either has
        // to show in the string of every art step.
        const std::string common = _bundles.dump() + _noto.Version();
        for (const auto& name : ArtFolder::Find(_folders.Assets)) {
            // The action outlives this turn of the loop, so it shares ownership of the folder.
            const auto folder = std::make_shared<ArtFolder>(_folders.Assets, name);
            steps.push_back({"art/" + name, common + folder->Inputs(), [=, this] { return MakeArt(name, *folder); }});
        }
    }

    /// A folder's sprites share pages, unless they go to different bundles or ask for an atlas of their own.
    FileSet MakeArt(const std::string& name, const ArtFolder& folder) const {
        std::map<std::pair<std::string, std::string>, std::vector<Picture>> groups;
        std::set<std::string> taken;
        for (Picture& picture : folder.Expand(_noto)) {
            for (const auto& sprite : picture.Names) {
                if (!taken.insert(Lower(sprite)).second) {
                    throw SourceError("two sprites are called {}", sprite);
                }
            }
            // A picture goes whole to the bundle of its first name, so it needs at least one, and
            // its other names follow even if their own patterns differ.
            groups[{BundleOf(picture.Names.front()), picture.Atlas}].push_back(std::move(picture));
        }
        FileSet files;
        for (auto& [group, pictures] : groups) {
            const auto& [bundle, atlas] = group;
            const std::string pages = fmt::format("atlases/{}/{}/{}", name, bundle, atlas);
            FileSet art = BuildAtlas(fmt::format("{}", fmt::join(Split(pages, "/"), "/")), std::move(pictures), _cache);
            // Exported pictures go where the servers find them, whatever bundle the sprite is in.
            for (auto file = art.begin(); file != art.end();) {
                if (!file->first.starts_with("cdn/")) {
                    ++file;
                    continue;
                }
                files[file->first] = std::move(file->second);
                // The erase returns the next entry, so only the branch that keeps a file steps on.
                file = art.erase(file);
            }
            // If two groups give the same path here, merge keeps the file that is already there.
            files.merge(Below(FolderOf(bundle), std::move(art)));
        }
        return files;
    }

    void AddSoundSteps(std::vector<Step>& steps) const {
        const fs::path audio = _folders.Assets / "audio";
        const auto shared = fs::exists(audio / InstrumentsFile) ? ReadJson(audio / InstrumentsFile) : Json::object();
        const auto instruments = std::make_shared<const Json>(shared);
        // All sound steps share one copy of the instruments, and its hash in each step's string
        // makes a changed instrument alter them all.
        const std::string common = Hash(instruments->dump());
        for (const auto& file : ListFiles(audio, ".json")) {
            if (file.filename() == InstrumentsFile) {
                continue;
            }
            // Needs a name because items() refers into the Json, and a temporary could be gone
            // before the loop reads it.
            const Json recipes = ReadJson(file);
            for (const auto& [name, recipe] : recipes.items()) {
                // The path is part of the string below, as moving a sound to another bundle
                // changes the result though the recipe stays the same.
                const std::string path = PathOf(name, ".wav");
                steps.push_back({fmt::format("{}: {}", SourceName(file), name), path + common + recipe.dump(),
                                 [=] { return FileSet{{path, ToWav(RenderRecipe(recipe, *instruments))}}; }});
            }
        }
    }

    void AddDataSteps(std::vector<Step>& steps) const {
        for (const auto& [folder, extension] : DataKinds) {
            for (const auto& file : ListFiles(_folders.Assets / folder, ".json")) {
                // For example, levels/town/one.json becomes town/one, so bundle patterns see the
                // name without the kind's folder.
                const auto resource = file.lexically_relative(_folders.Assets / folder).replace_extension();
                steps.push_back(CopyStep(file, PathOf(resource, extension)));
            }
        }
        for (const auto& file : ListFiles(_folders.Assets / "cdn", ".json")) {
            // These keep their place under cdn/, and no bundle pattern applies to them.
            steps.push_back(CopyStep(file, SourceName(file)));
        }
        steps.push_back(CopyStep(_folders.Assets / "theme.json", PathOf("theme", ".config")));
        // Pages that the game hands to the browser as they stand, such as the support page.
        for (const auto& file : ListFiles(_folders.Assets / "pages", ".html")) {
            const std::string path = SourceName(file);
            const std::string page = ReadFile(file);
            steps.push_back({path, path + page, [=] { return FileSet{{path, page}}; }, /*WorthCaching=*/false});
        }
    }

    Step CopyStep(const fs::path& file, const std::string& path) const {
        const auto copy = [=] {
            // Parsed only for the error that malformed JSON throws; the bytes are copied as they
            // are, comments included.
            ReadJson(file);
            return FileSet{{path, ReadFile(file)}};
        };
        return {SourceName(file), path + ReadFile(file), copy, /*WorthCaching=*/false};
    }

    Step BundleStep(const std::map<std::string, std::string>& made) const {
        std::string inputs = _bundles.dump();
        std::vector<std::string> members;
        // The path and key of each bundled file go into the string; files outside bundles/ have no
        // effect on the packs.
        for (const auto& [path, key] : made) {
            if (path.starts_with("bundles/")) {
                inputs += path + key;
                members.push_back(path);
            }
        }
        return {"bundles", inputs, [=, this] { return MakeBundles(members); }, /*WorthCaching=*/false};
    }

    FileSet MakeBundles(const std::vector<std::string>& members) const {
        FileSet files;
        Json list = Json::array();
        for (const auto& [bundle, patterns] : _bundles.items()) {
            // The closing slash keeps bundles/ui/ from taking the files of bundles/ui2/.
            const std::string folder = FolderOf(bundle);
            FileSet contents;
            for (const auto& path : members) {
                if (path.starts_with(folder)) {
                    contents[path.substr(folder.size())] = ReadFile(_folders.Output / path);
                }
            }
            // A bundle without members still gets a pack, of 8 bytes: the signature and a count of
            // zero.
            const std::string& pack = files["cdn/bundles/" + bundle] = Pack(contents);
            list.push_back({{"Name", bundle}, {"Hash", Hash(pack)}, {"FileSize", pack.size()}});
        }
        const std::string manifest = Json{{"Bundles", list}}.dump(2);
        files["cdn/bundles/AssetBundlesManifest.json"] = manifest;
        // The game's built-in copy is the same text as the one under cdn/, so the hashes in both
        // agree.
        files[FolderOf({}) + "AssetBundlesManifest.config"] = manifest;
        return files;
    }

    std::string SourceName(const fs::path& file) const { return file.lexically_relative(_folders.Assets); }

    const Folders& _folders;
    const Cache& _cache;
    NotoSet _noto;
    // Keeps the order of bundles.json, in which patterns are tried and the manifest lists the
    // bundles.
    Json _bundles;
};

}  // namespace

int BuildAssets(const Folders& folders, const Cache& cache) { return Pipeline(folders, cache).Run(); }

}  // namespace hv::pipeline
