#pragma once

#include <functional>

#include "farb_knopf.h"
#include "typen.h"

namespace zarello {

// A field of the board. The arrow keys ask for the neighbouring field; Backspace, Delete
// and minus ask to take a chip back, as the right mouse button does. Pointing at the
// field, or Ctrl+F1 on the focused field, shows what its stake may win; the accessible
// description says the same.
class Feld_Knopf : public Farb_Knopf {
    Q_OBJECT
public:
    Feld_Knopf(Feldindex k, QWidget* parent);

    // The source of what the field may win; asked whenever it is shown.
    void Tipp_Quelle(std::function<QString(Feldindex)> quelle);
    // Puts what the field may win now into the accessible description; called whenever
    // the stake on the field changes.
    void Beschreibung_Erneuern();
    // Shows what the field may win beside the field, as pointing at it does.
    void Tipp_Zeigen();

signals:
    void nachbarGewuenscht(zarello::Feldindex k);
    // The right mouse button or a take-back key.
    void zuruecknehmenGewuenscht();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    Feldindex k_;
    std::function<QString(Feldindex)> tipp_;
    bool tipp_gewuenscht_ = false;  // Ctrl+F1 pressed; the tip shows on its release
};

}  // namespace zarello
