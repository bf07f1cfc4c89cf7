<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>Feld_Tipp</name>
    <message>
        <source>rotes Feld der Diagonale</source>
        <translation>red field on the diagonal</translation>
    </message>
    <message>
        <source>blaues Feld</source>
        <translation>blue field</translation>
    </message>
    <message>
        <source>übriges Feld</source>
        <translation>other field</translation>
    </message>
    <message>
        <source>eine Zahl</source>
        <translation>one number</translation>
    </message>
    <message>
        <source>beide Zahlen</source>
        <translation>both numbers</translation>
    </message>
    <message>
        <source>Pasch</source>
        <translation>double</translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation>no win</translation>
    </message>
    <message>
        <source>Zahlen %1 und %2, %3</source>
        <translation>Numbers %1 and %2, %3</translation>
    </message>
    <message>
        <source>Einsatz: %1</source>
        <translation>Stake: %1</translation>
    </message>
    <message>
        <source>%1: Wahrscheinlichkeit %2</source>
        <translation>%1: probability %2</translation>
    </message>
    <message>
        <source>%1: %2 (%3-fach), Wahrscheinlichkeit %4</source>
        <translation>%1: %2 (%3 times), probability %4</translation>
    </message>
    <message>
        <source>Einsatz: 0; für einen Jeton von %1:</source>
        <translation>Stake: 0; for one chip of %1:</translation>
    </message>
</context>
<context>
    <name>Rekorde</name>
    <message>
        <source>Die Rekorde konnten nicht gelesen werden (%1). In diesem Lauf werden sie nur mitgezählt, nicht gespeichert.</source>
        <translation>The records could not be read (%1). In this run they are only counted, not saved.</translation>
    </message>
    <message>
        <source>Die Datei der Rekorde war beschädigt. Sie wurde als %1 beiseitegelegt; die Rekorde beginnen neu.</source>
        <translation>The file of the records was damaged. It was set aside as %1; the records start afresh.</translation>
    </message>
    <message>
        <source>Die Datei der Rekorde ist beschädigt und konnte nicht beiseitegelegt werden (%1). In diesem Lauf werden die Rekorde nur mitgezählt, nicht gespeichert.</source>
        <translation>The file of the records is damaged and could not be set aside (%1). In this run the records are only counted, not saved.</translation>
    </message>
    <message>
        <source>Die Rekorde konnten nicht gespeichert werden: die Datei %1 ist nicht lesbar und wird nicht überschrieben.</source>
        <translation>The records could not be saved: the file %1 cannot be read and is not overwritten.</translation>
    </message>
    <message>
        <source>Die Rekorde konnten nicht gespeichert werden: die Datei %1 ist beschädigt und konnte nicht beiseitegelegt werden.</source>
        <translation>The records could not be saved: the file %1 is damaged and could not be set aside.</translation>
    </message>
    <message>
        <source>Es gibt keinen Ordner für die Rekorde: weder XDG_CONFIG_HOME noch HOME nennen einen absoluten Pfad. In diesem Lauf werden sie nur mitgezählt, nicht gespeichert.</source>
        <translation>There is no folder for the records: neither XDG_CONFIG_HOME nor HOME names an absolute path. In this run they are only counted, not saved.</translation>
    </message>
    <message>
        <source>Die Rekorde werden nicht gelesen und nicht gespeichert: %1 ist ein Verweis auf eine Datei, die nicht Ihnen gehört. In diesem Lauf werden sie nur mitgezählt.</source>
        <translation>The records are neither read nor saved: %1 is a link to a file that does not belong to you. In this run they are only counted.</translation>
    </message>
    <message>
        <source>Die Rekorde konnten nicht gespeichert werden: eine andere Kopie des Spiels hält die Sperre %1. Sie werden weiter mitgezählt und gespeichert, sobald es wieder geht.</source>
        <translation>The records could not be saved: another copy of the game holds the lock %1. They are still counted and will be saved as soon as possible.</translation>
    </message>
    <message>
        <source>Die Rekorde konnten nicht gespeichert werden: die Sperrdatei %1 lässt sich nicht anlegen oder ist keine gewöhnliche Datei. Sie werden weiter mitgezählt und gespeichert, sobald es wieder geht.</source>
        <translation>The records could not be saved: the lock file %1 cannot be created or is not a regular file. They are still counted and will be saved as soon as possible.</translation>
    </message>
    <message>
        <source>Die Rekorde konnten nicht gespeichert werden: %1 ist ein Verweis auf eine Datei, die nicht Ihnen gehört, und wird nicht überschrieben.</source>
        <translation>The records could not be saved: %1 is a link to a file that does not belong to you and is not written over.</translation>
    </message>
    <message>
        <source>Die Datei der Rekorde wurde während des Spiels beschädigt. Sie wurde als %1 beiseitegelegt; die Rekorde gehen mit dem zuletzt gelesenen Stand weiter.</source>
        <translation>The records file was damaged during play. It was set aside as %1; the records go on from the values last read.</translation>
    </message>
    <message>
        <source>Die Rekorde konnten nicht gespeichert werden: für %1 reicht der Speicherplatz nicht. Sie werden weiter mitgezählt und gespeichert, sobald es wieder geht.</source>
        <translation>The records could not be saved: there is not enough space for %1. They are still counted and will be saved as soon as possible.</translation>
    </message>
    <message>
        <source>Die Rekorde konnten nicht gespeichert werden: %1 lässt sich nicht schreiben. Sie werden weiter mitgezählt und gespeichert, sobald es wieder geht.</source>
        <translation>The records could not be saved: %1 cannot be written. They are still counted and will be saved as soon as possible.</translation>
    </message>
