/*
 * Steps objects in a chosen frame phase: KeepStepping adds one to its phase's list, made on first
 * use, and Run drops it when Step returns false or it has died.
 */
#include "platform/scene/Stepped.hpp"

#include <map>
#include <vector>

#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"

namespace hv {

class StepList : public Tracked {
public:
    explicit StepList(FramePhase phase) { Frame::Subscribe(phase, {this, &StepList::Run}); }

    void Add(Handle<Stepped> stepped) { _entries.push_back(stepped); }

private:
    void Run() {
        size_t kept = 0;
        for (size_t i = 0; i < _entries.size(); ++i) {
            // Indexed and copied, not iterated: Step may list others, which can move _entries; the
            // loop still reaches them in this pass.
            const Handle<Stepped> entry = _entries[i];
            Stepped* stepped = entry.Get();
            if (!stepped) continue;
            bool goesOn = true;
            Console::Guard([&] { goesOn = stepped->Step(); });
            stepped->_isListed = goesOn;
            if (goesOn) _entries[kept++] = entry;
        }
        _entries.resize(kept);
    }

    std::vector<Handle<Stepped>> _entries;
};

namespace {
PerRun<std::map<FramePhase, StepList>> lists;
}

void Stepped::KeepStepping(FramePhase phase, const Tracked& self) {
    if (std::exchange(_isListed, true)) return;
    lists->try_emplace(phase, phase).first->second.Add({this, self.Life()});
}

}  // namespace hv
