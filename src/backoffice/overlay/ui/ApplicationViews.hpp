#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backoffice/account/Promise.hpp"
#include "backoffice/overlay/ui/Widgets.hpp"
#include "contracts/backoffice/Account.hpp"
#include "platform/core/Event.hpp"
#include "platform/scene/Component.hpp"

namespace hv {
class Button;
class RawImage;
class Text;
}  // namespace hv

// The applications of the main screen and their icons, each downloaded once.
namespace hv::backoffice {

struct LoadImageResponse {
    std::string url;
    /// The picture's bytes.
    std::string texture;
};

/// One download of an image, rejected on a network error or an error status.
class LoadImageRequest final : public Promise<LoadImageResponse>,
                               public std::enable_shared_from_this<LoadImageRequest> {
public:
    explicit LoadImageRequest(std::string url) : url(std::move(url)) {}
    void Load();
    const std::string url;
};

/// Downloads each icon once per address for the run.
class IconsManager final : public Component {
public:
    using LoadImageResponse = backoffice::LoadImageResponse;
    static IconsManager& Instance();
    PromisePtr<LoadImageResponse> LoadIcon(const std::string& url);
    static void Describe(Fields<IconsManager>&) {}

private:
    std::map<std::string, PromisePtr<LoadImageResponse>> _requests;
};

/// An application's icon, shown once it has arrived.
class ApplicationIconView final : public Component {
public:
    void SetIconUrl(const std::optional<std::string>& url);
    static void Describe(Fields<ApplicationIconView>& f);

private:
    void OnTextureLoaded(const IconsManager::LoadImageResponse& response);
    Handle<RawImage> _image;
    Handle<AnimatedElement> _iconAnimation;
    std::optional<std::string> _iconUrl;
};

enum class ApplicationType { Current = 0, Installed = 1, NotInstalled = 2 };

/// One application on the main screen; its skin for the type decides which buttons it offers.
class ApplicationView final : public Component {
public:
    Event<> SettingsButtonClickEvent;
    Event<> SignOutButtonClickEvent;
    Event<int16_t> OpenAppButtonClickEvent;
    Event<int16_t> InstallButtonClickEvent;

    void SetAppData(const UserApplicationData& data, ApplicationType type);
    const UserApplicationData& Data() const { return _data; }

    void Awake() override;
    static void Describe(Fields<ApplicationView>& f);

private:
    UserApplicationData _data;
    std::vector<Handle<Button>> _settingsButtons;
    std::vector<Handle<Button>> _signOutButtons;
    std::vector<Handle<Button>> _openAppButtons;
    std::vector<Handle<Button>> _installButtons;
    Handle<Text> _textElement;
    Handle<SceneObject> _corvellaIdLogo;
    std::vector<Handle<SceneObject>> _skins;
    Handle<ApplicationIconView> _iconView;
};

}  // namespace hv::backoffice
