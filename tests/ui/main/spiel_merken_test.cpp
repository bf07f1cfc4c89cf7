// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// The game that remembers and forgives: undo of the stakes, quick rolls, the language chosen
// in the menu, and the kept game on real files in temporary folders: taken up again, damaged,
// in a folder that cannot take it, left over from a kill, and held by another copy.
#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <random>

#include "ansage.h"
#include "brett.h"
#include "frm_zarello.h"
#include "gezeigtes_fenster.h"
#include "simulierte_uhr.h"
#include "textfeld.h"

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace zarello;

namespace {

// The main window on a simulated clock and chosen dice, keeping its game in `ordner`.
struct Fenster_Auf_Ordner {
    test::Simulierte_Uhr uhr;
    Gleichverteilung wuerfel = test::Wuerfel_Mit(5, 5, 3);
    std::unique_ptr<frm_Zarello> fenster;

    explicit Fenster_Auf_Ordner(const QString& ordner) {
        fenster = test::Zeigen(std::make_unique<frm_Zarello>(
            Spielumgebung{nullptr, &uhr, [this] { return wuerfel(); }, ordner}));
        QCoreApplication::processEvents();  // the start's note, if any, comes next
    }

    frm_Zarello& f() { return *fenster; }
    QString Text(const char* name) { return fenster->findChild<Textfeld*>(name)->text(); }
    QWidget* Feld(int k) {
        return fenster->findChild<QWidget*>(QStringLiteral("cmd_Feld_%1").arg(k));
    }
    void Links(int k) { QTest::mouseClick(Feld(k), Qt::LeftButton); }
    void Rechts(int k) { QTest::mouseClick(Feld(k), Qt::RightButton); }
    void Loeschen() {
        QTest::mouseClick(fenster->findChild<QWidget*>("cmd_Loesch"), Qt::LeftButton);
    }
    void Wuerfeln() {
        QTest::mouseClick(fenster->findChild<QWidget*>("cmd_Wuerfeln"), Qt::LeftButton);
        QTRY_VERIFY(!fenster->Wurf_Laeuft());
    }
    QAction* Aktion(const char* name) { return fenster->findChild<QAction*>(name); }
    QString Angesagt() { return fenster->findChild<Ansage*>()->Text(); }
    // The notes about the kept game shown so far.
    QStringList Hinweise() {
        QStringList texte;
        for (auto* box : fenster->findChildren<QMessageBox*>("Hinweis_Spiel")) texte << box->text();
        return texte;
    }
    // Everything the window shows in its text boxes and labels, by name, and its drawing.
    QStringList Anblick() {
        QStringList alles;
        for (auto* t : fenster->findChildren<Textfeld*>())
            alles << t->objectName() + "=" + t->text() + "/" +
                         t->palette().color(QPalette::Base).name();
        for (auto* w : fenster->findChildren<QWidget*>())
            if (w->objectName().startsWith("cmd_Feld_") || w->objectName().startsWith("lbl_"))
                alles << w->objectName() + "=" +
                             QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        return alles;
    }
};

void Merken_Ein(const QString& ordner, bool an = true) {
    QDir().mkpath(ordner);
    QSettings(ordner + "/einstellungen.ini", QSettings::IniFormat).setValue("Spiel/Merken", an);
}

QByteArray Inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

#ifdef Q_OS_UNIX
// Makes writes beyond `grenze` bytes fail (as on a full disk) while it lives.
struct Volle_Platte {
    rlimit vorher{};
    explicit Volle_Platte(rlim_t grenze) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &vorher);
        rlimit neu = vorher;
        neu.rlim_cur = grenze;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~Volle_Platte() { setrlimit(RLIMIT_FSIZE, &vorher); }
};

