// What the worksheet floors share: the normal side and the result side of a
// group, and an account's opening from its closing and its movement.
#pragma once

#include <algorithm>
#include <string>

namespace bare {

// +1 debit-normal, -1 credit-normal, 0 outside the nine groups.
inline int arah(const std::string& grup) {
    if (grup == "AKTIVA" || grup == "HPP" || grup == "BIAYA" || grup == "BIAYA LAIN" || grup == "PAJAK") return 1;
    if (grup == "HUTANG" || grup == "MODAL" || grup == "PENDAPATAN" || grup == "PENDAPATAN LAIN") return -1;
    return 0;
}

// The program's rule of the result: revenue less cost of goods and expenses.
inline int sisi_hasil(const std::string& grup) {
    if (grup == "PENDAPATAN" || grup == "PENDAPATAN LAIN") return -1;
    if (grup == "HPP" || grup == "BIAYA" || grup == "BIAYA LAIN" || grup == "PAJAK") return 1;
    return 0;
}

// One worksheet row in cents: the opening is the closing less the movement
// in the group's normal sense, on the normal side when positive.
struct BarisLajur {
    long long d3 = 0, k3 = 0, d2 = 0, k2 = 0, d = 0, k = 0;

    void buka(const std::string& grup) {
        const int s = arah(grup);
        if (!s) return;
        const long long s3 = s * (d - k) - s * (d2 - k2);
        d3 = s > 0 ? std::max(s3, 0LL) : std::max(-s3, 0LL);
        k3 = s > 0 ? std::max(-s3, 0LL) : std::max(s3, 0LL);
    }
};

}  // namespace bare
