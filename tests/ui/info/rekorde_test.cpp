// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// The all-time records on a real file in a temporary folder: kept across runs, written at
// once, and a missing, unreadable, unwritable or corrupt file never costs the game. Odd lock
// files, other copies of the game writing at the same time, a full disk, links and damage
// during play neither freeze the game nor lose a count.
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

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

QByteArray Mit_Pruefsumme(const QByteArray& inhalt) {
    return inhalt +
           "; Pruefsumme=" + QCryptographicHash::hash(inhalt, QCryptographicHash::Sha256).toHex() +
           "\n";
}

// A roll that waits this long counts as frozen; a free lock is taken in microseconds.
constexpr qint64 Eingefroren_ms = 2 * Rekorde::Sperre_Warten_ms;

// Run as a helper process: `rekorde_test --wuerfe <file> <n>` settles n rolls of one game.
int Helfer(const QString& pfad, int n) {
    Rekorde r(pfad);
    for (int i = 1; i <= n; ++i) r.Wurf(50000 + i, false, i);
    return r.Gespeichert() ? 0 : 1;
}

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
    void Standardort_Nach_Xdg_data();
    void Standardort_Nach_Xdg();
    void Seltsame_Sperre_data();
    void Seltsame_Sperre();
    void Viele_Prozesse_Zugleich();
    void Zaehler_Am_Hoechstwert();
    void Voller_Datentraeger_Verliert_Nichts();
    void Beschaedigt_Waehrend_Des_Spiels();
    void Fremdes_Bleibt_Byte_Fuer_Byte();
    void Verweise_Und_Besitzer_data();
    void Verweise_Und_Besitzer();
    void Reste_Eines_Abbruchs();
    void Beste_Spiele();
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
        // Read as bytes: a settings reader in this process would keep a file of the same
        // size and time stamp cached.
        const QList<QByteArray> zeilen = Inhalt(pfad).split('\n');
        QVERIFY(zeilen.contains("Wuerfe=" + QByteArray::number(n)));
        QVERIFY(zeilen.contains("Hoechster_Kredit=" + QByteArray::number(50000 + n)));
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
    QTest::newRow("best game unreadable")
        << QByteArray("[Rekorde]\nFormat=1\nBestes_Spiel_1=zz,50000,0,2026-12-13\n");
    QTest::newRow("best game on no day")
        << QByteArray("[Rekorde]\nFormat=1\nBestes_Spiel_2=00000000000000ff,50000,0,2026-13-13\n");
    QTest::newRow("old file cut inside a number") << QByteArray("[Rekorde]\nFormat=1\nWuerfe=10");
    const QByteArray gut = "[Rekorde]\nFormat=2\nWuerfe=1000\n";
    QTest::newRow("checksum line cut off") << gut;
    QTest::newRow("value cut, checksum kept")
        << QByteArray("[Rekorde]\nFormat=2\nWuerfe=10\n" + Mit_Pruefsumme(gut).mid(gut.size()));
    QTest::newRow("NUL inside a value") << QByteArray("[Rekorde]\nFormat=1\nWuerfe=10\0 00\n", 31);
    QTest::newRow("beyond 64 bits")
        << QByteArray("[Rekorde]\nFormat=1\nWuerfe=9223372036854775808\n");
    QTest::newRow("larger than the limit")
        << QByteArray("[Rekorde]\nFormat=1\nWuerfe=5\n[Fremd]\nx=" +
                      QByteArray(Rekorde::Groesste_Datei, 'x') + "\n");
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

void Rekorde_Test::Standardort_Nach_Xdg_data() {
    QTest::addColumn<QByteArray>("xdg");
    QTest::addColumn<QByteArray>("heim");  // null: HOME unset
    QTest::addColumn<QString>("erwartet");
    const struct passwd* konto = ::getpwuid(::geteuid());
    QVERIFY(konto && konto->pw_dir && konto->pw_dir[0] == '/');
    const QString kontoheim = QString::fromLocal8Bit(konto->pw_dir);
    QTest::newRow("absolute XDG_CONFIG_HOME") << QByteArray("/tmp/konf") << QByteArray("/tmp/heim")
                                              << QStringLiteral("/tmp/konf/zarello/rekorde.ini");
    QTest::newRow("relative XDG_CONFIG_HOME is ignored")
        << QByteArray("konf") << QByteArray("/tmp/heim")
        << QStringLiteral("/tmp/heim/.config/zarello/rekorde.ini");
    QTest::newRow("no HOME: the account's home")
        << QByteArray() << QByteArray()
        << kontoheim + QStringLiteral("/.config/zarello/rekorde.ini");
    QTest::newRow("relative HOME: the account's home")
        << QByteArray("heim") << QByteArray("heim")
        << kontoheim + QStringLiteral("/.config/zarello/rekorde.ini");
}

