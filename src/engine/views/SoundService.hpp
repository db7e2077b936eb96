#pragma once

#include "engine/host/BaseService.hpp"
#include "engine/model/SoundName.hpp"

namespace hv::engine {

class SoundService : public BaseService {
public:
    void Play(SoundName soundName, float volume = 1, bool loop = false);
    void Stop(SoundName soundName);
    bool IsMuted() const;
    void SetIsMuted(bool muted);
    /// Loads the sounds of these element types.
    void Preload(const std::vector<ElementTypes>& types);
};

}  // namespace hv::engine
