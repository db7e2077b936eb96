/*
 * Runs three postcard windows: the album of all cities, one card's details with sharing, and the
 * window for a newly found card. The album's mediator builds plain entities from the managers'
 * metadata and progress, and the view shows them in pooled scroll rows that report taps back
 * through events. A tap on an open card passes its meta to the details window as window data.
 * Sharing downloads the picture, checks that it decodes, writes it to the cache folder and then
 * opens the share sheet. Preview sprites taken for the album are noted by name and given back when
 * it closes.
 */
#include "rewards/postcards/PostcardWindows.hpp"

#include <fmt/format.h>

#include <filesystem>

#include "contracts/game/ISoundManager.hpp"
#include "contracts/map/IMapMetaManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/persistence/network/ServerConstants.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "contracts/tutorials/IHintManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/log/DebugLogger.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/device/DeviceServices.hpp"
#include "platform/device/Prompts.hpp"
#include "platform/net/Http.hpp"
#include "platform/render/Bitmap.hpp"
#include "platform/scene/ComponentPoolFactory.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/storage/FileWriter.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/Slider.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/sprites/AsyncSprite.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "ui/widgets/Buttons.hpp"

namespace hv::rewards {

namespace {

constexpr char ShareText[] = "Enjoy Halvane!";

// Touches the object only when its own active flag differs, so rebinding a row does not switch
// parts that are already right.
void ShowObject(const Handle<SceneObject>& object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

// The search goes on after the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty: it would match at every position and
// the loop would not end.
std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

/// What a postcard names: its city's name and its sight's first fact, as keys; empty where none is found.
struct CardNames {
    std::string city;
    std::string fact;
};

// Walks the cities in order and stops at the first sight with this id. The city's key is returned
// even when the sight has no facts. Both values are localization keys, so callers still have to
// localize them, and they test for empty first.
CardNames NamesOf(const map::IMapMetaManager& maps, const std::string& infoPointId) {
    for (const map::MapEpisodeMeta& episode : maps.EpisodesMeta()) {
        for (const map::MapInfoPointMeta& infoPoint : episode.InfoPoints) {
            if (infoPoint.Id == infoPointId)
                return {episode.NameLocale, infoPoint.Facts.empty() ? "" : infoPoint.Facts.front()};
        }
    }
    return {};
}

}  // namespace

// Drops the folders and the last extension: "cards/paris_tower.png" gives "PARIS_TOWER" with
// upperCase, and "paris_tower" without it. An empty id gives an empty name.
std::string PostcardSpriteName(const std::string& resourceId, bool upperCase) {
    std::string name = std::filesystem::path(resourceId).stem().string();
    // The lambda takes an unsigned char because std::toupper is undefined for negative values,
    // which a plain char can hold for bytes outside ASCII.
    if (upperCase) std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::toupper(c); });
    return name;
}

void PostcardView::SetData(const PostcardEntity& entity) {
    _id = entity.Id;
    // The preview and the lock are switched as opposites, so exactly one of them is on when both
    // exist.
    ShowObject(_previewContainer, !entity.IsLocked);
    ShowObject(_lock, entity.IsLocked);
    // BuildEntities fetches no sprite for a locked card, so PreviewSprite is empty there.
    if (_preview) _preview->SetAsyncSprite(entity.PreviewSprite);
}

void PostcardView::OnEnable() {
    if (_button) _button->onClick.Add(this, &PostcardView::OnClick);
}

void PostcardView::OnDisable() {
    if (_button) _button->onClick.RemoveAll(this);
}

void PostcardView::Describe(Fields<PostcardView>& f) {
    f("button", &PostcardView::_button).Required();
    f("preview", &PostcardView::_preview).Required();
    f("previewContainer", &PostcardView::_previewContainer).Required();
    f("lock", &PostcardView::_lock).Required();
}
HV_COMPONENT(PostcardView);

// Destroys the card objects this row made and forgets them. It must run before a row is filled
// again or lent out again, otherwise the old city's cards would stay under the new one's.
void PostcardCollectionView::Clear() {
    for (const auto& view : _postcardViews) {
        if (!view) continue;
        view->OPEN.RemoveAll(this);
        view->Object().Destroy();
    }
    _postcardViews.clear();
}

