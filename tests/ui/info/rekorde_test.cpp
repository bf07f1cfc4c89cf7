// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// The all-time records on a real file in a temporary folder: kept across runs, written at
// once, and a missing, unreadable, unwritable or corrupt file never costs the game.
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "rekorde.h"

using namespace zarello;

namespace {

QByteArray Inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Schreiben(const QString& pfad, const QByteArray& inhalt) {
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
}

// Permissions do not stop the superuser; such rows are skipped for it.
bool Rechte_Wirken() { return ::geteuid() != 0; }

}  // namespace

class Rekorde_Test : public QObject {
    Q_OBJECT

private slots:
    void Fehlende_Datei_Wird_Angelegt_Und_Ueberlebt_Neustart();
    void Jede_Aenderung_Sofort_Geschrieben();
    void Zwei_Laeufe_Zugleich_Zaehlen_Beide();
    void Unlesbar_data();
    void Unlesbar();
    void Nicht_Schreibbar_data();
    void Nicht_Schreibbar();
    void Beschaedigt_data();
    void Beschaedigt();
    void Beschaedigt_Zweimal_Zwei_Namen();
    void Standardort_Im_Konfigurationsordner();
};

void Rekorde_Test::Fehlende_Datei_Wird_Angelegt_Und_Ueberlebt_Neustart() {
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(QStringLiteral("neu/zarello/rekorde.ini"));
    {
        Rekorde r(pfad);
        QCOMPARE(r.Hinweis(), QString());
        QCOMPARE(r.Stand().wuerfe, 0);
        // Game 1: three rolls, the third breaks the bank. Game 2: one roll.
        r.Wurf(60000, false, 1);
        r.Wurf(900000, false, 2);
        r.Wurf(1000500, true, 3);
        r.Wurf(49990, false, 1);
        QCOMPARE(r.Hinweis(), QString());
        QVERIFY(r.Gespeichert());
    }
    Rekorde wieder(pfad);  // the next run of the program
    QCOMPARE(wieder.Hinweis(), QString());
    QCOMPARE(wieder.Stand().spiele, 2);
    QCOMPARE(wieder.Stand().wuerfe, 4);
    QCOMPARE(wieder.Stand().gesprengt, 1);
    QCOMPARE(wieder.Stand().hoechster_kredit, 1000500);
    QCOMPARE(wieder.Stand().wenigste_wuerfe, 3);
    // A slower break does not replace the record; a faster one does.
    wieder.Wurf(1000010, true, 5);
    QCOMPARE(wieder.Stand().wenigste_wuerfe, 3);
    QCOMPARE(wieder.Stand().hoechster_kredit, 1000500);
    wieder.Wurf(1000700, true, 2);
    QCOMPARE(wieder.Stand().wenigste_wuerfe, 2);
    QCOMPARE(wieder.Stand().hoechster_kredit, 1000700);
    QCOMPARE(wieder.Stand().gesprengt, 3);
}

// A kill after any roll loses nothing: the file already holds it, read by another reader.
void Rekorde_Test::Jede_Aenderung_Sofort_Geschrieben() {
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(QStringLiteral("rekorde.ini"));
    Rekorde r(pfad);
    for (int n = 1; n <= 3; ++n) {
        r.Wurf(50000 + n, false, n);
        const QSettings datei(pfad, QSettings::IniFormat);
        QCOMPARE(datei.value(QStringLiteral("Rekorde/Wuerfe")).toInt(), n);
        QCOMPARE(datei.value(QStringLiteral("Rekorde/Hoechster_Kredit")).toInt(), 50000 + n);
    }
}

void Rekorde_Test::Zwei_Laeufe_Zugleich_Zaehlen_Beide() {
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(QStringLiteral("rekorde.ini"));
    Rekorde a(pfad);
    Rekorde b(pfad);
    a.Wurf(51000, false, 1);
    b.Wurf(52000, false, 1);
    a.Wurf(50500, false, 2);
    QCOMPARE(Rekorde(pfad).Stand().wuerfe, 3);
    QCOMPARE(Rekorde(pfad).Stand().spiele, 2);
    QCOMPARE(Rekorde(pfad).Stand().hoechster_kredit, 52000);
}

void Rekorde_Test::Unlesbar_data() {
    QTest::addColumn<bool>("ordner");  // a folder in the file's place, else a file without rights
    QTest::newRow("folder in its place") << true;
    QTest::newRow("no read permission") << false;
}

