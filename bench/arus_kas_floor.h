// What the cash-flow floors share: the statements they prepare once and the
// page header's reads.
#pragma once

#include "floor.h"

namespace bare {

struct SqlArusKas {
    // The range's sums, bound from `dari` to the day before `sesudah`.
    void bind_rentang(const char* dari, const char* sesudah) { rentang.text(1, dari).text(2, sesudah); }

    explicit SqlArusKas(sqlite3* h)
        : akun(h, "SELECT perkiraan, arus FROM coa WHERE tingkat = 'D' AND arus <> 'b' AND arus <> '' "
                  "ORDER BY perkiraan"),
          // The lines of the range's journals with a line on a cash account,
          // a journal being its number on its day; bound: first day, day
          // after the last.
          rentang(h, "SELECT perkiraan, SUM(debet), SUM(kredit) FROM djurnal WHERE "
                     "(nomor, tanggal) IN (SELECT djurnal.nomor, djurnal.tanggal FROM djurnal "
                     "JOIN coa ON coa.perkiraan = djurnal.perkiraan "
                     "WHERE coa.tingkat = 'D' AND coa.arus = 's' AND djurnal.tanggal >= ? AND djurnal.tanggal < ?) "
                     "GROUP BY perkiraan"),
          sebelum(h, "SELECT perkiraan, SUM(debet), SUM(kredit) FROM djurnal WHERE tanggal < ? GROUP BY perkiraan"),
          hapus(h, "DELETE FROM temp_report WHERE user_id = ?"),
          tulis(h, "INSERT INTO temp_report (user_id, T1, T2, T3) VALUES (?, ?, ?, ?)"),
          baca(h, "SELECT T1, T2, T3 FROM temp_report WHERE user_id = ? ORDER BY id"),
          nama(h, "SELECT nama FROM perusahaan ORDER BY id LIMIT 1"),
          pengurus(h, "SELECT nama FROM pengurus WHERE Jabatan = ? ORDER BY id LIMIT 1") {}

    // The cooperative's name and the two signatures.
    void kepala() {
        nama.row();
        nama.reset();
        for (const char* j : {"Jurubuku", "Manager"}) {
            pengurus.text(1, j).row();
            pengurus.reset();
        }
    }

    Statement akun, rentang, sebelum, hapus, tulis, baca, nama, pengurus;
};

}  // namespace bare
