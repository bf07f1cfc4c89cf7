// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "rekorde.h"

#include "konfig_ordner.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zarello {

namespace {

// The file is INI: a section "[Rekorde]" with a format mark and the counts, then, as its last
// line, a comment holding the SHA-256 of every byte before it. Files of format 1 were written
// before the checksum existed and are read without one.
const QByteArray Abschnitt = QByteArrayLiteral("Rekorde");
const QByteArray Schluessel_Format = QByteArrayLiteral("Format");
const QByteArray Format = QByteArrayLiteral("2");
const QByteArray Format_Ohne_Pruefsumme = QByteArrayLiteral("1");
const QByteArray Pruefsumme_Kopf = QByteArrayLiteral("; Pruefsumme=");
// One of the best games: "Bestes_Spiel_<place>=<id in hex>,<credit>,<rolls to break>,<day>".
const QByteArray Bestes_Kopf = QByteArrayLiteral("Bestes_Spiel_");
// A temporary file of a write in progress: "<name>.neu-XXXXXX".
const QByteArray Neu_Zusatz = QByteArrayLiteral(".neu-");

constexpr qint64 Hoechstwert = std::numeric_limits<qint64>::max();

struct Feld {
    const char* schluessel;
    qint64 Rekorde::Werte::*wert;
};

const Feld Felder[] = {
    {"Spiele", &Rekorde::Werte::spiele},
    {"Wuerfe", &Rekorde::Werte::wuerfe},
    {"Bank_Gesprengt", &Rekorde::Werte::gesprengt},
    {"Hoechster_Kredit", &Rekorde::Werte::hoechster_kredit},
    {"Wenigste_Wuerfe_Bis_Zur_Sprengung", &Rekorde::Werte::wenigste_wuerfe},
};
constexpr int Feldzahl = int(std::size(Felder));

// Counts stop at the largest value instead of wrapping round.
qint64 Summe(qint64 a, qint64 b) { return a > Hoechstwert - b ? Hoechstwert : a + b; }

// The fewest rolls, where 0 stands for "never".
qint64 Wenigste(qint64 a, qint64 b) {
    if (a == 0) return b;
    if (b == 0) return a;
    return std::min(a, b);
}

// The file's records with this run's changes added.
Rekorde::Werte Vereinen(const Rekorde::Werte& datei, const Rekorde::Werte& offen) {
    Rekorde::Werte w;
    w.spiele = Summe(datei.spiele, offen.spiele);
    w.wuerfe = Summe(datei.wuerfe, offen.wuerfe);
    w.gesprengt = Summe(datei.gesprengt, offen.gesprengt);
    w.hoechster_kredit = std::max(datei.hoechster_kredit, offen.hoechster_kredit);
    w.wenigste_wuerfe = Wenigste(datei.wenigste_wuerfe, offen.wenigste_wuerfe);
    return w;
}

using Beste = std::vector<Rekorde::Bestes_Spiel>;

// The best games of the file with this run's games put in, each game once.
Beste Vereinen(const Beste& datei, const Beste& offen) {
    Beste alle = datei;
    for (const Rekorde::Bestes_Spiel& spiel : offen) {
        const auto gleich = std::find_if(alle.begin(), alle.end(),
                                         [&](const auto& s) { return s.kennung == spiel.kennung; });
        if (gleich != alle.end())
            *gleich = spiel;
        else
            alle.push_back(spiel);
    }
    std::sort(alle.begin(), alle.end(), Rekorde::Besser);
    if (alle.size() > std::size_t(Rekorde::Bestenplaetze)) alle.resize(Rekorde::Bestenplaetze);
    return alle;
}

enum class Datei { Fehlt, Gut, Unlesbar, Beschaedigt, Fremder_Verweis };

// What a read found, and what is needed to write the file again with foreign lines intact.
struct Gelesen {
    Rekorde::Werte werte;
    QList<QByteArray> zeilen;  // without their line feeds and without the checksum line
    int format_zeile = -1;     // index of "Format=" in zeilen
    int unsere[Feldzahl] = {-1, -1, -1, -1, -1};
    Beste beste;
    QList<int> beste_zeilen;  // their indices in zeilen
    QByteArray ziel;          // the file to replace: the path, or where its link points
    bool gibt_es = false;     // ziel exists; then `alt` holds its owner and mode
    struct stat alt {};
};

QByteArray Pruefsumme(const QByteArray& daten) {
    return QCryptographicHash::hash(daten, QCryptographicHash::Sha256).toHex();
}

bool Nur_Ziffern(const QByteArray& text) {
    return !text.isEmpty() && text.size() <= 19 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<Rekorde::Bestes_Spiel> Bestes_Spiel_Lesen(const QByteArray& wert) {
    const QList<QByteArray> teile = wert.split(',');
    if (teile.size() != 4 || teile[0].size() != 16) return std::nullopt;
    Rekorde::Bestes_Spiel spiel;
    bool ok[3] = {};
    spiel.kennung = teile[0].toULongLong(&ok[0], 16);
    spiel.hoechster_kredit = teile[1].toLongLong(&ok[1]);
    spiel.wuerfe_bis_sprengung = teile[2].toLongLong(&ok[2]);
    spiel.datum = QDate::fromString(QString::fromLatin1(teile[3]), Qt::ISODate);
    if (!ok[0] || !ok[1] || !ok[2] || !Nur_Ziffern(teile[1]) || !Nur_Ziffern(teile[2]) ||
        !spiel.datum.isValid() || teile[3].size() != 10)
        return std::nullopt;
    return spiel;
}

QByteArray Bestes_Spiel_Zeile(int platz, const Rekorde::Bestes_Spiel& spiel) {
    return Bestes_Kopf + QByteArray::number(platz) + '=' +
           QByteArray::number(spiel.kennung, 16).rightJustified(16, '0') + ',' +
           QByteArray::number(spiel.hoechster_kredit) + ',' +
           QByteArray::number(spiel.wuerfe_bis_sprengung) + ',' +
           spiel.datum.toString(Qt::ISODate).toLatin1() + '\n';
}

Datei Zerlegen(const QByteArray& inhalt, Gelesen& g) {
    // A NUL never belongs in the file, and a file that does not end with a line feed was cut.
    if (inhalt.contains('\0') || !inhalt.endsWith('\n')) return Datei::Beschaedigt;
    QList<QByteArray> zeilen = inhalt.split('\n');
    zeilen.removeLast();  // what follows the last line feed: nothing

    bool hat_pruefsumme = false;
    if (!zeilen.isEmpty() && zeilen.last().startsWith(Pruefsumme_Kopf)) {
        const QByteArray summe = zeilen.last().mid(Pruefsumme_Kopf.size()).trimmed();
        const QByteArray davor = inhalt.left(inhalt.size() - zeilen.last().size() - 1);
        if (summe != Pruefsumme(davor)) return Datei::Beschaedigt;
        hat_pruefsumme = true;
        zeilen.removeLast();
    }

    QByteArray format;
    bool in_unserem = false;
    for (int i = 0; i < zeilen.size(); ++i) {
        const QByteArray zeile = zeilen[i].trimmed();
        if (zeile.startsWith(Pruefsumme_Kopf)) return Datei::Beschaedigt;  // not at the end
        if (zeile.isEmpty() || zeile.startsWith(';') || zeile.startsWith('#')) continue;
        if (zeile.startsWith('[') && zeile.endsWith(']')) {
            in_unserem = zeile.mid(1, zeile.size() - 2).trimmed() == Abschnitt;
            continue;
        }
        const qsizetype gleich = zeile.indexOf('=');
        if (!in_unserem || gleich < 0) continue;  // not ours: kept as it is
        const QByteArray schluessel = zeile.left(gleich).trimmed();
        const QByteArray wert = zeile.mid(gleich + 1).trimmed();
        if (schluessel.startsWith(Bestes_Kopf)) {
            const QByteArray platz = schluessel.mid(Bestes_Kopf.size());
            const int nummer = Nur_Ziffern(platz) ? platz.toInt() : 0;
            if (nummer >= 1 && nummer <= Rekorde::Bestenplaetze) {
                const auto spiel = Bestes_Spiel_Lesen(wert);
                if (!spiel || g.beste.size() >= std::size_t(Rekorde::Bestenplaetze))
                    return Datei::Beschaedigt;
                g.beste.push_back(*spiel);
                g.beste_zeilen << i;
                continue;
            }
        }
        if (schluessel == Schluessel_Format) {
            if (g.format_zeile >= 0) return Datei::Beschaedigt;
            g.format_zeile = i;
            format = wert;
            continue;
        }
        for (int f = 0; f < Feldzahl; ++f) {
            if (schluessel != Felder[f].schluessel) continue;
            bool ok = false;
            const qint64 zahl = wert.toLongLong(&ok);
            if (g.unsere[f] >= 0 || !Nur_Ziffern(wert) || !ok) return Datei::Beschaedigt;
            g.unsere[f] = i;
            g.werte.*Felder[f].wert = zahl;
        }
    }
    if (g.format_zeile < 0) return Datei::Beschaedigt;  // not a records file
    if (format == Format ? !hat_pruefsumme : format != Format_Ohne_Pruefsumme)
        return Datei::Beschaedigt;
    std::sort(g.beste.begin(), g.beste.end(), Rekorde::Besser);
    g.zeilen = std::move(zeilen);
    return Datei::Gut;
}

// The whole file for `w` and `beste`: our lines replaced, every other line kept, the
// checksum last.
QByteArray Aufbauen(const Gelesen& g, const Rekorde::Werte& w, const Beste& beste) {
    const auto zeile = [&](int f) {
        return QByteArray(Felder[f].schluessel) + '=' + QByteArray::number(w.*Felder[f].wert) +
               '\n';
    };
    QByteArray bestenliste;
    for (std::size_t p = 0; p < beste.size(); ++p)
        bestenliste += Bestes_Spiel_Zeile(int(p + 1), beste[p]);
    QByteArray aus;
    if (g.format_zeile < 0) {
        aus = '[' + Abschnitt + "]\n" + Schluessel_Format + '=' + Format + '\n';
        for (int f = 0; f < Feldzahl; ++f) aus += zeile(f);
        aus += bestenliste;
    } else {
        for (int i = 0; i < g.zeilen.size(); ++i) {
            const int* eigene = std::find(std::begin(g.unsere), std::end(g.unsere), i);
            if (i == g.format_zeile) {
                aus += Schluessel_Format + '=' + Format + '\n';
                for (int f = 0; f < Feldzahl; ++f)
                    if (g.unsere[f] < 0) aus += zeile(f);
                aus += bestenliste;
            } else if (g.beste_zeilen.contains(i)) {
                // written together after the format line
            } else if (eigene != std::end(g.unsere)) {
                aus += zeile(int(eigene - std::begin(g.unsere)));
            } else {
                aus += g.zeilen[i] + '\n';
            }
        }
    }
    aus += Pruefsumme_Kopf + Pruefsumme(aus) + '\n';
    return aus;
}

Datei Lesen(const QString& pfad, Gelesen& g) {
    g.ziel = QFile::encodeName(pfad);
    struct stat st {};
    if (::lstat(g.ziel.constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Datei::Fehlt : Datei::Unlesbar;
    if (S_ISLNK(st.st_mode)) {
        // A link is followed only when it and what it points to are the player's own: the
        // game never reads, replaces or sets aside a file of someone else through a link.
        if (st.st_uid != ::geteuid()) return Datei::Fremder_Verweis;
        char* echt = ::realpath(g.ziel.constData(), nullptr);
        if (!echt) return Datei::Unlesbar;  // dangling
        g.ziel = echt;
        std::free(echt);
        if (::lstat(g.ziel.constData(), &st) != 0) return Datei::Unlesbar;
        if (st.st_uid != ::geteuid()) return Datei::Fremder_Verweis;
    }
    // Not blocking: a FIFO in the file's place must not stop the game.
    const int fd = ::open(g.ziel.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Datei::Unlesbar;
    QByteArray inhalt;
    Datei zustand = Datei::Gut;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        zustand = Datei::Unlesbar;
    } else {
        g.gibt_es = true;
        g.alt = st;
        if (st.st_size > Rekorde::Groesste_Datei) {
            zustand = Datei::Beschaedigt;
        } else {
            // One byte more than the file holds tells the end; a file that grew meanwhile
            // is read on up to the limit.
            inhalt.resize(qsizetype(st.st_size) + 1);
            qsizetype gelesen = 0;
            for (;;) {
                if (gelesen == inhalt.size()) {
                    if (gelesen > Rekorde::Groesste_Datei) break;
                    inhalt.resize(std::min<qsizetype>(2 * gelesen, Rekorde::Groesste_Datei + 1));
                }
                const ssize_t n = ::read(fd, inhalt.data() + gelesen, inhalt.size() - gelesen);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) zustand = Datei::Unlesbar;
                if (n <= 0) break;
                gelesen += n;
            }
            inhalt.truncate(gelesen);
            if (gelesen > Rekorde::Groesste_Datei) zustand = Datei::Beschaedigt;  // grew since
        }
    }
    ::close(fd);
    if (zustand != Datei::Gut) return zustand;
    if (inhalt.isEmpty()) return Datei::Fehlt;  // holds no records
    return Zerlegen(inhalt, g);
}

// When the superuser makes a file in someone else's folder, the file goes to the folder's
// owner, so that the player's own runs of the game can still change it.
int Besitzer_Des_Ordners(int fd, const QByteArray& datei) {
    if (::geteuid() != 0) return 0;
    struct stat ordner {};
    const QByteArray name = QFile::encodeName(QFileInfo(QFile::decodeName(datei)).absolutePath());
    if (::stat(name.constData(), &ordner) != 0 || ordner.st_uid == 0) return 0;
    return ::fchown(fd, ordner.st_uid, ordner.st_gid) == 0 ? 0 : errno;
}

// Replaces `g.ziel` with `inhalt` in one step: a new file beside it, renamed over it. The
// replaced file's owner, group and permissions are kept. Returns 0 or the error number.
int Ersetzen(const Gelesen& g, const QByteArray& inhalt) {
    QByteArray neu = g.ziel + Neu_Zusatz + "XXXXXX";
    const int fd = ::mkostemp(neu.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    int fehler = 0;
    for (qsizetype geschrieben = 0; geschrieben < inhalt.size() && fehler == 0;) {
        const ssize_t n =
            ::write(fd, inhalt.constData() + geschrieben, inhalt.size() - geschrieben);
        if (n < 0 && errno != EINTR) fehler = errno;
        if (n == 0) fehler = EIO;  // a file that takes nothing more
        if (n > 0) geschrieben += n;
    }
    if (fehler == 0 && g.gibt_es) {
        if (::fchmod(fd, g.alt.st_mode & 07777) != 0) fehler = errno;
        if (fehler == 0 && ::geteuid() == 0 && ::fchown(fd, g.alt.st_uid, g.alt.st_gid) != 0)
            fehler = errno;
    } else if (fehler == 0) {
        fehler = Besitzer_Des_Ordners(fd, g.ziel);
    }
    if (fehler == 0 && ::fsync(fd) != 0) fehler = errno;
    if (::close(fd) != 0 && fehler == 0) fehler = errno;
    if (fehler == 0 && ::rename(neu.constData(), g.ziel.constData()) != 0) fehler = errno;
    if (fehler != 0) ::unlink(neu.constData());
    return fehler;
}

// An exclusive lock on "<records file>.lock", held until destroyed. Only a plain file is used
// as the lock: a folder, FIFO, device or link in its place is refused at once instead of
// being waited on. A lock left by a process that has ended is gone with the process.
class Sperre {
public:
    enum class Ergebnis { Gesperrt, Belegt, Unbrauchbar };

    Sperre() = default;
    Sperre(const Sperre&) = delete;
    Sperre& operator=(const Sperre&) = delete;
    ~Sperre() {
        if (fd_ >= 0) ::close(fd_);
    }

    Ergebnis Nehmen(const QString& pfad, int warten_ms) {
        const QByteArray name = QFile::encodeName(pfad);
        const QDeadlineTimer frist(warten_ms);
        for (;;) {
            if (fd_ >= 0) ::close(fd_);
            fd_ = ::open(name.constData(),
                         O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
            if (fd_ < 0) return Ergebnis::Unbrauchbar;
            struct stat st {};
            if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) return Ergebnis::Unbrauchbar;
            if (st.st_uid == 0) Besitzer_Des_Ordners(fd_, name);
            int fehler;
            do {
                fehler = ::flock(fd_, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
                if (fehler == EWOULDBLOCK) {
                    if (frist.hasExpired()) return Ergebnis::Belegt;
                    ::usleep(5000);
                }
            } while (fehler == EINTR || fehler == EWOULDBLOCK);
            if (fehler != 0) return Ergebnis::Unbrauchbar;
            // The lock holds only if the name still leads to the file locked: someone may
            // have removed or replaced it meanwhile. Then the new one is locked.
            struct stat jetzt {};
            if (::lstat(name.constData(), &jetzt) == 0 && jetzt.st_dev == st.st_dev &&
                jetzt.st_ino == st.st_ino)
                return Ergebnis::Gesperrt;
            if (frist.hasExpired()) return Ergebnis::Belegt;
        }
    }

private:
    int fd_ = -1;
};

// Removes what an interrupted write left beside the records file: our own temporary files
// ("rekorde.ini.neu-XXXXXX") and those of the settings writer of earlier versions
// ("rekorde.ini.XXXXXX", six random letters and digits of mixed kinds). Only plain files of
// the player's own, and only while holding the lock, so no write in progress is touched.
void Reste_Entfernen(const QString& pfad) {
    const QFileInfo info(pfad);
    const QString name = info.fileName();
    const QDir ordner(info.absolutePath());
    const QStringList kandidaten =
        ordner.entryList({name + QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& kandidat : kandidaten) {
        QString rest = kandidat.mid(name.size() + 1);
        const bool unser = rest.startsWith(QLatin1String("neu-"));
        if (unser) rest = rest.mid(4);
        if (rest.size() != 6) continue;
        int klein = 0, gross = 0, ziffer = 0;
        for (QChar c : rest) {
            const char16_t z = c.unicode();
            klein += z >= u'a' && z <= u'z';
            gross += z >= u'A' && z <= u'Z';
            ziffer += z >= u'0' && z <= u'9';
        }
        if (klein + gross + ziffer != 6) continue;
        // A name such as "rekorde.ini.defekt" or "rekorde.ini.backup" is the player's.
        if (!unser && (klein > 0) + (gross > 0) + (ziffer > 0) < 2) continue;
        const QByteArray voll = QFile::encodeName(ordner.filePath(kandidat));
        struct stat st {};
        if (::lstat(voll.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            ::unlink(voll.constData());
    }
}

bool Platzmangel(int fehler) { return fehler == ENOSPC || fehler == EDQUOT || fehler == EFBIG; }

}  // namespace

bool Rekorde::Besser(const Bestes_Spiel& a, const Bestes_Spiel& b) {
    const bool a_gesprengt = a.wuerfe_bis_sprengung > 0, b_gesprengt = b.wuerfe_bis_sprengung > 0;
    if (a_gesprengt != b_gesprengt) return a_gesprengt;
    if (a.wuerfe_bis_sprengung != b.wuerfe_bis_sprengung)
        return a.wuerfe_bis_sprengung < b.wuerfe_bis_sprengung;
    if (a.hoechster_kredit != b.hoechster_kredit) return a.hoechster_kredit > b.hoechster_kredit;
    if (a.datum != b.datum) return a.datum < b.datum;
    return a.kennung < b.kennung;
}

QString Rekorde::Standard_Pfad() {
    const QString ordner = Konfig_Ordner();
    return ordner.isEmpty() ? QString() : ordner + QStringLiteral("/rekorde.ini");
}

Rekorde::Rekorde(QString pfad) : pfad_(std::move(pfad)) {
    if (pfad_.isEmpty()) {
        schreiben_ = false;
        lesefehler_ =
            tr("Es gibt keinen Ordner für die Rekorde: weder XDG_CONFIG_HOME noch HOME "
               "nennen einen absoluten Pfad. In diesem Lauf werden sie nur "
               "mitgezählt, nicht gespeichert.");
        return;
    }
    // Tidying and setting aside happen under the lock; without the folder there is nothing
    // to tidy, and reading alone creates nothing.
    Sperre sperre;
    const bool gesperrt = QFileInfo(QFileInfo(pfad_).absolutePath()).isDir() &&
                          sperre.Nehmen(pfad_ + QStringLiteral(".lock"), Sperre_Warten_ms) ==
                              Sperre::Ergebnis::Gesperrt;
    if (gesperrt) Reste_Entfernen(pfad_);

    Gelesen g;
    QString beiseite;
    switch (Lesen(pfad_, g)) {
    case Datei::Fehlt: break;
    case Datei::Gut:
        gelesen_ = g.werte;
        beste_gelesen_ = g.beste;
        break;
    case Datei::Unlesbar:
        // What cannot be read is never written over: it may hold the player's records.
        schreiben_ = false;
        lesefehler_ = tr("Die Rekorde konnten nicht gelesen werden (%1). In diesem Lauf werden "
                         "sie nur mitgezählt, nicht gespeichert.")
                          .arg(QDir::toNativeSeparators(pfad_));
        break;
    case Datei::Fremder_Verweis:
        schreiben_ = false;
        lesefehler_ = tr("Die Rekorde werden nicht gelesen und nicht gespeichert: %1 ist ein "
                         "Verweis auf eine Datei, die nicht Ihnen gehört. In diesem Lauf werden "
                         "sie nur mitgezählt.")
                          .arg(QDir::toNativeSeparators(pfad_));
        break;
    case Datei::Beschaedigt:
        if (gesperrt && Beiseitelegen(beiseite)) {
            lesefehler_ = tr("Die Datei der Rekorde war beschädigt. Sie wurde als %1 "
                             "beiseitegelegt; die Rekorde beginnen neu.")
                              .arg(QDir::toNativeSeparators(beiseite));
        } else {
            schreiben_ = false;
            lesefehler_ = tr("Die Datei der Rekorde ist beschädigt und konnte nicht "
                             "beiseitegelegt werden (%1). In diesem Lauf werden die Rekorde nur "
                             "mitgezählt, nicht gespeichert.")
                              .arg(QDir::toNativeSeparators(pfad_));
        }
        break;
    }
    werte_ = gelesen_;
    beste_ = beste_gelesen_;
}

// Renames a corrupt file to a free name beside it, so that nothing of it is lost.
bool Rekorde::Beiseitelegen(QString& beiseite) {
    for (int n = 1; n <= 1000; ++n) {
        const QString ziel =
            pfad_ + (n == 1 ? QStringLiteral(".defekt") : QStringLiteral(".defekt-%1").arg(n));
        if (QFileInfo::exists(ziel) || QFileInfo(ziel).isSymLink()) continue;
        if (!QFile::rename(pfad_, ziel)) return false;
        beiseite = ziel;
        return true;
    }
    return false;
}

// Writes this run's pending changes into the file: under the lock, the file is read, the
// changes are added to what it holds now, and the result replaces it. Whatever fails, the
// pending changes stay and go with the next attempt.
void Rekorde::Speichern() {
    if (!schreiben_) return;
    const QString ordner = QFileInfo(pfad_).absolutePath();
    if (!QFileInfo(ordner).isDir()) QDir().mkpath(ordner);

    Sperre sperre;
    switch (sperre.Nehmen(pfad_ + QStringLiteral(".lock"), Sperre_Warten_ms)) {
    case Sperre::Ergebnis::Gesperrt: break;
    case Sperre::Ergebnis::Belegt:
        speicherfehler_ = tr("Die Rekorde konnten nicht gespeichert werden: eine andere Kopie "
                             "des Spiels hält die Sperre %1. Sie werden weiter mitgezählt und "
                             "gespeichert, sobald es wieder geht.")
                              .arg(QDir::toNativeSeparators(pfad_ + QStringLiteral(".lock")));
        return;
    case Sperre::Ergebnis::Unbrauchbar:
        speicherfehler_ = tr("Die Rekorde konnten nicht gespeichert werden: die Sperrdatei %1 "
                             "lässt sich nicht anlegen oder ist keine gewöhnliche Datei. Sie "
                             "werden weiter mitgezählt und gespeichert, sobald es wieder geht.")
                              .arg(QDir::toNativeSeparators(pfad_ + QStringLiteral(".lock")));
        return;
    }

    Gelesen g;
    Werte basis;
    Beste beste_basis;
    switch (Lesen(pfad_, g)) {
    case Datei::Fehlt: break;
    case Datei::Gut:
        basis = g.werte;
        beste_basis = g.beste;
        break;
    case Datei::Unlesbar:
        speicherfehler_ = tr("Die Rekorde konnten nicht gespeichert werden: die Datei %1 ist "
                             "nicht lesbar und wird nicht überschrieben.")
                              .arg(QDir::toNativeSeparators(pfad_));
        return;
    case Datei::Fremder_Verweis:
        speicherfehler_ = tr("Die Rekorde konnten nicht gespeichert werden: %1 ist ein Verweis "
                             "auf eine Datei, die nicht Ihnen gehört, und wird nicht "
                             "überschrieben.")
                              .arg(QDir::toNativeSeparators(pfad_));
        return;
    case Datei::Beschaedigt: {
        QString beiseite;
        if (!Beiseitelegen(beiseite)) {
            speicherfehler_ = tr("Die Rekorde konnten nicht gespeichert werden: die Datei %1 "
                                 "ist beschädigt und konnte nicht beiseitegelegt werden.")
                                  .arg(QDir::toNativeSeparators(pfad_));
            return;
        }
        beschaedigt_ = tr("Die Datei der Rekorde wurde während des Spiels beschädigt. Sie wurde "
                          "als %1 beiseitegelegt; die Rekorde gehen mit dem zuletzt gelesenen "
                          "Stand weiter.")
                           .arg(QDir::toNativeSeparators(beiseite));
        basis = gelesen_;
        beste_basis = beste_gelesen_;
        g = Gelesen{};
        g.ziel = QFile::encodeName(pfad_);
        break;
    }
    }

    const Werte neu = Vereinen(basis, offen_);
    const Beste beste_neu = Vereinen(beste_basis, beste_offen_);
    werte_ = neu;
    beste_ = beste_neu;
    const int fehler = Ersetzen(g, Aufbauen(g, neu, beste_neu));
    if (fehler != 0) {
        gelesen_ = basis;
        beste_gelesen_ = beste_basis;
        speicherfehler_ =
            Platzmangel(fehler)
                ? tr("Die Rekorde konnten nicht gespeichert werden: für %1 reicht der "
                     "Speicherplatz nicht. Sie werden weiter mitgezählt und gespeichert, sobald "
                     "es wieder geht.")
                      .arg(QDir::toNativeSeparators(pfad_))
                : tr("Die Rekorde konnten nicht gespeichert werden: %1 lässt sich nicht "
                     "schreiben. Sie werden weiter mitgezählt und gespeichert, sobald es wieder "
                     "geht.")
                      .arg(QDir::toNativeSeparators(pfad_));
        return;
    }
    gelesen_ = neu;
    offen_ = {};
    beste_gelesen_ = beste_neu;
    beste_offen_.clear();
    speicherfehler_.clear();
}

void Rekorde::Wurf(qint64 kredit, bool bank_gesprengt, int wurf_im_spiel) {
    if (wurf_im_spiel == 1) offen_.spiele = Summe(offen_.spiele, 1);
    offen_.wuerfe = Summe(offen_.wuerfe, 1);
    offen_.hoechster_kredit = std::max(offen_.hoechster_kredit, kredit);
    if (bank_gesprengt) {
        offen_.gesprengt = Summe(offen_.gesprengt, 1);
        offen_.wenigste_wuerfe = Wenigste(offen_.wenigste_wuerfe, wurf_im_spiel);
    }
    werte_ = Vereinen(gelesen_, offen_);

    if (wurf_im_spiel == 1 || spiel_.kennung == 0) {
        spiel_ = {};
        spiel_.kennung = QRandomGenerator::system()->generate64() | 1;
    }
    spiel_.hoechster_kredit = std::max(spiel_.hoechster_kredit, kredit);
    if (bank_gesprengt) spiel_.wuerfe_bis_sprengung = wurf_im_spiel;
    spiel_.datum = QDate::currentDate();
    beste_offen_ = Vereinen(beste_offen_, {spiel_});
    beste_ = Vereinen(beste_gelesen_, beste_offen_);
    Speichern();
}

QString Rekorde::Hinweis() const {
    QStringList teile;
    for (const QString* teil : {&lesefehler_, &beschaedigt_, &speicherfehler_})
        if (!teil->isEmpty()) teile << *teil;
    return teile.join(QLatin1Char('\n'));
}

}  // namespace zarello