// Fills the row for one city from scratch. Rows are reused while scrolling, so every part that
// depends on the entity is set both ways, on and off, and nothing may be left over from the city
// shown before.
void PostcardCollectionView::SetData(const PostcardCollectionEntity& entity) {
    Clear();
    _id = entity.Id;
    if (_title) _title->SetText(entity.Name);
    for (const PostcardEntity& postcard : entity.Postcards) {
        // Without a template or a parent no card can be made, so the loop ends, but the rest of
        // the row is still filled.
        if (!_postcardTemplate || !_postcardsRoot) break;
        auto* view = _postcardTemplate.Instantiate(_postcardsRoot.Get()).GetComponent<PostcardView>();
        if (!view) continue;
        view->OPEN.Add(this, &PostcardCollectionView::OnPostcard);
        view->SetData(postcard);
        // The handle is kept so that Clear can later unhook and destroy this card.
        _postcardViews.emplace_back(*view);
    }
    ShowObject(_bottomPanel, entity.IsBottomPanelEnabled);
    ShowObject(_progress, entity.IsProgressEnabled);
    if (_progressText)
        _progressText->SetText(fmt::format("{}/{}", entity.ProgressCurrentValue, entity.ProgressTotalValue));
    // The check keeps a city without postcards from dividing by zero; the slider then keeps its
    // value. For 3 of 5 cards it is set to 0.6, and the slider's change listeners are not called.
    if (_progressSlider && entity.ProgressTotalValue > 0)
        _progressSlider->SetValueWithoutNotify(static_cast<float>(entity.ProgressCurrentValue) /
                                               static_cast<float>(entity.ProgressTotalValue));
    if (_openButton) ShowObject(Handle<SceneObject>(_openButton->Object()), entity.IsOpenButtonEnabled);
    // This comes after the panels are switched, so ActiveInHierarchy already counts their new
    // state. A hidden animator gets no triggers.
    if (_chestAnimator && _chestAnimator->Object().ActiveInHierarchy()) {
        _chestAnimator->SetTrigger("OnInImmediate");
        // Only a chest that can be claimed now, which is when the open button is shown, gets the
        // second trigger.
        if (entity.IsOpenButtonEnabled) _chestAnimator->SetTrigger("OnIdle");
    }
    for (const auto& ribbon : _ribbons) {
        if (!ribbon) continue;
        ribbon->SetSprite(entity.IsAvailable ? _activeRibbon : _inactiveRibbon);
        // The colour is set in both cases because a reused row may still carry the grey of a city
        // that is not open.
        ribbon->color = entity.IsAvailable ? Color{1, 1, 1, 1} : Color{0.6f, 0.6f, 0.6f, 1};
    }
}

void PostcardCollectionView::SetOpenButtonText(std::string text) {
    if (_openButton) _openButton->SetText(std::move(text));
}

void PostcardCollectionView::SetTitle(std::string text) {
    if (_title) _title->SetText(std::move(text));
}

// Gives a view into the text, not a copy, so it must not be kept across SetTitle or SetData.
std::string_view PostcardCollectionView::Title() const { return _title ? std::string_view(_title->GetText()) : ""; }

void PostcardCollectionView::OnEnable() {
    if (_openButton) _openButton->onClick.Add(this, &PostcardCollectionView::OnOpen);
    if (_chestButton) _chestButton->onClick.Add(this, &PostcardCollectionView::OnChest);
}

void PostcardCollectionView::OnDisable() {
    if (_openButton) _openButton->onClick.RemoveAll(this);
    if (_chestButton) _chestButton->onClick.RemoveAll(this);
}

void PostcardCollectionView::Describe(Fields<PostcardCollectionView>& f) {
    f("title", &PostcardCollectionView::_title).Required();
    f("bottomPanel", &PostcardCollectionView::_bottomPanel).Required();
    f("openButton", &PostcardCollectionView::_openButton).Required();
    f("progress", &PostcardCollectionView::_progress).Required();
    f("progressSlider", &PostcardCollectionView::_progressSlider).Required();
    f("progressText", &PostcardCollectionView::_progressText).Required();
    f("chestAnimator", &PostcardCollectionView::_chestAnimator);
    f("chestButton", &PostcardCollectionView::_chestButton).Required();
    f("ribbons", &PostcardCollectionView::_ribbons);
    f("activeRibbon", &PostcardCollectionView::_activeRibbon);
    f("inactiveRibbon", &PostcardCollectionView::_inactiveRibbon);
    f("postcardsRoot", &PostcardCollectionView::_postcardsRoot).Required();
    f("postcardTemplate", &PostcardCollectionView::_postcardTemplate).Required();
}
HV_COMPONENT(PostcardCollectionView);

