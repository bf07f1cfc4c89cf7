# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
"""The game as a player meets it in an X session: places on its board in twips, as the
layout gives them, turned into screen pixels at the session's scale."""

from xsitzung import X_Sitzung  # noqa: F401  (the session type the game runs in)

TWIPS_JE_PIXEL = 15
CLIENT_HOEHE = 7365
HINTERGRUND = (0, 0, 64)

# Places of controls in twips: (left, top, width, height).
LBL_OBEN = (7800, 360, 1335, 495)
TXT_KREDIT = (5760, 6720, 1575, 345)
TXT_SPIEL_NR = (7800, 1050, 1335, 285)
CMD_WUERFELN = (7800, 5880, 1335, 615)
WUERFEL = (40 + 195, 6500 + 195, 1000 + 555 - 235, 360)  # the three dice pictures
HINTERGRUND_PUNKT = (1560, 2000)  # free background right of the chart


def feld(c, r):
    """The field of column c and row r, both 1 to 9."""
    return 9 * (c - 1) + (r - 1)


def feld_ort(k):
    c, r = k // 9 + 1, k % 9 + 1
    return (2160 + 600 * (c - 1), 5280 - 600 * (r - 1), 375, 375)


class Spiel:
    def __init__(self, x, programm, skala=1, umgebung=None):
        self.x = x
        self.skala = skala
        env = dict(umgebung or {})
        if skala != 1:
            env["QT_SCALE_FACTOR"] = str(skala)
        self.prozess = x.starten([programm], env)
        self.fenster = x.fenster_suchen("Zarello")
        # Ready once the board is drawn: field 0 is a red field of the diagonal.
        x.warten_bis(lambda: self.farbe_bei(self.mitte(feld_ort(0))) == (255, 0, 0), 15,
                     "the board was never drawn")

    def px(self, twips):
        return round(twips / TWIPS_JE_PIXEL * self.skala)

    def ursprung(self):
        """Screen position of the client area's top-left corner (below the menu bar)."""
        gx, gy, _, hoehe = self.x.geometrie(self.fenster)
        return gx, gy + hoehe - self.px(CLIENT_HOEHE)

    def punkt(self, tx, ty):
        ox, oy = self.ursprung()
        return ox + self.px(tx), oy + self.px(ty)

    def mitte(self, ort):
        links, oben, breite, hoehe = ort
        return self.punkt(links + breite // 2, oben + hoehe // 2)

    def farbe_bei(self, punkt):
        return self.x.bild().pixel(*punkt)

    def ausschnitt(self, ort, bild=None):
        bild = bild or self.x.bild()
        links, oben = self.punkt(ort[0], ort[1])
        return bild.ausschnitt(links, oben, self.px(ort[2]), self.px(ort[3]))

    def leer(self, ort):
        """Whether the place shows nothing but the window's background."""
        pixel = self.ausschnitt(ort)
        return pixel == bytes(HINTERGRUND) * (len(pixel) // 3)

    def klick(self, ort, knopf=1):
        self.x.klick(*self.mitte(ort), knopf=knopf)

    def wuerfel_gezeigt(self):
        """Whether any die picture is drawn."""
        return not self.leer(WUERFEL)

    def warten_auf_wurf(self, frist=15):
        self.x.warten_bis(self.wuerfel_gezeigt, frist, "no dice were drawn")
