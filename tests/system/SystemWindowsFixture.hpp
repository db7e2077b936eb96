/*
 * Runs the window system on the game's templates and texts while the services around it are fakes
 * that tests set up and read. A test opens a window by id, lets time pass with Settle, acts
 * through Tap, TapBackdrop or PressEscape, and then reads nodes by name or the records kept in the
 * fakes. The fakes answer at once from plain fields or only store what they were given, so a reply
 * such as a finished download or a login happens when the test raises it. The context borrows the
 * fakes, and so it has to be disposed of before they are destroyed.
 */
#pragma once

#include <fmt/format.h>

#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/shell/IApplication.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "framework/tasks/TaskScheduler.hpp"
#include "platform/input/Input.hpp"
#include "platform/net/CallLog.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/layers/UILayers.hpp"
#include "shell/sprites/AsyncSpriteManager.hpp"
#include "shell/sprites/ImageOverrideSpinnerManager.hpp"
#include "stubs/IAnalyticManager.hpp"
#include "stubs/IBOAnalyticManager.hpp"
#include "stubs/ICorvellaIDManager.hpp"
#include "stubs/IFontManager.hpp"
#include "stubs/IForceUpdateManager.hpp"
#include "stubs/IGameManager.hpp"
#include "stubs/IGameStateManager.hpp"
#include "stubs/IHintManager.hpp"
#include "stubs/IIconService.hpp"
#include "stubs/IIdentityManager.hpp"
#include "stubs/IInventoryManager.hpp"
#include "stubs/IPlayerManager.hpp"
#include "stubs/IRateUsManager.hpp"
#include "stubs/ISocialManager.hpp"
#include "stubs/ISoundManager.hpp"
#include "system/language/HVLocalizationManager.hpp"
#include "system/services/ConfirmationWindowService.hpp"
#include "system/services/SocialService.hpp"
#include "system/settings/SettingsManager.hpp"
#include "tests/shell/ShellFixture.hpp"
#include "tests/system/LocalDataStub.hpp"
#include "ui/location/LocationHud.hpp"
#include "ui/windows/Backdrop.hpp"
#include "ui/windows/BasePopUpBlurManager.hpp"
#include "ui/windows/BaseWindowMediator.hpp"
#include "ui/windows/ExitManager.hpp"
#include "ui/windows/UILinkStorageManager.hpp"
#include "ui/windows/WindowsManager.hpp"

