// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// An empty window of the main window's size: the baseline against which bench/run.sh
// compares the game's start-up time, memory and idle load. Built a second time as
// bare_text_window with one label, to show what text alone costs.
//
// Benchmark hooks (the game's measuring build zarello_messung has the same):
//   ZARELLO_BENCH_SHOWN    set: print "shown <ns>" once, when the window's first frame is on
//   screen,
//                          <ns> being the monotonic clock (CLOCK_MONOTONIC) in nanoseconds;
//   ZARELLO_BENCH_QUIT_MS  quit that many milliseconds after that moment.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "gezeigt_melder.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle("bare");
    fenster.setFixedSize(632, 491);
#ifdef MIT_TEXT
    // One line of text: the floor of any window that shows text, since the first text
    // loads the font configuration, a font file and its glyphs.
    auto* zeile = new QLabel(QStringLiteral("Zarello"), &fenster);
    zeile->move(10, 10);
#endif
    fenster.show();
    zarello::Gezeigt_Melder::Anmelden(fenster.windowHandle());
    return app.exec();
}
