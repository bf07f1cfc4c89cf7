// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// The language: chosen from the environment as gettext chooses, German exactly as written
// in the code, English complete, and Qt's own texts in the program's language.
#include <QAccessible>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "ansage.h"
#include "brett.h"
#include "feld_knopf.h"
#include "feld_tipp.h"
#include "fenster.h"
#include "fenster_anzeige.h"
#include "frm_hbw.h"
#include "frm_regeln.h"
#include "gezeigtes_fenster.h"
#include "meldungen.h"
#include "spiel.h"
#include "sprache.h"
#include "texte.h"

using namespace zarello;
using Texttabelle = QMap<QString, QString>;

class Sprache_Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void Umgebung_data();
    void Umgebung();
    void Kuerzel();
    void Texte_In_Der_Sprache_Der_Umgebung();
    void Texte_Wort_Fuer_Wort();
    void Ansage_Wort_Fuer_Wort();
    void Qt_Eigene_Texte();
    void Wuerfelfenster_Beginnt_In_Der_Programmsprache();
    void Felder_Beschreiben_Was_Ihr_Tipp_Zeigt();

private:
    // Every text of every window, the messages of the game and the odds a field shows.
    static Texttabelle Alle_Texte() {
        Texttabelle alle;
        const test::Alle_Fenster fenster;
        for (QWidget* f : fenster) alle.insert(test::Texte(*f));
        for (const char* meldung : Meldungen) {
            alle.insert(QStringLiteral("Meldung ") + QString::fromUtf8(meldung),
                        Meldung_Uebersetzt(meldung));
        }
        for (Feldindex k : {0, 4, 9}) {  // diagonal, blue, other
            for (int satz : {0, 20}) {   // an empty field shows what one chip would win
                const QStringList zeilen = Feld_Tipp(k, satz, 10).split(QLatin1Char('\n'));
                for (int i = 0; i < zeilen.size(); ++i) {
                    alle.insert(QStringLiteral("Feld_Tipp %1 %2 line %3").arg(k).arg(satz).arg(i),
                                zeilen[i]);
                }
            }
        }
        return alle;
    }
    // The language this run of the test is started for (set by CTest with the locale).
    static Sprache Erwartet() {
        return qgetenv("ERWARTETE_SPRACHE") == "en" ? Sprache::Englisch : Sprache::Deutsch;
    }
    // A text a translation leaves as it is: no letters but the game's name.
    static bool Sprachfrei(QString text) {
        text.remove(QStringLiteral("Zarello"));
        return !text.contains(QRegularExpression(QStringLiteral("\\p{L}")));
    }

    Texttabelle quelltexte_;  // every text before any translation is installed
};

void Sprache_Test::initTestCase() {
    // The texts as written, with German numbers ("1,5-fach") as the game has always shown them.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    quelltexte_ = Alle_Texte();
    for (const char* fenster :
         {"frm_Zarello", "frm_Regeln", "frm_hbw", "frm_Erwart", "frm_Werbung", "frm_Bilanz"}) {
        const QString titel = QString::fromLatin1(fenster) + QStringLiteral("/") +
                              QString::fromLatin1(fenster) + QStringLiteral(" title");
        QVERIFY2(quelltexte_.contains(titel), fenster);
    }
}