</context>
<context>
    <name>Spiel_Speicher</name>
    <message>
        <source>Das Spiel wird schon von einem anderen laufenden Zarello gemerkt. Dieses Spiel beginnt neu und wird nicht gemerkt.</source>
        <translation>Another running Zarello is already keeping the game. This game starts afresh and is not kept.</translation>
    </message>
    <message>
        <source>Das gemerkte Spiel war beschädigt und wurde als %1 beiseitegelegt. Ein neues Spiel beginnt.</source>
        <translation>The kept game was damaged and was set aside as %1. A new game begins.</translation>
    </message>
    <message>
        <source>Das gemerkte Spiel ist beschädigt und konnte nicht beiseitegelegt werden (%1). Ein neues Spiel beginnt; es wird nicht gemerkt.</source>
        <translation>The kept game is damaged and could not be set aside (%1). A new game begins; it is not kept.</translation>
    </message>
    <message>
        <source>Das Spiel kann nicht gemerkt werden (%1: %2). Es geht weiter, wird aber womöglich nicht fortgesetzt.</source>
        <translation>The game cannot be kept (%1: %2). It goes on, but it may not be continued at the next start.</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Zarello: Mit QT_QPA_PLATFORM=%1 ließ sich keine Anzeige öffnen. Heben Sie die Variable auf oder nennen Sie eine vorhandene Plattform, z. B. QT_QPA_PLATFORM=xcb.</source>
        <translation>Zarello: no display could be opened with QT_QPA_PLATFORM=%1. Unset the variable or name a platform that exists, e.g. QT_QPA_PLATFORM=xcb.</translation>
    </message>
    <message>
        <source>Zarello: Es ließ sich keine Anzeige öffnen, denn DISPLAY ist nicht gesetzt. Starten Sie das Spiel in einer grafischen Sitzung oder nennen Sie ihm die Anzeige, z. B. mit DISPLAY=:0 zarello.</source>
        <translation>Zarello: no display could be opened, because DISPLAY is not set. Start the game in a graphical session or name the display, e.g. with DISPLAY=:0 zarello.</translation>
    </message>
    <message>
        <source>Zarello: Die Anzeige DISPLAY=%1 ließ sich nicht öffnen. Prüfen Sie, ob sie läuft und Sie sie benutzen dürfen, oder nennen Sie eine andere, z. B. mit DISPLAY=:0 zarello.</source>
        <translation>Zarello: the display DISPLAY=%1 could not be opened. Check that it is running and that you may use it, or name another, e.g. with DISPLAY=:0 zarello.</translation>
    </message>
    <message>
        <source>Zarello: Mit -platform %1 ließ sich keine Anzeige öffnen. Lassen Sie die Option weg oder nennen Sie eine vorhandene Plattform, z. B. -platform xcb.</source>
        <translation>Zarello: no display could be opened with -platform %1. Leave the option out or name an existing platform, e.g. -platform xcb.</translation>
    </message>
    <message>
        <source>Zarello: Die Anzeige %1 aus der Option -display ließ sich nicht öffnen. Prüfen Sie, ob sie läuft und Sie sie benutzen dürfen, oder nennen Sie eine andere.</source>
        <translation>Zarello: the display %1 given with the option -display could not be opened. Check that it is running and that you may use it, or name another one.</translation>
    </message>
