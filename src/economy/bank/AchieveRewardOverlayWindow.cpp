/*
 * Shows granted rewards as icons and tells the flow behind the window once they are up. The
 * mediator turns the item ids in the window data into an entity of sprites, and the view places
 * one copy of its item template on each anchor it uses. When the opening ends, a delayed task
 * calls the router. The view owns the copies and destroys them before each refill and when it is
 * disabled.
 */
#include "economy/bank/AchieveRewardOverlayWindow.hpp"

#include "contracts/game/ISpriteDataBaseManager.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "ui/windows/WindowParts.hpp"

namespace hv::economy {

using ui::SetText;

HV_COMPONENT(AchieveRewardOverlayItemView);
HV_COMPONENT(AchieveRewardOverlayWindowView);
HV_WINDOW(AchieveRewardOverlayWindowMediator);

void AchieveRewardOverlayItemView::Describe(Fields<AchieveRewardOverlayItemView>& f) {
    f("icon", &AchieveRewardOverlayItemView::_icon).Required();
    f("text", &AchieveRewardOverlayItemView::_text);
}

void AchieveRewardOverlayItemView::UpdateView(const shell::AsyncSpritePtr& sprite, const std::string& text) {
    _icon->SetAsyncSprite(sprite);
    SetText(_text, text);
}

void AchieveRewardOverlayWindowView::Describe(Fields<AchieveRewardOverlayWindowView>& f) {
    f.Base<GameWindowView>();
    f("anchors", &AchieveRewardOverlayWindowView::_anchors).Required();
    f("item", &AchieveRewardOverlayWindowView::_item).Required();
}

void AchieveRewardOverlayWindowView::DisposeSubViews() {
    // A handle may already be empty if its object went away by other means, so each is tested
    // before its object is destroyed.
    for (const Handle<AchieveRewardOverlayItemView>& view : _views) {
        if (view) view->Object().Destroy();
    }
    _views.clear();
}

void AchieveRewardOverlayWindowView::OnDisable() {
    DisposeSubViews();
    GameWindowView::OnDisable();
}

void AchieveRewardOverlayWindowView::UpdateView(const AchieveRewardOverlayEntity& entity) {
    DisposeSubViews();
    size_t next = 0;
    // Coins alone repeat the first entry on every usable anchor: one coin and five anchors give
    // five icons. Otherwise each item is shown once, so two items on five anchors stop at the
    // third slot, and items beyond the last anchor are left out. An empty anchor is skipped before
    // next moves on, so it costs no item.
    for (size_t slot = 0; slot < _anchors.size() && !entity.Items.empty(); ++slot) {
        if (!entity.IsOnlyCoins && next >= entity.Items.size()) break;
        if (!_anchors[slot]) continue;
        const AchieveRewardOverlayItemEntity& item = entity.IsOnlyCoins ? entity.Items.front() : entity.Items[next++];
        auto& view = _item.Instantiate<AchieveRewardOverlayItemView>(_anchors[slot].Get());
        view.Object().SetLocalPosition(Vec3(0));
        view.Object().SetLocalScale(Vec3(1));
        view.UpdateView(item.Sprite, item.Text);
        _views.emplace_back(view);
    }
    // This comes after the loop because the count is only known then, and it overrides the scale
    // of 1 set there.
    if (_views.size() == 1) _views.front()->Object().SetLocalScale(Vec3(1.3f));
}

ui::WindowDataPtr AchieveRewardOverlayWindowMediator::SampleData(IInjector&) {
    auto data = std::make_shared<AchieveRewardOverlayWindowData>();
    data->Items = {GeneralItemId::Coin, GeneralItemId::LineBooster, GeneralItemId::BombBooster,
                   GeneralItemId::ColorBombBooster, GeneralItemId::InfinityLives};
    return data;
}

AchieveRewardOverlayEntity AchieveRewardOverlayWindowMediator::GetEntity() const {
    AchieveRewardOverlayEntity entity;
    const auto data = Data();
    const std::vector<GeneralItemId> items = data ? data->Items : std::vector<GeneralItemId>();
    // all_of is true for an empty list, so no data also gives IsOnlyCoins; the view therefore
    // tests Items before it takes the front one.
    entity.IsOnlyCoins = std::ranges::all_of(items, [](GeneralItemId item) { return item == GeneralItemId::Coin; });
    for (GeneralItemId item : items) entity.Items.push_back({_spriteDataBaseManager->GetGeneralItemImage(item), {}});
    return entity;
}

void AchieveRewardOverlayWindowMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    Target()->UpdateView(GetEntity());
}

void AchieveRewardOverlayWindowMediator::ShowEnd() {
    ui::GameWindowMediatorBase::ShowEnd();
    _dispatchTask = _taskScheduler->Execute({this, &AchieveRewardOverlayWindowMediator::Dispatch}, DispatchDelay);
}

void AchieveRewardOverlayWindowMediator::UnMediate() {
    // Closing before the delay has run out must not leave a task that calls Dispatch on an
    // unmediated window.
    if (_dispatchTask) _dispatchTask->Abort();
    ui::GameWindowMediatorBase::UnMediate();
}

void AchieveRewardOverlayWindowMediator::Dispatch() {
    // Opened without a flow, as a sample, it stays until it is closed.
    if (const auto data = Data(); data && data->Router) data->Router->OnRewardDispatched();
}

}  // namespace hv::economy
