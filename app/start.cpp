// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "start.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include "befehlszeile.h"
#include "programm_kennung.h"
#include "spiel_speicher.h"
#include "sprache.h"

namespace zarello {

namespace {

struct Meldung {
    QtMsgType typ;
    int zeile;
    QByteArray datei, funktion, kategorie;
    QString text;
};

const char* Oder_Null(const QByteArray& b) { return b.isNull() ? nullptr : b.constData(); }

QtMessageHandler vorheriger_ = nullptr;
QMutex sperre_;
std::vector<Meldung> zurueckgehalten_;
// The raw command line, copied before the toolkit takes its own options out of it.
QList<QByteArray> argumente_;

// The toolkit's own options that take a value ("-platform xcb", also with two dashes), and
// those that take none. They are the toolkit's business, not the game's.
const char* const Qt_Optionen_Mit_Wert[] = {"platform",
                                            "platformpluginpath",
                                            "platformtheme",
                                            "plugin",
                                            "qwindowgeometry",
                                            "qwindowicon",
                                            "qwindowtitle",
                                            "display",
                                            "geometry",
                                            "title",
                                            "name",
                                            "icon",
                                            "style",
                                            "stylesheet",
                                            "session",
                                            "dialogs",
                                            "visual",
                                            "font",
                                            "fn",
                                            "bg",
                                            "background",
                                            "fg",
                                            "foreground",
                                            "btn",
                                            "button",
                                            "im",
                                            "inputstyle",
                                            "ncols",
                                            "cmap"};
const char* const Qt_Optionen_Ohne_Wert[] = {"reverse", "widgetcount", "nograb", "dograb",
                                             "sync",    "testability", "qdevel"};

// The option's name without its one or two leading dashes; empty for anything else.
QByteArray Optionsname(const QByteArray& a) {
    if (a.startsWith("--")) return a.mid(2);
    if (a.startsWith('-')) return a.mid(1);
    return {};
}

template <std::size_t N>
bool Enthalten(const char* const (&liste)[N], const QByteArray& name) {
    for (const char* eintrag : liste)
        if (name == eintrag) return true;
    return false;
}

// The value of one of the toolkit's options on the command line ("-display :1"), or null.
QByteArray Qt_Option(const char* name) {
    QByteArray wert;
    for (qsizetype i = 1; i + 1 < argumente_.size(); ++i) {
        if (Optionsname(argumente_[i]) == name) wert = argumente_[++i];
    }
    return wert;
}

QString Text_Keine_Anzeige() {
    // A platform or display named on the command line wins over the environment's.
    const QByteArray plattform_option = Qt_Option("platform");
    if (!plattform_option.isNull() && plattform_option.split(':').first() != "xcb")
        return Vorab_Uebersetzt(
                   "Start",
                   QT_TRANSLATE_NOOP("Start",
                                     "Zarello: Mit -platform %1 ließ sich keine Anzeige öffnen. "
                                     "Lassen Sie die Option weg oder nennen Sie eine vorhandene "
                                     "Plattform, z. B. -platform xcb."))
            .arg(QString::fromLocal8Bit(plattform_option));
    const QByteArray anzeige_option = Qt_Option("display");
    if (!anzeige_option.isNull())
        return Vorab_Uebersetzt(
                   "Start",
                   QT_TRANSLATE_NOOP(
                       "Start",
                       "Zarello: Die Anzeige %1 aus der Option -display ließ sich nicht öffnen. "
                       "Prüfen Sie, ob sie läuft und Sie sie benutzen dürfen, oder nennen Sie "
                       "eine andere."))
            .arg(QString::fromLocal8Bit(anzeige_option));
    // A platform chosen by name that is not X11's: that choice is what failed.
    const QByteArray plattform =
        plattform_option.isNull() ? qgetenv("QT_QPA_PLATFORM") : plattform_option;
    if (!plattform.isEmpty() && plattform.split(':').first() != "xcb")
        return Vorab_Uebersetzt(
                   "Start",
                   QT_TRANSLATE_NOOP(
                       "Start",
                       "Zarello: Mit QT_QPA_PLATFORM=%1 ließ sich keine Anzeige öffnen. Heben Sie "
                       "die Variable auf oder nennen Sie eine vorhandene Plattform, z. B. "
                       "QT_QPA_PLATFORM=xcb."))
            .arg(QString::fromLocal8Bit(plattform));
    const QByteArray anzeige = qgetenv("DISPLAY");
    if (anzeige.isEmpty())
        return Vorab_Uebersetzt(
            "Start",
            QT_TRANSLATE_NOOP(
                "Start",
                "Zarello: Es ließ sich keine Anzeige öffnen, denn DISPLAY ist nicht gesetzt. "
                "Starten "
                "Sie das Spiel in einer grafischen Sitzung oder nennen Sie ihm die Anzeige, z. B. "
                "mit DISPLAY=:0 zarello."));
    return Vorab_Uebersetzt(
               "Start",
               QT_TRANSLATE_NOOP(
                   "Start",
                   "Zarello: Die Anzeige DISPLAY=%1 ließ sich nicht öffnen. Prüfen Sie, ob sie "
                   "läuft und Sie sie benutzen dürfen, oder nennen Sie eine andere, z. B. mit "
                   "DISPLAY=:0 zarello."))
        .arg(QString::fromLocal8Bit(anzeige));
}

// While the application object is being built, messages are held back: if the toolkit
// finds no display, its fatal message (and the warnings before it) give way to one line
// of our own; otherwise they are passed on afterwards, unchanged.
void Beim_Start_Melden(QtMsgType typ, const QMessageLogContext& ort, const QString& text) {
    if (typ == QtFatalMsg) {
        // The only fatal message before the application exists: no platform could be
        // opened. Leave without an abort, so no core file is written.
        std::fprintf(stderr, "%s\n", Text_Keine_Anzeige().toLocal8Bit().constData());
        std::fflush(stderr);
        _exit(1);
    }
    QMutexLocker halten(&sperre_);
    zurueckgehalten_.push_back({typ, ort.line, QByteArray(ort.file), QByteArray(ort.function),
                                QByteArray(ort.category), text});
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
// How long a session bus may take to answer the first line of its greeting. A working bus
// answers within milliseconds; one that never answers would otherwise hold up the window
// for minutes, as the toolkit waits on each of its calls in turn.
constexpr int Bus_Frist_ms = 1500;

// Whether the bus at this Unix socket (a path, or an abstract name) answers the greeting
// of the D-Bus protocol within the time allowed. Any answer counts, even a refusal.
bool Bus_Antwortet(const QByteArray& ort, bool abstrakt) {
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const std::size_t platz = sizeof adresse.sun_path - (abstrakt ? 1 : 0) - 1;
    if (ort.isEmpty() || std::size_t(ort.size()) > platz) return false;
    std::memcpy(adresse.sun_path + (abstrakt ? 1 : 0), ort.constData(), std::size_t(ort.size()));
    const socklen_t laenge =
        socklen_t(offsetof(sockaddr_un, sun_path) + (abstrakt ? 1 : 0) + std::size_t(ort.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    bool antwort = false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&adresse), laenge) == 0) {
        const QByteArray uid = QByteArray::number(qulonglong(::geteuid())).toHex();
        const QByteArray gruss = QByteArray(1, '\0') + "AUTH EXTERNAL " + uid + "\r\n";
        if (::send(fd, gruss.constData(), std::size_t(gruss.size()), MSG_NOSIGNAL) ==
            ssize_t(gruss.size())) {
            pollfd warten{fd, POLLIN, 0};
            int bereit;
            do {
                bereit = ::poll(&warten, 1, Bus_Frist_ms);
            } while (bereit < 0 && errno == EINTR);
            char zeichen[64];
            antwort = bereit == 1 && ::recv(fd, zeichen, sizeof zeichen, 0) > 0;
        }
    }
    ::close(fd);
    return antwort;
}

// The session bus the D-Bus library would use, checked for an answer: the first Unix
// address of DBUS_SESSION_BUS_ADDRESS, else the user's bus in XDG_RUNTIME_DIR. Addresses of
// other kinds are left to the library. Nothing: no bus the library would find by itself.
std::optional<bool> Sitzungsbus_Antwortet() {
    const QByteArray adressen = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (adressen.isEmpty()) {
        const QByteArray laufzeit = qgetenv("XDG_RUNTIME_DIR");
        if (laufzeit.isEmpty()) return std::nullopt;
        const QByteArray bus = laufzeit + "/bus";
        struct stat st {};
        if (stat(bus.constData(), &st) != 0 || !S_ISSOCK(st.st_mode) || st.st_uid != getuid())
            return std::nullopt;
        return Bus_Antwortet(bus, false);
    }
    for (const QByteArray& adresse : adressen.split(';')) {
        if (!adresse.startsWith("unix:")) return true;  // another kind: not checked
        for (const QByteArray& teil : adresse.mid(5).split(',')) {
            // Values in D-Bus addresses may be percent-escaped.
            if (teil.startsWith("path="))
                return Bus_Antwortet(QByteArray::fromPercentEncoding(teil.mid(5)), false);
            if (teil.startsWith("abstract="))
                return Bus_Antwortet(QByteArray::fromPercentEncoding(teil.mid(9)), true);
        }
    }
    return true;
}
#endif

// Without DBUS_SESSION_BUS_ADDRESS and without a user bus in XDG_RUNTIME_DIR, the D-Bus
// library (and GLib's) would run "dbus-launch --autolaunch" on X11: a daemon that outlives
// the game, a file under ~/.dbus, and seconds of delay when HOME cannot be written. A bus
// that never answers would hold up the window for minutes. An address of an unknown kind
// makes every connection attempt fail at once instead; the global menu and the screen
// reader bridge then simply stay off, as without any bus.
void Sitzungsbus_Pruefen() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (Sitzungsbus_Antwortet().value_or(false)) return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
#endif
}

// Standard input, output and error are kept open: a descriptor the caller closed would be
// the next one opened, the display's connection, and printed text would go into it.
void Standardkanaele_Offen_Halten() {
#if defined(Q_OS_UNIX)
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free descriptor is this one.
        const int neu = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (neu != fd && neu >= 0) ::close(neu);
    }
#endif
}

