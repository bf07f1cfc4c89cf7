// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "start.h"

#include <QCoreApplication>
#include <QMutex>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <utility>
#include <vector>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <sys/stat.h>
#include <unistd.h>
#endif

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

QString Text_Keine_Anzeige() {
    // A platform chosen by name that is not X11's: that choice is what failed.
    const QByteArray plattform = qgetenv("QT_QPA_PLATFORM");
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

// Without DBUS_SESSION_BUS_ADDRESS and without a user bus in XDG_RUNTIME_DIR, the D-Bus
// library (and GLib's) would run "dbus-launch --autolaunch" on X11: a daemon that outlives
// the game, a file under ~/.dbus, and seconds of delay when HOME cannot be written. An
// address of an unknown kind makes every connection attempt fail at once instead; the
// global menu and the screen reader bridge then simply stay off, as without any bus.
void Sitzungsbus_Pruefen() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    const QByteArray laufzeit = qgetenv("XDG_RUNTIME_DIR");
    if (!laufzeit.isEmpty()) {
        const QByteArray bus = laufzeit + "/bus";
        struct stat st {};
        if (stat(bus.constData(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == getuid())
            return;  // the user's session bus, found by the library itself
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
#endif
}

}  // namespace

void Vor_Dem_Start() {
    Sitzungsbus_Pruefen();
    vorheriger_ = qInstallMessageHandler(Beim_Start_Melden);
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
