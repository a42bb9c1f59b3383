// The one approval of the desks alone: bound to a key and a total in whole
// cents, over a desk's own type.
#include "core/konfirmasi.h"

#include <gtest/gtest.h>

namespace persetujuan_test {
namespace uji {

struct Setoran {
    QString rekening;
    qint64 sen = 0;
};
QString kunci_persetujuan(const Setoran& s) { return s.rekening; }
qint64 sen_persetujuan(const Setoran& s) { return s.sen; }

}  // namespace uji

namespace {

TEST(Persetujuan, CoversExactlyTheKeyAndTotalItWasGivenFor) {
    const core::Persetujuan tidak_ada;
    EXPECT_FALSE(tidak_ada.ada());
    EXPECT_FALSE(tidak_ada.mencakup({}, 0)) << "none given covers nothing, not even a zero total";

    const auto p = core::Persetujuan::untuk("001", 1000000000);
    EXPECT_TRUE(p.ada());
    EXPECT_TRUE(p.mencakup("001", 1000000000));
    EXPECT_FALSE(p.mencakup("001", 1000000001)) << "one cent more";
    EXPECT_FALSE(p.mencakup("001", 999999999));
    EXPECT_FALSE(p.mencakup("002", 1000000000));
}

TEST(Persetujuan, OverADesksOwnTypeFollowsItsKeyAndTotal) {
    using P = core::PersetujuanUntuk<uji::Setoran>;
    uji::Setoran s{"001", 500};
    const P p = P::untuk(s);
    EXPECT_TRUE(p.mencakup(s));
    s.sen = 501;
    EXPECT_FALSE(p.mencakup(s));
    s = {"002", 500};
    EXPECT_FALSE(p.mencakup(s));
    EXPECT_FALSE(P().mencakup(uji::Setoran{}));
}

}  // namespace
}  // namespace persetujuan_test