// The place never depends on the current folder, and without HOME it is not "/.config".
void Rekorde_Test::Standardort_Nach_Xdg() {
    QFETCH(QByteArray, xdg);
    QFETCH(QByteArray, heim);
    QFETCH(QString, erwartet);
    const QByteArray alt_xdg = qgetenv("XDG_CONFIG_HOME");
    const QByteArray alt_heim = qgetenv("HOME");
    qputenv("XDG_CONFIG_HOME", xdg);
    if (heim.isNull())
        qunsetenv("HOME");
    else
        qputenv("HOME", heim);
    const QString pfad = Rekorde::Standard_Pfad();
    qputenv("XDG_CONFIG_HOME", alt_xdg);
    qputenv("HOME", alt_heim);
    QCOMPARE(pfad, erwartet);
}

void Rekorde_Test::Seltsame_Sperre_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<bool>("gespeichert");
    QTest::newRow("folder") << QStringLiteral("ordner") << false;
    QTest::newRow("FIFO") << QStringLiteral("fifo") << false;
    QTest::newRow("dangling link") << QStringLiteral("verweis") << false;
    QTest::newRow("link to /dev/zero") << QStringLiteral("null") << false;
    QTest::newRow("stale lock of a crashed run") << QStringLiteral("alt") << true;
    QTest::newRow("held by another copy") << QStringLiteral("gehalten") << false;
}

