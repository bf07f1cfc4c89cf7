// Placeholder until the information windows exist: every call does nothing.
#include "info_fenster.h"

#include <QWidget>

namespace zarello {

class frm_Regeln : public QWidget {};
class frm_hbw : public QWidget {};
class frm_Erwart : public QWidget {};
class frm_Werbung : public QWidget {};

Info_Fenster::Info_Fenster(QObject* parent) : QObject(parent) {}
Info_Fenster::~Info_Fenster() { Alle_Schliessen(); }

void Info_Fenster::Regeln_Zeigen() {}
void Info_Fenster::Hbw_Zeigen() {}
void Info_Fenster::Erwart_Zeigen() {}
void Info_Fenster::Werbung_Zeigen() {}
void Info_Fenster::Alle_Verbergen() {}
void Info_Fenster::Alle_Schliessen() {}
frm_Regeln* Info_Fenster::Regeln() const { return regeln_; }
frm_hbw* Info_Fenster::Hbw() const { return hbw_; }
frm_Erwart* Info_Fenster::Erwart() const { return erwart_; }
frm_Werbung* Info_Fenster::Werbung() const { return werbung_; }

}  // namespace zarello
