#pragma once

#include "contracts/ui/HudData.hpp"
#include "shell/mediation/IMediator.hpp"

namespace hv::ui {

/// The light mediator of a window's part or a list item. Its owner makes it, and gives it a target and data.
template <class TView, std::derived_from<BaseDataVO> TData>
class BaseMediatorWithData : public shell::MediatorOf<TView> {
public:
    void Mediate() override {}
    void UnMediate() override {}

    const std::shared_ptr<TData>& Data() const { return _data; }
    /// Data of another class counts as none.
    void SetData(const std::shared_ptr<BaseDataVO>& data) { _data = std::dynamic_pointer_cast<TData>(data); }
    /// Overrides also refresh their view.
    virtual void UpdateData(const std::shared_ptr<BaseDataVO>& data) { SetData(data); }

private:
    std::shared_ptr<TData> _data;
};

}  // namespace hv::ui
