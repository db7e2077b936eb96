/*
 * Takes in a level as text or as a ready object, validates it, holds it and answers questions
 * about it. Load and LoadFileAtWindow both end in SetConfig, which stores the level and then runs
 * the enrolled set-up. The instance, its factory and the configuration index live in state shared
 * per run, and LevelOptions applies that index on each call.
 */
#include "engine/config/LevelConfigService.hpp"

#include <fmt/format.h>
#include "engine/base/ElementTypesExtension.hpp"
#include "engine/config/LevelValidator.hpp"
#include "engine/config/legacy/LevelConfigConverter.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/storage/Folders.hpp"

namespace hv::engine {
namespace {

// Kept outside the service so that the factory and the index can be set before an instance exists.
struct SharedState {
    std::shared_ptr<LevelConfigService> instance;
    std::shared_ptr<LevelConfigService> (*factory)() = nullptr;
    int configIndex = 0;
};

PerRun<SharedState> shared;

/// Set while the program starts, before any level is read.
LevelConfigService::LevelSetUp levelSetUp = nullptr;

}  // namespace

HV_BOARD_SERVICE(LevelConfigService);

LevelConfigService& LevelConfigService::Instance() {
    if (!shared->instance) {
        // The factory is consulted only while there is no instance, so one set later does not
        // replace the service already in use.
        const auto create = shared->factory;
        shared->instance = create ? create() : std::make_shared<LevelConfigService>();
    }
    return *shared->instance;
}

void LevelConfigService::SetFactory(Factory factory) { shared->factory = factory; }

bool LevelConfigService::EnrolSetUp(LevelSetUp setUp) {
    // A second enrolment replaces the first.
    levelSetUp = setUp;
    return true;
}

int LevelConfigService::ConfigIndex() { return shared->configIndex; }

void LevelConfigService::SetConfigIndex(int index) { shared->configIndex = index; }

bool LevelConfigService::SetConfig(std::shared_ptr<LevelConfig> levelConfig, bool withEvent) {
    try {
        // Thrown inside the try so that a null level is logged and refused in the same way as an
        // unplayable one.
        if (!levelConfig) throw DataError("There is no level to play");
        ValidateLevel(*levelConfig);
    } catch (const DataError& error) {
        Console::Error("Error! {}", error.what());
        return false;
    }
    // The level is stored first because the set-up reads it through this service. A refused level
    // never gets here, so the one held before stays.
    _config = std::move(levelConfig);
    if (levelSetUp) levelSetUp(*this, withEvent);
    return true;
}

bool LevelConfigService::Load(std::string_view json, bool /*needConvert*/, bool withEvent) {
    std::shared_ptr<LevelConfig> level;
    try {
        level = std::make_shared<LevelConfig>(LevelConfig::Read(json));
    } catch (const DataError& error) {
        Console::Error("Error! Cannot deserialize config json : {}", error.what());
        return false;
    } catch (const std::exception& error) {
        // Other standard exceptions also end in a logged error and false.
        Console::Error("Error! {}", error.what());
        return false;
    }
    // SetConfig validates again, as it also takes levels that did not come through Read.
    return SetConfig(std::move(level), withEvent);
}

bool LevelConfigService::LoadFileAtWindow(int levelNumber, std::string_view path, DirectoryLoad directory) {
    const bool isBuiltIn = directory == DirectoryLoad::Resources;
    // For Resources, path "Json/" and number 7 give "Json/Level_7". Otherwise the path is the
    // whole file name and the number is not used.
    const std::string file = isBuiltIn ? fmt::format("{}Level_{}", path, levelNumber) : std::string(path);
    const std::string text = FileSystemService::Singleton().GetFile(file, directory);
    return Load(isBuiltIn ? text : LevelConfigConverter::Convert(text), false, true);
}

void LevelConfigService::SetLevelConfigDirectoryPath(std::string_view path, DirectoryLoad directory) {
    const bool isBuiltIn = directory == DirectoryLoad::Resources;
    // The slash is added here because GetConfigJson joins the file name directly: a Resources path
    // of "Json" leads to "Json/level_7" for level 7.
    _directoryPath = fmt::format("{}{}/", isBuiltIn ? "" : Folders::Data().string() + "/", path);
    _directory = directory;
}

std::string LevelConfigService::GetConfigJson(int levelNumber) const {
    const std::string_view extension = _directory == DirectoryLoad::StreamingAssets ? ".json" : "";
    const std::string file = fmt::format("{}level_{}{}", _directoryPath, levelNumber, extension);
    return FileSystemService::Singleton().GetFile(file, _directory);
}

LevelDifficulty LevelConfigService::LevelDifficulty() const {
    return _config ? _config->LevelOptions.LevelDifficulty : LevelDifficulty::Default;
}

const LevelCommonOptions& LevelConfigService::LevelOptions() const {
    LevelCommonOptions& options = Level().LevelOptions;
    // Applied on each call, since the index may have changed since the last one. A change rewrites
    // the sets in place, so references into them should not be kept across it.
    options.SwitchConfigs(ConfigIndex());
    return options;
}

int LevelConfigService::ElementsCount(ElementTypes type) const {
    int count = 0;
    for (const auto& row : GetFillElements()) {
        for (const ElementPtr& root : row) {
            // Follows the chain of children down from the cell's root; an empty cell adds nothing.
            for (const Element* element = root.get(); element; element = element->ChildElement.get())
                count += element->Type == type;
        }
    }
    return count;
}

std::string LevelConfigService::GenerateResourceIdFromElement(const Element& element) {
    return ToLower(element.Type) + (element.Color == ElementColors::None ? "" : ToLower(element.Color));
}

LevelConfig& LevelConfigService::Level() const {
    if (!_config) throw ServiceNotInitializedException();
    return *_config;
}

}  // namespace hv::engine