namespace hv::system::test {

using ui::WindowId;

// Keeps each played name in order, repeats included, so Count tells one tap sound from two. The
// sound switch is held, while the music switch is ignored.
struct Sounds : game::ISoundManagerStub {
    void Play(game::AudioNames name, float, bool) override { played.push_back(name); }
    bool IsSoundEnabled() const override { return sound; }
    void SetIsSoundEnabled(bool isOn) override { sound = isOn; }
    void SetIsMusicEnabled(bool) override {}
    int Count(game::AudioNames name) const { return static_cast<int>(std::ranges::count(played, name)); }
    std::vector<game::AudioNames> played;
    bool sound = true;
};

struct States : game::IGameStateManagerStub {
    const game::GameState* Current() const override { return &game::GameState::Main; }
};

// Records requests and drops their callbacks, so no request is ever answered here. Setting online
// to false changes only what IsInternetAvailable reports; sending still records.
struct Network : persistence::INetworkManager {
    bool IsInternetAvailable() const override { return online; }
    void SendRequest(const std::string& url, const HttpHeaders&, std::string_view method, std::string json,
                     DoneCallback, bool, bool) override {
        // One line per request, as method, address and body parted by spaces, so a test can look
        // for a substring of any of them.
        sent.push_back(fmt::format("{} {} {}", method, url, json));
    }
    // This overload leaves no record, so sent does not show requests made through it.
    void SendRequest(const std::string&, DoneCallback, bool) override {}
    bool online = true;
    std::vector<std::string> sent;
};

struct Identity : persistence::IIdentityManagerStub {
    std::string PlayerId() const override { return "player-7"; }
    int64_t DeviceId() const override { return 12; }
};

struct BackOffice : services::IBOAnalyticManagerStub {
    void ShowFAQ() override { ++faqs; }
    void CreateTicket() override { ++tickets; }
    int faqs = 0;
    int tickets = 0;
};

struct Analytics : services::IAnalyticManagerStub {};

// The flag and the login events are separate: setting loggedIn notifies nobody, so a test sets it
// first and then invokes OnLoggedIn. As OverlayIsOpen stays false, each ShowOverlay call looks
// like the first one and is counted.
struct Account : services::ICorvellaIDManagerStub {
    bool IsLoggedIn() const override { return loggedIn; }
    std::vector<persistence::RewardItem> ConnectReward() const override { return reward; }
    void ShowOverlay(WindowId) override { ++overlays; }
    bool OverlayIsOpen() const override { return false; }
    bool loggedIn = false;
    int overlays = 0;
    std::vector<persistence::RewardItem> reward;
};

struct Player : services::IPlayerManagerStub {
    std::string Name() const override { return name; }
    std::string PlayerId() const override { return "player-7"; }
    int Level() const override { return 3; }
    // The name is recorded before the answer is given, so a refused name is in names too. An empty
    // refusal means that the name was accepted; other text is the reason to show the player.
    std::string SetName(const std::string& value, persistence::NamesSource source, bool) override {
        names.emplace_back(value, source);
        return refusal;
    }
    std::string name = "Unnamed";
    std::string refusal;
    std::vector<std::pair<std::string, persistence::NamesSource>> names;
};

struct Social : services::ISocialManagerStub {};

struct Inventory : economy::IInventoryManagerStub {
    bool IsContains(economy::GeneralItemId) const override { return false; }
};

// Each icon request gets null, so the windows have to work without a picture. Only the lookup by
// key is recorded, which shows the texts that a window wanted as pictures.
struct Icons : game::IIconServiceStub {
    shell::AsyncSpritePtr GetGeneralItemIconOutline(economy::GeneralItemId) override { return nullptr; }
    shell::AsyncSpritePtr GetLanguageIcon(SystemLanguage, bool) override { return nullptr; }
    shell::AsyncSpritePtr GetLoadingLanguageIcon(SystemLanguage) override { return nullptr; }
    shell::AsyncSpritePtr GetLoadingLanguageIcon(const std::string& key, SystemLanguage) override {
        pictures.push_back(key);
        return nullptr;
    }
    std::vector<std::string> pictures;
};

// Japanese and Korean need a font bundle, and still do after a load has completed, because nothing
// here remembers a finished download.
struct Fonts : game::IFontManagerStub {
    bool IsLanguageNeedUI(SystemLanguage language) const override {
        return language == SystemLanguage::Japanese || language == SystemLanguage::Korean;
    }
    bool NeedDownloadLanguageBundle(SystemLanguage language) const override { return IsLanguageNeedUI(language); }
    // Only keeps the two callbacks; the download moves on when the test calls onUpdate and ends
    // when it calls onComplete. A second load replaces the callbacks of the first.
    void BundleLoad(Delegate<void(float)> update, Delegate<void(bool)> complete, bool) override {
        onUpdate = std::move(update);
        onComplete = std::move(complete);
    }
    Delegate<void(float)> onUpdate;
    Delegate<void(bool)> onComplete;
};

// A history of the hints and not what is on the screen: HideNotification takes nothing out of
// shown, so its size only grows.
struct Hints : tutorials::IHintManagerStub {
    void Notify(tutorials::HintData hint) override { shown.push_back(std::move(hint)); }
    void HideNotification() override {}
    std::vector<tutorials::HintData> shown;
};

struct RateUs : economy::IRateUsManagerStub {
    void SaveRateUsOpenTime() override { ++openings; }
    void SaveRateUsLike() override { ++likes; }
    void SaveRateUsDizlike() override { ++dislikes; }
    int openings = 0;
    int likes = 0;
    int dislikes = 0;
};

struct ForceUpdate : game::IForceUpdateManagerStub {
    // Stays true even after CollectReward, so when a test sees a single collection, it is the
    // window that held back the second.
    bool IsPendingRewards() const override { return true; }
    void CollectReward() override { ++collected; }
    int collected = 0;
};

// Config hands out the member itself, so a test changes config in place before it opens the window
// that reads it.
struct LocalData : persistence::ILocalDataManagerStub {
    const persistence::ConfigJson& Config() const override { return config; }
    persistence::ConfigJson config;
};

/// The window system with the game's templates and texts, and fakes for what the system windows ask of others.
struct SystemWindows : shell::ShellFixture {
    // The order matters: the template has to be put before it is loaded, and the root has to exist
    // before Start, because the first links borrow components found in it.
    SystemWindows() {
        CallLog::Start();
        PutTemplate("Test/Root", R"({"include": "Scenes/Start", "VantorStartBehaviour": null, "overrides": {
            "OVERLAYS": {"children": [{"name": "Backdrop", "include": "Scenes/Backdrop"}]}}})");
        root = Template::Load("Test/Root").Instantiate();
        // ToBorrowed links objects that the fixture keeps, so tests can reach them directly;
        // Create leaves the making to the context, and tests get those through Require. The blur
        // component is looked up with Inactive::Include since it may be inactive in the fresh
        // scene, and the result is dereferenced at once.
        Start({Link::ToBorrowed<shell::IUILayers>(*root->GetComponentInChildren<shell::UILayers>()),
               Link::ToBorrowed(*root->GetComponentInChildren<ui::BlurComponent>(Inactive::Include)),
               Link::ToBorrowed<game::ISoundManager>(sounds),
               Link::Create<game::IGameManagerStub, game::IGameManager>(),
               Link::Create<States, game::IGameStateManager>(),
               Link::Create<HVLocalizationManager, game::IHVLocalizationManager>(),
               Link::Create<SettingsManager, game::ISettings>(),
               Link::ToBorrowed<persistence::INetworkManager>(network),
               Link::ToBorrowed<services::IBOAnalyticManager>(backOffice),
               Link::ToBorrowed<services::IAnalyticManager>(analytics),
               Link::ToBorrowed<services::ICorvellaIDManager>(account),
               Link::ToBorrowed<services::IPlayerManager>(player),
               Link::ToBorrowed<services::ISocialManager>(social),
               Link::ToBorrowed<economy::IInventoryManager>(inventory),
               Link::ToBorrowed<game::IIconService>(icons),
               Link::ToBorrowed<game::IFontManager>(fonts),
               Link::ToBorrowed<tutorials::IHintManager>(hints),
               Link::ToBorrowed<economy::IRateUsManager>(rateUs),
               Link::ToBorrowed<game::IForceUpdateManager>(forceUpdate),
               Link::ToBorrowed<persistence::ILocalDataManager>(localData),
               Link::ToBorrowed(application),
               Link::ToBorrowed<persistence::IIdentityManager>(identity),
               Link::Create<ManageableTaskScheduler, IManageableTaskScheduler>(),
               Link::Create<ConfirmationWindowService, IConfirmationWindowService>(),
               Link::Create<SocialService, ISocialService>(),
               TypeOf<shell::ImageOverrideSpinnerManager>(),
               Link::Create<shell::AsyncSpriteManager, shell::ISpriteManager>(),
               Link::Create<ui::WindowsManager, ui::IWindowsManager>(),
               TypeOf<ui::UILinkStorageManager>(),
               TypeOf<ui::BasePopUpBlurManager>(),
               TypeOf<ui::ExitManager>(),
               std::make_shared<ui::LocationExtension>()});
    }

    // Runs before any member is destroyed, so the context can still reach the borrowed fakes and
    // the scene while it disposes. The exchange clears the pointer first, so context already reads
    // null during Dispose.
    ~SystemWindows() override { std::exchange(context, nullptr)->Dispose(); }

    // Gives windows 1.5 seconds to finish opening or closing. A test that measures shorter spans,
    // such as the typing of a text, calls run.RunFor itself.
    void Settle() { run.RunFor(1.5); }

    ui::IWindowsManager& Windows() const { return context->Require<ui::IWindowsManager>(); }
    template <class T>
    T& Require() const {
        return context->Require<T>();
    }

    /// The pop-up that is shown now, or null.
    ui::BaseWindowMediator* Popup() const { return CurrentWindow(Windows().PopupController()); }

    // Goes through the whole list of windows and not only the current pop-up, so it also finds one
    // such as DOWNLOAD while Popup() still gives the languages window.
    bool IsOpen(WindowId id) const {
        for (const ui::WindowIdData& window : Windows().WindowIdList()) {
            if (window.Id == id) return true;
        }
        return false;
    }

    /// A node of the shown windows, by name; the one seen last, as it draws on top.
    SceneObject& Node(std::string_view name) const {
        // The walk visits a parent before its children and the roots in order, and each match
        // replaces the one before. With two windows that both have a "Close", the later one in the
        // scene is returned.
        SceneObject* found = nullptr;
        // The lambda takes itself as self because it has no name of its own to call in its body.
        const auto visit = [&](const auto& self, SceneObject& object) -> void {
            // An inactive node ends its whole branch, so a hidden node counts as absent even when
            // it exists.
            if (!object.ActiveInHierarchy()) return;
            if (object.Name() == name) found = &object;
            for (SceneObject* child : object.Children()) self(self, *child);
        };
        for (SceneObject* top : Scene::Roots()) visit(visit, *top);
        // Throws instead of returning null, and tests use this to check that a node is not shown.
        if (!found) throw std::runtime_error(fmt::format("no node {} is shown", name));
        return *found;
    }

    // Throws when the node is not shown, and asks the last match alone for the component, not an
    // earlier node of the same name.
    template <class T>
    T& Shown(std::string_view name) const {
        return Node(name).RequireComponent<T>();
    }

    // Clicks the button directly and not through the pointer, so it works even if something covers
    // the button. Only three frames pass, so a second Tap right after the first still finds a
    // window that has begun to close; this is how the tests check double taps.
    void Tap(std::string_view button) {
        Node(button).RequireComponent<Button>().Click();
        run.RunFrames(3);
    }

    /// A tap on the screen's corner, which only the backdrop covers.
    void TapBackdrop() {
        InputFeed::MouseDown({10, 10});
        InputFeed::MouseUp({10, 10});
        run.RunFrames(3);
    }

    // Settles by itself, so a window that the back key closes is gone when this returns.
    void PressEscape() {
        InputFeed::KeyDown(Key::Escape);
        run.RunFrames(2);
        Settle();
    }

    // Take hands over the calls recorded so far, so each result covers the time since the last
    // call. Tests call this once and ignore the result to leave earlier calls out of their count.
    std::vector<std::string> OpenedUrls() const {
        std::vector<std::string> urls;
        for (const RecordedCall& call : CallLog::Take()) {
            if (call.name == "OpenUrl") urls.push_back(call.arguments.at(0).AsString());
        }
        return urls;
    }

    // Declared before the fakes and so destroyed after them. All of these members exist before the
    // constructor's body links them.
    Handle<SceneObject> root;
    Sounds sounds;
    Network network;
    Identity identity;
    BackOffice backOffice;
    Analytics analytics;
    Account account;
    Player player;
    Social social;
    Inventory inventory;
    Icons icons;
    Fonts fonts;
    Hints hints;
    RateUs rateUs;
    ForceUpdate forceUpdate;
    LocalData localData;
    // Tests invoke its events themselves, such as RESUME for a return from the background.
    shell::IApplication application;
};

// Reads the shown node that Node picks, so it throws when no such node is visible.
inline std::string TextOf(const SystemWindows& fixture, std::string_view node) {
    return fixture.Shown<Text>(node).GetText();
}

}  // namespace hv::system::test
