// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace zarello {

// The style the application would choose anyway, drawing exactly like it; only the icons of
// the overflow buttons of menu bars and tool bars are loaded when first drawn. A menu bar asks
// for its overflow button's icon when it is created; loading that icon reads image files,
// which loads every image format plugin, although the button shows only when the menus do not
// fit.
class Spiel_Stil : public QProxyStyle {
public:
    // Wraps the style named `schluessel` (QStyle::name() of the application's style).
    explicit Spiel_Stil(const QString& schluessel);

    QIcon standardIcon(StandardPixmap art, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Sets the application's style to the one it already has, wrapped in Spiel_Stil. Call it
// before the first window is created.
void Spiel_Stil_Setzen();

}  // namespace zarello
