#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backoffice/account/Promise.hpp"
#include "contracts/backoffice/Account.hpp"
#include "platform/core/Application.hpp"
#include "platform/core/Event.hpp"
#include "platform/records/Enum.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv {
// For the safe-area panel's debug values in templates.
HV_ENUM(DeviceOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation)

class Animator;
class Button;
class InputField;
class RawImage;
class RectTransform;
class Text;
}  // namespace hv

namespace hv::backoffice {

/// Shows and hides itself through the animator flag "Visible"; without an animator it switches its object.
class AnimatedElement final : public Component {
public:
    static constexpr const char* ANIMATION_PARAMETER_NAME_VISIBLE = "Visible";
    void Show() { Set(true); }
    void Hide() { Set(false); }
    static void Describe(Fields<AnimatedElement>& f);

private:
    void Set(bool visible);
    Handle<Animator> _animator;
};

/// A spinner, shown through the animator flag "Loading".
class LoaderView final : public Component {
public:
    static constexpr const char* ANIMATOR_PARAMETER_NAME_LOADING = "Loading";
    void ShowLoader() { Set(true); }
    void HideLoader() { Set(false); }
    static void Describe(Fields<LoaderView>& f);

private:
    void Set(bool loading);
    Handle<Animator> _animator;
};

/// Shows one of two groups of objects.
class GroupSwitcher final : public Component {
public:
    bool IsActive() const;
    void Switch(bool flag);
    std::vector<Handle<SceneObject>> GroupActive;
    std::vector<Handle<SceneObject>> GroupDeactive;
    static void Describe(Fields<GroupSwitcher>& f);
};

/// Keeps its rectangle inside the screen's safe area. The sides follow it only in landscape, each as the template
/// allows for the side that the device is held on; top and bottom follow it always, unless the template says not.
class SafeAreaPanel final : public Component {
public:
    void Awake() override;
    void Update() override { Refresh(); }
    /// Applies the template's debug safe area, orientation and screen size as if the device had reported them.
    void ApplyDebugValues();
    static void Describe(Fields<SafeAreaPanel>& f);

private:
    void Refresh();
    void Apply(const Rect& safe, DeviceOrientation orientation, Vec2i size);
    Vec2 CanvasSize() const;

    RectTransform* _rectTransform = nullptr;
    bool _conformLeftLsr = true;
    bool _conformLeftLsl = true;
    bool _conformRightLsr = true;
    bool _conformRightLsl = true;
    bool _conformTop = true;
    bool _conformBottom = true;
    Rect _debugSafeArea{0, 0, 0, 0};
    DeviceOrientation _debugOrientation = DeviceOrientation::Portrait;
    float _debugWidth = 0;
    float _debugHeight = 0;
    Rect _lastSafeArea{0, 0, 0, 0};
    Vec2i _lastScreenSize{0, 0};
    DeviceOrientation _lastOrientation = DeviceOrientation::AutoRotation;
    Vec2 _lastCanvasSize{0, 0};
};

/// Reuses row objects: a free one is one whose own active flag is off.
template <class T>
class ObjectPool {
public:
    using CreateFunction = std::function<T&(SceneObject& parent)>;
    explicit ObjectPool(CreateFunction create) : _createObjectFunction(std::move(create)) {}

    T& GetFreeOrCreateNew(SceneObject& parent) {
        for (const Handle<T>& pooled : _pooledObjects) {
            if (pooled && !pooled->Object().ActiveSelf()) {
                pooled->Object().SetParent(&parent);
                pooled->Object().SetAsLastSibling();
                pooled->Object().SetActive(true);
                return *pooled;
            }
        }
        T& created = _createObjectFunction(parent);
        _pooledObjects.emplace_back(created);
        return created;
    }
    void FreeAll() {
        for (const Handle<T>& pooled : _pooledObjects)
            if (pooled) pooled->Object().SetActive(false);
    }
    void FreeObject(T& object) { object.Object().SetActive(false); }
    T* FindActiveObject(const std::function<bool(T&)>& predicate) const {
        for (const Handle<T>& pooled : _pooledObjects)
            if (pooled && pooled->Object().ActiveSelf() && predicate(*pooled)) return pooled.Get();
        return nullptr;
    }
    int GetActiveObjectsCount() const {
        int count = 0;
        for (const Handle<T>& pooled : _pooledObjects) count += pooled && pooled->Object().ActiveSelf();
        return count;
    }
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        for (const Handle<T>& pooled : _pooledObjects)
            if (pooled) all.push_back(pooled.Get());
        return all;
    }

private:
    CreateFunction _createObjectFunction;
    std::vector<Handle<T>> _pooledObjects;
};

/// The e-mail field: it validates the address and shows the verdict once the player leaves the field.
class EmailInputField final : public Component {
public:
    static constexpr const char* ANIMATOR_PARAMETER_NAME_FOCUS = "Focus";
    static constexpr const char* ANIMATOR_PARAMETER_NAME_VALID = "Valid";
    static constexpr const char* ANIMATOR_PARAMETER_NAME_INVALID = "Invalid";

    static bool IsValidEmail(const std::string& text);

    void SetText(const std::string& text);
    std::string GetText() const;
    bool IsTextValid() const { return IsValidEmail(GetText()); }
    void SetInteractable(bool value);
    Event<> ValueChangedEvent;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    static void Describe(Fields<EmailInputField>& f);

private:
    void OnValueChanged();
    void UpdateAnimationState();

    Handle<Animator> _placeholderAnimator;
    Handle<Animator> _validationAnimator;
    InputField* _inputField = nullptr;
    bool _isInputFocused = false;
};

