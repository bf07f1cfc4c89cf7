// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "spiel_speicher.h"

#include "konfig_ordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <algorithm>
#include <cstdio>
#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zarello {

namespace {

const QString Schluessel_Merken = QStringLiteral("Spiel/Merken");
const QString Schluessel_Schnell = QStringLiteral("Spiel/Schnelle_Wuerfe");
const QString Schluessel_Sprache = QStringLiteral("Spiel/Sprache");
constexpr qint64 Max_Groesse = 512LL * 1024 * 1024;

void Schreiben_Wert(const QString& ordner, const QString& schluessel, const QVariant& wert) {
    if (ordner.isEmpty()) return;  // no folder: the choice holds for this run only
    QDir().mkpath(ordner);
    QSettings einstellungen(Einstellungen_Datei(ordner), QSettings::IniFormat);
    einstellungen.setValue(schluessel, wert);
}

enum class Inhalt { Fehlt, Gelesen, Fremd };

// Reads the game file without following a link and without waiting on anything that is not
// a plain file (a FIFO would block a plain open until someone writes to it).
Inhalt Datei_Lesen(const QString& pfad, QByteArray& daten) {
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(pfad);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) return errno == ENOENT ? Inhalt::Fehlt : Inhalt::Fremd;
    if (!S_ISREG(st.st_mode)) return Inhalt::Fremd;
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Inhalt::Fremd;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > Max_Groesse) {
        ::close(fd);
        return Inhalt::Fremd;
    }
    QFile datei;
    if (!datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Inhalt::Fremd;
    }
    daten = datei.readAll();
    return Inhalt::Gelesen;
#else
    const QFileInfo info(pfad);
    if (!info.exists() && !info.isSymLink()) return Inhalt::Fehlt;
    if (info.isSymLink() || !info.isFile() || info.size() > Max_Groesse) return Inhalt::Fremd;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return Inhalt::Fremd;
    daten = datei.readAll();
    return Inhalt::Gelesen;
#endif
}

}  // namespace

QString Spiel_Speicher::Standard_Ordner() { return Konfig_Ordner(); }

// The choices are read once, at start.
// Without a folder (no absolute XDG_CONFIG_HOME or HOME) nothing is read or kept.
Spiel_Speicher::Spiel_Speicher(QString ordner) : ordner_(std::move(ordner)) {
    if (ordner_.isEmpty()) {
        schreiben_ = false;
        return;
    }
    const QSettings einstellungen(Einstellungen_Datei(ordner_), QSettings::IniFormat);
    merken_ = einstellungen.value(Schluessel_Merken, false).toBool();
    schnell_ = einstellungen.value(Schluessel_Schnell, false).toBool();
    sprache_ = Sprache_Aus_Kuerzel(einstellungen.value(Schluessel_Sprache).toString());
}
Spiel_Speicher::~Spiel_Speicher() = default;

QString Spiel_Speicher::Pfad() const { return ordner_ + QStringLiteral("/spielstand.txt"); }

void Spiel_Speicher::Merken_Setzen(bool an) {
    merken_ = an;
    Schreiben_Wert(ordner_, Schluessel_Merken, an);
}

void Spiel_Speicher::Schnell_Setzen(bool an) {
    schnell_ = an;
    Schreiben_Wert(ordner_, Schluessel_Schnell, an);
}

void Spiel_Speicher::Sprache_Setzen(Sprache sprache) {
    sprache_ = sprache;
    Schreiben_Wert(ordner_, Schluessel_Sprache,
                   sprache == Sprache::Englisch ? QStringLiteral("en") : QStringLiteral("de"));
}

// The lock of a copy that was killed is stale as soon as its process is gone.
bool Spiel_Speicher::Nehmen() {
    if (gesperrt_) return true;
    if (ordner_.isEmpty()) return false;
    QDir().mkpath(ordner_);
    if (!sperre_) {
        sperre_ = std::make_unique<QLockFile>(ordner_ + QStringLiteral("/spielstand.lock"));
        sperre_->setStaleLockTime(0);
    }
    gesperrt_ = sperre_->tryLock(0);
    if (!gesperrt_ && sperre_->error() == QLockFile::LockFailedError) {
        schreiben_ = false;
        hinweis_ =
            tr("Das Spiel wird schon von einem anderen laufenden Zarello gemerkt. Dieses "
               "Spiel beginnt neu und wird nicht gemerkt.");
        return false;
    }
    // A folder where no lock can be made cannot keep the game either; Schreiben says so.
    return true;
}

