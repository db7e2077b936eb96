#pragma once

#include <string>
#include <vector>

#include "contracts/persistence/save/ISaveManager.hpp"
#include "framework/injection/Inject.hpp"
#include "platform/core/Delegate.hpp"
#include "platform/records/Fields.hpp"

namespace hv::persistence {

/// A request that spends or grants, as the outbox keeps it until its answer is settled.
struct OutboxEntry {
    /// 128 random bits in hexadecimal. The request carries it as its member `RequestId` (`OutboxEntry::Field`), and
    /// the servers answer the same id again with their first answer.
    std::string RequestId;
    /// Whose request it is: the owner that sends it again and settles its answer, such as "team.life".
    std::string Kind;
    /// What the owner needs to send it again, such as the request's record in JSON.
    std::string Request;

    static constexpr char Field[] = "RequestId";
};
HV_RECORD(OutboxEntry, (), (RequestId, Kind, Request))

/// Whatever the game asks a server to spend or grant goes through here, so that a game ended on the way, a lost
/// answer or a refused write loses nothing and grants nothing twice:
///
/// 1. `Post` keeps the request in the save with a request id, writes the save, and only then has the owner send it,
///    with the id as `RequestId`.
/// 2. When the answer comes, the owner hands its grant to `Settle`, which makes it, drops the request and writes both
///    in one save; the owner shows the grant once `Settle` says that the save is written.
/// 3. At the next start the owner hands `Resume` the way to send again: each request that an earlier run left is sent
///    with its first id, and its answer settled as in 2. A refusal is settled with no grant; a request that got no
///    answer at all stays for the next start.
///
/// Posting a request that waits already sends it again under its first id.
class IOutbox : public virtual Injectable {
public:
    using Send = Delegate<void(const OutboxEntry& entry)>;

    /// Keeps `request` of `kind` and has `send` send it once the save that holds it is written. A save that cannot
    /// be written (a profile that refuses, before start-up has applied the save) does not hold the request back.
    virtual void Post(std::string kind, std::string request, Send send) = 0;
    /// Sends again, through `send`, each request of `kind` that an earlier run left waiting. The owner calls it once
    /// a start, when it can send.
    virtual void Resume(const std::string& kind, Send send) = 0;
    /// The answer to `requestId` has come. Unless it was settled before (a request sent twice, both answered),
    /// `grant` makes what it grants, the request leaves the outbox, and the save is written at once with both;
    /// `written` hears later whether it reached the disk. False, and nothing is granted, for an answer settled before.
    virtual bool Settle(const std::string& requestId, const std::function<void()>& grant = {},
                        SaveDone written = {}) = 0;

    /// What waits for its answer, oldest first.
    virtual const std::vector<OutboxEntry>& Waiting() const = 0;
};

}  // namespace hv::persistence
