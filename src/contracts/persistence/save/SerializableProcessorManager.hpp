#pragma once

#include <vector>

#include "contracts/persistence/save/ISavableManager.hpp"
#include "framework/context/Processors.hpp"
#include "framework/injection/IDisposable.hpp"

namespace hv::game {

/// Collects every bound manager that has state in the local save.
class SerializableProcessorManager final : public IProcessor, public IDisposable {
public:
    void Setup(const LinkList& links) override;
    void Process(const LinkList&) override {}
    void Dispose() override { SerializableManagers.clear(); }

    /// In the order of binding.
    std::vector<persistence::ISavableManager*> SerializableManagers;
};

}  // namespace hv::game
