#pragma once
// The coin balance ("TotalCoins"), a 32-bit number: every payout and every spending goes
// through here, so the balance never passes the largest value nor goes below zero.
#include <cstdint>

namespace coins {

int balance();
// Adds `amount` (a payout) and returns the new balance: a payout that would carry the balance
// past the largest value stops there.
int add(int amount);
// Takes `amount` when the balance holds it; false (and nothing taken) when it does not.
bool spend(int amount);
// What `balance + amount` is once held to 0 … the largest value (for code that plans ahead).
int sum(int balance, std::int64_t amount);

}  // namespace coins
