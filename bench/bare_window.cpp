// An empty window of the main window's size: the baseline against which bench/run.sh
// compares the game's start-up time, memory and idle load.
//
// Benchmark hooks (the game has the same):
//   ZARELLO_BENCH_SHOWN    set: print "shown <ns>" once, when the window is first on screen,
//                          <ns> being the monotonic clock (CLOCK_MONOTONIC) in nanoseconds;
//   ZARELLO_BENCH_QUIT_MS  quit that many milliseconds after that moment.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>

namespace {

// Watches a top-level window for its first exposure and reports it at once, as the game
// does: the moment the window system first asks the window to paint itself.
class Gezeigt_Melder : public QObject {
public:
    explicit Gezeigt_Melder(QWindow* fenster) : QObject(fenster) {
        fenster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (!gemeldet_ && ereignis->type() == QEvent::Expose &&
            static_cast<QWindow*>(objekt)->isExposed()) {
            gemeldet_ = true;
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                std::chrono::steady_clock::now().time_since_epoch())
                                .count();
            std::printf("shown %lld\n", static_cast<long long>(ns));
            std::fflush(stdout);
            const int ms = qEnvironmentVariableIntValue("ZARELLO_BENCH_QUIT_MS");
            if (ms > 0) QTimer::singleShot(ms, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool gemeldet_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle("bare");
    fenster.setFixedSize(632, 491);
    fenster.show();
    if (qEnvironmentVariableIsSet("ZARELLO_BENCH_SHOWN"))
        new Gezeigt_Melder(fenster.windowHandle());
    return app.exec();
}
