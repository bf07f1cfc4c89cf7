// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "rekorde.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <utility>

namespace zarello {

namespace {

// The format of the file; a file without this mark is not ours and counts as corrupt.
const QString Schluessel_Format = QStringLiteral("Rekorde/Format");
const QString Format = QStringLiteral("1");

struct Feld {
    const char* schluessel;
    qint64 Rekorde::Werte::*wert;
};

const Feld Felder[] = {
    {"Rekorde/Spiele", &Rekorde::Werte::spiele},
    {"Rekorde/Wuerfe", &Rekorde::Werte::wuerfe},
    {"Rekorde/Bank_Gesprengt", &Rekorde::Werte::gesprengt},
    {"Rekorde/Hoechster_Kredit", &Rekorde::Werte::hoechster_kredit},
    {"Rekorde/Wenigste_Wuerfe_Bis_Zur_Sprengung", &Rekorde::Werte::wenigste_wuerfe},
};

}  // namespace

QString Rekorde::Standard_Pfad() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/zarello/rekorde.ini");
}

Rekorde::Rekorde(QString pfad) : pfad_(std::move(pfad)) {
    switch (Lesen(werte_)) {
    case Datei::Fehlt:
    case Datei::Gut: break;
    case Datei::Unlesbar:
        werte_ = {};
        // What cannot be read is never written over: it may hold the player's records.
        schreiben_ = false;
        lesefehler_ = tr("Die Rekorde konnten nicht gelesen werden (%1). In diesem Lauf werden "
                         "sie nur mitgezählt, nicht gespeichert.")
                          .arg(QDir::toNativeSeparators(pfad_));
        break;
    case Datei::Beschaedigt:
        werte_ = {};
        if (Beiseitelegen()) {
            lesefehler_ = tr("Die Datei der Rekorde war beschädigt. Sie wurde als %1 "
                             "beiseitegelegt; die Rekorde beginnen neu.")
                              .arg(QDir::toNativeSeparators(beiseite_));
        } else {
            schreiben_ = false;
            lesefehler_ = tr("Die Datei der Rekorde ist beschädigt und konnte nicht "
                             "beiseitegelegt werden (%1). In diesem Lauf werden die Rekorde nur "
                             "mitgezählt, nicht gespeichert.")
                              .arg(QDir::toNativeSeparators(pfad_));
        }
        break;
    }
}

Rekorde::Datei Rekorde::Lesen(Werte& werte) const {
    const QFileInfo info(pfad_);
    if (!info.exists() && !info.isSymLink()) return Datei::Fehlt;
    if (!info.isFile()) return Datei::Unlesbar;  // a folder or a dangling link in its place
    QFile datei(pfad_);
    if (!datei.open(QIODevice::ReadOnly)) return Datei::Unlesbar;
    if (datei.size() == 0) return Datei::Fehlt;  // holds no records
    datei.close();

    const QSettings einstellungen(pfad_, QSettings::IniFormat);
    switch (einstellungen.status()) {
    case QSettings::NoError: break;
    case QSettings::AccessError: return Datei::Unlesbar;
    case QSettings::FormatError: return Datei::Beschaedigt;
    }
    if (einstellungen.value(Schluessel_Format).toString() != Format) return Datei::Beschaedigt;
    Werte gelesen;
    for (const Feld& f : Felder) {
        const QString schluessel = QString::fromLatin1(f.schluessel);
        if (!einstellungen.contains(schluessel)) continue;
        bool ok = false;
        const qint64 wert = einstellungen.value(schluessel).toString().toLongLong(&ok);
        if (!ok || wert < 0) return Datei::Beschaedigt;
        gelesen.*f.wert = wert;
    }
    werte = gelesen;
    return Datei::Gut;
}

// Renames a corrupt file to a free name beside it, so that nothing of it is lost.
bool Rekorde::Beiseitelegen() {
    for (int n = 1; n <= 1000; ++n) {
        const QString ziel =
            pfad_ + (n == 1 ? QStringLiteral(".defekt") : QStringLiteral(".defekt-%1").arg(n));
        if (QFileInfo::exists(ziel) || QFileInfo(ziel).isSymLink()) continue;
        if (!QFile::rename(pfad_, ziel)) return false;
        beiseite_ = ziel;
        return true;
    }
    return false;
}

// Applies a change to the records and writes them at once. The change is applied to what
// the file holds now, so that two copies of the game running at the same time both count.
void Rekorde::Aendern(const std::function<void(Werte&)>& aenderung) {
    aenderung(werte_);
    if (!schreiben_) return;

    Werte datei;
    switch (Lesen(datei)) {
    case Datei::Gut:
        aenderung(datei);
        werte_ = datei;
        break;
    case Datei::Fehlt: break;
    case Datei::Unlesbar:
        speicherfehler_ = tr("Die Rekorde konnten nicht gespeichert werden: die Datei %1 ist "
                             "nicht lesbar und wird nicht überschrieben.")
                              .arg(QDir::toNativeSeparators(pfad_));
        return;
    case Datei::Beschaedigt:
        if (!Beiseitelegen()) {
            speicherfehler_ = tr("Die Rekorde konnten nicht gespeichert werden: die Datei %1 "
                                 "ist beschädigt und konnte nicht beiseitegelegt werden.")
                                  .arg(QDir::toNativeSeparators(pfad_));
            return;
        }
        break;
    }

    QSettings einstellungen(pfad_, QSettings::IniFormat);
    einstellungen.setValue(Schluessel_Format, Format);
    for (const Feld& f : Felder) {
        einstellungen.setValue(QString::fromLatin1(f.schluessel), QString::number(werte_.*f.wert));
    }
    einstellungen.sync();
    if (einstellungen.status() == QSettings::NoError) {
        speicherfehler_.clear();
    } else {
        speicherfehler_ = tr("Die Rekorde konnten nicht gespeichert werden (%1).")
                              .arg(QDir::toNativeSeparators(pfad_));
    }
}

void Rekorde::Wurf(qint64 kredit, bool bank_gesprengt, int wurf_im_spiel) {
    Aendern([&](Werte& w) {
        if (wurf_im_spiel == 1) ++w.spiele;
        ++w.wuerfe;
        w.hoechster_kredit = std::max(w.hoechster_kredit, kredit);
        if (bank_gesprengt) {
            ++w.gesprengt;
            if (w.wenigste_wuerfe == 0 || wurf_im_spiel < w.wenigste_wuerfe)
                w.wenigste_wuerfe = wurf_im_spiel;
        }
    });
}

QString Rekorde::Hinweis() const {
    if (lesefehler_.isEmpty()) return speicherfehler_;
    if (speicherfehler_.isEmpty()) return lesefehler_;
    return lesefehler_ + QLatin1Char('\n') + speicherfehler_;
}

}  // namespace zarello
