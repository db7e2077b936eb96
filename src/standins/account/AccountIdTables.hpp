#pragma once

#include "standins/account/AccountTokens.hpp"
#include "standins/account/CodeGuessLimit.hpp"
#include "standins/server/Database.hpp"
#include "standins/server/PlayerSecrets.hpp"

namespace hv::standins {

/// Makes the account server's tables of accounts, code requests, links and link tokens, and brings an earlier
/// server's to them once, in the transaction that makes the servers' tables: `guesses` keeps the wrong codes counted
/// for each code request, and follows its id; `tokens` tells the sessions that an earlier link was signed in through.
void MakeAccountIdTables(Database& db, const PlayerSecrets& secrets, const AccountTokens& tokens,
                         CodeGuessLimit& guesses);

}  // namespace hv::standins
