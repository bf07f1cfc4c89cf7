// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// The typeface the game chooses on machines with different fonts: the one a list narrowed to
// the installed families (each asked of the font database) would give, and the expected face
// where one of the listed families is there; that face has every character of the game's
// texts in both languages. Each machine is a fontconfig configuration that
// sees only a folder of links to some of the system's font files; the choice runs in a child
// process of this test, since fontconfig reads its configuration once per process.
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <cstdio>

#include "schrift.h"

namespace {

struct Stil {
    double punkte;
    bool fett;
    bool kursiv;
};
// The sizes and styles the main window uses.
constexpr Stil Stile[] = {{8.25, false, false},
                          {9.75, false, false},
                          {12, true, true},
                          {12, false, false},
                          {13.5, true, false}};

// Every character of the game's own texts in both languages: the German sources and the
// English translations in the translation file.
QString Alle_Zeichen() {
    QFile ts(QStringLiteral(ZARELLO_TS));
    if (!ts.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&ts);
    QString zeichen;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QStringLiteral("source") || xml.name() == QStringLiteral("translation"))
            zeichen += xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return xml.hasError() ? QString() : zeichen;
}

// In the child: per style one line, the game's face, the face of the narrowed list and the
// characters of the texts that the game's face itself lacks (they would come from another
// font), or "-" where it has them all.
int Wahl_Ausgeben() {
    const QString zeichen = Alle_Zeichen();
    if (zeichen.size() < 1000) return 3;  // the texts could not be read
    QStringList eingeengt{QStringLiteral("MS Sans Serif")};
    for (const char* f : {"Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans"}) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(f))) eingeengt << QString::fromLatin1(f);
    }
    for (const Stil& s : Stile) {
        const QFont spiel = zarello::Schrift(s.punkte, s.fett, s.kursiv);
        QFont vergleich = spiel;
        vergleich.setFamilies(eingeengt);
        const QRawFont eigen = QRawFont::fromFont(spiel);
        QString fehlend;
        for (const char32_t c : zeichen.toUcs4()) {
            if (c > u' ' && !eigen.supportsCharacter(c) && !fehlend.contains(QChar(c)))
                fehlend += QString::fromUcs4(&c, 1);
        }
        std::printf("%s\t%s\t%s\n", qPrintable(QFontInfo(spiel).family()),
                    qPrintable(QFontInfo(vergleich).family()),
                    fehlend.isEmpty() ? "-" : fehlend.toUtf8().constData());
    }
    return 0;
}

}  // namespace

class Schrift_Test : public QObject {
    Q_OBJECT
private slots:
    void gleiche_schrift_wie_die_eingeengte_liste_data() {
        QTest::addColumn<QStringList>("dateien");  // under /usr/share/fonts
        QTest::addColumn<QString>("erwartet");     // empty: whatever fontconfig substitutes
        const QString lib = QStringLiteral("truetype/liberation/");
        const QString dejavu = QStringLiteral("truetype/dejavu/");
        const QString urw = QStringLiteral("opentype/urw-base35/");
        QTest::newRow("Liberation Sans, DejaVu Sans and Nimbus Sans")
            << QStringList{lib + "LiberationSans-*.ttf", dejavu + "DejaVuSans*.ttf",
                           urw + "NimbusSans-*.otf"}
            << QStringLiteral("Liberation Sans");
        QTest::newRow("DejaVu only")
            << QStringList{dejavu + "DejaVu*.ttf"} << QStringLiteral("DejaVu Sans");
        QTest::newRow("Nimbus Sans and DejaVu Sans")
            << QStringList{urw + "NimbusSans-*.otf", dejavu + "DejaVuSans*.ttf"}
            << QStringLiteral("Nimbus Sans");
        QTest::newRow("neither: serif faces only")
            << QStringList{lib + "LiberationSerif-*.ttf", dejavu + "DejaVuSerif*.ttf"} << QString();
    }
    void gleiche_schrift_wie_die_eingeengte_liste() {
        QFETCH(QStringList, dateien);
        QFETCH(QString, erwartet);
        QTemporaryDir ort;
        QVERIFY(ort.isValid());
        QDir schriften(ort.filePath(QStringLiteral("schriften")));
        QVERIFY(schriften.mkpath(QStringLiteral(".")));
        for (const QString& muster : dateien) {
            const QFileInfo m(QStringLiteral("/usr/share/fonts/") + muster);
            const QStringList treffer = m.dir().entryList({m.fileName()}, QDir::Files);
            if (treffer.isEmpty()) QSKIP(qPrintable(QStringLiteral("not installed: ") + muster));
            for (const QString& datei : treffer)
                QVERIFY(QFile::link(m.dir().filePath(datei), schriften.filePath(datei)));
        }
        QFile konfiguration(ort.filePath(QStringLiteral("fonts.conf")));
        QVERIFY(konfiguration.open(QIODevice::WriteOnly));
        // The system's rules (aliases, substitutes), but only the linked fonts.
        konfiguration.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n"
                                           "<dir>%1</dir>\n<cachedir>%2</cachedir>\n"
                                           "<include ignore_missing=\"yes\">/etc/fonts/conf.d"
                                           "</include>\n</fontconfig>\n")
                                .arg(schriften.path(), ort.filePath(QStringLiteral("cache")))
                                .toUtf8());
        konfiguration.close();

        QProcess kind;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("FONTCONFIG_FILE"), konfiguration.fileName());
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        kind.setProcessEnvironment(umgebung);
        kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--wahl")});
        QVERIFY(kind.waitForFinished(60000));
        QCOMPARE(kind.exitCode(), 0);
        const QStringList zeilen =
            QString::fromUtf8(kind.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(zeilen.size(), int(std::size(Stile)));
        for (const QString& zeile : zeilen) {
            const QStringList wahl = zeile.split(u'\t');
            QCOMPARE(wahl.size(), 3);
            QCOMPARE(wahl[0], wahl[1]);
            // No text of the game needs a fallback font, so the fallbacks' order cannot show.
            QCOMPARE(wahl[2], QStringLiteral("-"));
            // A family of several foundries is named with its foundry: "Nimbus Sans [UKWN]".
            if (!erwartet.isEmpty())
                QCOMPARE(wahl[0].section(QStringLiteral(" ["), 0, 0), erwartet);
        }
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "--wahl") == 0) return Wahl_Ausgeben();
    Schrift_Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "schrift_test.moc"
