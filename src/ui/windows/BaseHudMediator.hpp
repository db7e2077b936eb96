#pragma once

#include "contracts/ui/HudData.hpp"
#include "shell/mediation/MediatorClass.hpp"

namespace hv::ui {

class BasePopUpBlurManager;

/// The base of every piece of a HUD. One that the current game state owns is switched off while a pop-up covers it.
class BaseHudMediator : public shell::IHUDMediator {
public:
    virtual void SetData(std::shared_ptr<BaseHudData> data) { _data = std::move(data); }
    void Mediate() override;
    void UnMediate() override;
    void Dispose() override { SetTarget(nullptr); }
    /// A piece starts and stops its work in these. `Show` may come twice in a row.
    void Show() override {}
    void Hide() override {}

    void OnWindowsManagerChange(bool value);

    /// Follows only the pop-ups, and so is false until the first of them has gone.
    bool IsVisible = false;

protected:
    std::shared_ptr<BaseHudData> _data;

private:
    Inject<BasePopUpBlurManager> _blurManager{this};
};

/// `class LivesPanelMediator : public HudMediator<LivesPanelView, BasePanelData>`.
template <class TView, class TData = BaseHudData>
class HudMediator : public shell::MediatorOf<TView, BaseHudMediator> {
public:
    /// Null without data, or with data of another class.
    std::shared_ptr<TData> Data() const { return std::dynamic_pointer_cast<TData>(this->_data); }
};

}  // namespace hv::ui