</context>
<context>
    <name>zarello::Befehlszeile</name>
    <message>
        <source>Zarello, ein Glücksspiel ähnlich dem Roulette, mit drei Hubrik&apos;schen Würfeln auf einem Brett von 9 × 9 Feldern.</source>
        <translation>Zarello, a game of chance much like roulette, played with three Hubrik&apos;ian Dice on a board of 9 × 9 fields.</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe und endet.</source>
        <translation>Shows this help and exits.</translation>
    </message>
    <message>
        <source>Zeigt die Version und endet.</source>
        <translation>Shows the version and exits.</translation>
    </message>
    <message>
        <source>Sprache des Spiels: de (Deutsch) oder en (Englisch). Ohne diese Option wählen LANGUAGE, LC_ALL, LC_MESSAGES und LANG die Sprache.</source>
        <translation>Language of the game: de (German) or en (English). Without this option LANGUAGE, LC_ALL, LC_MESSAGES and LANG choose the language.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>language</translation>
    </message>
    <message>
        <source>Unbekannte Sprache „%1“ für --lang: möglich sind de und en.</source>
        <translation>Unknown language “%1” for --lang: possible are de and en.</translation>
    </message>
    <message>
        <source>Unerwartetes Argument „%1“.</source>
        <translation>Unexpected argument “%1”.</translation>
    </message>
    <message>
        <source>„%1 --help“ zeigt, was möglich ist.</source>
        <translation>“%1 --help” shows what is possible.</translation>
    </message>
</context>
<context>
    <name>zarello::Bestenliste</name>
    <message>
        <source>Die besten Spiele</source>
        <translation>The best games</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Höchster Kredit</source>
        <translation>Highest credit</translation>
    </message>
    <message>
        <source>Würfe bis zur Sprengung</source>
        <translation>Rolls to break the bank</translation>
    </message>
    <message>
        <source>Noch kein Spiel</source>
        <translation>No game yet</translation>
    </message>
    <message>
        <source>Platz %1</source>
        <translation>Place %1</translation>
    </message>
    <message>
        <source>Platz %1, Tag %2</source>
        <translation>Place %1, day %2</translation>
    </message>
    <message>
        <source>Höchster Kredit %1</source>
        <translation>Highest credit %1</translation>
    </message>
    <message>
        <source>Bank gesprengt nach %1 Würfen</source>
        <translation>Bank broken after %1 rolls</translation>
    </message>
    <message>
        <source>Bank nicht gesprengt</source>
        <translation>Bank not broken</translation>
    </message>
</context>
<context>
    <name>zarello::Bilanz_Diagramm</name>
    <message>
        <source>Verlauf des Kredits</source>
        <translation>Course of the credit</translation>
    </message>
    <message>
        <source>Kredit</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Würfe</source>
        <translation>Rolls</translation>
    </message>
    <message>
        <source>Kredit nach jedem Wurf</source>
        <translation>Credit after each roll</translation>
    </message>
    <message>
        <source>erwarteter Kredit</source>
        <translation>expected credit</translation>
    </message>
    <message>
        <source>Noch kein Wurf in diesem Spiel.</source>
        <translation>No roll in this game yet.</translation>
    </message>
</context>
<context>
    <name>zarello::Feld_Knopf</name>
    <message>
        <source>Leertaste oder linke Maustaste setzt einen Jeton, Rücktaste, Entfernen, Minus oder rechte Maustaste nimmt einen zurück, Strg+F1 zeigt die möglichen Gewinne</source>
        <translation>Space or the left mouse button places a chip; Backspace, Delete, minus or the right mouse button takes one back; Ctrl+F1 shows the possible wins</translation>
    </message>
</context>
<context>
    <name>zarello::Fenster_Anzeige</name>
    <message>
        <source>%1 kam %2-mal</source>
        <translation>%1 came up %2 times</translation>
    </message>
    <message>
        <source>Häufigkeit der Zahlen: %1</source>
        <translation>How often the numbers came up: %1</translation>
    </message>
    <message>
        <source>neuester Wurf</source>
        <translation>newest roll</translation>
    </message>