void Sprache_Test::Umgebung_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lc_all");
    QTest::addColumn<QString>("lc_messages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("englisch");
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << ""
                                 << "" << false;
    QTest::newRow("C") << ""
                       << ""
                       << ""
                       << "C" << false;
    QTest::newRow("C.UTF-8") << ""
                             << ""
                             << ""
                             << "C.UTF-8" << false;
    QTest::newRow("POSIX") << ""
                           << ""
                           << ""
                           << "POSIX" << false;
    QTest::newRow("German") << ""
                            << ""
                            << ""
                            << "de_DE.UTF-8" << false;
    QTest::newRow("English") << ""
                             << ""
                             << ""
                             << "en_US.UTF-8" << true;
    QTest::newRow("British with modifier") << ""
                                           << ""
                                           << ""
                                           << "en_GB.UTF-8@euro" << true;
    QTest::newRow("French: the program's own") << ""
                                               << ""
                                               << ""
                                               << "fr_FR.UTF-8" << false;
    QTest::newRow("LC_MESSAGES over LANG") << ""
                                           << ""
                                           << "en_US.UTF-8"
                                           << "de_DE.UTF-8" << true;
    QTest::newRow("LC_ALL over LC_MESSAGES") << ""
                                             << "de_DE.UTF-8"
                                             << "en_US.UTF-8"
                                             << "" << false;
    QTest::newRow("LC_ALL C over LANG") << ""
                                        << "C"
                                        << ""
                                        << "en_US.UTF-8" << false;
    QTest::newRow("LANGUAGE over the locale") << "en"
                                              << ""
                                              << ""
                                              << "de_DE.UTF-8" << true;
    QTest::newRow("LANGUAGE ignored with C") << "en"
                                             << "C"
                                             << ""
                                             << "" << false;
    QTest::newRow("LANGUAGE list, first known") << "fr:en_GB:de"
                                                << ""
                                                << ""
                                                << "de_AT" << true;
    QTest::newRow("LANGUAGE list, German first") << "it:de:en"
                                                 << ""
                                                 << ""
                                                 << "en_US" << false;
    QTest::newRow("LANGUAGE unknown only") << "fr"
                                           << ""
                                           << ""
                                           << "en_US.UTF-8" << false;
}

void Sprache_Test::Umgebung() {
    QFETCH(QString, language);
    QFETCH(QString, lc_all);
    QFETCH(QString, lc_messages);
    QFETCH(QString, lang);
    QFETCH(bool, englisch);
    const QMap<QByteArray, QString> werte{
        {"LANGUAGE", language}, {"LC_ALL", lc_all}, {"LC_MESSAGES", lc_messages}, {"LANG", lang}};
    const Sprache sprache =
        Sprache_Der_Umgebung([&](const char* name) { return werte.value(name); });
    QCOMPARE(sprache, englisch ? Sprache::Englisch : Sprache::Deutsch);
}

void Sprache_Test::Kuerzel() {
    QCOMPARE(Sprache_Aus_Kuerzel(QStringLiteral("de")), Sprache::Deutsch);
    QCOMPARE(Sprache_Aus_Kuerzel(QStringLiteral("EN")), Sprache::Englisch);
    for (const char* falsch : {"", "fr", "english", "de_DE"}) {
        QVERIFY2(!Sprache_Aus_Kuerzel(QString::fromLatin1(falsch)), falsch);
    }
}