// The old rows are given back first, then the new list is stored, and only then is the store
// attached, since the scroll fills its rows from _entities through RowStore::UpdateItem.
void PostcardStorageWindowView::SetData(std::vector<PostcardCollectionEntity> entities) {
    Clear();
    _entities = std::move(entities);
    if (_scroll && _pool) _scroll->SetStorage(&_store);
}

void PostcardStorageWindowView::Clear() {
    // Hands every row in view back to the pool, through the store.
    if (_scroll) _scroll->SetStorage(nullptr);
    // Rows that ReleasePrefab has already handled are gone from _rows; this unhooks those that
    // remain. The exchange empties the member before the loop, so the list being walked cannot
    // change underneath it.
    for (const auto& row : std::exchange(_rows, {})) {
        if (row) Forget(*row);
    }
    // The entities go last, after the scroll has let go of the store that indexes them.
    _entities.clear();
}

// The text is kept as well as applied, because rows that scroll into view later take it from
// _openButtonText in UpdateItem.
void PostcardStorageWindowView::SetOpenButtonText(std::string text) {
    _openButtonText = std::move(text);
    for (const auto& row : _rows) {
        if (row) row->SetOpenButtonText(_openButtonText);
    }
}

// Renames both the stored entities and the rows in view. Updating only the rows would bring the
// old language back as soon as a row was filled again from its entity. The rows keep their cards,
// so nothing is rebuilt.
void PostcardStorageWindowView::Rename(const std::function<std::string(const PostcardCollectionEntity&)>& nameOf) {
    for (PostcardCollectionEntity& entity : _entities) entity.Name = nameOf(entity);
    for (const auto& row : _rows) {
        if (!row) continue;
        // Rows are matched by city id, as _rows is in the order the rows were first filled, not in
        // the order of the list.
        const auto entity = std::ranges::find(_entities, row->Id(), &PostcardCollectionEntity::Id);
        if (entity != _entities.end()) row->SetTitle(entity->Name);
    }
}

// Undoes what UpdateItem did to a row: its three listeners and its cards. It can be called on a
// row that has neither, which UpdateItem does for a fresh one.
void PostcardStorageWindowView::Forget(PostcardCollectionView& row) {
    row.OPEN.RemoveAll(this);
    row.POSTCARD_OPEN.RemoveAll(this);
    row.CHEST_CLICKED.RemoveAll(this);
    row.Clear();
}

RectTransform& PostcardStorageWindowView::RowStore::GetPrefab(int) {
    PostcardCollectionView* row = _view._pool->Get<PostcardCollectionView>();
    // A template without the component is a setup error that no row could recover from, so it is
    // raised here and not passed on as a null.
    if (!row) throw std::logic_error("the album's row template has no PostcardCollectionView");
    return row->Object().GetRectTransform();
}

void PostcardStorageWindowView::RowStore::UpdateItem(int row, ui::IDynamicScrollItem& item) {
    // The pool lends only the rows' template, whose item is its PostcardCollectionView.
    auto& view = static_cast<PostcardCollectionView&>(item);
    // A row may be filled again without going through ReleasePrefab. Without this step its
    // listeners would be added a second time and one tap would be reported twice.
    _view.Forget(view);
    view.OPEN.Add(&_view, &PostcardStorageWindowView::OnCollection);
    view.POSTCARD_OPEN.Add(&_view, &PostcardStorageWindowView::OnPostcard);
    view.CHEST_CLICKED.Add(&_view, &PostcardStorageWindowView::OnChest);
    view.SetData(_view._entities[row]);
    view.SetOpenButtonText(_view._openButtonText);
    // A row that is filled again is already listed, so it is added only once; ReleasePrefab takes
    // it out again.
    if (std::ranges::find(_view._rows, Handle(&view)) == _view._rows.end()) _view._rows.emplace_back(view);
}

void PostcardStorageWindowView::RowStore::ReleasePrefab(SceneObject& item) {
    if (PostcardCollectionView* row = item.GetComponent<PostcardCollectionView>()) {
        // The row is unhooked and its cards destroyed before it goes back, so the pool never lends
        // out a row that still reports to this window.
        _view.Forget(*row);
        std::erase(_view._rows, Handle(row));
    }
    if (_view._pool) _view._pool->Release(item);
}