</context>
<context>
    <name>zarello::Meldung</name>
    <message>
        <source>Einsatz zu hoch</source>
        <translation>Stake too high</translation>
    </message>
    <message>
        <source>Sie haben die Bank gesprengt!!!</source>
        <translation>You broke the bank!!!</translation>
    </message>
    <message>
        <source>Sie haben alles verspielt!</source>
        <translation>You have lost everything!</translation>
    </message>
    <message>
        <source>Machen Sie Ihr Spiel!</source>
        <translation>Place your bets!</translation>
    </message>
</context>
<context>
    <name>zarello::Steuerelemente</name>
    <message>
        <source>Spalte %1, Reihe %2: %3</source>
        <translation>Column %1, row %2: %3</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Meldungen des Spiels</source>
        <translation>The game&apos;s messages</translation>
    </message>
    <message>
        <source>Spielnummer</source>
        <translation>Game number</translation>
    </message>
    <message>
        <source>Anzahl der gezählten Würfe</source>
        <translation>Number of counted rolls</translation>
    </message>
    <message>
        <source>Würfeln</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>Würfelt mit den Einsätzen auf dem Brett</source>
        <translation>Rolls the dice with the stakes on the board</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Nimmt alle Einsätze vom Brett</source>
        <translation>Takes all stakes off the board</translation>
    </message>
    <message>
        <source>Einsatz</source>
        <translation>Stake</translation>
    </message>
    <message>
        <source>Summe der Einsätze auf allen Feldern</source>
        <translation>Sum of the stakes on all fields</translation>
    </message>
    <message>
        <source>Gewinn</source>
        <translation>Win</translation>
    </message>
    <message>
        <source>Auszahlung des letzten Wurfs</source>
        <translation>Payout of the last roll</translation>
    </message>
    <message>
        <source>Kredit</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Ihr Guthaben</source>
        <translation>Your credit</translation>
    </message>
    <message>
        <source>Würfel %1</source>
        <translation>Die %1</translation>
    </message>
    <message>
        <source>Skala</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Verlauf Reihe %1, Würfel %2</source>
        <translation>History row %1, die %2</translation>
    </message>
</context>
<context>
    <name>zarello::Vorlesen</name>
    <message>
        <source>Würfel %1, %2 und %3.</source>
        <translation>Dice %1, %2 and %3.</translation>
    </message>
    <message>
        <source>Kein Gewinnfeld.</source>
        <translation>No winning field.</translation>
    </message>
    <message>
        <source>Gewinnfelder: %1.</source>
        <translation>Winning fields: %1.</translation>
    </message>
    <message>
        <source>Gewinn %1, Kredit %2.</source>
        <translation>Win %1, credit %2.</translation>
    </message>
    <message>
        <source>Neues Spiel. Kredit %1.</source>
        <translation>New game. Credit %1.</translation>
    </message>
    <message>
        <source>%1. Einsatz %2.</source>
        <translation>%1. Stake %2.</translation>
    </message>
    <message>
        <source>höchstens %1 auf einem Feld</source>
        <translation>at most %1 on a field</translation>
    </message>
    <message>
        <source>Einsatz gelöscht</source>
        <translation>Stakes cleared</translation>
    </message>
    <message>
        <source>1 Gewinnfeld.</source>
        <translation>1 winning field.</translation>
    </message>
    <message>
        <source>%1 Gewinnfelder.</source>
        <translation>%1 winning fields.</translation>
    </message>
    <message>
        <source>Noch kein Wurf.</source>
        <translation>No roll yet.</translation>
    </message>
    <message>
        <source>Rückgängig: Jeton von Spalte %1, Reihe %2 zurückgenommen. Einsatz %3.</source>
        <translation>Undone: chip taken back from column %1, row %2. Stake %3.</translation>
    </message>
    <message>
        <source>Rückgängig: Jeton auf Spalte %1, Reihe %2 wieder gesetzt. Einsatz %3.</source>
        <translation>Undone: chip placed again on column %1, row %2. Stake %3.</translation>
    </message>
    <message>
        <source>Rückgängig: alle Jetons wieder gesetzt. Einsatz %1.</source>
        <translation>Undone: all chips placed again. Stake %1.</translation>
    </message>
