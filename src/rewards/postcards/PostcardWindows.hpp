#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "contracts/rewards/IPostcardManager.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Template.hpp"
#include "rewards/infopoint/InfoPointWindow.hpp"
#include "ui/lists/RecyclingLists.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class Animator;
class Button;
class ComponentPoolFactory;
class Image;
class Slider;
class Text;
struct HttpResponse;
}  // namespace hv
namespace hv::map {
class IMapMetaManager;
class IMapProgressManager;
}  // namespace hv::map
namespace hv::persistence {
class INetworkManager;
}
namespace hv::shell {
class ImageOverride;
class ISpriteManager;
}  // namespace hv::shell
namespace hv::system {
class IConfirmationWindowService;
}
namespace hv::tutorials {
class IHintManager;
}
namespace hv::ui {
class ButtonLabel;
}

namespace hv::rewards {

enum class CollectionGroupTypes { InProgress, ReadyToClaim, Collected, Locked };

struct PostcardEntity {
    std::string Id;
    bool IsLocked = true;
    shell::AsyncSpritePtr PreviewSprite;
};

/// One city's row of the storage window.
struct PostcardCollectionEntity {
    std::string Id;
    std::string Name;
    bool IsBottomPanelEnabled = false;
    int ProgressCurrentValue = 0;
    int ProgressTotalValue = 0;
    std::vector<PostcardEntity> Postcards;
    bool IsProgressEnabled = false;
    bool IsOpenButtonEnabled = false;
    bool IsAvailable = false;
    int OpenIndex = 0;
    /// 525 with an open button or a bottom panel, 358 without.
    float Height() const { return IsOpenButtonEnabled || IsBottomPanelEnabled ? 525.0f : 358.0f; }
};

/// The sprite that a postcard's picture file names: its file name, without extension, in capitals.
std::string PostcardSpriteName(const std::string& resourceId, bool upperCase = true);

class PostcardView final : public Component {
public:
    OneListener<const std::string&> OPEN;
    void SetData(const PostcardEntity& entity);
    const std::string& Id() const { return _id; }

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<PostcardView>& f);

private:
    void OnClick() { OPEN.Invoke(_id); }

    std::string _id;
    Handle<Button> _button;
    Handle<shell::ImageOverride> _preview;
    Handle<SceneObject> _previewContainer;
    Handle<SceneObject> _lock;
};

/// One city's row of the album, lent by the album's pool to the rows in view.
class PostcardCollectionView final : public Component, public ui::IDynamicScrollItem {
public:
    OneListener<const std::string&> OPEN;
    OneListener<const std::string&> POSTCARD_OPEN;
    OneListener<const std::string&> CHEST_CLICKED;

    void SetData(const PostcardCollectionEntity& entity);
    void Clear();
    void SetOpenButtonText(std::string text);
    void SetTitle(std::string text);
    const std::string& Id() const { return _id; }
    std::string_view Title() const;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<PostcardCollectionView>& f);

private:
    void OnOpen() { OPEN.Invoke(_id); }
    void OnChest() { CHEST_CLICKED.Invoke(_id); }
    void OnPostcard(const std::string& id) { POSTCARD_OPEN.Invoke(id); }

    std::string _id;
    Handle<Text> _title;
    Handle<SceneObject> _bottomPanel;
    Handle<ui::ButtonLabel> _openButton;
    Handle<SceneObject> _progress;
    Handle<Slider> _progressSlider;
    Handle<Text> _progressText;
    Handle<Animator> _chestAnimator;
    Handle<Button> _chestButton;
    std::vector<Handle<Image>> _ribbons;
    Sprite _activeRibbon;
    Sprite _inactiveRibbon;
    Handle<SceneObject> _postcardsRoot;
    Template _postcardTemplate;
    std::vector<Handle<PostcardView>> _postcardViews;
};

/// The album's list has objects only for the rows in view, and lends them again as it scrolls.
class PostcardStorageWindowView final : public ui::GameWindowView {
public:
    OneListener<const std::string&> COLLECTION_OPEN;
    OneListener<const std::string&> POSTCARD_OPEN;
    OneListener<const std::string&> CHEST_CLICKED;

    void SetData(std::vector<PostcardCollectionEntity> entities);
    void Clear();
    /// The label of every row's open button, those in view and those to come.
    void SetOpenButtonText(std::string text);
    /// Names every city again, in the rows in view and in those to come.
    void Rename(const std::function<std::string(const PostcardCollectionEntity&)>& nameOf);
    /// The rows filled and in view.
    const std::vector<Handle<PostcardCollectionView>>& Rows() const { return _rows; }

    std::string_view ShowAnimationName() const override { return "Show"; }
    std::string_view HideAnimationName() const override { return "Hide"; }
    static void Describe(Fields<PostcardStorageWindowView>& f);

private:
    class RowStore final : public ui::IComponentStore {
    public:
        explicit RowStore(PostcardStorageWindowView& view) : _view(view) {}
        int ChildCount() const override { return static_cast<int>(_view._entities.size()); }
        void UpdateItem(int row, ui::IDynamicScrollItem& item) override;
        RectTransform& GetPrefab(int row) override;
        void ReleasePrefab(SceneObject& item) override;
        float ItemHeight(int row) const override { return _view._entities[row].Height(); }