void PostcardStorageWindowView::Describe(Fields<PostcardStorageWindowView>& f) {
    f.Base<GameWindowView>();
    f("scroll", &PostcardStorageWindowView::_scroll).Required();
    f("pool", &PostcardStorageWindowView::_pool).Required();
}
HV_COMPONENT(PostcardStorageWindowView);

void PostcardStorageWindowMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    Target()->COLLECTION_OPEN.Add(this, &PostcardStorageWindowMediator::OnCollectionOpen);
    Target()->POSTCARD_OPEN.Add(this, &PostcardStorageWindowMediator::OnPostcardOpen);
    Target()->CHEST_CLICKED.Add(this, &PostcardStorageWindowMediator::OnChestClicked);
    _postcardManager->OnCollectionRewardsDispatchedEvent.Add(this, &PostcardStorageWindowMediator::OnRewardsDispatched);
}

void PostcardStorageWindowMediator::UnMediate() {
    if (Target()) {
        Target()->COLLECTION_OPEN.RemoveAll(this);
        Target()->POSTCARD_OPEN.RemoveAll(this);
        Target()->CHEST_CLICKED.RemoveAll(this);
    }
    // The manager's event is cleared even when the view is already gone, since this mediator is
    // what it would call.
    _postcardManager->OnCollectionRewardsDispatchedEvent.RemoveAll(this);
    ReleasePreviews();
    ui::GameWindowMediatorBase::UnMediate();
}

// Opening the album counts as having looked at all new postcards. The count is set to 0 before the
// change is raised, so that listeners who read it then, as the HUD button does, find 0 and hide
// their bubble.
void PostcardStorageWindowMediator::ShowStart() {
    ui::GameWindowMediatorBase::ShowStart();
    Refresh();
    _postcardManager->DiscoveredPostcardsCount = 0;
    _postcardManager->RaiseOnChanged();
}

void PostcardStorageWindowMediator::Refresh() {
    std::vector<PostcardCollectionEntity> entities = BuildEntities();
    for (const PostcardCollectionEntity& entity : entities) {
        // The names are noted before the entities are moved into the view. They are appended, so a
        // second Refresh adds to the list, and ReleasePreviews later goes through all of them.
        for (const PostcardEntity& card : entity.Postcards)
            if (card.PreviewSprite) _previews.push_back(card.PreviewSprite->Name());
    }
    Target()->SetData(std::move(entities));
    UpdateLocales();
}

void PostcardStorageWindowMediator::HideStart() {
    ui::GameWindowMediatorBase::HideStart();
    _hintManager->HideNotification();
}

void PostcardStorageWindowMediator::HideEnd() {
    ui::GameWindowMediatorBase::HideEnd();
    // The view drops its cards first, because ReleaseIfUnused can free only sprites that nothing
    // shows any more.
    if (Target()) Target()->Clear();
    ReleasePreviews();
}

void PostcardStorageWindowMediator::ReleasePreviews() {
    // Every city's previews add up to tens of megabytes, which a closed album has no use for.
    for (const std::string& name : std::exchange(_previews, {})) _spriteManager->ReleaseIfUnused(name);
}

void PostcardStorageWindowMediator::UpdateLocales() {
    Target()->SetTitleLabel(Localize("TITLE_POSTCARDS"));
    Target()->SetOpenButtonText(Localize("BTN_OPEN"));
    Target()->Rename([this](const PostcardCollectionEntity& entity) { return NameOf(entity); });
}

// A city that is not open yet, or that has no episode in the metadata, goes under the general
// TXT_NEXT_CITY text. IsAvailable must therefore be set before this is called.
std::string PostcardStorageWindowMediator::NameOf(const PostcardCollectionEntity& entity) const {
    const std::optional<map::MapEpisodeMeta> episode =
        entity.IsAvailable ? _mapMetaManager->GetEpisodeById(entity.Id) : std::nullopt;
    return episode ? Localize(episode->NameLocale, game::LocalesCategory::City) : Localize("TXT_NEXT_CITY");
}