</context>
<context>
    <name>zarello::frm_Bilanz</name>
    <message>
        <source>Bilanz</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Ertrag je gesetztem Jeton</source>
        <translation>Return per chip staked</translation>
    </message>
    <message>
        <source>gesetzt</source>
        <translation>staked</translation>
    </message>
    <message>
        <source>tatsächlich</source>
        <translation>actual</translation>
    </message>
    <message>
        <source>erwartet</source>
        <translation>expected</translation>
    </message>
    <message>
        <source>Diagonale</source>
        <translation>diagonal</translation>
    </message>
    <message>
        <source>übrige Felder</source>
        <translation>other fields</translation>
    </message>
    <message>
        <source>Dieses Spiel</source>
        <translation>This game</translation>
    </message>
    <message>
        <source>Würfe</source>
        <translation>Rolls</translation>
    </message>
    <message>
        <source>Einsatz gesamt</source>
        <translation>Total stake</translation>
    </message>
    <message>
        <source>Gewinn gesamt</source>
        <translation>Total win</translation>
    </message>
    <message>
        <source>Höchster Einzelgewinn</source>
        <translation>Highest single win</translation>
    </message>
    <message>
        <source>Längste Serie ohne Gewinn</source>
        <translation>Longest run without a win</translation>
    </message>
    <message>
        <source>Rekorde aller Spiele</source>
        <translation>Records of all games</translation>
    </message>
    <message>
        <source>Spiele</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Bank gesprengt</source>
        <translation>Bank broken</translation>
    </message>
    <message>
        <source>Höchster Kredit</source>
        <translation>Highest credit</translation>
    </message>
    <message>
        <source>Wenigste Würfe bis zur Sprengung</source>
        <translation>Fewest rolls to break the bank</translation>
    </message>
    <message>
        <source>Wie oft jede Zahl fiel</source>
        <translation>How often each number came up</translation>
    </message>
    <message>
        <source>Zahl</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>gefallen</source>
        <translation>came up</translation>
    </message>
    <message>
        <source>Würfe (%1 davon ohne Spielnummer, da alles verspielt)</source>
        <translation>Rolls (%1 of them without a game number, as everything was lost)</translation>
    </message>
    <message>
        <source>Kredit nach %1 Wurf: %2, erwartet: %3</source>
        <translation>Credit after %1 roll: %2, expected: %3</translation>
    </message>
    <message>
        <source>Kredit nach %1 Würfen: %2, erwartet: %3</source>
        <translation>Credit after %1 rolls: %2, expected: %3</translation>
    </message>
</context>
<context>
    <name>zarello::frm_Erwart</name>
    <message>
        <source>Die Wahrscheinlichkeit zu gewinnen,  kann für zwei Zahlen unterschiedlich hoch sein (blaue Felder (zB: 1 + 5), übrige Felder (zB: 1 + 6)), trotzdem sind deren Erwartungen gleich:</source>
        <translation>The chance of winning can differ between two pairs of numbers (blue fields (e.g. 1 + 5), other fields (e.g. 1 + 6)), yet their expectations are the same:</translation>
    </message>
    <message>
        <source>Vergleich zwischen den Feldern [1] und [5] zu den Feldern [1] und [6]:</source>
        <translation>Comparing the fields [1] and [5] with the fields [1] and [6]:</translation>
    </message>
    <message>
        <source>Felder [1] und [5]        Formel                                              Wahrscheinlichkeit           Auszahlung        Erwartung</source>
        <translation>Fields [1] and [5]        Formula                                          Probability                       Payout               Expected</translation>
    </message>
    <message>
        <source>Spieler verliert                     2/3 * 2/3                                                                       96/216                                     -1                        -96/216</source>
        <translation>Player loses                        2/3 * 2/3                                                                       96/216                                     -1                        -96/216</translation>
    </message>
    <message>
        <source>eine Zahl gewinnt               4 * 1/6 * 5/6 - 2/36                                                     108/216                                     +1/2                  +54/216</source>
        <translation>one number wins                4 * 1/6 * 5/6 - 2/36                                                     108/216                                     +1/2                  +54/216</translation>
    </message>
    <message>
        <source>zwei Zahlen gewinnen        2 * 1/6 * 1/6                                                                 12/216                                      +2                     +24/216</source>
        <translation>both numbers win               2 * 1/6 * 1/6                                                                 12/216                                      +2                     +24/216</translation>
    </message>
    <message>
        <source>Felder [1] und [6]        Formel                                              Wahrscheinlichkeit           Auszahlung        Erwartung</source>
        <translation>Fields [1] and [6]        Formula                                          Probability                       Payout               Expected</translation>
    </message>
    <message>
        <source>Spieler verliert                     2/3 * 5/6 * 5/6                                                            100/216                                     -1                      -100/216</source>
        <translation>Player loses                        2/3 * 5/6 * 5/6                                                            100/216                                     -1                      -100/216</translation>
    </message>
    <message>
        <source>eine Zahl gewinnt               4 * 1/6 * (1/6 * 5/6 + 5/6 * 1/6) + 2* 1/5 * 5/6           100/216                                     +1/2                  +50/216</source>
        <translation>one number wins                4 * 1/6 * (1/6 * 5/6 + 5/6 * 1/6) + 2* 1/5 * 5/6           100/216                                     +1/2                  +50/216</translation>
    </message>
    <message>
        <source>zwei Zahlen gewinnen        2 * 1/6 * 1/6 + 4 * 1/6 * 1/6 * 1/6                                16/216                                      +2                     +32/216</source>
        <translation>both numbers win               2 * 1/6 * 1/6 + 4 * 1/6 * 1/6 * 1/6                                16/216                                      +2                     +32/216</translation>
    </message>
    <message>
        <source>Die Wahrscheinlichkeit für einen bestimmten Pasch auf der Diagonalen  beträgt     1/36</source>
        <translation>The chance of one particular double on the diagonal  is     1/36</translation>
    </message>
    <message>
        <source>Erwartung</source>
        <translation>Expectation</translation>
    </message>
