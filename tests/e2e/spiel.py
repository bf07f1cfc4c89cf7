# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
"""The game as a player meets it in an X session: places on its board in logical pixels of
the client area, turned into screen pixels at the session's scale. The places come from the
table the build writes from the layout itself (ZARELLO_STEUERELEMENTE)."""

import json
import os

from xsitzung import X_Sitzung  # noqa: F401  (the session type the game runs in)

with open(os.environ["ZARELLO_STEUERELEMENTE"], encoding="utf-8") as _datei:
    ORTE = {name: tuple(ort) for name, ort in json.load(_datei).items()}
"""Places by control name: (left, top, width, height)."""

CLIENT_HOEHE = ORTE["client"][3]
HINTERGRUND = (0, 0, 64)

LBL_OBEN = ORTE["lbl_oben"]
TXT_KREDIT = ORTE["txt_Kredit"]
TXT_SPIEL_NR = ORTE["txt_Spiel_Nr"]
CMD_WUERFELN = ORTE["cmd_Wuerfeln"]
BRETT = ORTE["Shape1"]  # the black square behind the fields
# The three dice pictures, from the left edge of the first to the right edge of the third.
WUERFEL = (ORTE["wuerfel_1"][0], ORTE["wuerfel_1"][1],
           ORTE["wuerfel_3"][0] + ORTE["wuerfel_3"][2] - ORTE["wuerfel_1"][0], ORTE["wuerfel_1"][3])
# Free background right of the chart, inside the strip of drawn figures.
_DIAGRAMM = ORTE["Diagramm_Text"]
HINTERGRUND_PUNKT = ((_DIAGRAMM[0] + _DIAGRAMM[2] + ORTE["zeichenstreifen"][2]) // 2,
                     _DIAGRAMM[1] + _DIAGRAMM[3] // 6)


def feld(c, r):
    """The field of column c and row r, both 1 to 9."""
    return 9 * (c - 1) + (r - 1)


def feld_ort(k):
    return ORTE[f"cmd_Feld_{k}"]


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

    def px(self, pixel):
        """Screen pixels of a length in logical pixels."""
        return round(pixel * self.skala)

    def ursprung(self):
        """Screen position of the client area's top-left corner (below the menu bar)."""
        gx, gy, _, hoehe = self.x.geometrie(self.fenster)
        return gx, gy + hoehe - self.px(CLIENT_HOEHE)

    def punkt(self, px, py):
        ox, oy = self.ursprung()
        return ox + self.px(px), oy + self.px(py)

    def mitte(self, ort):
        links, oben, breite, hoehe = ort
        return self.punkt(links + breite / 2, oben + hoehe / 2)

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
