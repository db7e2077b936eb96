#pragma once

#include <string>

#include "platform/records/Fields.hpp"

// What the stand-in store keeps on the servers: each purchase that it charged, under the game's request id.
namespace hv::standins {

/// A POST of `StorePurchaseRecord`, answered with a `StoreChargeRecord`.
inline constexpr char StorePurchasePath[] = "/standin/store/purchase";

/// A purchase that the stand-in store asks the servers to charge; with `Recall`, only what became of it. `RequestId`
/// is the game's, which the servers answer again with their first answer.
struct StorePurchaseRecord {
    std::string RequestId;
    std::string ProductId;
    bool Recall = false;
};
HV_RECORD(StorePurchaseRecord, (), (RequestId, ProductId, Recall))

/// The servers' answer: the transaction charged, or the reason why nothing was.
struct StoreChargeRecord {
    std::string TransactionId;
    std::string Refused;
};
HV_RECORD(StoreChargeRecord, (), (TransactionId, Refused))

}  // namespace hv::standins
