#pragma once

#include <string>

#include "platform/net/HttpTypes.hpp"

namespace hv {

/// The secret that shows the game's own servers which player this profile is.
///
/// The servers name players by ids that they also show to others (device ids, player ids), so an id alone is no
/// proof. The server that first meets a player makes a random secret for it and returns it once, in the header
/// `Header` of its answer; the profile keeps it in the file `player-secret` beside the save, readable by its owner
/// alone, and sends it back in the same header on every request to the servers that the setting `server` names.
/// No request or answer body carries it, and no other host ever sees it.
///
/// `Http::Send` does both halves, so callers do nothing: a request that sets the header itself keeps its own value
/// (the tests of the servers act so as other profiles), and an answer's secret is taken only while the profile
/// has none.
namespace ServerSecret {

inline constexpr char Header[] = "X-Player-Secret";

/// Adds the profile's secret to a request for the game's servers.
void Attach(HttpRequest& request);
/// Keeps the secret that an answer of the game's servers hands out, when the profile holds none yet.
void Take(const std::string& url, const HttpResponse& response);
/// Empty while the profile holds none.
std::string Current();

}  // namespace ServerSecret

}  // namespace hv
