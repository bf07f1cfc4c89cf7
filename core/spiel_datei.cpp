// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "spiel_datei.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

#include "wuerfel.h"

namespace zarello {

namespace {

// Spiel_Aus_Text compares the start of the text with this line, so a text of any other format is
// turned away before a single value is read.
constexpr std::string_view Kopf = "Zarello-Spielstand 1";
// The most a single roll can pay: every field at its limit, every one a double on the
// diagonal.
constexpr double Max_Gewinn = Anzahl_Felder * Max_Satz * 30.0;
constexpr int Max_Spiel_Nr = 100'000'000;

// std::to_chars without a format writes the shortest text that from_chars reads back as the same
// double, e.g. 50000 as "50000" and 12.5 as "12.5", whatever the locale; on an error nothing is
// appended.
void Zahl_Anhaengen(std::string& aus, double wert) {
    char puffer[64];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert);
    aus.append(puffer, fehler == std::errc() ? ende : puffer);
}

// Writes the keyword, then each value after one space, all on one line; whole numbers from the
// int16 and int32 arrays become doubles exactly, so they print without a decimal part.
template <class Folge>
void Zeile(std::string& aus, std::string_view wort, const Folge& werte) {
    aus.append(wort);
    for (const auto w : werte) {
        aus.push_back(' ');
        Zahl_Anhaengen(aus, static_cast<double>(w));
    }
    aus.push_back('\n');
}

// A braced list such as {s.Kredit} cannot deduce the template parameter Folge, so such calls land
// here and are passed on as an initializer_list.
void Zeile(std::string& aus, std::string_view wort, std::initializer_list<double> werte) {
    Zeile<std::initializer_list<double>>(aus, wort, werte);
}

// Reads the text word by word.
class Leser {
public:
    // Only a view is kept, so the text must outlive the reader.
    explicit Leser(std::string_view text) : text_(text) {}

