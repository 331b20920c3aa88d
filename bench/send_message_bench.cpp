// The window layer's message benchmark: 100,000 messages sent to a window (SendMessage is a
// direct call of its window procedure, through the handle table), and for comparison the same
// number posted and taken out again through the queue. Prints the median and best time per
// message against the 1 microsecond target for a sent message.
//
// send_message_bench [--rounds N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/display/headless/headless_platform.h"
#include "platform/user/user.h"

namespace {

// Times window messages in rounds. Each round first sends kMessages WM_USER messages to the window
// and times them, then posts as many and drains the queue, giving nanoseconds per message for
// each. Summarise turns each series into a median and a best figure. main checks only the sent
// median against kTargetNs. The headless platform is reset and the class registered before the
// window is made.
constexpr int kMessages = 100000;
constexpr double kTargetNs = 1000.0;

// Storing the sum in a volatile keeps the send loop's results observable, so its calls and
// additions cannot be dropped as unused.
volatile LRESULT g_sink = 0;

LRESULT SumProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_USER) {
        // Each send in SendRound passes i and 1, so it returns i + 1.
        return static_cast<LRESULT>(wParam) + lParam;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

using Clock = std::chrono::steady_clock;

double NanosecondsPer(Clock::duration elapsed) {
    return std::chrono::duration<double, std::nano>(elapsed).count() / kMessages;
}

double SendRound(HWND window) {
    auto start = Clock::now();
    LRESULT sum = 0;
    for (int i = 0; i < kMessages; ++i) {
        sum += SendMessageA(window, WM_USER, static_cast<WPARAM>(i), 1);
    }
    auto elapsed = Clock::now() - start;
    g_sink = sum;
    return NanosecondsPer(elapsed);
}

double PostRound(HWND window) {
    auto start = Clock::now();
    for (int i = 0; i < kMessages; ++i) {
        PostMessageA(window, WM_USER, static_cast<WPARAM>(i), 1);
    }
    MSG m;
    // A null window and a 0, 0 filter take every queued message until none is left, so the time to
    // dispatch all posted messages falls inside the round's timing.
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageA(&m);
    }
    return NanosecondsPer(Clock::now() - start);
}

struct Figures {
    double median;
    double best;
};

// Samples are taken by value and sorted. With 30 rounds the median is element 15, the upper of the
// two middle values, and best is the smallest.
Figures Summarise(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return Figures{samples[samples.size() / 2], samples.front()};
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 30;
    // The i + 1 < argc bound keeps a trailing "--rounds" from reading past argv. An unparsable or
    // non-positive count becomes 1.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0) {
            rounds = std::max(1, std::atoi(argv[i + 1]));
        }
    }
    headless::ResetPlatform();
    WNDCLASSA c{};
    c.lpfnWndProc = SumProc;
    c.lpszClassName = "BenchWindow";
    RegisterClassA(&c);
    HWND window = CreateWindowExA(0, "BenchWindow", "bench", WS_POPUP, 0, 0, 10, 10, nullptr,
                                  nullptr, nullptr, nullptr);
    if (!window) {
        std::fprintf(stderr, "send_message_bench: no window\n");
        return 1;
    }
    std::vector<double> sent;
    std::vector<double> posted;
    for (int r = 0; r < rounds; ++r) {
        sent.push_back(SendRound(window));
        posted.push_back(PostRound(window));
    }
    Figures s = Summarise(sent);
    Figures p = Summarise(posted);
    std::printf("window messages, %d per round, %d rounds\n", kMessages, rounds);
    std::printf("  %-32s %9s %9s %9s\n", "", "median", "best", "target");
    std::printf("  %-32s %6.1f ns %6.1f ns %6.0f ns  %s\n", "SendMessage", s.median, s.best,
                kTargetNs, s.median < kTargetNs ? "met" : "MISSED");
    std::printf("  %-32s %6.1f ns %6.1f ns %9s\n", "PostMessage + Peek + Dispatch", p.median,
                p.best, "-");
    return 0;
}
