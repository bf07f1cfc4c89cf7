// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// What one settled roll costs the records: reading, changing and replacing the file under
// its lock, on a real file in a temporary folder (TMPDIR).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "rekorde.h"

namespace {

void Rekorde_Wurf(benchmark::State& zustand) {
    QTemporaryDir tmp;
    zarello::Rekorde r(tmp.filePath(QStringLiteral("rekorde.ini")));
    int wurf = 0;
    for (auto _ : zustand) {
        ++wurf;
        r.Wurf(50000 + wurf % 1000, false, wurf);
    }
    if (r.Stand().wuerfe != wurf) zustand.SkipWithError("a roll was not counted");
}
BENCHMARK(Rekorde_Wurf)->UseRealTime()->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
