/*
 * Finds the streams of a PDF by scanning its raw bytes, without parsing its object table.
 * baca_pdf() joins the streams, inflated where their dictionary names FlateDecode, and teks() then
 * counts the text operators in the joined bytes.
 */
#include "support/pdf.h"

#include <QFile>
#include <QRegularExpression>
#include <stdexcept>
#include <zlib.h>

namespace test {

namespace {

QByteArray inflate_zlib(const QByteArray& masuk) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) throw std::runtime_error("inflate");
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(masuk.constData()));
    z.avail_in = uInt(masuk.size());
    QByteArray keluar;
    char blok[16384];
    int r = Z_OK;
    // Input that is cut short or not zlib data makes inflate() return an error code, which ends
    // the loop and gives an empty result.
    while (r == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(blok);
        z.avail_out = sizeof blok;
        r = inflate(&z, Z_NO_FLUSH);
        keluar.append(blok, qsizetype(sizeof blok - z.avail_out));
    }
    inflateEnd(&z);
    // Not a page's drawing (a font program, a picture): no operators in it.
    return r == Z_STREAM_END ? keluar : QByteArray();
}

}  // namespace

int IsiPdf::teks() const {
    static const QRegularExpression op(QStringLiteral("\\bT[jJ]\\b"));
    return int(QString::fromLatin1(isi).count(op));
}

IsiPdf baca_pdf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("no PDF");
    const QByteArray b = f.readAll();
    IsiPdf out;
    // "/Type /Page" also matches inside "/Type /Pages", so the tree nodes are taken off: three
    // pages under one node give 4 - 1 = 3.
    out.halaman = int(b.count("/Type /Page") - b.count("/Type /Pages"));
    // Each stream's dictionary says whether it is compressed.
    qsizetype i = 0;
    while ((i = b.indexOf("stream", i)) >= 0) {
        // The "stream" inside an "endstream" opens nothing and is stepped over.
        if (i >= 3 && b.mid(i - 3, 3) == "end") {
            i += 6;
            continue;
        }
        qsizetype awal = i + 6;
        if (b.mid(awal, 2) == "\r\n") awal += 2;
        else if (b.at(awal) == '\n') awal += 1;
        const qsizetype akhir = b.indexOf("endstream", awal);
        if (akhir < 0) break;
        const qsizetype kamus = b.lastIndexOf("<<", i);
        const bool padat = kamus >= 0 && b.mid(kamus, i - kamus).contains("/FlateDecode");
        const QByteArray isi = b.mid(awal, akhir - awal);
        out.isi += padat ? inflate_zlib(isi) : isi;
        out.isi += '\n';
        i = akhir + 9;
    }
    return out;
}

}  // namespace test
