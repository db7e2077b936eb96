#pragma once

#include <memory>
#include <string>

#include "contracts/shell/AsyncSpritePtr.hpp"
#include "ui/windows/GameWindowMediator.hpp"

// What the leaderboard windows of the team tournament and the royal rush share.
namespace hv::events {

/// Gives `icon` to every row of the player `id`; whether there was one.
template <class Rows>
bool SetAvatar(Rows& rows, const std::string& id, const shell::AsyncSpritePtr& icon) {
    bool changed = false;
    for (auto& row : rows) {
        if (row.FbID != id) continue;
        row.Icon = icon;
        changed = true;
    }
    return changed;
}

/// A leaderboard window, which closes once: its icon aborts its sequence, and its buttons close it on the way to what
/// they lead to.
template <class TView, class TData>
class EventLeaderboardWindowMediator : public ui::GameWindowMediator<TView, TData> {
public:
    /// Invented standings, with nothing asked of the server.
    static std::shared_ptr<TData> SampleData(IInjector&) {
        auto data = std::make_shared<TData>();
        data->IsSample = true;
        return data;
    }

    void CloseByIconClick() override {
        if (_isClosed) return;
        _isClosed = true;
        ui::GameWindowMediatorBase::Close(true);
        if (const auto data = this->Data()) data->RaiseOnSequenceAborted();
    }

protected:
    bool _isClosed = false;
};

}  // namespace hv::events
