/*
 * Downloads application icons and shows them in the views of the main screen. ApplicationView
 * passes an icon address to its ApplicationIconView, which asks the shared IconsManager for the
 * bytes and decodes them itself. Requests are kept by address, so views with the same icon share
 * one download. Answers arrive later, so the icon view checks that an answer still matches the
 * address it wants.
 */
#include "backoffice/overlay/ui/ApplicationViews.hpp"

#include "backoffice/account/CorvellaIdComponent.hpp"
#include "contracts/backoffice/CorvellaId.hpp"
#include "platform/core/Console.hpp"
#include "platform/net/Http.hpp"
#include "platform/render/Bitmap.hpp"
#include "platform/render/Texture.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::backoffice {

IconsManager& IconsManager::Instance() {
    return CorvellaIdVantorComponent::Instance().Object().GetOrAddComponent<IconsManager>();
}

void LoadImageRequest::Load() {
    // Icons come from the web, and only from there.
    if (!url.starts_with("http://") && !url.starts_with("https://")) return Reject();
    Http::Send({.url = url, .timeout = std::chrono::seconds(60)},
               Http::Handler([self = shared_from_this()](const HttpResponse& response) {
                   if (!response.IsSuccess()) return self->Reject();
                   self->Resolve({self->url, response.body});
               }));
}

PromisePtr<LoadImageResponse> IconsManager::LoadIcon(const std::string& url) {
    // A hit may be a download still under way or a finished one; both are shared.
    if (const auto found = _requests.find(url); found != _requests.end()) return found->second;
    auto request = std::make_shared<LoadImageRequest>(url);
    _requests[url] = request;
    // Load can reject before it returns, as for an address that is not http, so the entry is
    // stored and this handler added first. Dropping a failed entry lets the next LoadIcon for that
    // address try again.
    request->Rejected([self = Handle<IconsManager>(this), url] {
        if (self) self->_requests.erase(url);
    });
    request->Load();
    return request;
}

void ApplicationIconView::SetIconUrl(const std::optional<std::string>& url) {
    // Stored before the request goes out, because OnTextureLoaded compares each answer with it. A
    // failed download has no handler here, so the icon stays hidden.
    _iconUrl = url;
    _iconAnimation->Hide();
    if (!url) return;
    IconsManager::Instance().LoadIcon(*url)->Done(std::function<void(const IconsManager::LoadImageResponse&)>(
        [self = Handle<ApplicationIconView>(this)](const IconsManager::LoadImageResponse& response) {
            if (self) self->OnTextureLoaded(response);
        }));
}

void ApplicationIconView::OnTextureLoaded(const IconsManager::LoadImageResponse& response) {
    // Drops late answers: after SetIconUrl(A) and then SetIconUrl(B), the answer for A no longer
    // matches and only B is shown.
    if (!_iconUrl || response.url != *_iconUrl || response.texture.empty()) return;
    try {
        _image->SetTexture(Texture::FromBitmap(Bitmap::Decode(response.texture, response.url), response.url));
    } catch (const PictureError&) {
        // Undecodable bytes leave the icon hidden. The request itself succeeded, so it stays in
        // the manager and is not downloaded again.
        return;
    }
    _iconAnimation->Show();
}

void ApplicationIconView::Describe(Fields<ApplicationIconView>& f) {
    f("image", &ApplicationIconView::_image).Required();
    f("iconAnimation", &ApplicationIconView::_iconAnimation).Required();
}

// The handlers read _data when clicked, so SetAppData can change the application later without
// wiring the buttons again.
void ApplicationView::Awake() {
    for (const Handle<Button>& button : _settingsButtons)
        button->onClick.Add(this, [this] { SettingsButtonClickEvent.Invoke(); });
    for (const Handle<Button>& button : _signOutButtons)
        button->onClick.Add(this, [this] { SignOutButtonClickEvent.Invoke(); });
    for (const Handle<Button>& button : _openAppButtons)
        button->onClick.Add(this, [this] { OpenAppButtonClickEvent.Invoke(_data.id); });
    for (const Handle<Button>& button : _installButtons)
        button->onClick.Add(this, [this] { InstallButtonClickEvent.Invoke(_data.id); });
}

void ApplicationView::SetAppData(const UserApplicationData& data, ApplicationType type) {
    _data = data;
    _textElement->SetText(data.title);
    if (_corvellaIdLogo) _corvellaIdLogo->SetActive(data.isRegistered);
    for (size_t i = 0; i < _skins.size(); ++i)
        if (_skins[i]) _skins[i]->SetActive(static_cast<int>(i) == static_cast<int>(type));
    // An empty address becomes no address, which hides the icon without starting a request.
    _iconView->SetIconUrl(data.iconUrl.empty() ? std::nullopt : std::optional(data.iconUrl));
}

void ApplicationView::Describe(Fields<ApplicationView>& f) {
    f("settingsButtons", &ApplicationView::_settingsButtons);
    f("signOutButtons", &ApplicationView::_signOutButtons);
    f("openAppButtons", &ApplicationView::_openAppButtons);
    f("installButtons", &ApplicationView::_installButtons);
    f("textElement", &ApplicationView::_textElement).Required();
    // Not marked as required, which is why SetAppData tests it before use.
    f("corvellaIdLogo", &ApplicationView::_corvellaIdLogo);
    f("skins", &ApplicationView::_skins).Required();
    f("iconView", &ApplicationView::_iconView).Required();
}

HV_COMPONENT(IconsManager);
HV_COMPONENT(ApplicationIconView);
HV_COMPONENT(ApplicationView);

}  // namespace hv::backoffice