    private:
        PostcardStorageWindowView& _view;
    };

    void Forget(PostcardCollectionView& row);
    void OnCollection(const std::string& id) { COLLECTION_OPEN.Invoke(id); }
    void OnPostcard(const std::string& id) { POSTCARD_OPEN.Invoke(id); }
    void OnChest(const std::string& id) { CHEST_CLICKED.Invoke(id); }

    Handle<ui::DynamicFlexibleScroll> _scroll;
    Handle<ComponentPoolFactory> _pool;
    std::vector<PostcardCollectionEntity> _entities;
    std::vector<Handle<PostcardCollectionView>> _rows;
    std::string _openButtonText;
    RowStore _store{*this};
};

/// Every city's postcards, grouped by how far the player is with them, and the chests of the complete ones.
class PostcardStorageWindowMediator final : public ui::GameWindowMediator<PostcardStorageWindowView> {
public:
    void Mediate() override;
    void UnMediate() override;
    void ShowStart() override;
    void HideStart() override;
    void HideEnd() override;

    std::vector<PostcardCollectionEntity> BuildEntities() const;

private:
    void UpdateLocales() override;
    std::string NameOf(const PostcardCollectionEntity& entity) const;
    void Refresh();
    void OnCollectionOpen(const std::string& id);
    void OnChestClicked(const std::string& id);
    void OnPostcardOpen(const std::string& id);
    void OnRewardsDispatched(const PostcardCollectionProgress& progress) { Refresh(); }
    void ReleasePreviews();
    void FloatingHint(const std::string& text);

    Inject<IPostcardManager> _postcardManager{this};
    Inject<shell::ISpriteManager> _spriteManager{this};
    Inject<tutorials::IHintManager> _hintManager{this};
    /// The previews that the album has asked for since it opened, every city's.
    std::vector<std::string> _previews;
    Inject<map::IMapProgressManager> _mapProgressManager{this};
    Inject<map::IMapMetaManager> _mapMetaManager{this};
};

class PostcardDetailsWindowView final : public ui::GameWindowView {
public:
    OneListener<> Share;
    OneListener<> BackClicked;
    Handle<Text> title;
    Handle<shell::ImageOverride> image;
    /// The label on the card that names its city.
    Handle<Text> city;
    Handle<ui::ButtonLabel> shareButton;

    std::string_view ShowAnimationName() const override { return "Show"; }
    std::string_view HideAnimationName() const override { return "Hide"; }
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<PostcardDetailsWindowView>& f);

private:
    void OnShare() { Share.Invoke(); }
    void OnBack() { BackClicked.Invoke(); }
    Handle<Button> _backButton;
};

/// One collected postcard full size, with its sight's name, and a button that shares its picture.
class PostcardDetailsWindowMediator final
    : public ui::GameWindowMediator<PostcardDetailsWindowView, PostcardDetailsWindowData> {
public:
    static ui::WindowDataPtr SampleData(IInjector& injector);
    /// "FACT_PARIS_EIFFEL" titles the card "TITLE_PARIS_EIFFEL".
    static std::string TitleKey(std::string factKey);

    void Mediate() override;
    void UnMediate() override;
    void ShowEnd() override;
    void HideStart() override;
    void OnShareClick();

private:
    void UpdateLocales() override;
    void OnBackClick();
    void OnPictureLoaded(const std::string& name, const HttpResponse& response);
    void SetShareInteractable(bool interactable);
    /// Says to the player, in words, that the postcard could not be shared.
    void ShowShareFailed();

    Inject<shell::ISpriteManager> _spriteManager{this};
    Inject<tutorials::IHintManager> _shareHintManager{this};
    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<map::IMapMetaManager> _mapMetaManager{this};
    Inject<system::IConfirmationWindowService> _confirmationWindowService{this};
    bool _isSubscribed = false;
};

class NewPostcardWindowView final : public InfoPointWindowView {
public:
    Handle<Text> tapToCollectText;
    Handle<Text> postcardAchievedText;
    Handle<shell::ImageOverride> postcardImage;
    /// The label on the card that names its city.
    Handle<Text> cityText;

    std::string_view ShowAnimationName() const override { return "Show"; }
    std::string_view HideAnimationName() const override { return "Collect_new_postcard"; }
    static void Describe(Fields<NewPostcardWindowView>& f);
};

/// A postcard just collected: the mascot announces it, and a tap sends it on to the album.
class NewPostcardWindowMediator final : public InfoPointWindowMediator<NewPostcardWindowView, NewPostcardWindowData> {
public:
    static ui::WindowDataPtr SampleData(IInjector& injector);
    void Mediate() override;

protected:
    std::string GetFactText() override { return Localize("TXT_INFO_POINT_DISCOVER"); }
    void UpdateView() override;
    void UpdateTexts() override;
    void SendWindowOpenAnalytics() override {}
    void SubscribeOnEvents() override;

private:
    Inject<shell::ISpriteManager> _spriteManager{this};
    Inject<map::IMapMetaManager> _mapMetaManager{this};
};

}  // namespace hv::rewards
