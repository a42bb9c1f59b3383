/*
 * Unpacks a workbook by hand and turns its first sheet into cells and column widths. bagian_zip
 * finds a part through the zip's central directory and passes packed bytes to inflate_mentah;
 * baca_xlsx uses it twice, for the shared strings and then for the sheet. The strings come first
 * because a cell of type "s" holds an index into them. A string table that can't be read is
 * tolerated, while a missing sheet throws.
 */
#include "support/xlsx.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QtEndian>
#include <stdexcept>
#include <vector>
#include <zlib.h>

namespace test {

namespace {

quint16 u16(const QByteArray& b, qsizetype i) { return qFromLittleEndian<quint16>(b.constData() + i); }
quint32 u32(const QByteArray& b, qsizetype i) { return qFromLittleEndian<quint32>(b.constData() + i); }

// ukuran is the unpacked size from the directory: the buffer is allocated once and filled in a
// single call, so a size too small ends short of Z_STREAM_END and throws.
QByteArray inflate_mentah(const QByteArray& masuk, quint32 ukuran) {
    QByteArray keluar(qsizetype(ukuran), Qt::Uninitialized);
    z_stream z{};
    // Negative window bits mean raw deflate: zip parts carry no zlib header, and a positive value
    // would fail on the first bytes.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) throw std::runtime_error("inflate");
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(masuk.constData()));
    z.avail_in = uInt(masuk.size());
    z.next_out = reinterpret_cast<Bytef*>(keluar.data());
    z.avail_out = uInt(keluar.size());
    const int r = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    if (r != Z_STREAM_END) throw std::runtime_error("a zip part does not inflate");
    return keluar;
}

}  // namespace

QByteArray bagian_zip(const QString& path, const QString& nama) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("no workbook");
    const QByteArray b = f.readAll();
    // The sizes stand in the central directory: a streamed package leaves
    // them out of the local headers.
    qsizetype akhir = b.size() - 22;
    while (akhir >= 0 && u32(b, akhir) != 0x06054b50) --akhir;
    // The search starts 22 bytes from the end, the length of an end record without a comment, and
    // steps back over a comment if there is one. A file shorter than that starts below zero and
    // lands here too.
    if (akhir < 0) throw std::runtime_error("not a zip package");
    const quint16 jumlah = u16(b, akhir + 10);
    qsizetype p = u32(b, akhir + 16);
    for (int i = 0; i < jumlah; ++i) {
        if (u32(b, p) != 0x02014b50) throw std::runtime_error("broken central directory");
        const quint16 metode = u16(b, p + 10);
        const quint32 padat = u32(b, p + 20), asli = u32(b, p + 24);
        const quint16 n = u16(b, p + 28), extra = u16(b, p + 30), komentar = u16(b, p + 32);
        const qsizetype lokal = u32(b, p + 42);
        if (QString::fromUtf8(b.mid(p + 46, n)) == nama) {
            // The local header has its own name and extra lengths, and its extra field may differ
            // from the directory's. A 24-byte name without extra puts the data at lokal + 54.
            const qsizetype data = lokal + 30 + u16(b, lokal + 26) + u16(b, lokal + 28);
            const QByteArray isi = b.mid(data, padat);
            return metode == 0 ? isi : inflate_mentah(isi, asli);
        }
        p += 46 + n + extra + komentar;
    }
    throw std::runtime_error("no part " + nama.toStdString());
}

LembarXlsx baca_xlsx(const QString& path) {
    std::vector<QString> bersama;
    try {
        QXmlStreamReader x(bagian_zip(path, QStringLiteral("xl/sharedStrings.xml")));
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("si"))
                bersama.push_back(x.readElementText(QXmlStreamReader::IncludeChildElements));
        }
    } catch (const std::runtime_error&) {
        // A package written row by row keeps its texts in the cells.
    }
    LembarXlsx out;
    QXmlStreamReader x(bagian_zip(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        const auto a = x.attributes();
        if (x.name() == QLatin1String("col")) {
            // One col element covers a range: min 2, max 4 sets the same width for columns 2, 3
            // and 4.
            for (int c = a.value("min").toInt(); c <= a.value("max").toInt(); ++c)
                out.lebar[c] = a.value("width").toDouble();
        } else if (x.name() == QLatin1String("c")) {
            SelXlsx s;
            const QString r = a.value("r").toString();
            const QString t = a.value("t").toString();
            s.gaya = a.value("s").toInt();
            QString v;
            while (!(x.isEndElement() && x.name() == QLatin1String("c")) && !x.atEnd()) {
                x.readNext();
                if (x.isStartElement() && (x.name() == QLatin1String("v") || x.name() == QLatin1String("t")))
                    v = x.readElementText();
            }
            if (t == QLatin1String("s")) s.isi = bersama.at(size_t(v.toInt()));
            else s.isi = v;
            // A shared string also has digits in v, so the type decides: no t and v "12.5" is a
            // number, t "s" and v "3" is text.
            s.angka = !v.isEmpty() && (t.isEmpty() || t == QLatin1String("n"));
            out.sel[r] = s;
        }
    }
    // Malformed XML ends the loop like a normal end does, so the error has to be checked here.
    if (x.hasError()) throw std::runtime_error("sheet: " + x.errorString().toStdString());
    return out;
}

}  // namespace test
