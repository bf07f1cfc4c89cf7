// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>
#include <chrono>
#include <functional>

class QEventLoop;

namespace zarello {

// The clock of the roll's animations, and the wait that keeps the window alive meanwhile.
class Uhr {
public:
    virtual ~Uhr() = default;

    // Seconds on a monotonic clock.
    virtual double Jetzt() = 0;

    // Lets the window system handle events until more than `grenze` seconds have passed
    // since t0; the events are handled at least once, even when the limit has passed already.
    // Ends early once `aufhoeren` says so; `Wecken` makes a running wait ask it again at once.
    virtual void Warten(double t0, double grenze, const std::function<bool()>& aufhoeren) = 0;
    virtual void Wecken() = 0;
};

// The real clock: a nested event loop ended by a precise timer, so that waiting costs nothing.
class Echte_Uhr final : public Uhr {
public:
    double Jetzt() override;
    void Warten(double t0, double grenze, const std::function<bool()>& aufhoeren) override;
    void Wecken() override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    QEventLoop* schleife_ = nullptr;  // the innermost running wait
};

}  // namespace zarello
