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

/// One environment among those of a group: a toggle with its name.
class ServerItemView final : public Component {
public:
    OneListener<game::ServerType> OnSelect;

    void SetData(const game::ServerEntity* entity, const Handle<ToggleGroup>& group);
    game::ServerType Type() const { return _type; }
    Toggle& GetToggle() const { return *_toggle; }

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<ServerItemView>& f);

private:
    void OnToggle(bool value);

    Handle<Toggle> _toggle;
    Handle<Text> _text;
    game::ServerType _type = game::ServerType::PREDPROD;
};

/// A group of environment rows, at most one of them on.
class ServerComponentView final : public Component {
public:
    OneListener<game::ServerType> OnSelect;

    void SetData(const std::vector<game::ServerEntity>* entities);
    void Clear();
    const std::vector<Handle<ServerItemView>>& Views() const { return _views; }

    void OnDisable() override;
    static void Describe(Fields<ServerComponentView>& f);

private:
    void OnSelectListener(game::ServerType type);

    Handle<ToggleGroup> _group;
    Template _poolFactory;
    Handle<SceneObject> _root;
    std::vector<Handle<ServerItemView>> _views;
};

/// One player category: a toggle with its name, which reports being switched off as well.
class AdsItemView final : public Component {
public:
    OneListener<game::BankDebugType> OnSelect;

    void SetData(const game::AdsEntity* entity, const Handle<ToggleGroup>& group);
    game::BankDebugType Type() const { return _type; }
    Toggle& GetToggle() const { return *_toggle; }

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<AdsItemView>& f);

private:
    void OnToggle(bool value);

    Handle<Toggle> _toggle;
    Handle<Text> _text;
    game::BankDebugType _type = game::BankDebugType::None;
};

class AdsComponentView final : public Component {
public:
    OneListener<game::BankDebugType> OnSelect;

    void SetData(const std::vector<game::AdsEntity>* entities);
    void Clear();
    const Handle<ToggleGroup>& GetToggleGroup() const { return _group; }
    const std::vector<Handle<AdsItemView>>& Views() const { return _views; }

    void OnDisable() override;
    static void Describe(Fields<AdsComponentView>& f);

private:
    void OnSelectListener(game::BankDebugType type);

    Handle<ToggleGroup> _group;
    Template _poolFactory;
    Handle<SceneObject> _root;
    std::vector<Handle<AdsItemView>> _views;
};

/// One analytics back end with its group of environments.
class AnalyticsItemView final : public Component {
public:
    OneListener<game::ServerType, game::AnalyticType> OnSelect;

    void SetData(const game::AnalyticEntity* entity, ServerComponentView* serverView);
    void TrySetEntity(const game::AnalyticEntity* entity);
    void TrySetServerComponent(ServerComponentView* component);
    game::AnalyticType GetAnalyticType() const { return _analyticType; }
    const Handle<ServerComponentView>& ServerComponent() const { return _serverComponent; }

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