// The game goes on with records for this run only, says so, and never writes over the file.
void Rekorde_Test::Unlesbar() {
    QFETCH(bool, ordner);
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(QStringLiteral("rekorde.ini"));
    const QByteArray alt = "[Rekorde]\nFormat=1\nWuerfe=1234\n";
    if (ordner) {
        QVERIFY(QDir().mkpath(pfad));
    } else {
        if (!Rechte_Wirken()) QSKIP("the superuser reads every file");
        Schreiben(pfad, alt);
        QVERIFY(QFile::setPermissions(pfad, QFileDevice::WriteOwner));
    }
    Rekorde r(pfad);
    QVERIFY(r.Hinweis().contains(QStringLiteral("konnten nicht gelesen werden")));
    QVERIFY(r.Hinweis().contains(QDir::toNativeSeparators(pfad)));
    QVERIFY(!r.Gespeichert());
    r.Wurf(50100, false, 1);
    r.Wurf(50200, false, 2);
    QCOMPARE(r.Stand().wuerfe, 2);  // counted for this run
    QCOMPARE(r.Stand().hoechster_kredit, 50200);
    if (ordner) {
        QVERIFY(QFileInfo(pfad).isDir());
    } else {
        QVERIFY(QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(Inhalt(pfad), alt);
    }
}

void Rekorde_Test::Nicht_Schreibbar_data() {
    QTest::addColumn<bool>("datei_als_ordner");  // a file where the folder should be
    QTest::newRow("file in the folder's place") << true;
    QTest::newRow("folder without write permission") << false;
}

void Rekorde_Test::Nicht_Schreibbar() {
    QFETCH(bool, datei_als_ordner);
    QTemporaryDir tmp;
    QString pfad;
    if (datei_als_ordner) {
        Schreiben(tmp.filePath(QStringLiteral("zarello")), "keine Rekorde");
        pfad = tmp.filePath(QStringLiteral("zarello/rekorde.ini"));
    } else {
        if (!Rechte_Wirken()) QSKIP("the superuser writes into every folder");
        const QString ordner = tmp.filePath(QStringLiteral("zarello"));
        QVERIFY(QDir().mkpath(ordner));
        pfad = ordner + QStringLiteral("/rekorde.ini");
        Schreiben(pfad, "[Rekorde]\nFormat=1\nWuerfe=7\n");
        QVERIFY(QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QVERIFY(QFile::setPermissions(pfad, QFileDevice::ReadOwner));
    }
    Rekorde r(pfad);
    QCOMPARE(r.Hinweis(), QString());  // reading was fine
    const qint64 vorher = r.Stand().wuerfe;
    r.Wurf(50500, false, 1);
    QCOMPARE(r.Stand().wuerfe, vorher + 1);
    QVERIFY(r.Hinweis().contains(QStringLiteral("konnten nicht gespeichert werden")));
    QVERIFY(!r.Gespeichert());
    if (!datei_als_ordner) {
        QVERIFY(QFile::setPermissions(QFileInfo(pfad).absolutePath(), QFileDevice::ReadOwner |
                                                                          QFileDevice::WriteOwner |
                                                                          QFileDevice::ExeOwner));
        QCOMPARE(Inhalt(pfad), QByteArray("[Rekorde]\nFormat=1\nWuerfe=7\n"));
    }
}

void Rekorde_Test::Beschaedigt_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe\x01[[=\x80\x90 garbage", 18);
    QTest::newRow("not our format") << QByteArray("hello world\n");
    QTest::newRow("wrong format mark") << QByteArray("[Rekorde]\nFormat=7\nWuerfe=3\n");
    QTest::newRow("not a number") << QByteArray("[Rekorde]\nFormat=1\nWuerfe=drei\n");
    QTest::newRow("negative") << QByteArray("[Rekorde]\nFormat=1\nSpiele=-4\n");
    QTest::newRow("cut off") << QByteArray("[Rekorde]\nFormat=1\nHoechster_Kredit=1e");
}

// A corrupt file is renamed aside with its content intact, and the records start afresh.
void Rekorde_Test::Beschaedigt() {
    QFETCH(QByteArray, inhalt);
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(QStringLiteral("rekorde.ini"));
    Schreiben(pfad, inhalt);
    Rekorde r(pfad);
    const QString beiseite = pfad + QStringLiteral(".defekt");
    QVERIFY(r.Hinweis().contains(QStringLiteral("beschädigt")));
    QVERIFY(r.Hinweis().contains(QDir::toNativeSeparators(beiseite)));
    QCOMPARE(Inhalt(beiseite), inhalt);
    QCOMPARE(r.Stand().wuerfe, 0);
    r.Wurf(50015, false, 1);
    QVERIFY(r.Hinweis().contains(QStringLiteral("beschädigt")));  // still told in this run
    QCOMPARE(Rekorde(pfad).Hinweis(), QString());
    QCOMPARE(Rekorde(pfad).Stand().wuerfe, 1);
    QCOMPARE(Inhalt(beiseite), inhalt);
}

void Rekorde_Test::Beschaedigt_Zweimal_Zwei_Namen() {
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(QStringLiteral("rekorde.ini"));
    Schreiben(pfad, "erste");
    Rekorde erste(pfad);
    Schreiben(pfad, "zweite");
    Rekorde zweite(pfad);
    QVERIFY(zweite.Hinweis().contains(QDir::toNativeSeparators(pfad + ".defekt-2")));
    QCOMPARE(Inhalt(pfad + ".defekt"), QByteArray("erste"));
    QCOMPARE(Inhalt(pfad + ".defekt-2"), QByteArray("zweite"));
}

void Rekorde_Test::Standardort_Im_Konfigurationsordner() {
    QTemporaryDir tmp;
    const QByteArray alt = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", tmp.path().toLocal8Bit());
    const QString pfad = Rekorde::Standard_Pfad();
    {
        Rekorde r;
        r.Wurf(50000, false, 1);
    }
    if (alt.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", alt);
    QCOMPARE(pfad, tmp.filePath(QStringLiteral("zarello/rekorde.ini")));
    QVERIFY(QFileInfo(pfad).isFile());
    QCOMPARE(Rekorde(pfad).Stand().wuerfe, 1);
}

QTEST_GUILESS_MAIN(Rekorde_Test)
#include "rekorde_test.moc"