    // Skips separators, then returns the run up to the next one; at the end of the text the result
    // is empty, which matches no keyword and no number.
    std::string_view Wort() {
        while (pos_ < text_.size() && Leer(text_[pos_])) ++pos_;
        const std::size_t anfang = pos_;
        while (pos_ < text_.size() && !Leer(text_[pos_])) ++pos_;
        return text_.substr(anfang, pos_ - anfang);
    }
    // The word is consumed even when it does not match; every caller gives up on a mismatch.
    bool Erwarte(std::string_view wort) { return Wort() == wort; }
    // A finite number.
    bool Zahl(double& wert) {
        const std::string_view w = Wort();
        if (w.empty()) return false;
        // The whole word must be consumed, so "12x" fails; isfinite turns away the "inf" and "nan"
        // that from_chars accepts.
        const auto [ende, fehler] = std::from_chars(w.data(), w.data() + w.size(), wert);
        return fehler == std::errc() && ende == w.data() + w.size() && std::isfinite(wert);
    }
    // A whole number between `von` and `bis`.
    template <class T>
    bool Ganz(T& wert, double von, double bis) {
        double d = 0;
        // Everything is checked before the cast, so the cast only sees a whole number inside the
        // range: "2.5" fails on floor, and "91" fails against a limit of 90.
        if (!Zahl(d) || d != std::floor(d) || d < von || d > bis) return false;
        wert = static_cast<T>(d);
        return true;
    }
    // Trailing separators such as a final newline count as the end.
    bool Am_Ende() {
        while (pos_ < text_.size() && Leer(text_[pos_])) ++pos_;
        return pos_ == text_.size();
    }

private:
    static bool Leer(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    std::string_view text_;
    std::size_t pos_ = 0;
};

// True when zahl is on one of the six faces of die wuerfel; wuerfel must be 1 to 3 because it
// indexes the face table.
bool Ist_Flaeche(int wuerfel, int zahl) {
    for (int f = 1; f <= 6; ++f)
        if (Augenzahl(wuerfel, f) == zahl) return true;
    return false;
}

// The three dice of a roll: all 0 (no roll yet) or each a face of its own die.
bool Wurf_Gueltig(const std::array<std::int16_t, 4>& wurf) {
    // Only all three at zero counts as no roll; otherwise each die is checked on its own.
    if (wurf[1] == 0 && wurf[2] == 0 && wurf[3] == 0) return true;
    for (int w = 1; w <= 3; ++w)
        if (!Ist_Flaeche(w, wurf[w])) return false;
    return true;
}

bool Ertrag_Lesen(Leser& l, std::string_view wort, Ertrag& e) {
    // The && chain stops at the first failure; all three numbers must be finite and none below 0.
    return l.Erwarte(wort) && l.Zahl(e.gesetzt) && l.Zahl(e.ausgezahlt) && l.Zahl(e.erwartet) &&
           e.gesetzt >= 0 && e.ausgezahlt >= 0 && e.erwartet >= 0;
}

}  // namespace

std::string Spiel_Text(const Gemerktes_Spiel& spiel) {
    // Starts at point 0, so the whole curve lies between the head and the closing word.
    return Spiel_Kopf(spiel) + Kurven_Zeilen(spiel.bilanz, 0) + std::string(Spiel_Ende);
}

std::string Kurven_Zeilen(const Bilanz_Daten& b, std::size_t ab) {
    std::string aus;
    // Only points present in both curves are written, one line each with credit and expected
    // value; with ab at or past n the result is empty. Example: three points and ab = 1 give the
    // lines of points 1 and 2.
    const std::size_t n = std::min(b.kredit.size(), b.erwartet.size());
    aus.reserve(48 * (n > ab ? n - ab : 0));
    for (std::size_t i = ab; i < n; ++i) {
        Zahl_Anhaengen(aus, b.kredit[i]);
        aus.push_back(' ');
        Zahl_Anhaengen(aus, b.erwartet[i]);
        aus.push_back('\n');
    }
    return aus;
}

// The lines come in the order Spiel_Aus_Text reads them, so a change here needs the same change
// there.
std::string Spiel_Kopf(const Gemerktes_Spiel& spiel) {
    const Spielstand& s = spiel.stand;
    const Bilanz_Daten& b = spiel.bilanz;
    std::string aus;
    aus.reserve(1024);
    aus.append(Kopf);
    aus.push_back('\n');
    Zeile(aus, "kredit", {s.Kredit});
    Zeile(aus, "einsatz", {s.Einsatz});
    Zeile(aus, "gewinn", {s.Gewinn});
    aus.append("gewinn_anzeige ");
    // An empty text would leave no word on the line, so "-" stands for it and the reader maps it
    // back.
    aus.append(spiel.gewinn_text.empty() ? "-" : spiel.gewinn_text);
    aus.push_back('\n');
    // All 81 stakes go on one line, field 0 included.
    Zeile(aus, "satz", s.Satz);
    // Slot 0 of the roll arrays is not written.
    Zeile(aus, "wurf",
          std::initializer_list<double>{double(s.Wurf[1]), double(s.Wurf[2]), double(s.Wurf[3])});
    Zeile(aus, "wurf_alt",
          std::initializer_list<double>{double(s.Wurf_Alt[1]), double(s.Wurf_Alt[2]),
                                        double(s.Wurf_Alt[3])});
    Zeile(aus, "spiel_nr", {double(s.Spiel_Nr)});
    aus.append("verlauf");
    // Rows 1 to 13 and dice 1 to 3 give 39 integers; row and column 0 are left out.
    for (int j = 1; j <= 13; ++j)
        for (int w = 1; w <= 3; ++w) aus.append(" " + std::to_string(s.Verlauf[j][w]));
    aus.push_back('\n');
    aus.append("haeufigkeit");
    for (int z = 1; z <= 9; ++z) aus.append(" " + std::to_string(s.Haeufigkeit[z]));
    aus.push_back('\n');
    Zeile(aus, "summen",
          {b.einsatz_gesamt, b.gewinn_gesamt, b.groesster_gewinn, double(b.serie),
           double(b.laengste_serie)});
    Zeile(aus, "diagonale", {b.diagonale.gesetzt, b.diagonale.ausgezahlt, b.diagonale.erwartet});
    Zeile(aus, "uebrige", {b.uebrige.gesetzt, b.uebrige.ausgezahlt, b.uebrige.erwartet});
    aus.append("gefallen");
    for (int z = 1; z <= 9; ++z) aus.append(" " + std::to_string(b.gefallen[z]));
    aus.push_back('\n');
    // The point count uses the same minimum as Kurven_Zeilen, so it matches the lines written
    // after the head; the reader sizes both curves from it.
    Zeile(aus, "kurve", {double(std::min(b.kredit.size(), b.erwartet.size()))});
    return aus;
}

// Reads in exactly the order Spiel_Kopf writes; the first missing keyword or out-of-range value
// returns nothing and drops the partly filled game.
std::optional<Gemerktes_Spiel> Spiel_Aus_Text(std::string_view text) {
    // substr clamps a text shorter than the head, so the comparison simply fails.
    if (text.substr(0, Kopf.size()) != Kopf) return std::nullopt;
    Leser l(text.substr(Kopf.size()));
    Gemerktes_Spiel g;
    Spielstand& s = g.stand;
    Bilanz_Daten& b = g.bilanz;
    // The chip value is not stored; it is always the game's fixed one.
    s.Jeton = Jeton_Wert;

    if (!l.Erwarte("kredit") || !l.Ganz(s.Kredit, 0, Bank_Grenze)) return std::nullopt;
    // At most 81 fields times 90 each, which is 7290.
    if (!l.Erwarte("einsatz") || !l.Ganz(s.Einsatz, 0, Anzahl_Felder * Max_Satz))
        return std::nullopt;
    // Max_Gewinn is 81 * 90 * 30 = 218700.
    if (!l.Erwarte("gewinn") || !l.Ganz(s.Gewinn, 0, Max_Gewinn)) return std::nullopt;
    if (!l.Erwarte("gewinn_anzeige")) return std::nullopt;
    const std::string_view anzeige = l.Wort();
    if (anzeige != "-") {
        Leser zahl(anzeige);
        double wert = 0;
        // The word must be exactly what Zahl_Text shows for its value: "135" passes, while "0135"
        // and "135.0" fail because Zahl_Text(135) is "135".
        if (!zahl.Ganz(wert, 0, Max_Gewinn) || Zahl_Text(wert) != anzeige) return std::nullopt;
        g.gewinn_text = std::string(anzeige);
    }

    if (!l.Erwarte("satz")) return std::nullopt;
    for (auto& satz : s.Satz) {
        // Each stake must be a multiple of the chip: 20 passes, 25 fails.
        if (!l.Ganz(satz, 0, Max_Satz) || satz % static_cast<int>(Jeton_Wert) != 0)
            return std::nullopt;
    }
    // The stakes are whole numbers far below 2^53, so their double sum is exact and can be
    // compared with ==.
    if (std::accumulate(s.Satz.begin(), s.Satz.end(), 0.0) != s.Einsatz) return std::nullopt;

    if (!l.Erwarte("wurf")) return std::nullopt;
    for (int w = 1; w <= 3; ++w)
        if (!l.Ganz(s.Wurf[w], 0, 9)) return std::nullopt;
    if (!l.Erwarte("wurf_alt")) return std::nullopt;
    for (int w = 1; w <= 3; ++w)
        if (!l.Ganz(s.Wurf_Alt[w], 0, 9)) return std::nullopt;
    // The range 0 to 9 is checked first, then that each die shows one of its own faces.
    if (!Wurf_Gueltig(s.Wurf) || !Wurf_Gueltig(s.Wurf_Alt)) return std::nullopt;

    if (!l.Erwarte("spiel_nr") || !l.Ganz(s.Spiel_Nr, 0, Max_Spiel_Nr)) return std::nullopt;
    if (!l.Erwarte("verlauf")) return std::nullopt;
    // The rows of the rolls shown hold a face of their die (from the 13th roll on, the newest
    // also waits in row 13); the others may keep what an earlier game left.
    const int gefuellt = std::min(s.Spiel_Nr, 12);
    for (int j = 1; j <= 13; ++j) {
        for (int w = 1; w <= 3; ++w) {
            if (!l.Ganz(s.Verlauf[j][w], 0, 9)) return std::nullopt;
            // Example: Spiel_Nr 5 checks rows 1 to 5; Spiel_Nr 20 checks rows 1 to 12 and row 13.
            const bool gezeigt = j <= gefuellt || (j == 13 && s.Spiel_Nr >= 13);
            if (gezeigt && !Ist_Flaeche(w, s.Verlauf[j][w])) return std::nullopt;
        }
    }
    if (!l.Erwarte("haeufigkeit")) return std::nullopt;
    // A bar is wiped when it stands above 44 before a roll; the roll's three dice may then
    // all add to it.
    for (int z = 1; z <= 9; ++z)
        if (!l.Ganz(s.Haeufigkeit[z], 0, Balken_Grenze + 2)) return std::nullopt;

    double serie = 0, laengste = 0;
    // laengste is read with serie as its lower bound, so laengste_serie is never below serie; the
    // totals only need to be finite and not negative.
    if (!l.Erwarte("summen") || !l.Zahl(b.einsatz_gesamt) || !l.Zahl(b.gewinn_gesamt) ||
        !l.Zahl(b.groesster_gewinn) || !l.Ganz(serie, 0, Max_Kurve) ||
        !l.Ganz(laengste, serie, Max_Kurve) || b.einsatz_gesamt < 0 || b.gewinn_gesamt < 0 ||
        b.groesster_gewinn < 0 || b.groesster_gewinn > Max_Gewinn)
        return std::nullopt;
    // Both are whole numbers within Max_Kurve, so the casts to int are exact.
    b.serie = static_cast<int>(serie);
    b.laengste_serie = static_cast<int>(laengste);
    if (!Ertrag_Lesen(l, "diagonale", b.diagonale) || !Ertrag_Lesen(l, "uebrige", b.uebrige))
        return std::nullopt;
    if (!l.Erwarte("gefallen")) return std::nullopt;
    // Each count is at most 3 * Max_Kurve, so the nine of them fit a long long.
    long long gefallen = 0;
    for (int z = 1; z <= 9; ++z) {
        if (!l.Ganz(b.gefallen[z], 0, 3.0 * Max_Kurve)) return std::nullopt;
        gefallen += b.gefallen[z];
    }

    std::size_t laenge = 0;
    // At least one point, the starting one.
    if (!l.Erwarte("kurve") || !l.Ganz(laenge, 1, Max_Kurve)) return std::nullopt;
    const auto wuerfe = static_cast<long long>(laenge) - 1;
    // Each roll adds three dice to gefallen: a curve of 4 points means 3 rolls, so the counts must
    // add up to 9 and laengste_serie can be at most 3.
    if (gefallen != 3 * wuerfe || b.laengste_serie > wuerfe) return std::nullopt;
    // Both curves get the same length, so the writer's minimum of the two gives that length again.
    b.kredit.resize(laenge);
    b.erwartet.resize(laenge);
    for (std::size_t i = 0; i < laenge; ++i) {
        // Credit points stay within the bank's limit plus one roll's largest win; expected values
        // need only be finite and may be negative.
        if (!l.Ganz(b.kredit[i], 0, Bank_Grenze + Max_Gewinn) || !l.Zahl(b.erwartet[i]))
            return std::nullopt;
    }
    // The curves start at the start credit and end at the credit of the game.
    if (b.kredit.front() != Start_Kredit || b.erwartet.front() != Start_Kredit ||
        b.kredit.back() != s.Kredit)
        return std::nullopt;
    // After "ende" only separators may follow.
    if (!l.Erwarte("ende") || !l.Am_Ende()) return std::nullopt;
    return g;
}

}  // namespace zarello