// German: every text exactly as in the code. English: every text with words translated,
// with no German letter left.
void Sprache_Test::Texte_In_Der_Sprache_Der_Umgebung() {
    QCOMPARE(Sprache_Der_Umgebung(), Erwartet());
    Sprache_Einstellen(Sprache_Der_Umgebung());
    const Texttabelle texte = Alle_Texte();
    QCOMPARE(texte.keys(), quelltexte_.keys());
    if (Erwartet() == Sprache::Deutsch) {
        for (auto it = quelltexte_.cbegin(); it != quelltexte_.cend(); ++it) {
            const QByteArray ort = it.key().toUtf8() + ": " + texte.value(it.key()).toUtf8() +
                                   " instead of " + it.value().toUtf8();
            QVERIFY2(texte.value(it.key()) == it.value(), ort.constData());
        }
        QVERIFY(Regeln_Text().startsWith(QStringLiteral("Zarello:\r\n\r\nSpielablauf:\r\n")));
        return;
    }
    static const QRegularExpression deutsch(QStringLiteral("[äöüÄÖÜß]"));
    for (auto it = quelltexte_.cbegin(); it != quelltexte_.cend(); ++it) {
        const QString englisch = texte.value(it.key());
        const QByteArray ort = it.key().toUtf8() + ": " + englisch.toUtf8();
        QVERIFY2(!englisch.contains(deutsch), ort.constData());
        if (!Sprachfrei(it.value())) QVERIFY2(englisch != it.value(), ort.constData());
        // Runs of blanks line up the columns of the expected values; elsewhere a sentence
        // reads with single blanks.
        if (!it.key().startsWith(QStringLiteral("frm_Erwart/")))
            QVERIFY2(!englisch.contains(QStringLiteral("  ")), ort.constData());
    }
    // The rules line by line: each line with words is translated.
    const QStringList regeln = Regeln_Text().split(QStringLiteral("\r\n"));
    Sprache_Einstellen(Sprache::Deutsch);
    const QStringList regeln_de = Regeln_Text().split(QStringLiteral("\r\n"));
    Sprache_Einstellen(Sprache::Englisch);
    QCOMPARE(regeln.size(), regeln_de.size());
    for (int i = 0; i < regeln.size(); ++i) {
        if (!Sprachfrei(regeln_de[i])) QVERIFY2(regeln[i] != regeln_de[i], qPrintable(regeln[i]));
    }
}

