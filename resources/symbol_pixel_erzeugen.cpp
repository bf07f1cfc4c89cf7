// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// Build tool: writes the pixels of the window icon's PNG files as a C++ source, so the program
// shows its icon without decoding an image file at start-up. The icon is drawn in a few flat
// colours, so each size is written as runs of equal pixels, row after row: a few hundred runs
// instead of the 350 KB of pixels of all sizes.
//   symbol_pixel_erzeugen OUT.cpp SIZE=FILE.png ...
#include <QFile>
#include <QImage>
#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.cpp SIZE=FILE.png ...\n", argv[0]);
        return 2;
    }
    QByteArray text =
        "// Generated from the window icon's PNG files by symbol_pixel_erzeugen; do not edit.\n"
        "#include \"symbol_pixel.h\"\n\nnamespace zarello {\nnamespace {\n";
    QByteArray liste;
    for (int i = 2; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const int groesse = arg.section(u'=', 0, 0).toInt();
        const QString datei = arg.section(u'=', 1);
        // The format a pixmap of the file gets on screen: the icons are opaque, so RGB32.
        QImage bild(datei);
        if (bild.isNull() || bild.width() != groesse || bild.height() != groesse ||
            bild.hasAlphaChannel()) {
            std::fprintf(stderr, "%s: not an opaque %d x %d image\n", qPrintable(datei), groesse,
                         groesse);
            return 1;
        }
        bild = bild.convertToFormat(QImage::Format_RGB32);
        const QByteArray name = "laeufe_" + QByteArray::number(groesse);
        text += "const Symbol_Lauf " + name + "[] = {";
        int laeufe = 0;
        quint32 farbe = 0;
        quint32 anzahl = 0;
        const auto schreiben = [&] {
            if (laeufe++ % 4 == 0) text += "\n   ";
            text += " {" + QByteArray::number(anzahl) + ", 0x" +
                    QByteArray::number(farbe, 16).rightJustified(8, '0') + "u},";
        };
        for (int y = 0; y < groesse; ++y) {
            const auto* zeile = reinterpret_cast<const quint32*>(bild.constScanLine(y));
            for (int x = 0; x < groesse; ++x) {
                if (anzahl > 0 && zeile[x] == farbe) {
                    ++anzahl;
                    continue;
                }
                if (anzahl > 0) schreiben();
                farbe = zeile[x];
                anzahl = 1;
            }
        }
        schreiben();
        text += "\n};\n";
        liste += "    {" + QByteArray::number(groesse) + ", " + name + "},\n";
    }
    text += "const Symbol_Bild bilder[] = {\n" + liste + "};\n}  // namespace\n\n" +
            "std::span<const Symbol_Bild> Symbol_Bilder() { return bilder; }\n\n" +
            "}  // namespace zarello\n";
    QFile aus(QString::fromLocal8Bit(argv[1]));
    if (!aus.open(QIODevice::WriteOnly) || aus.write(text) != text.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
