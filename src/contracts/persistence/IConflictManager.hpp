#pragma once

#include <cstdint>
#include <string>

#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::persistence {

struct GetAllProgressResponseDTO;

/// Decides between the local progress and another account's, and carries the decision out.
class IConflictManager : public virtual Injectable {
public:
    virtual bool IsProgressConflicting() const = 0;
    virtual void SetConflictingUserData(std::string conflictingPlayerId, int64_t conflictingDeviceId,
                                        int conflictingLevel) = 0;
    /// Uploads the local progress if it is further on; otherwise adopts the other one.
    virtual void Solve(bool reloadMain) = 0;

    /// Null until it has been downloaded.
    virtual const GetAllProgressResponseDTO* GetConflictingProgress() const = 0;
    virtual void SetConflictingProgress(const GetAllProgressResponseDTO& responseDTO) = 0;

    /// True once after a failed download has sent the game back to the map. That pass of the map flow must skip
    /// creating the user, which would only start the same download again.
    virtual bool TakeSkipUserCreation() = 0;

    OneListener<> OnConflictSolved;
    OneListener<> OnSolveFailed;
};

}  // namespace hv::persistence
