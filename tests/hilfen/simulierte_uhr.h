// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <algorithm>
#include <functional>
#include <vector>

#include "uhr.h"

namespace zarello::test {

// A clock on which time passes only by waiting: every wait handles pending events once,
// calls beim_warten and then lets its time pass at once. It records the limit each wait was
// given, measured from its t0, and how often it was woken.
class Simulierte_Uhr : public Uhr {
public:
    std::function<void()> beim_warten;
    std::vector<double> grenzen;
    int geweckt = 0;  // how often a running wait was told to ask again at once

    double Jetzt() override { return zeit_; }
    void Warten(double t0, double grenze, const std::function<bool()>& aufhoeren) override {
        grenzen.push_back(grenze);
        QCoreApplication::processEvents();
        if (beim_warten && !aufhoeren()) beim_warten();
        if (aufhoeren()) return;
        zeit_ = std::max(zeit_, t0 + grenze) + 1e-9;
    }
    void Wecken() override { ++geweckt; }

private:
    double zeit_ = 0;
};

}  // namespace zarello::test
