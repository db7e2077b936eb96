#pragma once

#include "contracts/ui/IWindowsManager.hpp"
#include "framework/actions/ActionBase.hpp"

namespace hv::ui {

/// Opens a window as a step of a chain of actions. It completes when the next show ends, whichever window's that is.
class ShowWindowAction final : public ActionBase {
public:
    explicit ShowWindowAction(WindowId id, WindowDataPtr data = nullptr) : _id(id), _wd(std::move(data)) {}

private:
    bool Do() override;
    void OnPlannedWindowOpenedCallback();

    Inject<IWindowsManager> _windowsManager{this};
    WindowId _id;
    WindowDataPtr _wd;
};

}  // namespace hv::ui
