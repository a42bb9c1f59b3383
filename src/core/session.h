// The login state: who is logged in and the report-group and edit rights the
// login granted. Set once by the login; every form reads it from here.
#pragma once

#include <QString>

namespace core {

struct Session {
    QString user_id;    // user1.user_id: keys the counters and scratch rows
    QString user_name;  // the login box's text exactly as typed
    QString flag;       // the 68 rights characters of user1.Flag

    // Report groups and the instalment-number edit: on until the login clears them.
    bool CHBukBes = true;  // ledger reports (right 38)
    bool CHKas = true;     // cash-bank reports (39)
    bool CHSim = true;     // savings reports (40)
    bool CHPin = true;     // loan reports (41)
    bool CHAng = true;     // member reports (42)
    bool EditKe = true;    // instalment number (67)
    bool Check2 = false;   // a first-run set-up is running

    // True when position `n` (1-based) of the rights string is '1'; position 0
    // is "no position of its own". A missing position, as in a rights string
    // shorter than the map, or any other character grants nothing.
    bool hak(int n) const { return n < 1 || (n <= flag.size() && flag[n - 1] == QLatin1Char('1')); }
};

Session& sesi();
// Back to "nobody logged in" (tests).
void reset_sesi();

}  // namespace core
