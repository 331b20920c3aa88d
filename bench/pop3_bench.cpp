// The POP3 benchmark: 50 mailboxes (user k holding k messages) on a local Dovecot, checked by
// boxpeek-check, by a raw-socket C client doing nothing but the dialogue (the floor), and by
// Python's poplib; each one's median wall time, its paired ratio to the floor and its peak
// memory, with Dovecot in its stock process model and with pre-started processes.
//
// pop3_bench --launcher PATH --checker PATH --raw PATH --poplib SCRIPT [--python PATH] [--rounds N]
//            [--mailboxes N]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/dovecot_server.h"
#include "tests/support/subprocess.h"

namespace {

constexpr double kRatioTarget = 1.05;  // boxpeek-check against the floor, pre-started server
constexpr double kMemoryTargetMb = 3.0;

struct Options {
    std::string launcher;
    std::string checker;
    std::string raw;
    std::string poplib;
    std::string python = "/usr/bin/python3";
    int rounds = 15;
    int mailboxes = 50;
};

struct Client {
    const char* name;
    std::vector<std::string> argv;  // argv[0] is the program's path
    std::vector<double> wall;       // seconds, one per round
    long peakKb = 0;
};

struct Row {
    std::string model;
    std::string client;
    double medianMs;
    double ratio;
    double peakMb;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string name = argv[i];
        std::string value = argv[i + 1];
        if (name == "--launcher") {
            options.launcher = value;
        } else if (name == "--checker") {
            options.checker = value;
        } else if (name == "--raw") {
            options.raw = value;
        } else if (name == "--poplib") {
            options.poplib = value;
        } else if (name == "--python") {
            options.python = value;
        } else if (name == "--rounds") {
            options.rounds = std::atoi(value.c_str());
        } else if (name == "--mailboxes") {
            options.mailboxes = std::atoi(value.c_str());
        } else {
            return false;
        }
    }
    return argc % 2 == 1 && !options.launcher.empty() && !options.checker.empty() &&
           !options.raw.empty() && !options.poplib.empty() && options.rounds > 0 &&
           options.mailboxes > 0;
}

// One client run through the launcher, which takes its wall time and peak memory; false
// (with a message) when it failed or printed anything else than the expected lines, so that
// a fast wrong answer never counts as a result.
bool RunOnce(const Options& options, Client& client, const std::string& expected,
             const std::string& resultFile, double& wall) {
    std::vector<std::string> argv = {options.launcher, resultFile};
    argv.insert(argv.end(), client.argv.begin(), client.argv.end());
    ProcessResult result = RunProcess(options.launcher, argv);
    long long nanoseconds = 0;
    long peakKb = 0;
    std::ifstream(resultFile) >> nanoseconds >> peakKb;
    if (!result.exited || result.exitCode != 0 || result.out != expected || nanoseconds <= 0) {
        std::fprintf(stderr, "%s failed (exit %d, signal %d%s)\n%s\n--- stdout ---\n%s",
                     client.name, result.exitCode, result.signal,
                     result.timedOut ? ", timed out" : "", (result.failure + result.err).c_str(),
                     result.out.c_str());
        return false;
    }
    std::remove(resultFile.c_str());
    wall = static_cast<double>(nanoseconds) / 1e9;
    client.peakKb = std::max(client.peakKb, peakKb);
    return true;
}