// Joins each collection's metadata with its progress, sorts the cities into four groups and
// strings the groups together. A collection without a progress record is left out.
std::vector<PostcardCollectionEntity> PostcardStorageWindowMediator::BuildEntities() const {
    std::vector<PostcardCollectionEntity> groups[4];
    const std::vector<PostcardCollectionProgress> progressList = _postcardManager->CollectionsProgress();
    for (const PostcardCollectionMeta& meta : _postcardManager->CollectionsMeta()) {
        const auto progress = std::ranges::find(progressList, meta.Id, &PostcardCollectionProgress::Id);
        if (progress == progressList.end()) continue;
        PostcardCollectionEntity entity;
        entity.Id = meta.Id;
        entity.ProgressCurrentValue = progress->OpenedPostcardsCount();
        entity.ProgressTotalValue = meta.PostcardsCount();
        // With 3 of 5 cards open the progress shows and the open button is off. With 5 of 5 the
        // progress is hidden and the button is on until the reward is dispatched. The bottom panel
        // also goes away once that has happened.
        entity.IsProgressEnabled = entity.ProgressCurrentValue != entity.ProgressTotalValue;
        entity.IsAvailable = _mapProgressManager->IsEpisodeOpen(meta.Id);
        entity.IsOpenButtonEnabled = !entity.IsProgressEnabled && !progress->IsRewardDispatched;
        entity.IsBottomPanelEnabled = entity.IsAvailable && !progress->IsRewardDispatched;
        entity.Name = NameOf(entity);
        entity.OpenIndex = _mapProgressManager->GetEpisodeOpenIndex(meta.Id);
        // Sorting works on a copy because the metadata is read-only here. It has to come before
        // the loop below, which stops at the first gap and so depends on the order.
        PostcardCollectionMeta sorted = meta;
        sorted.SortPostcards();
        for (const PostcardMeta& postcard : sorted.Postcards) {
            const std::optional<PostcardProgress> record =
                progress->FindPostcard([&](const PostcardProgress& p) { return p.Id == postcard.Id; });
            // The progress ends at a postcard it lacks; the ones before it are shown.
            if (!record) break;
            PostcardEntity card{.Id = postcard.Id, .IsLocked = record->State == PostcardStates::Closed};
            if (!card.IsLocked)
                card.PreviewSprite = _spriteManager->GetSprite(PostcardSpriteName(postcard.PreviewCardResourceId));
            entity.Postcards.push_back(std::move(card));
        }
        // For an open city, 3 of 5 cards gives InProgress, 5 of 5 unclaimed gives ReadyToClaim,
        // and 5 of 5 claimed gives Collected. A city that is not open stays Locked unless its
        // reward can be claimed.
        CollectionGroupTypes group = CollectionGroupTypes::Locked;
        if (entity.IsProgressEnabled && entity.IsAvailable)
            group = CollectionGroupTypes::InProgress;
        else if (entity.IsOpenButtonEnabled)
            group = CollectionGroupTypes::ReadyToClaim;
        else if (entity.IsAvailable && !entity.IsProgressEnabled)
            group = CollectionGroupTypes::Collected;
        // The enum's value is the index into groups, so it must stay within 0 to 3, and the order
        // of the enumerators is the order of the groups in the album.
        groups[static_cast<int>(group)].push_back(std::move(entity));
    }
    std::vector<PostcardCollectionEntity> entities;
    for (auto& group : groups) {
        // The city opened last comes first; an insertion sort keeps the order of equals.
        for (std::size_t i = 1; i < group.size(); ++i) {
            // Open indexes 2, 5, 3 become 5, 2, 3 and then 5, 3, 2. The strict comparison never
            // swaps equal indexes.
            for (std::size_t j = i; j > 0 && group[j].OpenIndex > group[j - 1].OpenIndex; --j)
                std::swap(group[j], group[j - 1]);
        }
        for (auto& entity : group) entities.push_back(std::move(entity));
    }
    return entities;
}

void PostcardStorageWindowMediator::OnCollectionOpen(const std::string& id) {
    _soundManager->Play(game::AudioNames::TapButtonSound, 1, false);
    const std::optional<PostcardCollectionProgress> progress = _postcardManager->FindCollectionProgress(id);
    // The progress is read anew and not taken from the row, so a reward already dispatched is not
    // asked for again.
    if (!progress || progress->IsRewardDispatched || !progress->IsRewardAvailable()) return;
    // The album starts closing before the reward is reported, so the close request comes ahead of
    // whatever the report sets off.
    Close(false);
    _postcardManager->ReportDispatchCollectionReward(id);
}

