#pragma once

#include <functional>

#include "farb_knopf.h"
#include "typen.h"

namespace zarello {

// A field of the board. The arrow keys ask for the neighbouring field, and pointing
// at the field shows what its stake may win.
class Feld_Knopf : public Farb_Knopf {
    Q_OBJECT
public:
    Feld_Knopf(Feldindex k, QWidget* parent);

    void Tipp_Quelle(std::function<QString(Feldindex)> quelle) { tipp_ = std::move(quelle); }

signals:
    void nachbarGewuenscht(zarello::Feldindex k);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Feldindex k_;
    std::function<QString(Feldindex)> tipp_;
};

}  // namespace zarello
