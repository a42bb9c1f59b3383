// Reads a written PDF back far enough for a test to see that its pages draw
// something: the page count and the text each page shows, as drawing
// operators (the glyphs themselves are coded by the font).
#pragma once

#include <QByteArray>
#include <QString>

namespace test {

struct IsiPdf {
    int halaman = 0;
    QByteArray isi;  // every content stream, inflated, one after another
    // The runs of text drawn ("Tj"/"TJ" operators).
    int teks() const;
};

// Throws when the file cannot be read.
IsiPdf baca_pdf(const QString& path);

}  // namespace test
