#include "core/editposting.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/error.h"
#include "core/setelan.h"
#include "db/connection.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/prompter.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace core {

namespace {

constexpr FieldPosting kField[] = {
    {4, "Bunga Pinjaman FLAT", "pf", true, false},
    {5, "Bunga Pinjaman RC", "pr", true, false},
    {6, "Bunga Pinjaman EFEKTIF", "pm", true, true},
    {8, "Bunga Pinjaman ANUITAS", "pan", true, true},
    {9, "Pembayaran Angsuran Bunga FLAT", "pa", true, true},
    {10, "Pembayaran Angsuran Bunga EFEKTIF", "pmn", true, true},
    {11, "Pembayaran Angsuran Bunga ANUITAS", "pba", true, true},
    {12, "Pembayaran Angsuran TANPA BUNGA", "ptb", true, true},
    {13, "Realisasi Kolektif", "real", true, true},
    {1, "Bunga Simpanan Sukarela", "pt", false, false},
    {2, "Bunga Simpanan Berjangka", "pd", false, false},
    {3, "Angsuran Simpanan Wajib", "pw", false, false},
    {7, "Potongan Simpanan Sukarela", "pp", false, true},
    {14, "Penentuan Saldo Minimum", "psm", false, true},
};

const QString kFormat = QStringLiteral("dd/MM/yyyy");

}  // namespace

std::span<const FieldPosting> field_posting() { return kField; }

QString teks_tanggal_posting(const std::optional<QDate>& d) { return d ? d->toString(kFormat) : QString(); }

std::optional<std::optional<QDate>> baca_tanggal_posting(const QString& teks) {
    const QString t = teks.trimmed();
    if (t.isEmpty()) return std::optional<QDate>{};
    const QStringList parts = t.split(QRegularExpression(QStringLiteral("[/-]")));
    if (parts.size() != 3) return std::nullopt;
    int v[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        v[i] = parts[i].toInt(&ok);
        if (!ok || parts[i].size() > (i == 2 ? 4 : 2)) return std::nullopt;
    }
    if (parts[2].size() == 2) v[2] += 2000;  // two-digit years are of this century
    else if (parts[2].size() != 4) return std::nullopt;
    const QDate d(v[2], v[1], v[0]);
    if (!d.isValid()) return std::nullopt;
    return std::optional<QDate>{d};
}

void siapkan_posting(db::Connection& conn) {
    db::Transaction tx(conn);
    for (const char* k : {"pm", "pp", "pba", "pa", "pmn", "pan", "ptb", "real", "psm"})
        if (!conn.scalar(QStringLiteral("SELECT 1 FROM posting WHERE kode = ?"), {QLatin1String(k)}).isValid())
            conn.execute(QStringLiteral("INSERT INTO posting (kode, tanggal) VALUES (?, ?)"),
                         {QLatin1String(k), hari_ini().toString(Qt::ISODate)});
    tx.commit();
}

void simpan_tanggal_posting(db::Connection& conn, const std::vector<std::pair<QString, QString>>& kode_teks) {
    std::vector<std::pair<QString, QVariant>> nilai;
    for (const auto& [kode, teks] : kode_teks) {
        const auto d = baca_tanggal_posting(teks);
        if (!d) throw UserError(QStringLiteral("Tanggal tidak valid !"), QStringLiteral("Pesan"), ui::Icon::Warning);
        nilai.emplace_back(kode, *d ? QVariant((*d)->toString(Qt::ISODate)) : QVariant(QMetaType::fromType<QString>()));
    }
    db::Transaction tx(conn);
    for (const auto& [kode, v] : nilai)
        if (conn.execute(QStringLiteral("UPDATE posting SET tanggal = ? WHERE kode = ?"), {v, kode}) == 0)
            conn.execute(QStringLiteral("INSERT INTO posting (kode, tanggal) VALUES (?, ?)"), {kode, v});
    tx.commit();
}

EditPosting::EditPosting(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("EditPosting"));
    setWindowTitle(QStringLiteral("Edit Tanggal Terakhir Posting"));

    siapkan_posting(db());

    auto* top = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Tanggal terakhir posting (kolektif)"), this);
    auto* groups = new QHBoxLayout(frame);
    QGridLayout* grid[2];
    for (int i = 0; i < 2; ++i) {
        auto* g = new QGroupBox(i == 0 ? QStringLiteral("Pinjaman") : QStringLiteral("Simpanan"), frame);
        grid[i] = new QGridLayout(g);
        groups->addWidget(g);
    }
    top->addWidget(frame);

    for (const auto& f : kField) {
        const int n = f.nomor;
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("Text%1").arg(n));
        e->setReadOnly(!f.ketik);
        e->setText(teks_tanggal_posting(tanggal_posting(db(), QLatin1String(f.kode))));
        auto* p = new QDateEdit(hari_ini(), this);
        p->setObjectName(QStringLiteral("DTPicker%1").arg(n));
        p->setDisplayFormat(kFormat);
        p->setCalendarPopup(true);
        connect(p, &QDateEdit::dateChanged, e, [e](const QDate& d) { e->setText(teks_tanggal_posting(d)); });
        Text[n] = e;
        DTPicker[n] = p;
        QGridLayout* g = grid[f.pinjaman ? 0 : 1];
        const int r = g->rowCount();
        g->addWidget(new QLabel(QLatin1String(f.caption), this), r, 0);
        g->addWidget(e, r, 1);
        g->addWidget(p, r, 2);
    }

    Command1 = new QPushButton(QStringLiteral("Simpan"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Keluar"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    top->addLayout(buttons);

    ui::pasang_enter_tab(this);
    connect(Command1, &QPushButton::clicked, this, &EditPosting::simpan);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

void EditPosting::simpan() {
    std::vector<std::pair<QString, QString>> isi;
    for (const auto& f : kField) isi.emplace_back(QLatin1String(f.kode), Text[f.nomor]->text());
    try {
        simpan_tanggal_posting(db(), isi);
    } catch (const UserError& e) {
        e.tampilkan();
        return;
    }
    ui::prompter().message(QStringLiteral("Data sudah disimpan !"), QStringLiteral("Pesan"));
}

void daftar_form_editposting() {
    ui::forms().add(QStringLiteral("EditPosting"), [] { return new EditPosting; }, 63);
}

}  // namespace core
