#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/records/Value.hpp"

namespace hv::load {

/// What the requests of one kind took.
struct Tally {
    std::vector<double> milliseconds;
    int failures = 0;
    /// What the first failure was answered, or how it failed.
    std::string firstFailure;

    void Add(const Tally& other);
};

using Tallies = std::map<std::string, Tally>;

/// One player of a shared server, asking as the game asks: it makes itself a player, names itself, registers with the
/// team server and joins a team (founding one when none has room), and then plays, one request at a time, a mix of
/// levels won, progress read, the golden ticket's league, team search and members, its team's chat, the team
/// tournament's standings and members, and the royal rush's group and place.
class LoadPlayer {
public:
    /// `port` is a server's on the loopback interface.
    LoadPlayer(int port, std::string id, uint32_t seed);
    ~LoadPlayer();

    /// Its first requests. False when the server did not take it in.
    bool Start();
    /// One request of the mix.
    void Step();
    /// A report of as many levels as a request may carry, grown to `bytes` with a member that the server passes over:
    /// the largest upload that a player can make. Each raises every level's best score, so that each is written.
    void Upload(size_t bytes);

    const Tallies& Counted() const { return _tallies; }

private:
    class Client;

    /// The answer's record, or null when the request failed or was refused; each counts as a failure of `kind`.
    Value Ask(const std::string& kind, const std::string& path, const std::string& body);
    /// A request of the team server, which names the player in its record.
    Value AskTeam(const std::string& kind, std::string_view path, Value request);
    bool JoinATeam();
    /// A request of the team tournament, `roll` 0 to 7, or of the royal rush.
    void TeamEvent(int roll);
    void RoyalRush(int roll);

    std::unique_ptr<Client> _client;
    std::string _id;
    int64_t _deviceId = -1;
    std::string _secret;
    std::string _chatToken;
    int _level = 0;
    int _uploads = 0;
    int64_t _team = 0;
    int64_t _tournament = 0;
    int64_t _rush = 0;
    std::mt19937 _random;
    Tallies _tallies;
};

}  // namespace hv::load