// Whether the command line may end the program at once (help, version, a wrong argument):
// anything besides the toolkit's own options and one valid "--lang".
bool Befehlszeile_Kann_Enden(QStringList& argumente) {
    argumente << QString::fromLocal8Bit(argumente_[0]);
    for (qsizetype i = 1; i < argumente_.size(); ++i) {
        const QByteArray name = Optionsname(argumente_[i]);
        if (Enthalten(Qt_Optionen_Mit_Wert, name) && i + 1 < argumente_.size()) {
            ++i;
            continue;
        }
        if (Enthalten(Qt_Optionen_Ohne_Wert, name) || name.startsWith("qmljsdebugger=")) continue;
        argumente << QString::fromLocal8Bit(argumente_[i]);
    }
    const QStringList eigene = argumente.mid(1);
    if (eigene.isEmpty()) return false;
    if (eigene.size() == 2 && eigene[0] == QLatin1String("--lang"))
        return !Sprache_Aus_Kuerzel(eigene[1]);
    if (eigene.size() == 1 && eigene[0].startsWith(QLatin1String("--lang=")))
        return !Sprache_Aus_Kuerzel(eigene[0].mid(7));
    return true;
}

}  // namespace

std::optional<int> Vor_Dem_Start(int argc, char* argv[]) {
    Standardkanaele_Offen_Halten();
    for (int i = 0; i < argc; ++i) argumente_ << QByteArray(argv[i]);
    // Help, version and wrong arguments need no display: they are answered before the
    // toolkit looks for one, by an application object without windows.
    QStringList argumente;
    if (argc > 0 && Befehlszeile_Kann_Enden(argumente)) {
        int kopie_argc = argc;
        QCoreApplication::setApplicationName(QStringLiteral("Zarello"));
        QCoreApplication::setApplicationVersion(QString::fromLatin1(Programm_Version));
        const QCoreApplication ohne_fenster(kopie_argc, argv);
        // The player's language from the menu counts here as in the game.
        const Befehlszeile befehl =
            Befehlszeile_Auswerten(argumente, Spiel_Speicher().Sprache_Wahl());
        if (befehl.ende) return befehl.ende;
    }
    Sitzungsbus_Pruefen();
    vorheriger_ = qInstallMessageHandler(Beim_Start_Melden);
    return std::nullopt;
}

void Nach_Dem_Start() {
    qInstallMessageHandler(vorheriger_);
    std::vector<Meldung> meldungen;
    {
        QMutexLocker halten(&sperre_);
        meldungen.swap(zurueckgehalten_);
    }
    for (const Meldung& m : meldungen) {
        const QMessageLogContext ort(Oder_Null(m.datei), m.zeile, Oder_Null(m.funktion),
                                     Oder_Null(m.kategorie));
        qt_message_output(m.typ, ort, m.text);
    }
}

}  // namespace zarello
