// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "befehlszeile.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace zarello {

namespace {

// Texts of the command line; tr() gives them their own context.
class Befehlszeilen_Text {
    // tr() looks these texts up under the context named in this macro, zarello::Befehlszeile, not
    // under this class's name, so existing translations stay matched only while that argument is
    // unchanged.
    Q_DECLARE_TR_FUNCTIONS(zarello::Befehlszeile)
public:
    static QString Beschreibung() {
        return tr(
            "Zarello, ein Glücksspiel ähnlich dem Roulette, mit drei Hubrik'schen "
            "Würfeln auf einem Brett von 9 × 9 Feldern.");
    }
    static QString Hilfe() { return tr("Zeigt diese Hilfe und endet."); }
    static QString Version() { return tr("Zeigt die Version und endet."); }
    static QString Sprache() {
        return tr(
            "Sprache des Spiels: de (Deutsch) oder en (Englisch). Ohne diese Option "
            "wählen LANGUAGE, LC_ALL, LC_MESSAGES und LANG die Sprache.");
    }
    static QString Sprachwert() { return tr("Sprache"); }
    static QString Falsche_Sprache(const QString& wert) {
        return tr("Unbekannte Sprache „%1“ für --lang: möglich sind de und en.").arg(wert);
    }
    static QString Ueberzaehlig(const QString& argument) {
        return tr("Unerwartetes Argument „%1“.").arg(argument);
    }
    static QString Hinweis(const QString& programm) {
        return tr("„%1 --help“ zeigt, was möglich ist.").arg(programm);
    }
};

// Each parser needs its own instance, because the option texts are translated when the instance is
// constructed; one built after Sprache_Einstellen has help texts in the chosen language.
struct Optionen {
    QCommandLineOption hilfe{{QStringLiteral("h"), QStringLiteral("help")},
                             Befehlszeilen_Text::Hilfe()};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               Befehlszeilen_Text::Version()};
    QCommandLineOption sprache{QStringLiteral("lang"), Befehlszeilen_Text::Sprache(),
                               Befehlszeilen_Text::Sprachwert()};

    explicit Optionen(QCommandLineParser& leser) {
        leser.setApplicationDescription(Befehlszeilen_Text::Beschreibung());
        leser.addOption(hilfe);
        leser.addOption(version);
        leser.addOption(sprache);
    }
};

// Converts to the local 8-bit encoding and flushes at once, so the text is out before the program
// returns its exit status.
void Ausgeben(std::FILE* ziel, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), ziel);
    std::fflush(ziel);
}

}  // namespace

Befehlszeile Befehlszeile_Auswerten(const QStringList& argumente, std::optional<Sprache> vorgabe) {
    Befehlszeile ergebnis;

    // First pass: only the language, so that everything after speaks it, the parser's own
    // messages included. A wrong value is reported by the second pass.
    {
        QCommandLineParser leser;
        Optionen optionen(leser);
        // The result is ignored here, because an unknown option or a missing value still leaves
        // --lang readable; the second pass reports those errors.
        leser.parse(argumente);
        const auto gewaehlt = Sprache_Aus_Kuerzel(leser.value(optionen.sprache));
        // --lang en gives English whatever vorgabe holds, while --lang xx falls back to vorgabe or
        // the environment here and is rejected at the --lang check below.
        ergebnis.sprache = gewaehlt ? *gewaehlt : vorgabe ? *vorgabe : Sprache_Der_Umgebung();
    }
    // This must come before the second parser is built, so that its help text and its own error
    // messages are in the chosen language.
    Sprache_Einstellen(ergebnis.sprache);

    QCommandLineParser leser;
    Optionen optionen(leser);
    // /usr/bin/zarello becomes zarello, and an empty list uses the fixed name.
    const QString programm =
        argumente.isEmpty() ? QStringLiteral("zarello") : QFileInfo(argumente.first()).fileName();
    // Prints the error with a hint about --help, then returns a copy of the result with status 2.
    const auto fehler = [&](const QString& meldung) {
        Ausgeben(stderr, programm + QStringLiteral(": ") + meldung + QLatin1Char('\n') +
                             Befehlszeilen_Text::Hinweis(programm) + QLatin1Char('\n'));
        ergebnis.ende = 2;
        return ergebnis;
    };
    if (!leser.parse(argumente)) return fehler(leser.errorText());
    // Help is checked first, so with both --help and --version, or with --help and a wrong --lang
    // value, only the help is printed.
    if (leser.isSet(optionen.hilfe)) {
        Ausgeben(stdout, leser.helpText());
        ergebnis.ende = 0;
        return ergebnis;
    }
    if (leser.isSet(optionen.version)) {
        Ausgeben(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') +
                             QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        ergebnis.ende = 0;
        return ergebnis;
    }
    if (leser.isSet(optionen.sprache) && !Sprache_Aus_Kuerzel(leser.value(optionen.sprache))) {
        return fehler(Befehlszeilen_Text::Falsche_Sprache(leser.value(optionen.sprache)));
    }
    // Only the first surplus argument is named, so for "a b" the message names a.
    if (!leser.positionalArguments().isEmpty()) {
        return fehler(Befehlszeilen_Text::Ueberzaehlig(leser.positionalArguments().first()));
    }
    // ende stays empty, and the caller goes on to start the game.
    return ergebnis;
}

}  // namespace zarello
