#pragma once

#include "contracts/rewards/ICrossPromoManager.hpp"

namespace hv::persistence {
class ILocalDataManager;
class INetworkManager;
struct ExtendedResponseData;
}  // namespace hv::persistence

namespace hv::rewards {

struct CrossPromoConfig {
    std::vector<CrossPromoData> android;
    /// Read, and not used.
    std::vector<CrossPromoData> iOS;
};
HV_RECORD(CrossPromoConfig, (), (android, iOS))

/// The promotions of the maker's other games that this game's map shows, from one list shared by all of them. The
/// last list that arrived is kept in the save.
class CrossPromoManager final : public ICrossPromoManager, public Tracked {
public:
    static constexpr char ConfigProjectName[] = "Halvane";

    std::vector<CrossPromoData> Data() const override { return _data; }
    /// Strictly inside its time window, on the local clock.
    static bool IsAvailable(const CrossPromoData& entry);

    void Init() override;
    bool IsIconAvailable() const override;

    void Reset() override { _data.clear(); }
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;

private:
    void OnLoaded(const persistence::ExtendedResponseData& response);

    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<persistence::INetworkManager> _networkManager{this};

    std::vector<CrossPromoData> _data;
};

}  // namespace hv::rewards
