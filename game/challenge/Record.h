#pragma once
// What the store keeps of the daily challenges: the last date paid, the streak of days in a row up
// to it and the best streak. A date is paid once: the coins, the date and the streak are stored in
// one transaction, so no kill between them can pay a day twice or lose its coins.
#include <optional>

namespace challenge {

struct Record {
    std::optional<int> lastPaid;  // the day (see dayOf) last paid; nothing: never
    int streak = 0;               // days in a row up to lastPaid
    int best = 0;
};

// The stored record, read on the day `today`. A value that is not a number is logged with its
// cause: a last date that cannot be read counts as paid today (and is stored so), a streak as 0,
// a best streak as the streak.
Record readRecord(int today);
// Whether `day` can no longer pay: it is not after the last day paid (a clock moved back).
bool paidFor(const Record& r, int day);
// The streak as the card shows it on `today`: it still stands while yesterday or today was paid.
int streakOn(const Record& r, int today);
// Pays `coins` for `day` when it is after the last day paid, with the streak and the goal's
// progress; false (and a log line) when it was paid already.
bool pay(int day, int coins, int today);

}  // namespace challenge
