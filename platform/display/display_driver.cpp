/*
 * Gives the base display its input queue and idle wait, and keeps the one installed driver, which
 * is created as the null display on first use when none was installed.
 */
#include "platform/display/display_driver.h"

#include <chrono>
#include <memory>
#include <thread>

namespace {

// How long the null display sleeps when asked to wait for input that can never come.
constexpr std::uint64_t kIdlePollMs = 50;

std::unique_ptr<DisplayDriver>& Installed() {
    static std::unique_ptr<DisplayDriver> driver;
    return driver;
}

}  // namespace

bool DisplayDriver::TakeInput(InputEvent& event) {
    if (input_.empty()) {
        return false;
    }
    event = input_.front();
    input_.pop_front();
    return true;
}

void DisplayDriver::WaitForInput(std::optional<std::uint64_t> deadlineMs) {
    // Queued input returns at once, without reading the clock.
    if (!input_.empty()) {
        return;
    }
    std::uint64_t now = GetClock().NowMilliseconds();
    std::uint64_t wait = kIdlePollMs;
    if (deadlineMs) {
        // A deadline already passed gives a zero sleep; a deadline of 1200 at now 1000 sleeps 200
        // ms.
        wait = *deadlineMs > now ? *deadlineMs - now : 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(wait));
}

DisplayDriver& Display() {
    auto& driver = Installed();
    if (!driver) {
        driver = std::make_unique<DisplayDriver>();
    }
    return *driver;
}

void InstallDisplay(std::unique_ptr<DisplayDriver> driver) {
    Installed() = std::move(driver);
}
