#pragma once

#include <vector>

#include "contracts/game/IPreloadBuildConfigurationService.hpp"
#include "framework/events/OneListener.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Template.hpp"

namespace hv {
class Text;
class Toggle;
class ToggleGroup;
}  // namespace hv

namespace hv::devtools {

/// What a row of a choice group shows of its record: the value it stands for, and whether a toggle that turns off
/// reports its value too.
template <class Entity>
struct RowChoice;

template <>
struct RowChoice<game::ServerEntity> {
    using Value = game::ServerType;
    static constexpr Value game::ServerEntity::* value = &game::ServerEntity::Type;
    /// Only the row that turns on reports: a group holds one environment.
    static constexpr bool reportsOff = false;
};

template <>
struct RowChoice<game::AdsEntity> {
    using Value = game::BankDebugType;
    static constexpr Value game::AdsEntity::* value = &game::AdsEntity::Category;
    /// The window asks the group whether any category is still chosen.
    static constexpr bool reportsOff = true;
};

/// One row of a choice group: a toggle with the name of its value in upper case. It reports its value while it is
/// enabled, as `RowChoice` says.
template <class Entity>
class ChoiceItemView : public Component {
public:
    using Value = typename RowChoice<Entity>::Value;

    OneListener<Value> OnSelect;

    /// Nothing for a missing record; otherwise the row takes its value, joins the group and is on when it is active.
    void SetData(const Entity* entity, const Handle<ToggleGroup>& group);
    Value Type() const { return _type; }
    Toggle& GetToggle() const { return *_toggle; }

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<ChoiceItemView>& f);

private:
    void OnToggle(bool value);

    Handle<Toggle> _toggle;
    Handle<Text> _text;
    Value _type{};
};

/// A group of choice rows that share one toggle group, made from a pool, one for each record. It passes on the
/// choices of its rows until it is disabled.
template <class Entity, class Item>
class ChoiceComponentView : public Component {
public:
    using Value = typename RowChoice<Entity>::Value;

    OneListener<Value> OnSelect;

    /// Replaces every row; a missing list leaves none.
    void SetData(const std::vector<Entity>* entities);
    void Clear();
    const Handle<ToggleGroup>& GetToggleGroup() const { return _group; }
    const std::vector<Handle<Item>>& Views() const { return _views; }

    void OnDisable() override;
    static void Describe(Fields<ChoiceComponentView>& f);

private:
    void OnSelectListener(Value value);

    Handle<ToggleGroup> _group;
    Template _poolFactory;
    Handle<SceneObject> _root;
    std::vector<Handle<Item>> _views;
};

/// One environment among those of a group.
class ServerItemView final : public ChoiceItemView<game::ServerEntity> {
public:
    static void Describe(Fields<ServerItemView>& f) { f.Base<ChoiceItemView>(); }
};

/// A group of environment rows, at most one of them on.
class ServerComponentView final : public ChoiceComponentView<game::ServerEntity, ServerItemView> {
public:
    static void Describe(Fields<ServerComponentView>& f) { f.Base<ChoiceComponentView>(); }
};

/// One player category, which reports being switched off as well.
class AdsItemView final : public ChoiceItemView<game::AdsEntity> {
public:
    static void Describe(Fields<AdsItemView>& f) { f.Base<ChoiceItemView>(); }
};

class AdsComponentView final : public ChoiceComponentView<game::AdsEntity, AdsItemView> {
public:
    static void Describe(Fields<AdsComponentView>& f) { f.Base<ChoiceComponentView>(); }
};

/// One analytics back end with its group of environments.
class AnalyticsItemView final : public Component {
public:
    OneListener<game::ServerType, game::AnalyticType> OnSelect;

    void SetData(const game::AnalyticEntity* entity, ServerComponentView* serverView);
    void TrySetEntity(const game::AnalyticEntity* entity);
    void TrySetServerComponent(ServerComponentView* component);
    game::AnalyticType GetAnalyticType() const { return _analyticType; }

    void OnDisable() override;
    static void Describe(Fields<AnalyticsItemView>& f);

private:
    void OnSelectListener(game::ServerType server);

    Handle<Text> _titleText;
    Handle<SceneObject> _serversContainer;
    game::AnalyticType _analyticType = game::AnalyticType::Backoffice;
    Handle<ServerComponentView> _serverComponent;
};

class AnalyticComponentView final : public Component {
public:
    OneListener<game::ServerType, game::AnalyticType> OnSelect;

    void SetText(const std::string& text);
    void AddData(const game::AnalyticEntity* entity, ServerComponentView* serverComponentView);
    const std::vector<Handle<AnalyticsItemView>>& Views() const { return _views; }

    void OnDisable() override;
    static void Describe(Fields<AnalyticComponentView>& f);

private:
    void OnSelectListener(game::ServerType server, game::AnalyticType analytic);

    Handle<Text> _facebookStatusText;
    Template _poolFactory;
    Handle<SceneObject> _root;
    std::vector<Handle<AnalyticsItemView>> _views;
};

}  // namespace hv::devtools