void PostcardStorageWindowMediator::OnChestClicked(const std::string& id) {
    const std::optional<PostcardCollectionProgress> progress = _postcardManager->FindCollectionProgress(id);
    // The hint explains the rules only while cards are still missing for the reward; with the
    // reward available, a tap on the chest does nothing here.
    if (progress && !progress->IsRewardAvailable()) FloatingHint("TXT_POSTCARDS_RULES_1");
}

void PostcardStorageWindowMediator::OnPostcardOpen(const std::string& id) {
    _soundManager->Play(game::AudioNames::TapButtonSound, 1, false);
    const std::optional<PostcardProgress> progress = _postcardManager->FindPostcardProgress(id);
    const std::optional<PostcardMeta> meta = _postcardManager->FindPostcardMetaByPostcardId(id);
    if (!progress || !meta) return;
    // A closed card opens no window. The hint depends on the reason: either its city is not open
    // yet, or the city is open and a certain level must be reached.
    if (progress->State == PostcardStates::Closed) {
        std::string collection;
        for (const PostcardCollectionMeta& candidate : _postcardManager->CollectionsMeta()) {
            if (candidate.IndexOfPostcard(id) >= 0) {
                collection = candidate.Id;
                break;
            }
        }
        if (!_mapProgressManager->IsEpisodeOpen(collection)) return FloatingHint("TXT_POSTCARDS_RULES_12");
        // LevelIndex counts from 0 while players count from 1, so index 11 is shown as level 12.
        return FloatingHint(ReplaceAll(Localize("TXT_INFO_POINT_LOCKED"), "{levelNumber}",
                                       std::to_string(_postcardManager->LevelIndex(id) + 1)));
    }
    auto data = std::make_shared<PostcardDetailsWindowData>();
    data->Meta = *meta;
    _windowsManager->ForceOpen(ui::WindowId::POSTCARD_DETAILS, data, false);
}

void PostcardStorageWindowMediator::FloatingHint(const std::string& text) {
    // The hint on screen is taken down first, so quick taps on several locked cards replace the
    // message.
    _hintManager->HideNotification();
    _hintManager->Notify({.type = tutorials::HintType::FloatingMessage,
                          .messageKey = text,
                          .showTime = 3,
                          .position = tutorials::PopupPosition::Center});
}

HV_WINDOW(PostcardStorageWindowMediator);

void PostcardDetailsWindowView::OnEnable() {
    GameWindowView::OnEnable();
    if (shareButton) shareButton->onClick.Add(this, &PostcardDetailsWindowView::OnShare);
    if (_backButton) _backButton->onClick.Add(this, &PostcardDetailsWindowView::OnBack);
}

void PostcardDetailsWindowView::OnDisable() {
    if (shareButton) shareButton->onClick.RemoveAll(this);
    // Listeners come off before the base is disabled, the reverse of OnEnable.
    if (_backButton) _backButton->onClick.RemoveAll(this);
    GameWindowView::OnDisable();
}

void PostcardDetailsWindowView::Describe(Fields<PostcardDetailsWindowView>& f) {
    f.Base<GameWindowView>();
    f("title", &PostcardDetailsWindowView::title).Required();
    f("image", &PostcardDetailsWindowView::image).Required();
    f("city", &PostcardDetailsWindowView::city).Required();
    f("shareButton", &PostcardDetailsWindowView::shareButton).Required();
    f("backButton", &PostcardDetailsWindowView::_backButton);
}
HV_COMPONENT(PostcardDetailsWindowView);

// Builds window data around a fixed sight. If the metadata lacks that sight, Meta keeps its
// defaults.
ui::WindowDataPtr PostcardDetailsWindowMediator::SampleData(IInjector& injector) {
    auto data = std::make_shared<PostcardDetailsWindowData>();
    const auto meta = injector.Require<IPostcardManager>().FindPostcardMetaByInfoPointId("Paris_EiffelTower");
    if (meta) data->Meta = *meta;
    return data;
}

// Turns a fact's key into its sight's title key: "TXT_ROME_ARCH_FACT_1" becomes "_ROME_ARCH" and
// then "TITLE_ROME_ARCH". A key without the TXT prefix, such as "ROME_ARCH_FACT_1", gets the
// missing underscore and ends up the same.
std::string PostcardDetailsWindowMediator::TitleKey(std::string factKey) {
    factKey = ReplaceAll(ReplaceAll(std::move(factKey), "_FACT_1", ""), "TXT", "");
    return "TITLE" + (factKey.starts_with("_") ? factKey : "_" + factKey);
}

void PostcardDetailsWindowMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    const auto data = Data();
    if (data && !data->Meta.FullCardResourceId.empty())
        Target()->image->SetAsyncSprite(_spriteManager->GetSprite(PostcardSpriteName(data->Meta.FullCardResourceId)));
    else
        Target()->image->SetAsyncSprite(nullptr);
    // A download may have left the share button off, so each mediation starts with it on.
    SetShareInteractable(true);
}

void PostcardDetailsWindowMediator::UpdateLocales() {
    const auto data = Data();
    const CardNames names = data ? NamesOf(*_mapMetaManager, data->Meta.InfoPointId) : CardNames{};
    // A sight without a fact has no title.
    if (Target()->title)
        Target()->title->SetText(
            names.fact.empty() ? "" : Localize(TitleKey(names.fact), game::LocalesCategory::InfoPoints));
    // An empty key is not sent to the localizer; the label is simply blanked.
    if (Target()->city)
        Target()->city->SetText(names.city.empty() ? "" : Localize(names.city, game::LocalesCategory::City));
    if (Target()->shareButton) Target()->shareButton->SetText(Localize("BTN_SHARE"));
}

void PostcardDetailsWindowMediator::ShowEnd() {
    ui::GameWindowMediatorBase::ShowEnd();
    // Share and back answer only between ShowEnd and HideStart. The flag keeps a repeated ShowEnd
    // from adding the listeners twice, and HideStart resets it so that the next showing can
    // subscribe again.
    if (_isSubscribed) return;
    _isSubscribed = true;
    Target()->Share.Add(this, &PostcardDetailsWindowMediator::OnShareClick);
    Target()->BackClicked.Add(this, &PostcardDetailsWindowMediator::OnBackClick);
}

void PostcardDetailsWindowMediator::HideStart() {
    ui::GameWindowMediatorBase::HideStart();
    _isSubscribed = false;
    Target()->Share.RemoveAll(this);
    Target()->BackClicked.RemoveAll(this);
}

void PostcardDetailsWindowMediator::UnMediate() {
    // Covers a window that is torn down without HideStart; removing listeners that are already
    // gone changes nothing.
    if (Target()) {
        Target()->Share.RemoveAll(this);
        Target()->BackClicked.RemoveAll(this);
    }
    ui::GameWindowMediatorBase::UnMediate();
}

void PostcardDetailsWindowMediator::OnBackClick() {
    _soundManager->Play(game::AudioNames::TapButtonSound, 1, false);
    Back(false);
}

void PostcardDetailsWindowMediator::SetShareInteractable(bool interactable) {
    if (Target() && Target()->shareButton) Target()->shareButton->SetInteractable(interactable);
}

void PostcardDetailsWindowMediator::OnShareClick() {
    if (!_networkManager->IsInternetAvailable()) {
        _confirmationWindowService->OpenNoInternetConnectionWindow();
        return;
    }
    const auto data = Data();
    if (!data) return;
    // The button stays off until OnPictureLoaded, so a second tap cannot start another download
    // meanwhile.
    SetShareInteractable(false);
    // Passing false keeps the letters as they are in the resource id, unlike the sprite name; the
    // result names both the file on the server and the one in the cache.
    const std::string name = PostcardSpriteName(data->Meta.FullCardResourceId, false);
    const std::string url = persistence::ServerConstants::POSTCARDS_PATH.Url() + name + ".png";
    DebugLogger::Log("### Share : " + url, LogTags::GameMechanics);
    Http::Send({.url = url}, {this, [this, name](const HttpResponse& response) { OnPictureLoaded(name, response); }});
}

