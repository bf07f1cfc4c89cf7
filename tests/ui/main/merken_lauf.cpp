// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// A test-only game for the kill test: the main window keeping its game in a folder, on a
// clock that never waits (no flashing), played by random moves until its game has a given
// number of rolls. It prints one line when it starts and one after every roll it has kept:
//   start <rolls> <credit> <notes shown>
//   wurf <rolls> <credit>
//   fertig
// Arguments: folder, rolls to reach, seed. SIGTERM and SIGHUP end it as they end the game.
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <random>

#include "feld_knopf.h"
#include "frm_zarello.h"
#include "signal_ende.h"
#include "simulierte_uhr.h"

using namespace zarello;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 4) return 2;
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    const int ziel = std::atoi(argv[2]);
    std::mt19937 zufall(static_cast<unsigned>(std::atoll(argv[3])));
    Spiel_Speicher(ordner).Merken_Setzen(true);
    Ende_Bei_Signal();

    test::Simulierte_Uhr uhr;
    frm_Zarello fenster(Spielumgebung{
        nullptr, &uhr, [&] { return std::uniform_real_distribution<double>()(zufall); }, ordner});
    fenster.show();
    const auto wuerfe = [&] { return fenster.Buch().Spiel().Wuerfe(); };
    const auto kredit = [&] { return static_cast<long long>(fenster.Stand().Kredit); };

    // After the start's note, if any, has been shown.
    QTimer::singleShot(0, &fenster, [&] {
        const auto hinweise = fenster.findChildren<QMessageBox*>();
        std::printf("start %d %lld %d\n", wuerfe(), kredit(), static_cast<int>(hinweise.size()));
        std::fflush(stdout);
        for (const QMessageBox* box : hinweise)
            std::fprintf(stderr, "note: %s\n", qPrintable(box->text()));
    });
    // The roll is kept while its signal is handled; the line follows once that is done.
    QObject::connect(&fenster.Buch(), &Bilanz_Buch::geaendert, &fenster, [&] {
        QTimer::singleShot(0, &fenster, [&, n = wuerfe(), k = kredit()] {
            std::printf("wurf %d %lld\n", n, k);
            std::fflush(stdout);
        });
    });

    QTimer zug;
    QObject::connect(&zug, &QTimer::timeout, &fenster, [&] {
        if (fenster.Wurf_Laeuft()) return;
        if (wuerfe() >= ziel) {
            zug.stop();
            std::printf("fertig\n");
            std::fflush(stdout);
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
            return;
        }
        const auto k = static_cast<int>(zufall() % 81);
        auto* feld = fenster.findChild<Feld_Knopf*>(QStringLiteral("cmd_Feld_%1").arg(k));
        switch (zufall() % 8) {
        case 0: emit feld->zuruecknehmenGewuenscht(); break;
        case 1: fenster.findChild<QAction*>("mnu_Rueckgaengig")->trigger(); break;
        case 2:
        case 3: fenster.findChild<QPushButton*>("cmd_Wuerfeln")->click(); break;
        default: feld->click(); break;
        }
    });
    zug.start(0);
    return app.exec();
}
