// A window timer as the game sees it: an interval and an enabled flag, with
// the rules the reveal leans on. The window only arms and disarms.
#pragma once

#include <cstdint>

#include "core/window.h"

namespace ossiby {

class TTimer {
public:
    TTimer(IGameWindow& window, TimerId id, std::uint32_t interval, bool enabled)
        : window_(window), id_(id), interval_(interval), enabled_(enabled) {
        Apply();
    }

    // Assigning the value a timer already has does nothing (no restart);
    // any real change starts a full period, and an interval of 0 never ticks.
    void SetInterval(std::uint32_t ms) {
        if (ms == interval_) return;
        interval_ = ms;
        Apply();
    }
    void SetEnabled(bool enabled) {
        if (enabled == enabled_) return;
        enabled_ = enabled;
        Apply();
    }

    std::uint32_t Interval() const { return interval_; }
    bool Enabled() const { return enabled_; }
    bool Running() const { return enabled_ && interval_ > 0; }

private:
    void Apply() {
        if (Running()) window_.ArmTimer(id_, interval_);
        else window_.DisarmTimer(id_);
    }

    IGameWindow& window_;
    TimerId id_;
    std::uint32_t interval_;
    bool enabled_;
};

}  // namespace ossiby