namespace {

// One text per line: "where<TAB>text", with a backslash, tab, carriage return and line feed
// inside a text written \\, \t, \r and \n.
QString Zeile(const QString& ort, QString text) {
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('\t'), QStringLiteral("\\t"))
        .replace(QLatin1Char('\r'), QStringLiteral("\\r"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return ort + QLatin1Char('\t') + text;
}

}  // namespace

// Every text of every window, the rules, the dice description, the messages and the odds of
// the fields with their numbers filled in, word for word as the players of the language read
// them (texte_de.txt, texte_en.txt beside this test). After a deliberate change of texts,
// ZARELLO_TEXTE_SCHREIBEN=1 writes the file of the language anew, for review.
void Sprache_Test::Texte_Wort_Fuer_Wort() {
    Sprache_Einstellen(Erwartet());
    Texttabelle texte = Alle_Texte();
    texte.insert(QStringLiteral("Regeln_Text"), Regeln_Text());
    texte.insert(QStringLiteral("Hbw_Text 1"), Hbw_Text(1));
    texte.insert(QStringLiteral("Hbw_Text 2"), Hbw_Text(2));
    QStringList ist;
    for (auto it = texte.cbegin(); it != texte.cend(); ++it) ist << Zeile(it.key(), it.value());

    QFile datei(QStringLiteral(ZARELLO_TEXTE_ORDNER "/texte_%1.txt")
                    .arg(Erwartet() == Sprache::Englisch ? "en" : "de"));
    if (qEnvironmentVariableIsSet("ZARELLO_TEXTE_SCHREIBEN")) {
        QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write((ist.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        QSKIP("texts written");
    }
    QVERIFY2(datei.open(QIODevice::ReadOnly), qPrintable(datei.fileName()));
    const QStringList soll =
        QString::fromUtf8(datei.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList fehler;
    for (const QString& z : soll)
        if (!ist.contains(z)) fehler << QStringLiteral("expected: ") + z;
    for (const QString& z : ist)
        if (!soll.contains(z)) fehler << QStringLiteral("shown:    ") + z;
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
}

// What a screen reader says after a roll and at a new game, with its figures filled in, word
// for word in the language of the program.
void Sprache_Test::Ansage_Wort_Fuer_Wort() {
    Sprache_Einstellen(Erwartet());
    // The games played here keep their records apart from the texts compared above.
    const QTemporaryDir eigene_rekorde;
    const QByteArray vorher = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", eigene_rekorde.path().toLocal8Bit());
    const auto zurueck = qScopeGuard([&vorher] { qputenv("XDG_CONFIG_HOME", vorher); });
    test::Testspiel spiel;
    QVERIFY(spiel.fenster);
    auto* ansage = spiel.fenster->findChild<Ansage*>();
    QVERIFY(ansage);
    for (Feldindex k : {Feld(5, 5), Feld(5, 3), Feld(1, 1)}) {
        QTest::mouseClick(
            spiel.fenster->findChild<QPushButton*>(QStringLiteral("cmd_Feld_%1").arg(k)),
            Qt::LeftButton);
    }
    spiel.wuerfel = test::Wuerfel_Mit(5, 5, 3);
    QTest::mouseClick(spiel.fenster->findChild<QPushButton*>("cmd_Wuerfeln"), Qt::LeftButton);
    const bool englisch = Erwartet() == Sprache::Englisch;
    QCOMPARE(ansage->Text(),
             englisch
                 ? QStringLiteral("Dice 5, 5 and 3. 2 winning fields. Win 330, credit 50300.")
                 : QStringLiteral("Würfel 5, 5 und 3. 2 Gewinnfelder. Gewinn 330, Kredit 50300."));
    spiel.fenster->findChild<QAction*>("mnu_neu")->trigger();
    QCOMPARE(ansage->Text(), englisch ? QStringLiteral("New game. Credit 50000.")
                                      : QStringLiteral("Neues Spiel. Kredit 50000."));
}

// The context menu of a text box reads German in the German program, English in the English.
void Sprache_Test::Qt_Eigene_Texte() {
    Sprache_Einstellen(Erwartet());
    QLineEdit box;
    std::unique_ptr<QMenu> menue(box.createStandardContextMenu());
    QStringList eintraege;
    for (QAction* a : menue->actions()) eintraege << a->text();
    const QString rueckgaengig =
        Erwartet() == Sprache::Deutsch ? QStringLiteral("&Rückgängig") : QStringLiteral("&Undo");
    QVERIFY2(eintraege.first().startsWith(rueckgaengig), qPrintable(eintraege.join(u'|')));
}

// The dice window opens in the program's language; its own menu still switches both ways.
void Sprache_Test::Wuerfelfenster_Beginnt_In_Der_Programmsprache() {
    Sprache_Einstellen(Erwartet());
    frm_hbw f;
    QCOMPARE(f.Sprache(), std::int16_t(Erwartet() == Sprache::Englisch ? 2 : 1));
    f.mnu_deutsch()->trigger();
    QCOMPARE(f.Sprache(), std::int16_t(1));
    f.mnu_englisch()->trigger();
    QCOMPARE(f.Sprache(), std::int16_t(2));
}

// A screen reader hears on every field, from the first frame on, the figures its tooltip
// shows: at start every field is empty and tells what one chip of 10 would win.
void Sprache_Test::Felder_Beschreiben_Was_Ihr_Tipp_Zeigt() {
    Sprache_Einstellen(Erwartet());
    frm_Zarello fenster;
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    const QString einsatz = Erwartet() == Sprache::Deutsch
                                ? QStringLiteral("Einsatz: 0; für einen Jeton von 10:")
                                : QStringLiteral("Stake: 0; for one chip of 10:");
    const QList<Feld_Knopf*> felder = fenster.findChildren<Feld_Knopf*>();
    QCOMPARE(felder.size(), Anzahl_Felder);
    for (Feld_Knopf* feld : felder) {
        QHelpEvent zeigen(QEvent::ToolTip, QPoint(2, 2), feld->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(feld, &zeigen);
        const QString tipp = QToolTip::text();
        QCOMPARE(tipp.section(QLatin1Char('\n'), 1, 1), einsatz);
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(feld);
        QVERIFY(zugang);
        const QString beschreibung = zugang->text(QAccessible::Description);
        QVERIFY2(beschreibung.startsWith(tipp + QLatin1Char('\n')),
                 qPrintable(feld->Name() + QStringLiteral(": ") + beschreibung));
    }
    QToolTip::hideText();
}

QTEST_MAIN(Sprache_Test)
#include "sprache_test.moc"
