#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
    bool IsAvailable() const { return _isAvailable; }

    void Awake() override;
    void OnDisable() override;
    static void Describe(Fields<ButtonWithCooldown>& f);

private:
    Routine Cooldown(uint32_t seconds);
    void SetAvailable(bool value);

    Handle<Animator> _animator;
    Handle<Button> _button;
    Handle<LoaderView> _loaderView;
    bool _isAvailable = false;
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