/// Six digit cells over one hidden field.
class CodeInputField final : public Component {
public:
    static bool IsValidCode(const std::string& text);

    void ClearCode();
    uint32_t GetCode() const;
    bool IsCodeValid() const;
    void SetInteractable(bool value);
    Event<> ValueChangedEvent;

    void Awake() override;
    void OnEnable() override;
    /// The boxes take the typing as soon as they show, as their cursor says.
    void Update() override;
    static void Describe(Fields<CodeInputField>& f);

private:
    void OnValueChanged(const std::string& code);

    bool _focusPending = false;

    Handle<Button> _submitCodeButton;
    std::vector<Handle<Text>> _numbers;
    std::vector<Handle<SceneObject>> _placeholders;
    InputField* _inputField = nullptr;
};

/// Moves a panel out of the keyboard's way through the flags "EmailKeyboard" and "CodeKeyboard".
class ScreenKeyboardAnimator final : public Component {
public:
    static constexpr const char* ANIMATOR_PARAMETER_NAME_EMAIL_VISIBLE = "EmailKeyboard";
    static constexpr const char* ANIMATOR_PARAMETER_NAME_CODE_VISIBLE = "CodeKeyboard";
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<ScreenKeyboardAnimator>& f);

private:
    void OnKeyboardVisibilityChanged();
    Handle<Animator> _animator;
};

/// A button that can be pressed only after a cooldown; "Available" and "Loading" drive its look.
class ButtonWithCooldown final : public Component {
public:
    static constexpr const char* ANIMATOR_PARAMETER_NAME_LOADING = "Loading";
    static constexpr const char* ANIMATOR_PARAMETER_NAME_AVAILABLE = "Available";

    Event<> OnClick;
    void ButtonClick();
    void SetCooldown(uint32_t seconds);
    void ShowLoader();
    void HideLoader();
    bool IsAvailable() const { return _isAvaialable; }

    void Awake() override;
    void OnDisable() override;
    static void Describe(Fields<ButtonWithCooldown>& f);

private:
    Routine Cooldown(uint32_t seconds);
    void SetAvailable(bool value);

    Handle<Animator> _animator;
    Handle<Button> _button;
    Handle<LoaderView> _loaderView;
    bool _isAvaialable = false;
};

/// A button with an optional spinner.
class ButtonView final : public Component {
public:
    Button& ButtonSelf() const { return *_button; }
    void StartLoading();
    void FinishLoading();
    static void Describe(Fields<ButtonView>& f);

private:
    Handle<Button> _button;
    Handle<LoaderView> _loaderView;
};

/// One social service on the settings screen: a link button, or the linked account with its unlink action.
class ServiceButtonView final : public Component {
public:
    static constexpr const char* ANIMATOR_PARAMETER_NAME_LINKED = "Linked";
    static constexpr const char* ANIMATOR_PARAMETER_NAME_SUBMIT = "Submit";
    static constexpr const char* ANIMATOR_PARAMETER_NAME_LOADING = "Loading";

    void UpdateService(std::shared_ptr<UserServiceData> serviceData);
    const std::shared_ptr<UserServiceData>& ServiceData() const { return _serviceData; }
    void ShowSubmitButtons();
    void HideSubmitButtons();
    void ShowLoader();
    void HideLoader();
    void LinkService();
    void UnlinkService();
    void EnableButtons(bool) {}

    Event<> LinkButtonClickEvent;
    Event<const std::shared_ptr<UserServiceData>&> UnlinkButtonClickEvent;

    void Awake() override;
    static void Describe(Fields<ServiceButtonView>& f);

private:
    void SetFlag(const char* name, bool value);

    Handle<Text> _nameTextElement;
    Handle<Text> _unlinkTextElement;
    Handle<Animator> _animator;
    Handle<LoaderView> _loaderView;
    Handle<Button> _linkButton;
    Handle<Button> _unlinkButton;
    Handle<SceneObject> _linkedGroup;
    Handle<SceneObject> _unlinkedGroup;
    std::string _localizationKeyUnlink;
    std::shared_ptr<UserServiceData> _serviceData;
};

class ServiceButtonsPool : public ObjectPool<ServiceButtonView> {
public:
    ServiceButtonsPool(std::string type, CreateFunction create)
        : ObjectPool(std::move(create)), serviceType(std::move(type)) {}
    std::string serviceType;
};

/// One saved account on the account-selection screen.
class AccountView final : public Component {
public:
    static constexpr const char* ANIMATOR_PARAMETER_NAME_LOADING = "Loading";
    Event<const std::string&> AccountSelectButtonClickEvent;
    Event<const std::string&> AccountRemoveButtonClickEvent;
    std::string Email;

    void SetEmail(const std::string& email);
    void StartLoading();
    void FinishLoading();
    void EnableButtons(bool value);

    void Awake() override;
    static void Describe(Fields<AccountView>& f);

private:
    Handle<Button> _selectButton;
    Handle<Button> _removeButton;
    Handle<Text> _emailTextElement;
    Handle<Animator> _animator;
    Handle<LoaderView> _loaderView;
};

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

/// Sets its text to the overlay's text of a key whenever it is shown.
class UiTextLocalizer final : public Component {
public:
    void OnEnable() override { UpdateText(); }
    void UpdateText();
    static void Describe(Fields<UiTextLocalizer>& f);

private:
    std::string _localizationKey;
    Handle<Text> _targetTextComponent;
};

}  // namespace hv::backoffice
