#pragma once

#include <memory>
#include <string>

#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::system {
struct LoadingWindowData;
}

namespace hv::game {

/// The loading screen, which covers the game during a change of state.
class ILoadingManager : public virtual Injectable {
public:
    /// `data` may be null.
    virtual void Show(std::shared_ptr<system::LoadingWindowData> data, bool animated) = 0;
    /// Also clears the custom tip.
    virtual void Hide(bool animated) = 0;
    /// Shown in place of the usual caption; an empty text clears it.
    virtual void SetCustomTip(const std::string& tip) = 0;
    /// Shown in place of the caption once the screen no longer loads but tells the player what to do, such as to
    /// restart: without the dots of loading, and in every language as text. An empty text clears it, as hiding does.
    virtual void SetNotice(const std::string& notice) = 0;

    /// Raised once the screen has come in fully, and once it has gone.
    OneListener<> OnShowEvent;
    OneListener<> OnHideEvent;
};

}  // namespace hv::game
