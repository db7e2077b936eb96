#include "level/board/KestruneZirur2StartBehaviour.hpp"

#include "engine/host/ServicesContext.hpp"
#include "engine/views/PrefabServices.hpp"
#include "shell/assets/AssetTables.hpp"

namespace hv::level {
namespace {

class KestrunePrefabService final : public engine::PrefabServices {
    StringMap<std::string> GetPrefabPaths() const override { return shell::PrefabPathLibrary().Rows(); }
};

class KestruneZirur2ServicesContext final : public engine::ServicesContext {
    void ReplaceNestedServices() override { ReplaceService<engine::PrefabServices, KestrunePrefabService>(); }
};

}  // namespace

std::shared_ptr<engine::ServicesContext> KestruneZirur2StartBehaviour::CreateServicesContextInstance() {
    return std::make_shared<KestruneZirur2ServicesContext>();
}

}  // namespace hv::level