// No lock file freezes a roll; one that cannot be used costs the saving, not the counts.
void Rekorde_Test::Seltsame_Sperre() {
    QFETCH(QString, art);
    QFETCH(bool, gespeichert);
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(QStringLiteral("rekorde.ini"));
    const QString sperre = pfad + QStringLiteral(".lock");
    const QByteArray s = QFile::encodeName(sperre);
    if (art == QLatin1String("ordner")) QVERIFY(QDir().mkpath(sperre));
    if (art == QLatin1String("fifo")) QCOMPARE(::mkfifo(s.constData(), 0600), 0);
    if (art == QLatin1String("verweis")) QVERIFY(QFile::link(tmp.filePath("weg"), sperre));
    if (art == QLatin1String("null")) QVERIFY(QFile::link(QStringLiteral("/dev/zero"), sperre));
    if (art == QLatin1String("alt")) Schreiben(sperre, "999999999\nzarello\nirgendwo\n");
    // A lock of its own open file, as another process holds it.
    int gehalten = -1;
    if (art == QLatin1String("gehalten")) {
        gehalten = ::open(s.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(gehalten >= 0);
        QCOMPARE(::flock(gehalten, LOCK_EX), 0);
    }

    QElapsedTimer uhr;
    uhr.start();
    Rekorde r(pfad);
    for (int w = 1; w <= 2; ++w) {
        uhr.restart();
        r.Wurf(50000 + 100 * w, false, w);
        QVERIFY2(uhr.elapsed() < Eingefroren_ms, qPrintable(QString::number(uhr.elapsed())));
    }
    QCOMPARE(r.Stand().wuerfe, 2);
    QCOMPARE(r.Gespeichert(), gespeichert);
    if (gespeichert) {
        QCOMPARE(Rekorde(pfad).Stand().wuerfe, 2);
        return;
    }
    QVERIFY2(
        r.Hinweis().contains(QString::fromUtf8(gehalten >= 0 ? "hält die Sperre" : "Sperrdatei")),
        qPrintable(r.Hinweis()));
    QVERIFY(!QFileInfo::exists(pfad));
    // Once the lock can be used again, the rolls kept meanwhile are written too.
    if (gehalten >= 0)
        ::close(gehalten);
    else if (QFileInfo(sperre).isDir())
        QVERIFY(QDir(sperre).removeRecursively());
    else
        QVERIFY(QFile::remove(sperre));
    r.Wurf(50300, false, 3);
    QVERIFY(r.Gespeichert());
    QCOMPARE(Rekorde(pfad).Stand().wuerfe, 3);
    QCOMPARE(Rekorde(pfad).Stand().hoechster_kredit, 50300);
}

// Copies of the game rolling at the same time in separate processes: every roll counts.
void Rekorde_Test::Viele_Prozesse_Zugleich() {
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(QStringLiteral("rekorde.ini"));
    constexpr int Kopien = 3, Wuerfe = 150;
    std::vector<std::unique_ptr<QProcess>> kopien;
    for (int k = 0; k < Kopien; ++k) {
        kopien.push_back(std::make_unique<QProcess>());
        kopien.back()->start(QCoreApplication::applicationFilePath(),
                             {QStringLiteral("--wuerfe"), pfad, QString::number(Wuerfe)});
    }
    for (auto& p : kopien) {
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
    }
    const Rekorde r(pfad);
    QCOMPARE(r.Hinweis(), QString());
    QCOMPARE(r.Stand().wuerfe, Kopien * Wuerfe);
    QCOMPARE(r.Stand().spiele, Kopien);
    QCOMPARE(r.Stand().hoechster_kredit, 50000 + Wuerfe);
    // Each copy's game is one of the best games, once.
    QCOMPARE(r.Beste_Spiele().size(), std::size_t(Kopien));
    for (const Rekorde::Bestes_Spiel& spiel : r.Beste_Spiele())
        QCOMPARE(spiel.hoechster_kredit, 50000 + Wuerfe);
    QVERIFY(r.Beste_Spiele()[0].kennung != r.Beste_Spiele()[1].kennung);
}

// Counts at the largest 64-bit value stay there instead of wrapping round.
void Rekorde_Test::Zaehler_Am_Hoechstwert() {
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(QStringLiteral("rekorde.ini"));
    const qint64 max = std::numeric_limits<qint64>::max();
    Schreiben(pfad,
              "[Rekorde]\nFormat=1\nSpiele=9223372036854775807\nWuerfe=9223372036854775807\n"
              "Bank_Gesprengt=9223372036854775807\nHoechster_Kredit=9223372036854775807\n");
    Rekorde r(pfad);
    r.Wurf(1000100, true, 1);
    QCOMPARE(r.Hinweis(), QString());
    const Rekorde wieder(pfad);
    QCOMPARE(wieder.Hinweis(), QString());
    QCOMPARE(wieder.Stand().spiele, max);
    QCOMPARE(wieder.Stand().wuerfe, max);
    QCOMPARE(wieder.Stand().gesprengt, max);
    QCOMPARE(wieder.Stand().hoechster_kredit, max);
    QCOMPARE(wieder.Stand().wenigste_wuerfe, 1);
    QVERIFY(!QFileInfo::exists(pfad + QStringLiteral(".defekt")));
}

// A disk that is full (here: a file size limit of the process) is told as what it is, and
// no roll is lost once writing works again.
void Rekorde_Test::Voller_Datentraeger_Verliert_Nichts() {
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(QStringLiteral("rekorde.ini"));
    Rekorde r(pfad);
    r.Wurf(50100, false, 1);
    QVERIFY(r.Gespeichert());
    const QByteArray vorher = Inhalt(pfad);

    struct rlimit alt {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &alt), 0);
    const auto alter_melder = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit knapp = alt;
    knapp.rlim_cur = 16;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &knapp), 0);
    r.Wurf(50200, false, 2);
    r.Wurf(50300, false, 3);
    const QString hinweis = r.Hinweis();
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &alt), 0);
    ::signal(SIGXFSZ, alter_melder);

    QVERIFY2(hinweis.contains(QStringLiteral("Speicherplatz")), qPrintable(hinweis));
    QVERIFY(!hinweis.contains(QStringLiteral("lesbar")));
    QVERIFY(!r.Gespeichert());
    QCOMPARE(r.Stand().wuerfe, 3);
    QCOMPARE(Inhalt(pfad), vorher);                               // the last good file stands
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files).size(), 2);  // no temporary file left
    r.Wurf(50050, false, 4);
    QCOMPARE(r.Hinweis(), QString());
    QCOMPARE(Rekorde(pfad).Stand().wuerfe, 4);
    QCOMPARE(Rekorde(pfad).Stand().hoechster_kredit, 50300);
}

// Damage found while playing is told as at start, and the records go on from what was read.
void Rekorde_Test::Beschaedigt_Waehrend_Des_Spiels() {
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(QStringLiteral("rekorde.ini"));
    Rekorde r(pfad);
    r.Wurf(50100, false, 1);
    r.Wurf(50200, false, 2);
    QCOMPARE(r.Hinweis(), QString());
    Schreiben(pfad, "[Rekorde]\nFormat=2\nWuerfe=7");
    r.Wurf(50300, false, 3);
    const QString beiseite = pfad + QStringLiteral(".defekt");
    QVERIFY(r.Hinweis().contains(QStringLiteral("beschädigt")));
    QVERIFY(r.Hinweis().contains(QDir::toNativeSeparators(beiseite)));
    QCOMPARE(Inhalt(beiseite), QByteArray("[Rekorde]\nFormat=2\nWuerfe=7"));
    QCOMPARE(Rekorde(pfad).Stand().wuerfe, 3);
    r.Wurf(50400, false, 4);
    QVERIFY(r.Hinweis().contains(QStringLiteral("beschädigt")));  // told for the whole run
    QCOMPARE(Rekorde(pfad).Stand().wuerfe, 4);
}