bool Measure(const Options& options, DovecotProcesses processes, const char* model,
             std::vector<Row>& rows) {
    std::vector<DovecotUser> users;
    std::string settings = "1 60\r\n";
    std::string expected;
    for (int k = 1; k <= options.mailboxes; ++k) {
        users.push_back({"user" + std::to_string(k), "pw" + std::to_string(k), k});
    }
    DovecotServer server(users, processes);
    for (const DovecotUser& user : users) {
        settings += "127.0.0.1 " + std::to_string(server.Port()) + ' ' + user.name + ' ' +
                    user.password + "\r\n";
        expected +=
            "127.0.0.1\t" + user.name + '\t' + std::to_string(user.messages) + " messages\n";
    }
    const std::string file = server.Directory() + "/bench.ini";
    const std::string resultFile = server.Directory() + "/measured";
    std::ofstream(file, std::ios::binary) << settings;

    std::vector<Client> clients = {
        {"raw C client", {options.raw, file}, {}, 0},
        {"boxpeek-check", {options.checker, file}, {}, 0},
        {"python poplib", {options.python, options.poplib, file}, {}, 0},
    };
    // Warm-up: Dovecot builds its indexes at each mailbox's first login, and the pre-started
    // processes come up in the background.
    for (int round = 0; round < 2; ++round) {
        for (Client& client : clients) {
            double ignored = 0;
            if (!RunOnce(options, client, expected, resultFile, ignored)) {
                return false;
            }
        }
    }
    for (Client& client : clients) {
        client.peakKb = 0;
    }
    // Interleaved rounds, each in a rotated order, so that drift of the machine or the server
    // falls on every client alike.
    for (int round = 0; round < options.rounds; ++round) {
        for (size_t i = 0; i < clients.size(); ++i) {
            Client& client = clients[(i + static_cast<size_t>(round)) % clients.size()];
            double wall = 0;
            if (!RunOnce(options, client, expected, resultFile, wall)) {
                return false;
            }
            client.wall.push_back(wall);
        }
    }
    const Client& floor = clients[0];
    for (const Client& client : clients) {
        std::vector<double> ratios;
        for (size_t r = 0; r < client.wall.size(); ++r) {
            ratios.push_back(client.wall[r] / floor.wall[r]);
        }
        rows.push_back({model, client.name, Median(client.wall) * 1000, Median(ratios),
                        static_cast<double>(client.peakKb) / 1024});
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: pop3_bench --launcher PATH --checker PATH --raw PATH --poplib SCRIPT\n"
                     "                  [--python PATH] [--rounds N] [--mailboxes N]\n");
        return 2;
    }
    std::vector<Row> rows;
    try {
        if (!Measure(options, DovecotProcesses::kStock, "stock", rows) ||
            !Measure(options, DovecotProcesses::kPreStarted, "pre-started", rows)) {
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pop3_bench: %s\n", e.what());
        return 1;
    }

    std::printf(
        "POP3 check of %d mailboxes (user k holds k messages) on a local Dovecot, "
        "%d interleaved rounds\n\n",
        options.mailboxes, options.rounds);
    std::printf("%-12s %-14s %10s %9s %10s %10s\n", "Dovecot", "client", "median ms", "ms/mbox",
                "x raw", "peak MB");
    for (const Row& row : rows) {
        std::printf("%-12s %-14s %10.1f %9.2f %10.3f %10.2f\n", row.model.c_str(),
                    row.client.c_str(), row.medianMs, row.medianMs / options.mailboxes, row.ratio,
                    row.peakMb);
    }
    // The targets concern boxpeek-check on the pre-started server, where the clients show.
    double ratio = 0;
    double peakMb = 0;
    for (const Row& row : rows) {
        if (row.client == "boxpeek-check") {
            peakMb = std::max(peakMb, row.peakMb);
            if (row.model == "pre-started") {
                ratio = row.ratio;
            }
        }
    }
    std::printf("\n(x raw: median over rounds of each round's time / the raw client's time)\n");
    std::printf(
        "target: boxpeek-check within %.2fx the raw client on pre-started Dovecot: "
        "%.3fx %s\n",
        kRatioTarget, ratio, ratio <= kRatioTarget ? "met" : "MISSED");
    std::printf("target: boxpeek-check peak memory under %.1f MB: %.2f MB %s\n", kMemoryTargetMb,
                peakMb, peakMb < kMemoryTargetMb ? "met" : "MISSED");
    return 0;
}