</context>
<context>
    <name>zarello::frm_Regeln</name>
    <message>
        <source>die der Reihe oder die der Spalte, so zahlt die Bank den 1,5 fachen Einsatz,</source>
        <translation>the row&apos;s or the column&apos;s, the bank pays 1.5 times the stake;</translation>
    </message>
    <message>
        <source>kommen beide Zahlen, erhält der Spieler den 3-fachen Einsatz.</source>
        <translation>if both numbers come up, the player receives 3 times the stake.</translation>
    </message>
    <message>
        <source>Zarello:</source>
        <translation>Zarello:</translation>
    </message>
    <message>
        <source>Spielablauf:</source>
        <translation>How to play:</translation>
    </message>
    <message>
        <source>Der Spieler setzt Jetons auf ein oder mehrere Felder indem er mit der linken Maus-</source>
        <translation>The player places chips on one or more fields by clicking the field</translation>
    </message>
    <message>
        <source>Taste das entsprechende Feld anklickt.</source>
        <translation>with the left mouse button.</translation>
    </message>
    <message>
        <source>Der Einsatz auf diesem Feld wird um so höher, je öfter dieses Feld angeklickt wird.</source>
        <translation>The more often a field is clicked, the higher the stake on it.</translation>
    </message>
    <message>
        <source>Der maximale Einsatz auf einem Feld beträgt 90 Euro.</source>
        <translation>The highest stake on one field is 90 euros.</translation>
    </message>
    <message>
        <source>Mit der rechten Maus-Taste können die Einsätze wieder reduziert werden.</source>
        <translation>The right mouse button takes stakes back again.</translation>
    </message>
    <message>
        <source>Das Spiel wird durch die Würfel-Taste ausgelöst.</source>
        <translation>The Roll button throws the dice.</translation>
    </message>
    <message>
        <source>Wenn Sie mit der Maus über die Felder fahren, werden die möglichen Gewinne angezeigt.</source>
        <translation>Pointing at a field with the mouse shows what it can win.</translation>
    </message>
    <message>
        <source>Es wird immer auf zwei Zahlen gesetzt:</source>
        <translation>Every bet is on two numbers:</translation>
    </message>
    <message>
        <source>Die eine Zahl steht in der betreffenden Reihe und</source>
        <translation>one number is that of the field&apos;s row and</translation>
    </message>
    <message>
        <source>die andere in der betreffenden Spalte des ausgewählten Feldes.</source>
        <translation>the other that of the field&apos;s column.</translation>
    </message>
    <message>
        <source>Das Spielbrett besteht aus drei Spielbereichen:</source>
        <translation>The board has three areas:</translation>
    </message>
    <message>
        <source>1) rote Felder der Diagonale</source>
        <translation>1) red fields on the diagonal</translation>
    </message>
    <message>
        <source>2) blaue Felder verstreut</source>
        <translation>2) scattered blue fields</translation>
    </message>
    <message>
        <source>3) übrige Felder</source>
        <translation>3) all other fields</translation>
    </message>
    <message>
        <source>rote Felder der Diagonale:</source>
        <translation>Red fields on the diagonal:</translation>
    </message>
    <message>
        <source>Hier wird auf doppelte Zahlen (Pasch) gespielt.</source>
        <translation>Here you bet on doubles (the same number twice).</translation>
    </message>
    <message>
        <source>Sind beide Zahlen gleich und wurde auf das entsprechende Feld gesetzt,</source>
        <translation>If both numbers are the same and there is a stake on that field,</translation>
    </message>
    <message>
        <source>erhält der Spieler den 30-fachen Einsatz.</source>
        <translation>the player receives 30 times the stake.</translation>
    </message>
    <message>
        <source>blaue Felder verstreut:</source>
        <translation>Scattered blue fields:</translation>
    </message>
    <message>
        <source>Hier wird auf zwei Zahlen gespielt. Kommt nur eine der Zahlen,</source>
        <translation>Here you bet on two numbers. If only one of the numbers comes up,</translation>
    </message>
    <message>
        <source>Hier besteht eine etwas geringere Wahrscheinlichkeit für Doppelgewinne (= 3/54)</source>
        <translation>Double wins are a little less likely here (= 3/54)</translation>
    </message>
    <message>
        <source>als für die übrigen Felder, dafür werden diese durch häufigere Gewinne</source>
        <translation>than on the other fields; this is made up for by more frequent wins</translation>
    </message>
    <message>
        <source>mit einer Zahl wieder ausgeglichen (54/108).</source>
        <translation>with one number (54/108).</translation>
    </message>
    <message>
        <source>übrige Felder:</source>
        <translation>Other fields:</translation>
    </message>
    <message>
        <source>Hier wird auch auf zwei Zahlen gespielt. Kommt nur eine der Zahlen,</source>
        <translation>Here, too, you bet on two numbers. If only one of the numbers comes up,</translation>
    </message>
    <message>
        <source>Hier besteht eine etwas höhere Wahrscheinlichkeit für Doppelgewinne (= 4/54)</source>
        <translation>Double wins are a little more likely here (= 4/54)</translation>
    </message>
    <message>
        <source>als für die blauen Felder, dafür werden diese durch weniger Gewinne</source>
        <translation>than on the blue fields; this is made up for by fewer wins</translation>
    </message>
    <message>
        <source>mit einer Zahl wieder ausgeglichen (50/108).</source>
        <translation>with one number (50/108).</translation>
    </message>
    <message>
        <source>Bei einem Gewinn von einer Millionen haben Sie die Bank gesprengt!!!</source>
        <translation>Win more than a million and you have broken the bank!!!</translation>
    </message>
    <message>
        <source>Zarello – ein Spiel mit den Hubrik&apos;schen Würfeln.</source>
        <translation>Zarello – a game with the Hubrik&apos;ian Dice.</translation>
    </message>
    <message>
        <source>Regeln</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Spielregeln</source>
        <translation>Rules of the game</translation>
    </message>
    <message>
        <source>Tasten:</source>
        <translation>Keys:</translation>
    </message>
    <message>
        <source>Pfeiltasten: von Feld zu Feld;</source>
        <translation>Arrow keys: from field to field;</translation>
    </message>
    <message>
        <source>auf „Würfeln“ und „Löschen“ zurück zum Feld des letzten Jetons.</source>
        <translation>on “Roll” and “Clear” back to the field of the last chip.</translation>
    </message>
    <message>
        <source>Leertaste oder Eingabetaste: einen Jeton setzen, würfeln, löschen.</source>
        <translation>Space or Enter: place a chip, roll, clear.</translation>
    </message>
    <message>
        <source>Rücktaste, Entfernen oder Minus: einen Jeton zurücknehmen.</source>
        <translation>Backspace, Delete or minus: take a chip back.</translation>
    </message>
    <message>
        <source>Strg+F1: die möglichen Gewinne des Feldes. Strg+G: die Gewinnfelder des letzten Wurfs.</source>
        <translation>Ctrl+F1: what the field may win. Ctrl+G: the winning fields of the last roll.</translation>
    </message>
    <message>
        <source>Tab, Umschalt+Tab: zum nächsten, zum vorigen Bedienelement.</source>
        <translation>Tab, Shift+Tab: to the next, to the previous control.</translation>
    </message>
    <message>
        <source>F1 oder Alt+R: Regeln, Alt+H: Hubrik&apos;sche Würfel, Alt+E: Erwartungswerte,</source>
        <translation>F1 or Alt+R: rules, Alt+H: Hubrik&apos;ian dice, Alt+E: expected values,</translation>
    </message>
    <message>
        <source>Alt+B: Bilanz, Alt+Z: Zarello.</source>
        <translation>Alt+B: balance, Alt+Z: Zarello.</translation>
    </message>
    <message>
        <source>Escape schließt ein Infofenster. Strg+N: neues Spiel, Strg+Q: beenden.</source>
        <translation>Escape closes an information window. Ctrl+N: new game, Ctrl+Q: quit.</translation>
    </message>
    <message>
        <source>In diesem Text: Pfeiltasten, Bild auf, Bild ab, Pos1, Ende, Strg+Pos1, Strg+Ende.</source>
        <translation>In this text: arrow keys, Page Up, Page Down, Home, End, Ctrl+Home, Ctrl+End.</translation>
    </message>