// Temporary files of writes that a kill interrupted ("spielstand.txt.AbC123"). Only the
// copy that holds the lock writes the game, so any such file it finds is a leftover.
void Spiel_Speicher::Reste_Entfernen() const {
    static const QRegularExpression rest(QStringLiteral("^spielstand\\.txt\\.[A-Za-z0-9]{6}$"));
    QDir ordner(ordner_);
    const QStringList namen =
        ordner.entryList({QStringLiteral("spielstand.txt.*")}, QDir::Files | QDir::Hidden);
    for (const QString& name : namen)
        if (rest.match(name).hasMatch() && name != QLatin1String("spielstand.txt.defekt"))
            ordner.remove(name);
}

bool Spiel_Speicher::Beiseitelegen() {
    for (int n = 1; n <= 1000; ++n) {
        const QString ziel =
            Pfad() + (n == 1 ? QStringLiteral(".defekt") : QStringLiteral(".defekt-%1").arg(n));
        if (QFileInfo::exists(ziel) || QFileInfo(ziel).isSymLink()) continue;
        // Renames the entry itself: also a folder, a link or a FIFO in the file's place.
        if (std::rename(QFile::encodeName(Pfad()).constData(),
                        QFile::encodeName(ziel).constData()) != 0)
            return false;
        beiseite_ = ziel;
        return true;
    }
    return false;
}

std::optional<Gemerktes_Spiel> Spiel_Speicher::Laden() {
    if (!Nehmen()) return std::nullopt;
    if (gesperrt_) Reste_Entfernen();
    QByteArray daten;
    switch (Datei_Lesen(Pfad(), daten)) {
    case Inhalt::Fehlt: return std::nullopt;
    case Inhalt::Gelesen:
        if (auto spiel = Spiel_Aus_Text(
                std::string_view(daten.constData(), static_cast<std::size_t>(daten.size()))))
            return spiel;
        break;
    case Inhalt::Fremd: break;
    }
    if (Beiseitelegen()) {
        hinweis_ = tr("Das gemerkte Spiel war beschädigt und wurde als %1 beiseitegelegt. Ein "
                      "neues Spiel beginnt.")
                       .arg(QDir::toNativeSeparators(beiseite_));
    } else {
        schreiben_ = false;
        hinweis_ = tr("Das gemerkte Spiel ist beschädigt und konnte nicht beiseitegelegt werden "
                      "(%1). Ein neues Spiel beginnt; es wird nicht gemerkt.")
                       .arg(QDir::toNativeSeparators(Pfad()));
    }
    return std::nullopt;
}

bool Spiel_Speicher::Schreiben(const Gemerktes_Spiel& spiel) {
    if (!schreiben_ || !Nehmen()) return false;
    // The curve's lines grow roll by roll: only the new points are turned into text. When the
    // curve is not the one whose lines are kept (a new game), they are made anew.
    const Bilanz_Daten& b = spiel.bilanz;
    const std::size_t punkte = std::min(b.kredit.size(), b.erwartet.size());
    const bool weiter = kurve_punkte_ > 0 && punkte >= kurve_punkte_ &&
                        b.kredit[kurve_punkte_ - 1] == kurve_letzter_.first &&
                        b.erwartet[kurve_punkte_ - 1] == kurve_letzter_.second;
    if (!weiter) {
        kurve_text_.clear();
        kurve_punkte_ = 0;
    }
    kurve_text_ += Kurven_Zeilen(b, kurve_punkte_);
    kurve_punkte_ = punkte;
    if (punkte > 0) kurve_letzter_ = {b.kredit[punkte - 1], b.erwartet[punkte - 1]};

    const std::string kopf = Spiel_Kopf(spiel);
    const auto schreiben = [](QSaveFile& d, std::string_view t) {
        return d.write(t.data(), static_cast<qint64>(t.size())) == static_cast<qint64>(t.size());
    };
    QSaveFile datei(Pfad());
    datei.setDirectWriteFallback(false);
    // Unbuffered, so that a short write (a full disk, a size limit) shows in write() itself:
    // a buffered write that fails part way in the final flush still let commit() succeed
    // with a cut file.
    const bool gut = datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                     schreiben(datei, kopf) && schreiben(datei, kurve_text_) &&
                     schreiben(datei, Spiel_Ende) && datei.commit();
    if (!gut && !fehler_gemeldet_) {
        fehler_gemeldet_ = true;
        hinweis_ = tr("Das Spiel kann nicht gemerkt werden (%1: %2). Es geht weiter, wird aber "
                      "womöglich nicht fortgesetzt.")
                       .arg(QDir::toNativeSeparators(Pfad()), datei.errorString());
    }
    return gut;
}

void Spiel_Speicher::Vergessen() {
    kurve_text_.clear();
    kurve_punkte_ = 0;
    if (gesperrt_) {
        QFile::remove(Pfad());
        Reste_Entfernen();
        sperre_->unlock();
        gesperrt_ = false;
    }
}

QString Spiel_Speicher::Hinweis_Nehmen() { return std::exchange(hinweis_, QString()); }

}  // namespace zarello
