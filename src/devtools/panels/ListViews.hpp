#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::devtools {

/// A view of one model. `Model` may be empty: a list updates its new rows before it hands them their entries.
template <class TModel>
class BaseView : public Component {
public:
    virtual void SetModel(std::optional<TModel> model) {
        Model = std::move(model);
        UpdateView();
    }
    virtual void UpdateView() = 0;

    std::optional<TModel> Model;
};

/// A list of row views, one for each entry of its model, made from a prototype row of its own scene.
template <class TItemView, class TItemModel>
class ListBasedView : public BaseView<std::vector<TItemModel>> {
public:
    using Base = BaseView<std::vector<TItemModel>>;

    /// Once, before the list is first used: the prototype goes under the list, switched off.
    void Init() { SaveEpisodePrototype(); }

    void SetModel(std::optional<std::vector<TItemModel>> model) override {
        Base::SetModel(model);
        EqualizeItemsCount(model ? static_cast<int>(model->size()) : 0);
        for (std::size_t i = 0; model && i < model->size(); ++i) _items[i]->SetModel((*model)[i]);
    }

    void UpdateView() override {
        if (!this->Model) return;
        EqualizeItemsCount(static_cast<int>(this->Model->size()));
        for (std::size_t i = 0; i < this->Model->size(); ++i) _items[i]->UpdateView();
    }

    const std::vector<Handle<TItemView>>& Items() const { return _items; }

protected:
    template <class F>
    static void DescribeList(Fields<F>& f) {
        f("episodesRoot", &ListBasedView::_episodesRoot).Required();
        f("episodePrototype", &ListBasedView::_episodePrototype).Required();
    }

private:
    void SaveEpisodePrototype() {
        if (!_episodePrototype) return;
        _episodePrototype->SetParent(&this->Object(), Keep::Local);
        _episodePrototype->SetActive(false);
    }
    void EqualizeItemsCount(int modelsCount) {
        while (static_cast<int>(_items.size()) > modelsCount) DestroyItemView(static_cast<int>(_items.size()) - 1);
        while (static_cast<int>(_items.size()) < modelsCount) CreateItemView();
    }
    void CreateItemView() {
        SceneObject& copy = _episodePrototype->Clone(&*_episodesRoot);
        TItemView& view = copy.RequireComponent<TItemView>();
        copy.SetActive(true);
        _items.emplace_back(view);
    }
    void DestroyItemView(int index) {
        const Handle<TItemView> view = _items[index];
        _items.erase(_items.begin() + index);
        if (view) view->Object().Destroy();
    }

    Handle<SceneObject> _episodesRoot;
    Handle<SceneObject> _episodePrototype;
    std::vector<Handle<TItemView>> _items;
};

}  // namespace hv::devtools