</context>
<context>
    <name>zarello::frm_Werbung</name>
    <message>
        <source>Zarello ist ein Glücks-Spiel, ähnlich dem Roulette. Sie setzen auf  einige Felder Ihre Einsätze, die Bank zieht Ihre Einsätze ein und zahlt Ihre Gewinne aus.</source>
        <translation>Zarello is a game of chance, much like roulette. You place your stakes on some fields, the bank collects your stakes and pays out your winnings.</translation>
    </message>
    <message>
        <source>Dieses Spiel ist natürlich auch auf einem Spielbrett mit den original Hubrik&apos;schen Würfeln zu spielen.</source>
        <translation>Of course this game can also be played on a board with the original Hubrik&apos;ian Dice.</translation>
    </message>
    <message>
        <source>Das Spielbrett wird aus Leder gefertigt, die Größe des Spielbretts ist nach Wunsch.</source>
        <translation>The board is made of leather, in the size you wish.</translation>
    </message>
    <message>
        <source>Sollten Sie Interesse haben, so kontaktieren Sie mich:</source>
        <translation>If you are interested, please contact me:</translation>
    </message>
    <message>
        <source>Zarello Team, E-Mail: zarello@example.org</source>
        <translation>Zarello Team, e-mail: zarello@example.org</translation>
    </message>
    <message>
        <source>Weitere Spiele finden Sie auf meiner Homepage:       https://zarello.example.org</source>
        <translation>More games are on my homepage: https://zarello.example.org</translation>
    </message>
    <message>
        <source>Version %1, Lizenz: MIT</source>
        <translation>Version %1, licence: MIT</translation>
    </message>
