// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// Texts shown before the application object exists come in the language of --lang or the
// environment, read straight from the game's translation.
#include <QTest>
#include <vector>

#include "sprache.h"

using namespace zarello;

// Runs with no application object, so the language is chosen and read the way the program does
// before one exists.
class Vorab_Test : public QObject {
    Q_OBJECT

private slots:
    void Sprache_Der_Argumente_Oder_Der_Umgebung_data();
    void Sprache_Der_Argumente_Oder_Der_Umgebung();
};

// Each row gives the LANG value, the arguments after the program name and the expected text; an
// unknown --lang value such as fr falls back to the locale, and a bare --lang leaves LANG C to
// choose German.
void Vorab_Test::Sprache_Der_Argumente_Oder_Der_Umgebung_data() {
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QList<QByteArray>>("argumente");
    QTest::addColumn<QString>("erwartet");
    const QString de = QStringLiteral("Einsatz zu hoch");
    const QString en = QStringLiteral("Stake too high");
    using L = QList<QByteArray>;
    QTest::newRow("C locale") << QByteArray("C") << L{} << de;
    QTest::newRow("English locale") << QByteArray("en_US.UTF-8") << L{} << en;
    QTest::newRow("--lang en") << QByteArray("C") << L{"--lang", "en"} << en;
    QTest::newRow("--lang=de over the locale") << QByteArray("en_US.UTF-8") << L{"--lang=de"} << de;
    QTest::newRow("wrong --lang: the locale") << QByteArray("en_GB") << L{"--lang", "fr"} << en;
    QTest::newRow("--lang without value") << QByteArray("C") << L{"--lang"} << de;
}

void Vorab_Test::Sprache_Der_Argumente_Oder_Der_Umgebung() {
    QFETCH(QByteArray, lang);
    QFETCH(QList<QByteArray>, argumente);
    QFETCH(QString, erwartet);
    QVERIFY(!QCoreApplication::instance());
    // The other variables are emptied, which the Umgebung rows treat like unset ones, so only LANG
    // and the arguments decide.
    qputenv("LANGUAGE", "");
    qputenv("LC_ALL", "");
    qputenv("LC_MESSAGES", "");
    qputenv("LANG", lang);
    // argv begins with the program name, as main receives it; its pointers stay valid while
    // argumente lives.
    std::vector<const char*> argv{"zarello"};
    for (const QByteArray& a : argumente) argv.push_back(a.constData());
    Vorab_Sprache_Waehlen(int(argv.size()), argv.data());
    QCOMPARE(Vorab_Uebersetzt("zarello::Meldung", "Einsatz zu hoch"), erwartet);
}

QTEST_APPLESS_MAIN(Vorab_Test)
#include "vorab_test.moc"
