/*
 * Holds the services of the current run, and queues posted answers until the frame loop reaches
 * its HTTP phase.
 */
#include "platform/device/DeviceServices.hpp"

#include <vector>

#include "platform/core/Console.hpp"
#include "platform/core/Frame.hpp"
#include "platform/core/PerRun.hpp"

namespace hv {
namespace {

struct Mailbox : Tracked {
    Mailbox() { Frame::Subscribe(FramePhase::Http, {this, &Mailbox::Deliver}); }

    void Deliver() {
        // The queue is emptied before the first answer runs, so an answer may post another: it
        // waits for the next delivery and does not disturb this loop.
        for (const Callback& answer : std::exchange(answers, {})) Console::Guard(answer);
    }

    std::vector<Callback> answers;
};

PerRun<DeviceServices> services;
PerRun<Mailbox> mailbox;

}  // namespace

DeviceServices& DeviceServices::Current() { return *services; }

void DeviceServices::Post(Callback answer) { mailbox->answers.push_back(std::move(answer)); }

}  // namespace hv