// A folder the game may not write to: its mode forbids it, and a test run as root acts as
// an ordinary user meanwhile, for whom the mode counts.
struct Schreibgeschuetzt {
    QString ordner;
    bool als_root = geteuid() == 0;
    explicit Schreibgeschuetzt(QString o) : ordner(std::move(o)) {
        chmod(QFile::encodeName(ordner).constData(), 0555);
        if (als_root) QVERIFY(seteuid(65534) == 0);
    }
    ~Schreibgeschuetzt() {
        if (als_root && seteuid(0) != 0) qFatal("could not become root again");
        chmod(QFile::encodeName(ordner).constData(), 0755);
    }
};
#endif

}  // namespace

class Spiel_Merken_Test : public QObject {
    Q_OBJECT
private slots:
    void undo_takes_back_each_change_of_the_stakes_in_turn();
    void undo_stops_at_the_roll();
    void quick_rolls_shorten_every_phase_and_keep_the_outcome();
    void language_choice_is_kept();
    void off_by_default_nothing_is_kept();
    void kept_game_continues_where_it_left();
    void damaged_file_is_set_aside_data();
    void damaged_file_is_set_aside();
    void unkeepable_folder_says_so_once_data();
    void unkeepable_folder_says_so_once();
    void leftovers_of_interrupted_writes_are_removed();
    void second_copy_starts_new_and_keeps_nothing();
    void without_a_folder_nothing_is_written();
};

