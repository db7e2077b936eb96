/*
 * Finds the language of the game that holds a profile and builds, in that language, the window
 * that says the profile is taken. The language comes from the profile's settings file, else from
 * the device, else it is English. It is given to the text table and the fonts before the window's
 * texts are looked up, and the bundles are mounted before the templates are loaded. Confirming the
 * window quits the application.
 */
#include "game/startup/ProfileInUseWindow.hpp"

#include <optional>
#include <string>

#include "platform/core/Application.hpp"
#include "platform/core/Strings.hpp"
#include "platform/records/Value.hpp"
#include "platform/scene/Template.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/Resources.hpp"
#include "platform/text/Fonts.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "system/language/HVLocalizationManager.hpp"
#include "system/windows/ConfirmationWindow.hpp"
#include "ui/language/Localization.hpp"
#include "ui/language/TextTable.hpp"

namespace hv::game {
namespace {

/// What the stored settings of the profile name. A file that cannot be read is passed over: the game that holds the
/// profile may be writing it, and it is that game's to keep aside.
std::optional<SystemLanguage> StoredLanguage(const std::filesystem::path& configuration) {
    try {
        const std::optional<std::string> text = files::ReadIfExists(configuration / "settings.json");
        if (!text) return std::nullopt;
        const Value settings = Value::ParseJson(*text);
        // Find is asked only of an object, so a file whose root is a list or a number counts as
        // having no stored language.
        const Value* name = settings.IsObject() ? settings.Find("Language") : nullptr;
        if (!name || !name->IsString()) return std::nullopt;
        return ParseEnum<SystemLanguage>(name->AsString());
    } catch (const std::exception&) {
        // What reading or parsing throws also counts as no stored language, and the caller goes on
        // to the device's.
        return std::nullopt;
    }
}

std::string Text(std::string_view key) { return ui::TextTable::Translate(key, LocalesCategory::UI); }

}  // namespace

SystemLanguage LanguageOfTheProfile(const ProfileInUse& inUse) {
    if (const std::optional<SystemLanguage> stored = StoredLanguage(inUse.Configuration())) return *stored;
    return system::HVLocalizationManager::DeviceLanguage().value_or(SystemLanguage::English);
}

SceneObject& ShowProfileInUse(const ProfileInUse& inUse) {
    const SystemLanguage language = LanguageOfTheProfile(inUse);
    ui::TextTable::SetLanguage(language);  // in this run's own settings
    Fonts::SetLanguage(ui::Localization::LanguageToIso6391(language));
    Resources::MountAllBundles();
    SceneObject& stage = Template::Load("kit/Stage").Instantiate();
    // The stage has to hold a Canvas, since the window is put under that canvas's object.
    auto& window = Template::Load("Windows/ConfirmationPopup/ConfirmationPopupOverlay")
                       .Instantiate<system::ConfirmationWindowView>(&stage.GetComponentInChildren<Canvas>()->Object());
    window.SetTitleLabel(Text("TITLE_PROFILE_IN_USE"));
    window.SetConfirmText(ReplaceAll(Text("TXT_PROFILE_IN_USE"), "{0}", inUse.Folder().string()));
    window.SetConfirmButtontext(Text("BTN_QUIT"));
    window.CONFIRM_CLICK.Add(&window, [] { Application::Quit(); });
    // The caller gets the stage, with the window below it.
    return stage;
}

}  // namespace hv::game
