#include "devtools/buildconfig/BuildConfigRows.hpp"

#include "platform/core/Strings.hpp"
#include "platform/records/Enum.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/controls/Toggle.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::devtools {

HV_COMPONENT(ServerItemView);
HV_COMPONENT(ServerComponentView);
HV_COMPONENT(AdsItemView);
HV_COMPONENT(AdsComponentView);
HV_COMPONENT(AnalyticsItemView);
HV_COMPONENT(AnalyticComponentView);

namespace {

template <class View>
void DestroyAll(std::vector<Handle<View>>& views) {
    for (const Handle<View>& view : views) {
        if (view) view->Object().Destroy();
    }
    views.clear();
}

std::string Upper(std::string_view name) {
    std::string text(name);
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void ServerItemView::SetData(const game::ServerEntity* entity, const Handle<ToggleGroup>& group) {
    if (!entity) return;
    _type = entity->Type;
    _toggle->SetGroup(group);
    _toggle->SetIsOnWithoutNotify(entity->IsActive);
    if (_text) _text->SetText(Upper(EnumName(_type)));
}

void ServerItemView::OnToggle(bool value) {
    if (value) OnSelect.Invoke(_type);
}

void ServerItemView::OnEnable() { _toggle->onValueChanged.Add(this, &ServerItemView::OnToggle); }

void ServerItemView::OnDisable() { _toggle->onValueChanged.RemoveAll(this); }

void ServerItemView::Describe(Fields<ServerItemView>& f) {
    f("toggle", &ServerItemView::_toggle).Required();
    f("text", &ServerItemView::_text);
}

void ServerComponentView::SetData(const std::vector<game::ServerEntity>* entities) {
    Clear();
    if (!entities) return;
    for (const game::ServerEntity& entity : *entities) {
        auto& row = _poolFactory.Instantiate(_root ? &*_root : &Object()).RequireComponent<ServerItemView>();
        row.SetData(&entity, _group);
        row.OnSelect.Add(this, &ServerComponentView::OnSelectListener);
        _views.emplace_back(row);
    }
}

void ServerComponentView::Clear() { DestroyAll(_views); }

void ServerComponentView::OnDisable() {
    for (const Handle<ServerItemView>& view : _views) {
        if (view) view->OnSelect.RemoveAll(this);
    }
}

void ServerComponentView::Describe(Fields<ServerComponentView>& f) {
    f("group", &ServerComponentView::_group);
    f("poolFactory", &ServerComponentView::_poolFactory).Required();
    f("root", &ServerComponentView::_root);
}

void AdsItemView::SetData(const game::AdsEntity* entity, const Handle<ToggleGroup>& group) {
    if (!entity) return;
    _type = entity->Category;
    _toggle->SetGroup(group);
    _toggle->SetIsOnWithoutNotify(entity->IsActive);
    if (_text) _text->SetText(Upper(EnumName(_type)));
}

void AdsItemView::OnToggle(bool) { OnSelect.Invoke(_type); }

void AdsItemView::OnEnable() { _toggle->onValueChanged.Add(this, &AdsItemView::OnToggle); }

void AdsItemView::OnDisable() { _toggle->onValueChanged.RemoveAll(this); }

void AdsItemView::Describe(Fields<AdsItemView>& f) {
    f("toggle", &AdsItemView::_toggle).Required();
    f("text", &AdsItemView::_text);
}

void AdsComponentView::SetData(const std::vector<game::AdsEntity>* entities) {
    Clear();
    if (!entities) return;
    for (const game::AdsEntity& entity : *entities) {
        auto& row = _poolFactory.Instantiate(_root ? &*_root : &Object()).RequireComponent<AdsItemView>();
        row.SetData(&entity, _group);
        row.OnSelect.Add(this, &AdsComponentView::OnSelectListener);
        _views.emplace_back(row);
    }
}

void AdsComponentView::Clear() { DestroyAll(_views); }

void AdsComponentView::OnDisable() {
    for (const Handle<AdsItemView>& view : _views) {
        if (view) view->OnSelect.RemoveAll(this);
    }
}

void AdsComponentView::Describe(Fields<AdsComponentView>& f) {
    f("group", &AdsComponentView::_group);
    f("poolFactory", &AdsComponentView::_poolFactory).Required();
    f("root", &AdsComponentView::_root);
}

void AnalyticsItemView::SetData(const game::AnalyticEntity* entity, ServerComponentView* serverView) {
    TrySetEntity(entity);
    TrySetServerComponent(serverView);
}

void AnalyticsItemView::TrySetEntity(const game::AnalyticEntity* entity) {
    if (!entity) return;
    _analyticType = entity->Type;
    if (_titleText) _titleText->SetText(std::string(EnumName(_analyticType)));
}

void AnalyticsItemView::TrySetServerComponent(ServerComponentView* component) {
    if (!component) return;
    _serverComponent = *component;
    component->Object().SetParent(_serversContainer ? &*_serversContainer : &Object(), Keep::Local);
    component->OnSelect.Add(this, &AnalyticsItemView::OnSelectListener);
}

void AnalyticsItemView::OnDisable() {
    if (_serverComponent) _serverComponent->OnSelect.RemoveAll(this);
}

void AnalyticsItemView::Describe(Fields<AnalyticsItemView>& f) {
    f("titleText", &AnalyticsItemView::_titleText);
    f("serversContainer", &AnalyticsItemView::_serversContainer);
}

void AnalyticComponentView::SetText(const std::string& text) {
    if (_facebookStatusText) _facebookStatusText->SetText(text);
}

void AnalyticComponentView::AddData(const game::AnalyticEntity* entity, ServerComponentView* serverComponentView) {
    if (!entity) return;
    auto& row = _poolFactory.Instantiate(_root ? &*_root : &Object()).RequireComponent<AnalyticsItemView>();
    row.TrySetEntity(entity);
    row.TrySetServerComponent(serverComponentView);
    row.OnSelect.Add(this, &AnalyticComponentView::OnSelectListener);
    _views.emplace_back(row);
}

void AnalyticComponentView::OnDisable() {
    for (const Handle<AnalyticsItemView>& view : _views) {
        if (view) view->OnSelect.RemoveAll(this);
    }
    DestroyAll(_views);
}

void AnalyticComponentView::Describe(Fields<AnalyticComponentView>& f) {
    f("facebookStatusText", &AnalyticComponentView::_facebookStatusText);
    f("poolFactory", &AnalyticComponentView::_poolFactory).Required();
    f("root", &AnalyticComponentView::_root);
}

void ServerComponentView::OnSelectListener(game::ServerType type) { OnSelect.Invoke(type); }

void AdsComponentView::OnSelectListener(game::BankDebugType type) { OnSelect.Invoke(type); }

// An environment chosen inside the row becomes a pair of environment and back end.
void AnalyticsItemView::OnSelectListener(game::ServerType server) { OnSelect.Invoke(server, _analyticType); }

void AnalyticComponentView::OnSelectListener(game::ServerType server, game::AnalyticType analytic) {
    OnSelect.Invoke(server, analytic);
}

}  // namespace hv::devtools