void PostcardDetailsWindowMediator::OnPictureLoaded(const std::string& name, const HttpResponse& response) {
    // Comes before the checks, so the button works again after a failure as well as after a
    // success.
    SetShareInteractable(true);
    // Only a picture that came whole is shared; an error page or a broken body is not.
    const auto fail = [this](const std::string& why) {
        DebugLogger::LogError("Cannot Load postcard image from server : " + why, LogTags::GameMechanics);
        ShowShareFailed();
    };
    if (name.empty()) return fail("the postcard has no picture");
    if (!response.IsSuccess())
        return fail(response.error.empty() ? fmt::format("status {}", response.status) : response.error);
    // Anything thrown while decoding, encoding or starting the write ends in the same failure
    // hint. The result of the write itself comes through the callback, which has its own check.
    try {
        const Bitmap picture = Bitmap::Decode(response.body, name);
        const std::filesystem::path file = Folders::Cache() / (name + ".png");
        // The sheet reads the file, so it opens once the file is on the disk.
        files::WriteLater(
            file, picture.EncodePng(),
            {this, [fail, file](const files::Written& result) {
                 if (!result.IsWritten()) return fail(result.error);
                 // Where the device offers no prompts, the file is written but no sheet opens.
                 if (IPrompts* prompts = DeviceServices::Current().prompts.get())
                     prompts->ShowShareSheet({.title = ShareText, .text = ShareText, .file = file.string()});
             }});
    } catch (const std::exception& error) {
        fail(error.what());
    }
}

void PostcardDetailsWindowMediator::ShowShareFailed() {
    if (!_shareHintManager) return;
    _shareHintManager->HideNotification();
    _shareHintManager->Notify({.type = tutorials::HintType::Message,
                               .messageKey = "TXT_SHARE_FAILED",
                               .showTime = 3,
                               .position = tutorials::PopupPosition::Center});
}

HV_WINDOW(PostcardDetailsWindowMediator);

void NewPostcardWindowView::Describe(Fields<NewPostcardWindowView>& f) {
    f.Base<InfoPointWindowView>();
    f("tapToCollectText", &NewPostcardWindowView::tapToCollectText).Required();
    f("postcardAchievedText", &NewPostcardWindowView::postcardAchievedText).Required();
    // The only one of these fields not marked Required, so UpdateView checks it before use.
    f("postcardImage", &NewPostcardWindowView::postcardImage);
    f("cityText", &NewPostcardWindowView::cityText).Required();
}
HV_COMPONENT(NewPostcardWindowView);

ui::WindowDataPtr NewPostcardWindowMediator::SampleData(IInjector& injector) {
    auto data = std::make_shared<NewPostcardWindowData>();
    if (const auto meta = injector.Require<IPostcardManager>().FindPostcardMetaByInfoPointId("Rome_Colosseum"))
        data->Meta = *meta;
    return data;
}

void NewPostcardWindowMediator::Mediate() {
    InfoPointWindowMediatorBase::Mediate();
    // The close and back icons answer only once the window has settled.
    if (View()) {
        // This has to follow the base's Mediate, since RemoveAll(this) drops only what has been
        // added by then. SubscribeOnEvents adds this class's own handlers for both icons.
        View()->CLOSE_BUTTON_CLICK.RemoveAll(this);
        View()->BACK_BUTTON_CLICK.RemoveAll(this);
    }
}

// The base fills its part first, then the full card's picture is added if there is both an image
// to hold it and data to name it.
void NewPostcardWindowMediator::UpdateView() {
    InfoPointWindowMediatorBase::UpdateView();
    const auto data = Data();
    if (Target()->postcardImage && data)
        Target()->postcardImage->SetAsyncSprite(
            _spriteManager->GetSprite(PostcardSpriteName(data->Meta.FullCardResourceId)));
}

void NewPostcardWindowMediator::UpdateTexts() {
    InfoPointWindowMediatorBase::UpdateTexts();
    Target()->tapToCollectText->SetText(Localize("TXT_TAP_TO_COLLECT"));
    Target()->postcardAchievedText->SetText(Localize("TXT_INFO_POINT_DISCOVER"));
    const auto data = Data();
    // Only the city's key is used here; without data or a matching sight it stays empty and the
    // label is blanked.
    const std::string city = data ? NamesOf(*_mapMetaManager, data->Meta.InfoPointId).city : "";
    if (Target()->cityText)
        Target()->cityText->SetText(city.empty() ? "" : Localize(city, game::LocalesCategory::City));
}

// Gives the icons back the answers that Mediate took away, now leading to CloseByIconClick and
// BackByIconClick.
void NewPostcardWindowMediator::SubscribeOnEvents() {
    InfoPointWindowMediatorBase::SubscribeOnEvents();
    if (View()) {
        View()->CLOSE_BUTTON_CLICK.Add(this, &NewPostcardWindowMediator::CloseByIconClick);
        View()->BACK_BUTTON_CLICK.Add(this, &NewPostcardWindowMediator::BackByIconClick);
    }
}

HV_WINDOW(NewPostcardWindowMediator);

}  // namespace hv::rewards