</context>
<context>
    <name>zarello::frm_Zarello</name>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Regeln</source>
        <translation>&amp;Rules</translation>
    </message>
    <message>
        <source>&amp;Hubrik&apos;sche Würfel</source>
        <translation>&amp;Hubrik&apos;ian Dice</translation>
    </message>
    <message>
        <source>&amp;Erwartungswerte</source>
        <translation>&amp;Expected Values</translation>
    </message>
    <message>
        <source>&amp;Bilanz</source>
        <translation>&amp;Balance</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Spiel &amp;merken</source>
        <translation>&amp;Keep the game</translation>
    </message>
    <message>
        <source>&amp;Schnelle Würfe</source>
        <translation>Quick &amp;rolls</translation>
    </message>
    <message>
        <source>S&amp;prache (ab dem nächsten Start)</source>
        <translation>&amp;Language (from the next start)</translation>
    </message>
    <message>
        <source>&amp;Deutsch</source>
        <translation>&amp;German (Deutsch)</translation>
    </message>
    <message>
        <source>&amp;Englisch (English)</source>
        <translation>&amp;English</translation>
    </message>
</context>
<context>
    <name>zarello::frm_hbw</name>
    <message>
        <source>Hubrik&apos;sche Würfel</source>
        <translation>Hubrik&apos;ian Dice</translation>
    </message>
    <message>
        <source>&amp;Deutsch</source>
        <translation>&amp;German</translation>
    </message>
    <message>
        <source>&amp;Englisch</source>
        <translation>&amp;English</translation>
    </message>
</context>
</TS>
