#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>

#include "frm_zarello.h"
#include "schrift.h"

namespace {

// For the start-up benchmark: when ZARELLO_BENCH_SHOWN is set, print the monotonic time
// at which the window is first shown; ZARELLO_BENCH_QUIT_MS ends the program that long after.
class Gezeigt_Melder : public QObject {
public:
    explicit Gezeigt_Melder(QWindow* fenster) : QObject(fenster) {
        fenster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override {
        auto* fenster = static_cast<QWindow*>(objekt);
        if (event->type() == QEvent::Expose && fenster->isExposed() && !gemeldet_) {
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
    QApplication::setApplicationName(QStringLiteral("Zarello"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    QApplication::setOrganizationName(QStringLiteral("Zarello"));
    QApplication::setDesktopFileName(QStringLiteral("zarello.spiel.zarello"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zarello.xpm")));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Menus and windows use the game's typeface too, so only one family is loaded.
    QApplication::setFont(zarello::Schrift(8.25));

    zarello::frm_Zarello fenster;
    fenster.Zentrieren();
    fenster.show();
    if (qEnvironmentVariableIsSet("ZARELLO_BENCH_SHOWN"))
        new Gezeigt_Melder(fenster.windowHandle());
    return app.exec();
}