// A file of today's settings format, with lines that are not the game's: those are written
// back unchanged, ours are replaced, and the checksum closes the file.
void Rekorde_Test::Fremdes_Bleibt_Byte_Fuer_Byte() {
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(QStringLiteral("rekorde.ini"));
    Schreiben(pfad,
              "[General]\nfremd=\"a;b\", %U00E4\n\n[Rekorde]\nBank_Gesprengt=1\nFormat=1\n"
              "Hoechster_Kredit=70000\nSpiele=2\nWuerfe=9\nZusatz = \\x01  zwei  \n\n"
              "[Andere]\r\nschluessel=wert mit \"Zeichen\"\\\\\r\n");
    Rekorde r(pfad);
    QCOMPARE(r.Stand().wuerfe, 9);
    r.Wurf(80000, true, 3);
    QCOMPARE(r.Beste_Spiele().size(), std::size_t(1));
    const QByteArray bestes =
        "Bestes_Spiel_1=" +
        QByteArray::number(r.Beste_Spiele()[0].kennung, 16).rightJustified(16, '0') + ",80000,3," +
        QDate::currentDate().toString(Qt::ISODate).toLatin1() + "\n";
    QCOMPARE(Inhalt(pfad),
             Mit_Pruefsumme("[General]\nfremd=\"a;b\", %U00E4\n\n[Rekorde]\nBank_Gesprengt=2\n"
                            "Format=2\nWenigste_Wuerfe_Bis_Zur_Sprengung=3\n" +
                            bestes +
                            "Hoechster_Kredit=80000\nSpiele=2\nWuerfe=10\nZusatz = \\x01  zwei  \n"
                            "\n[Andere]\r\nschluessel=wert mit \"Zeichen\"\\\\\r\n"));
    QCOMPARE(Rekorde(pfad).Hinweis(), QString());
}

void Rekorde_Test::Verweise_Und_Besitzer_data() {
    QTest::addColumn<bool>("verweis");  // rekorde.ini is a link to the file elsewhere
    QTest::addColumn<bool>("fremd");    // the file belongs to another account
    QTest::addColumn<bool>("geschrieben");
    QTest::newRow("link to an own file") << true << false << true;
    QTest::newRow("link to another's file") << true << true << false;
    QTest::newRow("another's file in its folder") << false << true << true;
}

// Through a link only the player's own file is written; a replaced file keeps its owner and
// permissions.
void Rekorde_Test::Verweise_Und_Besitzer() {
    QFETCH(bool, verweis);
    QFETCH(bool, fremd);
    QFETCH(bool, geschrieben);
    if (fremd && ::geteuid() != 0) QSKIP("only the superuser can give a file away");
    const uid_t anderer = 65534;
    QTemporaryDir tmp;
    const QString ordner = tmp.filePath(QStringLiteral("zarello"));
    const QString woanders = tmp.filePath(QStringLiteral("woanders"));
    QVERIFY(QDir().mkpath(ordner) && QDir().mkpath(woanders));
    const QString pfad = ordner + QStringLiteral("/rekorde.ini");
    const QString datei = verweis ? woanders + QStringLiteral("/ziel.ini") : pfad;
    const QByteArray alt = "[Rekorde]\nFormat=1\nWuerfe=7\n";
    Schreiben(datei, alt);
    QCOMPARE(::chmod(QFile::encodeName(datei).constData(), 0640), 0);
    if (verweis) QVERIFY(QFile::link(datei, pfad));
    if (fremd) {
        const QByteArray o = QFile::encodeName(verweis ? woanders : ordner);
        QCOMPARE(::chown(QFile::encodeName(datei).constData(), anderer, anderer), 0);
        QCOMPARE(::chown(o.constData(), anderer, anderer), 0);
    }
    Rekorde r(pfad);
    r.Wurf(50100, false, 1);
    QCOMPARE(r.Gespeichert(), geschrieben);
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(datei).constData(), &st), 0);
    QCOMPARE(st.st_uid, fremd ? anderer : ::geteuid());
    QCOMPARE(st.st_mode & 07777, 0640u);
    QCOMPARE(QFileInfo(pfad).isSymLink(), verweis);
    if (!geschrieben) {
        QVERIFY(r.Hinweis().contains(QStringLiteral("Verweis")));
        QCOMPARE(Inhalt(datei), alt);
        return;
    }
    QCOMPARE(Rekorde(pfad).Stand().wuerfe, 8);
    if (fremd) {  // the lock file the superuser made goes to the folder's owner too
        QCOMPARE(::stat(QFile::encodeName(pfad + ".lock").constData(), &st), 0);
        QCOMPARE(st.st_uid, anderer);
    }
}