void Spiel_Merken_Test::undo_takes_back_each_change_of_the_stakes_in_turn() {
    QTemporaryDir tmp;
    Fenster_Auf_Ordner s(tmp.path());
    QVERIFY(s.fenster);
    QVERIFY(!s.Aktion("mnu_Rueckgaengig")->isEnabled());
    const int a = Feld(1, 1), b = Feld(2, 3);
    s.Links(a);
    s.Links(a);
    s.Links(b);
    s.Rechts(a);
    s.Rechts(Feld(9, 9));  // nothing there: no step
    s.Loeschen();
    QCOMPARE(s.Text("txt_Einsatz"), QStringLiteral("0"));

    // After each undo: the stakes on a and b, the total, and what a screen reader hears.
    struct Schritt {
        const char* a;
        const char* b;
        const char* einsatz;
        const char* gesagt;
    };
    const Schritt schritte[] = {
        {"10", "10", "20", "Rückgängig: alle Jetons wieder gesetzt. Einsatz 20."},
        {"20", "10", "30", "Rückgängig: Jeton auf Spalte 1, Reihe 1 wieder gesetzt. Einsatz 30."},
        {"20", "", "20", "Rückgängig: Jeton von Spalte 2, Reihe 3 zurückgenommen. Einsatz 20."},
        {"10", "", "10", "Rückgängig: Jeton von Spalte 1, Reihe 1 zurückgenommen. Einsatz 10."},
        {"", "", "0", "Rückgängig: Jeton von Spalte 1, Reihe 1 zurückgenommen. Einsatz 0."},
    };
    for (const Schritt& sch : schritte) {
        QVERIFY(s.Aktion("mnu_Rueckgaengig")->isEnabled());
        // Ctrl+Z from the keyboard, with a field of the board focused.
        s.Feld(40)->setFocus();
        QTest::keyClick(s.Feld(40), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(s.Feld(a)->property("text").toString(), QString::fromUtf8(sch.a));
        QCOMPARE(s.Feld(b)->property("text").toString(), QString::fromUtf8(sch.b));
        QCOMPARE(s.Text("txt_Einsatz"), QString::fromUtf8(sch.einsatz));
        QCOMPARE(s.f().Stand().Einsatz, QString::fromUtf8(sch.einsatz).toDouble());
        QCOMPARE(s.Angesagt(), QString::fromUtf8(sch.gesagt));
    }
    QVERIFY(!s.Aktion("mnu_Rueckgaengig")->isEnabled());
    s.Aktion("mnu_Rueckgaengig")->trigger();
    QCOMPARE(s.Text("txt_Einsatz"), QStringLiteral("0"));
}

void Spiel_Merken_Test::undo_stops_at_the_roll() {
    QTemporaryDir tmp;
    Fenster_Auf_Ordner s(tmp.path());
    s.Links(Feld(5, 5));
    s.Wuerfeln();
    QCOMPARE(s.f().Stand().Spiel_Nr, 1);
    QVERIFY(!s.Aktion("mnu_Rueckgaengig")->isEnabled());
    const QString kredit = s.Text("txt_Kredit");
    s.Links(Feld(1, 2));
    s.Links(Feld(1, 3));
    s.Aktion("mnu_Rueckgaengig")->trigger();
    s.Aktion("mnu_Rueckgaengig")->trigger();
    s.Aktion("mnu_Rueckgaengig")->trigger();  // the roll's chips stay where the roll left them
    QCOMPARE(s.Feld(Feld(5, 5))->property("text").toString(), QStringLiteral("10"));
    QCOMPARE(s.Feld(Feld(1, 2))->property("text").toString(), QString());
    QCOMPARE(s.Text("txt_Einsatz"), QStringLiteral("10"));
    QCOMPARE(s.Text("txt_Kredit"), kredit);
    QCOMPARE(s.f().Stand().Spiel_Nr, 1);
}

void Spiel_Merken_Test::quick_rolls_shorten_every_phase_and_keep_the_outcome() {
    QStringList ergebnis[2];
    std::vector<double> grenzen[2];
    for (int schnell = 0; schnell < 2; ++schnell) {
        QTemporaryDir tmp;
        Fenster_Auf_Ordner s(tmp.path());
        QCOMPARE(s.Aktion("mnu_Schnell")->isChecked(), false);  // off unless chosen
        if (schnell) s.Aktion("mnu_Schnell")->trigger();
        for (auto [c, r] : {std::pair{5, 5}, {5, 3}, {3, 5}, {1, 1}}) s.Links(Feld(c, r));
        s.Wuerfeln();
        grenzen[schnell] = s.uhr.grenzen;
        ergebnis[schnell] = s.Anblick() << s.Angesagt();
        if (schnell) {
            // Kept for the next start.
            Fenster_Auf_Ordner wieder(tmp.path());
            QVERIFY(wieder.Aktion("mnu_Schnell")->isChecked());
        }
    }
    QCOMPARE(ergebnis[1], ergebnis[0]);
    QCOMPARE(grenzen[0].size(), size_t(3 * 2 + 3 * 2));  // three fields win, three title flashes
    QCOMPARE(grenzen[1].size(), grenzen[0].size());
    for (size_t i = 0; i < grenzen[0].size(); ++i) {
        QVERIFY(grenzen[0][i] == 0.1 || qFuzzyCompare(grenzen[0][i], 0.2));
        QVERIFY(qFuzzyCompare(grenzen[1][i] * 10, grenzen[0][i]));
    }
}

void Spiel_Merken_Test::language_choice_is_kept() {
    QTemporaryDir tmp;
    Fenster_Auf_Ordner s(tmp.path());
    QVERIFY(s.Aktion("mnu_Deutsch")->isChecked());
    QVERIFY(!Spiel_Speicher(tmp.path()).Sprache_Wahl());
    s.Aktion("mnu_English")->trigger();
    QCOMPARE(Spiel_Speicher(tmp.path()).Sprache_Wahl(), std::optional(Sprache::Englisch));
    // It speaks English from the next start; until then the texts stay.
    QCOMPARE(s.Aktion("mnu_neu")->text(), QStringLiteral("&neu"));
    Fenster_Auf_Ordner wieder(tmp.path());
    QVERIFY(wieder.Aktion("mnu_English")->isChecked());
    QVERIFY(!wieder.Aktion("mnu_Deutsch")->isChecked());
}

void Spiel_Merken_Test::off_by_default_nothing_is_kept() {
    QTemporaryDir tmp;
    {
        Fenster_Auf_Ordner s(tmp.path());
        QVERIFY(!s.Aktion("mnu_Merken")->isChecked());
        s.Links(Feld(5, 5));
        s.Wuerfeln();
        s.Links(Feld(5, 5));
        s.f().close();
    }
    QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
    Fenster_Auf_Ordner neu(tmp.path());
    QCOMPARE(neu.Text("txt_Kredit"), QStringLiteral("50000"));
    QCOMPARE(neu.Text("txt_Einsatz"), QStringLiteral("0"));
}

void Spiel_Merken_Test::kept_game_continues_where_it_left() {
    QTemporaryDir tmp;
    QStringList anblick;
    QImage bild;
    Bilanz_Daten bilanz;
    Spielstand stand;
    {
        Fenster_Auf_Ordner s(tmp.path());
        s.Aktion("mnu_Merken")->trigger();  // chosen in the menu, during the game
        QVERIFY(s.Aktion("mnu_Merken")->isChecked());
        const int wuerfe[][3] = {{5, 5, 3}, {1, 2, 3}, {9, 8, 7}, {5, 5, 3}};
        for (const auto& w : wuerfe) {
            s.wuerfel = test::Wuerfel_Mit(w[0], w[1], w[2]);
            for (auto [c, r] : {std::pair{5, 5}, {5, 3}, {1, 1}}) s.Links(Feld(c, r));
            s.Wuerfeln();
        }
        s.Links(Feld(9, 9));
        s.Links(Feld(9, 9));
        QCOMPARE(s.Hinweise(), QStringList());
        anblick = s.Anblick();
        bild = s.f().Zeichnung().Bild();
        bilanz = s.f().Buch().Spiel().Daten();
        stand = s.f().Stand();
        // Killed, not closed: the window goes without its close handler.
    }
    Fenster_Auf_Ordner s(tmp.path());
    QVERIFY(s.Aktion("mnu_Merken")->isChecked());
    QCOMPARE(s.Hinweise(), QStringList());
    QCOMPARE(s.Anblick(), anblick);
    QVERIFY(s.f().Zeichnung().Bild() == bild);  // dice, axes and bars as they were
    QCOMPARE(s.f().Stand().Spiel_Nr, 4);
    QCOMPARE(s.f().Stand().Satz, stand.Satz);
    QCOMPARE(s.f().Buch().Spiel().Kredit_Verlauf(), bilanz.kredit);
    QCOMPARE(s.f().Buch().Spiel().Erwartet_Verlauf(), bilanz.erwartet);
    QVERIFY(!s.Aktion("mnu_Rueckgaengig")->isEnabled());
    // And it plays on: the fifth roll counts on top of the four.
    s.Wuerfeln();
    QCOMPARE(s.f().Stand().Spiel_Nr, 5);
    QCOMPARE(s.f().Buch().Spiel().Wuerfe(), 5);

    // Turned off, the game is let go: the next start is a new game.
    s.Aktion("mnu_Merken")->trigger();
    QVERIFY(!QFileInfo::exists(tmp.filePath("spielstand.txt")));
    Fenster_Auf_Ordner neu(tmp.path());
    QCOMPARE(neu.Text("txt_Kredit"), QStringLiteral("50000"));
}

void Spiel_Merken_Test::damaged_file_is_set_aside_data() {
    QTest::addColumn<QString>("art");
    for (const char* art : {"zufall", "abgeschnitten", "leer", "ordner", "verweis", "fifo",
                            "kredit_zu_hoch", "satz_15", "wuerfel_10"})
        QTest::newRow(art) << QString::fromLatin1(art);
}

void Spiel_Merken_Test::damaged_file_is_set_aside() {
    QFETCH(QString, art);
    QTemporaryDir tmp;
    Merken_Ein(tmp.path());
    const QString pfad = tmp.filePath("spielstand.txt");
    // A good game to damage: two rolls and a chip.
    {
        Fenster_Auf_Ordner s(tmp.path());
        s.Links(Feld(5, 5));
        s.Wuerfeln();
        s.Wuerfeln();
    }
    QByteArray gut = Inhalt(pfad);
    QVERIFY(gut.startsWith("Zarello-Spielstand"));
    QFile::remove(pfad);
    auto schreiben = [&](const QByteArray& daten) {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(daten);
    };
    if (art == "zufall") {
        std::mt19937 zufall(3);
        QByteArray b(2000, '\0');
        for (char& c : b) c = static_cast<char>(zufall());
        schreiben(b);
    } else if (art == "abgeschnitten") {
        schreiben(gut.left(gut.size() / 2));
    } else if (art == "leer") {
        schreiben({});
    } else if (art == "ordner") {
        QVERIFY(QDir().mkdir(pfad));
    } else if (art == "verweis") {
        QFile echt(tmp.filePath("anderswo.txt"));
        QVERIFY(echt.open(QIODevice::WriteOnly));
        echt.write(gut);
        echt.close();
        QVERIFY(QFile::link(echt.fileName(), pfad));
    } else if (art == "fifo") {
#ifdef Q_OS_UNIX
        QCOMPARE(mkfifo(QFile::encodeName(pfad).constData(), 0644), 0);
#else
        QSKIP("no FIFO here");
#endif
    } else if (art == "kredit_zu_hoch") {
        schreiben(QString::fromLatin1(gut)
                      .replace(QRegularExpression("\nkredit \\d+\n"), "\nkredit 1000010\n")
                      .toLatin1());
    } else if (art == "satz_15") {
        schreiben(QByteArray(gut).replace("einsatz 10", "einsatz 15").replace(" 10 ", " 15 "));
    } else if (art == "wuerfel_10") {
        schreiben(QByteArray(gut).replace("wurf_alt 5", "wurf_alt 10"));
    }
    if (art != "ordner" && art != "fifo" && art != "verweis") QVERIFY(Inhalt(pfad) != gut);

    Fenster_Auf_Ordner s(tmp.path());  // never hangs, also on a FIFO
    QCOMPARE(s.Text("txt_Kredit"), QStringLiteral("50000"));
    QCOMPARE(s.Text("txt_Spiel_Nr"), QString());
    QCOMPARE(s.Hinweise(),
             QStringList(QStringLiteral("Das gemerkte Spiel war beschädigt und wurde als %1 "
                                        "beiseitegelegt. Ein neues Spiel beginnt.")
                             .arg(QDir::toNativeSeparators(pfad + ".defekt"))));
    // Kept aside as it was, and the new game is kept in its place.
    const QFileInfo beiseite(pfad + ".defekt");
    QVERIFY(beiseite.exists() || beiseite.isSymLink());
    if (art == "ordner") QVERIFY(beiseite.isDir());
    if (art == "verweis") QVERIFY(beiseite.isSymLink());
    s.Links(Feld(2, 2));
    const auto neu = Spiel_Aus_Text(Inhalt(pfad).toStdString());
    QVERIFY(neu);
    QCOMPARE(neu->stand.Einsatz, 10.0);
    QCOMPARE(neu->stand.Kredit, 50000.0);
}

void Spiel_Merken_Test::unkeepable_folder_says_so_once_data() {
    QTest::addColumn<bool>("voll");
    QTest::newRow("full disk") << true;
    QTest::newRow("folder without write permission") << false;
}

void Spiel_Merken_Test::unkeepable_folder_says_so_once() {
#ifndef Q_OS_UNIX
    QSKIP("needs Unix file modes and limits");
#else
    QFETCH(bool, voll);
    QTemporaryDir tmp;
    chmod(QFile::encodeName(tmp.path()).constData(), 0755);
    const QString ordner = tmp.filePath("zarello");
    Merken_Ein(ordner);
    std::optional<Volle_Platte> platte;
    std::optional<Schreibgeschuetzt> schutz;
    if (voll)
        platte.emplace(300);
    else
        schutz.emplace(ordner);
    Fenster_Auf_Ordner s(ordner);
    for (int i = 0; i < 3; ++i) {
        s.Links(Feld(5, 5));
        s.Wuerfeln();
    }
    s.f().close();
    // The game went on, and said once that it cannot be kept.
    QCOMPARE(s.f().Stand().Spiel_Nr, 3);
    const QStringList hinweise = s.Hinweise();
    QCOMPARE(hinweise.size(), 1);
    QVERIFY2(hinweise[0].startsWith("Das Spiel kann nicht gemerkt werden ("),
             qPrintable(hinweise[0]));
    platte.reset();
    schutz.reset();
    QVERIFY(!Spiel_Aus_Text(Inhalt(ordner + "/spielstand.txt").toStdString()));
    // Nothing half-written stays behind.
    QCOMPARE(QDir(ordner).entryList({"spielstand.txt*"}, QDir::Files | QDir::Hidden),
             QStringList());
#endif
}

void Spiel_Merken_Test::leftovers_of_interrupted_writes_are_removed() {
    QTemporaryDir tmp;
    Merken_Ein(tmp.path());
    {
        Fenster_Auf_Ordner s(tmp.path());
        s.Links(Feld(3, 3));
    }
    for (const char* name : {"spielstand.txt.AbC123", "spielstand.txt.x9Y8z7",
                             "spielstand.txt.notiz", "spielstand.txt.defekt"}) {
        QFile f(tmp.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Zarello-Spiel");
    }
    // What a damaged file was renamed to is the player's, never a leftover.
    Fenster_Auf_Ordner s(tmp.path());
    QCOMPARE(s.Text("txt_Einsatz"), QStringLiteral("10"));
    QCOMPARE(QDir(tmp.path()).entryList({"spielstand.txt*"}, QDir::Files | QDir::Hidden),
             QStringList({"spielstand.txt", "spielstand.txt.defekt", "spielstand.txt.notiz"}));
}

void Spiel_Merken_Test::second_copy_starts_new_and_keeps_nothing() {
    QTemporaryDir tmp;
    Merken_Ein(tmp.path());
    Fenster_Auf_Ordner erste(tmp.path());
    erste.Links(Feld(4, 4));
    const QByteArray gemerkt = Inhalt(tmp.filePath("spielstand.txt"));

    Fenster_Auf_Ordner zweite(tmp.path());
    QCOMPARE(zweite.Text("txt_Einsatz"), QStringLiteral("0"));
    QCOMPARE(zweite.Hinweise(),
             QStringList("Das Spiel wird schon von einem anderen laufenden Zarello gemerkt. "
                         "Dieses Spiel beginnt neu und wird nicht gemerkt."));
    zweite.Links(Feld(6, 6));
    zweite.Wuerfeln();
    zweite.f().close();
    QCOMPARE(Inhalt(tmp.filePath("spielstand.txt")), gemerkt);
    QCOMPARE(zweite.Hinweise().size(), 1);

    // The first keeps its game as before.
    erste.Links(Feld(4, 4));
    QCOMPARE(Spiel_Aus_Text(Inhalt(tmp.filePath("spielstand.txt")).toStdString())->stand.Einsatz,
             20.0);
}

// Without a folder for the game (neither XDG_CONFIG_HOME nor HOME absolute, no home in the
// password database) the choices hold for the run and nothing is written anywhere, not at
// the root of the file system either.
void Spiel_Merken_Test::without_a_folder_nothing_is_written() {
    Spiel_Speicher speicher{QString()};
    speicher.Merken_Setzen(true);
    QVERIFY(speicher.Merken());
    QVERIFY(!speicher.Laden());
    QVERIFY(!speicher.Schreiben(Gemerktes_Spiel{}));
    for (const char* name : {"/einstellungen.ini", "/spielstand.txt", "/spielstand.lock"})
        QVERIFY2(!QFileInfo::exists(QString::fromLatin1(name)), name);
}

QTEST_MAIN(Spiel_Merken_Test)
#include "spiel_merken_test.moc"
