/*
 * Fills and clears the rows of toggles from which environments, player categories and analytics
 * environments are picked. A group makes one row per record, and a pick travels up from toggle to
 * row to group to whoever listens to the group. For analytics, a whole environment group is placed
 * inside a row, which adds its back end to the pick before AnalyticComponentView passes it on.
 * Rows listen to their toggles between OnEnable and OnDisable, while a group listens to its rows
 * from their making until it is disabled.
 */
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

// A handle may already be empty, so each is tested before its object is destroyed. Clearing the
// list afterwards leaves no handles to destroyed rows.
template <class View>
void DestroyAll(std::vector<Handle<View>>& views) {
    for (const Handle<View>& view : views) {
        if (view) view->Object().Destroy();
    }
    views.clear();
}

std::string Upper(std::string_view name) {
    std::string text(name);
    // The cast matters because char may be signed, and std::toupper is undefined for negative
    // values other than EOF.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

template <class Entity>
void ChoiceItemView<Entity>::SetData(const Entity* entity, const Handle<ToggleGroup>& group) {
    if (!entity) return;
    _type = entity->*RowChoice<Entity>::value;
    _toggle->SetGroup(group);
    _toggle->SetIsOnWithoutNotify(entity->IsActive);
    if (_text) _text->SetText(Upper(EnumName(_type)));
}

template <class Entity>
void ChoiceItemView<Entity>::OnToggle(bool value) {
    // When the choice moves from one environment to another, the row that turns off stays silent
    // and only the new one reports; an ads row reports its category in both cases.
    if (value || RowChoice<Entity>::reportsOff) OnSelect.Invoke(_type);
}

template <class Entity>
void ChoiceItemView<Entity>::OnEnable() {
    _toggle->onValueChanged.Add(this, &ChoiceItemView::OnToggle);
}

template <class Entity>
void ChoiceItemView<Entity>::OnDisable() {
    _toggle->onValueChanged.RemoveAll(this);
}

template <class Entity>
void ChoiceItemView<Entity>::Describe(Fields<ChoiceItemView>& f) {
    f("toggle", &ChoiceItemView::_toggle).Required();
    f("text", &ChoiceItemView::_text);
}

template <class Entity, class Item>
void ChoiceComponentView<Entity, Item>::SetData(const std::vector<Entity>* entities) {
    // Clearing comes before the null test, so old rows go even when there is nothing to show.
    Clear();
    if (!entities) return;
    for (const Entity& entity : *entities) {
        auto& row = _poolFactory.Instantiate(_root ? &*_root : &Object()).template RequireComponent<Item>();
        row.SetData(&entity, _group);
        row.OnSelect.Add(this, &ChoiceComponentView::OnSelectListener);
        _views.emplace_back(row);
    }
}

template <class Entity, class Item>
void ChoiceComponentView<Entity, Item>::Clear() {
    DestroyAll(_views);
}

// The rows stay in the list and are only unlinked; the next SetData makes new ones and links
// those.
template <class Entity, class Item>
void ChoiceComponentView<Entity, Item>::OnDisable() {
    for (const Handle<Item>& view : _views) {
        if (view) view->OnSelect.RemoveAll(this);
    }
}

template <class Entity, class Item>
void ChoiceComponentView<Entity, Item>::Describe(Fields<ChoiceComponentView>& f) {
    f("group", &ChoiceComponentView::_group);
    f("poolFactory", &ChoiceComponentView::_poolFactory).Required();
    f("root", &ChoiceComponentView::_root);
}

template <class Entity, class Item>
void ChoiceComponentView<Entity, Item>::OnSelectListener(Value value) {
    OnSelect.Invoke(value);
}

// The member definitions above are visible only here, so each record type in use is instantiated
// in this place, after them. Another record type needs its own RowChoice specialisation and its
// own lines here, or linking fails.
template class ChoiceItemView<game::ServerEntity>;
template class ChoiceItemView<game::AdsEntity>;
template class ChoiceComponentView<game::ServerEntity, ServerItemView>;
template class ChoiceComponentView<game::AdsEntity, AdsItemView>;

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
    // Remembered so that OnDisable can unlink from the group.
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

// AddData only appends, so the rows are destroyed here; otherwise the next filling would add to
// the old ones.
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

// An environment chosen inside the row becomes a pair of environment and back end.
void AnalyticsItemView::OnSelectListener(game::ServerType server) { OnSelect.Invoke(server, _analyticType); }

void AnalyticComponentView::OnSelectListener(game::ServerType server, game::AnalyticType analytic) {
    OnSelect.Invoke(server, analytic);
}

}  // namespace hv::devtools
