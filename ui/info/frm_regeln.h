// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QWidget>

class QWindow;

namespace zarello {

// The rules of the game, line by line, each line ended by CR LF (two where an empty line
// follows), the last line included.
QString Regeln_Text();
// The keys of the game, line by line, each ended by CR LF.
QString Tasten_Text();
// What the rules box shows: the rules, an empty line, the keys.
QString Regeln_Box_Text();

// The rules window: the rules in a box the reader can move through but not change.
class frm_Regeln : public QWidget {
    Q_OBJECT
public:
    explicit frm_Regeln(QWidget* parent = nullptr);

    QPlainTextEdit* txt_Regeln() const { return txt_Regeln_; }

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Text_Einsetzen();

    QPlainTextEdit* txt_Regeln_;
    QPointer<QWindow> beobachtet_;  // the native window whose exposures put the text in again
};

}  // namespace zarello
