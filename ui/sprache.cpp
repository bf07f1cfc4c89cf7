// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "sprache.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace zarello {

namespace {

Sprache aktuelle_sprache = Sprache::Deutsch;
std::optional<Sprache> vorab_sprache;  // chosen before the application exists
bool eingestellt = false;              // Sprache_Einstellen has installed the translation
// Children of the application, so they go with it.
QPointer<QTranslator> spiel_uebersetzer;  // the game's own texts
QPointer<QTranslator> qt_uebersetzer;     // Qt's texts

// Qt's own German texts. Every text the game translates would otherwise be looked up in
// them too, in vain, hundreds of times at start-up: only Qt's own contexts, which all begin
// with "Q" (QLineEdit, QShortcut, QCommandLineParser, …), are searched. The file is read when
// Qt first asks for one of its texts (a context menu, a message box, a key's name), not at
// start-up, where no window shows one.
class Qt_Uebersetzer : public QTranslator {
public:
    Qt_Uebersetzer(const QString& datei, const QString& ordner, QObject* eltern)
        : QTranslator(eltern), datei_(datei), ordner_(ordner) {}

    // Whether the file is there to be read.
    bool Vorhanden() const {
        return QFileInfo::exists(ordner_ + u'/' + datei_ + QStringLiteral(".qm"));
    }

    bool isEmpty() const override { return false; }
    QString translate(const char* kontext, const char* text, const char* unterscheidung,
                      int n) const override {
        if (!kontext || kontext[0] != 'Q') return QString();
        // Qt asks every translation for the direction of its language as it is installed.
        // German reads left to right, as the untranslated answer says.
        if (qstrcmp(text, "QT_LAYOUT_DIRECTION") == 0) return QString();
        if (!gelesen_) {
            gelesen_ = true;
            // A file that cannot be read leaves Qt's texts untranslated.
            if (!inhalt_.load(datei_, ordner_)) return QString();
        }
        return inhalt_.translate(kontext, text, unterscheidung, n);
    }

private:
    QString datei_;
    QString ordner_;
    mutable bool gelesen_ = false;
    mutable QTranslator inhalt_;
};

// The language part of a locale name: "en" of "en_GB.UTF-8@euro".
QString Sprachteil(const QString& name) {
    qsizetype ende = name.size();
    for (QChar trenner : {QLatin1Char('_'), QLatin1Char('.'), QLatin1Char('@')}) {
        const qsizetype i = name.indexOf(trenner);
        if (i >= 0 && i < ende) ende = i;
    }
    return name.left(ende);
}

std::optional<Sprache> Sprache_Des_Namens(const QString& name) {
    const QString teil = Sprachteil(name);
    if (teil == QLatin1String("de")) return Sprache::Deutsch;
    if (teil == QLatin1String("en")) return Sprache::Englisch;
    return std::nullopt;
}

void Entfernen(QPointer<QTranslator>& uebersetzer) {
    delete uebersetzer;  // a translator removes itself from the application
    uebersetzer = nullptr;
}

// Installs `neu` if it has its texts; a missing file leaves that part untranslated.
void Installieren(QPointer<QTranslator>& uebersetzer, QTranslator* neu, bool vorhanden) {
    if (vorhanden && QCoreApplication::installTranslator(neu)) {
        uebersetzer = neu;
    } else {
        delete neu;
    }
}

}  // namespace

Sprache Sprache_Der_Umgebung(const Umgebung_Lesen& lesen) {
    QString ort;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        ort = lesen(name);
        if (!ort.isEmpty()) break;
    }
    const QString teil = Sprachteil(ort);
    if (teil.isEmpty() || teil == QLatin1String("C") || teil == QLatin1String("POSIX")) {
        return Sprache::Deutsch;
    }
    const QString liste = lesen("LANGUAGE");
    const QStringList wuensche =
        liste.isEmpty() ? QStringList{ort} : liste.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& wunsch : wuensche) {
        if (const auto sprache = Sprache_Des_Namens(wunsch)) return *sprache;
    }
    return Sprache::Deutsch;
}

Sprache Sprache_Der_Umgebung() {
    return Sprache_Der_Umgebung(
        [](const char* name) { return QString::fromLocal8Bit(qgetenv(name)); });
}

std::optional<Sprache> Sprache_Aus_Kuerzel(const QString& kuerzel) {
    const QString klein = kuerzel.toLower();
    if (klein == QLatin1String("de")) return Sprache::Deutsch;
    if (klein == QLatin1String("en")) return Sprache::Englisch;
    return std::nullopt;
}

void Sprache_Einstellen(Sprache sprache) {
    Entfernen(spiel_uebersetzer);
    Entfernen(qt_uebersetzer);
    aktuelle_sprache = sprache;
    eingestellt = true;
    if (sprache == Sprache::Englisch) {
        // Qt's own texts are English already.
        auto* neu = new QTranslator(QCoreApplication::instance());
        Installieren(spiel_uebersetzer, neu,
                     neu->load(QStringLiteral("zarello_en"), QStringLiteral(":/i18n")));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    } else {
        auto* neu = new Qt_Uebersetzer(QStringLiteral("qtbase_de"),
                                       QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                       QCoreApplication::instance());
        Installieren(qt_uebersetzer, neu, neu->Vorhanden());
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
}

Sprache Aktuelle_Sprache() { return aktuelle_sprache; }

void Vorab_Sprache_Waehlen(int argc, const char* const* argv) {
    vorab_sprache = Sprache_Der_Umgebung();
    const QLatin1String option("--lang");
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        QString wert;
        if (argument == option && i + 1 < argc) {
            wert = QString::fromLocal8Bit(argv[i + 1]);
        } else if (argument.startsWith(option + QLatin1Char('='))) {
            wert = argument.mid(option.size() + 1);
        } else {
            continue;
        }
        if (const auto gewaehlt = Sprache_Aus_Kuerzel(wert)) vorab_sprache = gewaehlt;
        break;
    }
}

QString Vorab_Uebersetzt(const char* kontext, const char* text) {
    // While the application is still being made (the toolkit finding no display), it exists
    // already, but nothing is installed in it yet.
    if (eingestellt) return QCoreApplication::translate(kontext, text);
    if (vorab_sprache.value_or(Sprache_Der_Umgebung()) == Sprache::Englisch) {
        QTranslator englisch;
        if (englisch.load(QStringLiteral("zarello_en"), QStringLiteral(":/i18n"))) {
            const QString uebersetzt = englisch.translate(kontext, text);
            if (!uebersetzt.isEmpty()) return uebersetzt;
        }
    }
    return QString::fromUtf8(text);
}

}  // namespace zarello