// What a killed write left beside the file is removed at the next start; nothing else is.
void Rekorde_Test::Reste_Eines_Abbruchs() {
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(QStringLiteral("rekorde.ini"));
    Schreiben(pfad, "[Rekorde]\nFormat=1\nWuerfe=3\n");
    const QStringList reste = {QStringLiteral("rekorde.ini.aB3xY9"),
                               QStringLiteral("rekorde.ini.neu-q1W2e3")};
    const QStringList bleiben = {
        QStringLiteral("rekorde.ini.backup"), QStringLiteral("rekorde.ini.defekt"),
        QStringLiteral("rekorde.ini.Kx7Lp2Q"), QStringLiteral("rekorde.ini.Zz99Zz"),
        QStringLiteral("anderes.ini.aB3xY9")};
    for (const QString& n : reste) Schreiben(tmp.filePath(n), "[Rekorde]\nFormat=1\nWue");
    for (const QString& n : bleiben.mid(0, 3) + bleiben.mid(4))
        Schreiben(tmp.filePath(n), "eigenes");
    Schreiben(tmp.filePath(QStringLiteral("draussen")), "draussen");
    QVERIFY(QFile::link(tmp.filePath(QStringLiteral("draussen")),
                        tmp.filePath(QStringLiteral("rekorde.ini.Zz99Zz"))));
    const Rekorde r(pfad);
    QCOMPARE(r.Stand().wuerfe, 3);
    for (const QString& n : reste) QVERIFY2(!QFileInfo::exists(tmp.filePath(n)), qPrintable(n));
    for (const QString& n : bleiben)
        QVERIFY2(QFileInfo(tmp.filePath(n)).isSymLink() || Inhalt(tmp.filePath(n)) == "eigenes",
                 qPrintable(n));
    QCOMPARE(Inhalt(tmp.filePath(QStringLiteral("draussen"))), QByteArray("draussen"));
}

// The ten best games: broken banks first, the faster the better, then the highest credit;
// a game keeps one entry while it goes on, and the list survives the next run.
void Rekorde_Test::Beste_Spiele() {
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(QStringLiteral("rekorde.ini"));
    Rekorde r(pfad);
    QVERIFY(r.Beste_Spiele().empty());
    r.Wurf(60000, false, 1);  // a game that rose and fell
    r.Wurf(40000, false, 2);
    QCOMPARE(r.Beste_Spiele().size(), std::size_t(1));
    QCOMPARE(r.Beste_Spiele()[0].hoechster_kredit, 60000);
    for (int w = 1; w <= 5; ++w) r.Wurf(w == 5 ? 1000300 : 500000, w == 5, w);  // broken in 5
    r.Wurf(70000, false, 1);                                                    // broken in 2
    r.Wurf(1000100, true, 2);
    for (int k = 51; k <= 59; ++k) r.Wurf(k * 1000, false, 1);
    const std::vector<std::pair<qint64, qint64>> erwartet = {
        {1000100, 2}, {1000300, 5}, {60000, 0}, {59000, 0}, {58000, 0},
        {57000, 0},   {56000, 0},   {55000, 0}, {54000, 0}, {53000, 0}};
    const auto pruefen = [&](const Rekorde& rek) {
        QCOMPARE(rek.Beste_Spiele().size(), erwartet.size());
        for (std::size_t i = 0; i < erwartet.size(); ++i) {
            const Rekorde::Bestes_Spiel& spiel = rek.Beste_Spiele()[i];
            QCOMPARE(std::make_pair(spiel.hoechster_kredit, spiel.wuerfe_bis_sprengung),
                     erwartet[i]);
            QCOMPARE(spiel.datum, QDate::currentDate());
        }
    };
    pruefen(r);
    const Rekorde wieder(pfad);
    QCOMPARE(wieder.Hinweis(), QString());
    pruefen(wieder);
    QCOMPARE(wieder.Beste_Spiele(), r.Beste_Spiele());
}

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--wuerfe") == 0)
        return Helfer(QFile::decodeName(argv[2]), QByteArray(argv[3]).toInt());
    Rekorde_Test test;
    return QTest::qExec(&test, argc, argv);
}
#include "rekorde_test.moc"
