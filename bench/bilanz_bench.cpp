// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// Time to draw the balance chart of a game of many rolls, at scale 1 and 2: the whole chart
// rendered into an image of the widget's size, as one repaint after a roll does it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "bilanz.h"
#include "brett.h"
#include "frm_bilanz.h"
#include "spielstand.h"
#include "wuerfel.h"

namespace zarello {
namespace {

// A game of `wuerfe` rolls with chips on a diagonal field, a blue and an ordinary field.
Bilanz Spiel(int wuerfe) {
    Bilanz bilanz;
    Spielstand s;
    s.Kredit = Start_Kredit;
    s.Jeton = Jeton_Wert;
    for (Feldindex k : {Feld(5, 5), Feld(1, 5), Feld(1, 6)}) s.Satz[k] = 30;
    s.Einsatz = 90;
    Zufallsgenerator zufall(20261213);
    for (int i = 0; i < wuerfe; ++i) {
        Wuerfel_Werfen(s, [&] { return zufall(); });
        Auswerten(s, [](Feldindex) { return true; });
        bilanz.Wurf_Erfassen(s);
        s.Kredit = s.Kredit - s.Einsatz + s.Gewinn_Summe;
    }
    return bilanz;
}

void Diagramm_Zeichnen(benchmark::State& state) {
    const Bilanz bilanz = Spiel(static_cast<int>(state.range(0)));
    const qreal dpr = static_cast<qreal>(state.range(1));
    Bilanz_Diagramm diagramm(bilanz);
    QImage bild(diagramm.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(dpr);
    for (auto _ : state) {
        diagramm.render(&bild);
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.SetLabel(std::to_string(bild.width()) + "x" + std::to_string(bild.height()) + " px");
}
BENCHMARK(Diagramm_Zeichnen)
    ->ArgNames({"wuerfe", "skala"})
    ->ArgsProduct({{30, 1000, 10000, 100000}, {1, 2}})
    ->Unit(benchmark::kMicrosecond);

// Collecting one roll into the balance: what every settled roll costs, window open or not.
void Wurf_Erfassen(benchmark::State& state) {
    Bilanz bilanz;
    Spielstand s;
    s.Kredit = Start_Kredit;
    for (Feldindex k = 0; k < Anzahl_Felder; ++k) s.Satz[k] = 10;
    s.Einsatz = 810;
    s.Wurf = {0, 5, 5, 3};
    for (auto _ : state) {
        bilanz.Wurf_Erfassen(s);
        if (bilanz.Wuerfe() >= 100000) bilanz.Neues_Spiel();
    }
}
BENCHMARK(Wurf_Erfassen);

}  // namespace
}  // namespace zarello

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
