// The probe against a real Dovecot started for the test: counts, refused logins, and the
// failures before any server answers, each checked the way the check cycle runs it.
#include <gtest/gtest.h>

#include "tests/support/mailboxes.h"

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "check/poll_scheduler.h"
#include "net/pop3.h"
#include "tests/support/descriptors.h"
#include "tests/support/dovecot_server.h"
#include "tests/support/script_server.h"

namespace {

// Records the status of one mailbox at every refresh the check makes.
class RecordingWindow : public CheckWindow {
public:
    explicit RecordingWindow(const MailBox& box) : box_(box) {}
    bool MainWindowExists() override { return false; }
    void StopTimer() override {}
    void ArmTimer(unsigned) override {}
    void RefreshStatus() override { seen.push_back(box_.status); }
    void ShowNewMail() override {}

    std::vector<short> seen;

private:
    const MailBox& box_;
};

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

class Pop3DovecotTest : public testing::Test {
protected:
    // A server that stops answering must fail the test, not hold it for 30 seconds.
    void SetUp() override { SetSocketTimeoutMs(5000); }
    void TearDown() override { SetSocketTimeoutMs(kDefaultSocketTimeoutMs); }
};

struct CountCase {
    const char* user;
    int messages;
};

TEST_F(Pop3DovecotTest, CountsTheMessagesOfEachMailbox) {
    const std::vector<CountCase> cases = {{"empty", 0}, {"one", 1}, {"several", 7}, {"many", 40}};
    std::vector<DovecotUser> users;
    for (const CountCase& c : cases) {
        users.push_back({c.user, std::string("pw-") + c.user, c.messages});
    }
    DovecotServer server(users);
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.user);
        SOCKET s = INVALID_SOCKET;
        ASSERT_EQ(Pop3Connect("127.0.0.1", server.Port(), &s), 0);
        EXPECT_EQ(Pop3Dialogue(s, c.user, (std::string("pw-") + c.user).c_str()), c.messages);
        EXPECT_EQ(closesocket(s), 0);
        EXPECT_EQ(WSACleanup(), 0);
    }
    // Dovecot logs "Logged out" only for a session that ended with QUIT: every check must
    // have ended its session properly. The log is written a moment later, so wait for it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (Occurrences(server.Log(), "Disconnected: Logged out") < cases.size() &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(Occurrences(server.Log(), "Disconnected: Logged out"), cases.size()) << server.Log();
}

enum class Target {
    kDovecot,       // a Dovecot of its own holding ann's 3 messages
    kNothing,       // a loopback port nothing listens on
    kUnresolvable,  // a host name the resolver refuses
};

struct CheckCase {
    const char* name;
    Target target;
    const char* user;
    const char* password;
    std::vector<short> refreshes;  // the status at each refresh of the check
};

// Every outcome of one check through CheckMailbox, as the program makes it: the statuses the
// grid would show, the library released and no descriptor left behind. Each case that needs
// Dovecot has its own, as Dovecot slows the logins that follow a failed one.
TEST_F(Pop3DovecotTest, CheckMailboxStoresTheOutcomeAndReleasesEverything) {
    const std::vector<CheckCase> cases = {
        {"count", Target::kDovecot, "ann", "secret", {kStatusChecking, 3}},
        {"wrong password", Target::kDovecot, "ann", "wrong", {kStatusChecking, kStatusBadPassword}},
        // Dovecot accepts any name at USER and refuses the login at PASS.
        {"unknown user",
         Target::kDovecot,
         "nobody",
         "secret",
         {kStatusChecking, kStatusBadPassword}},
        {"nothing listening", Target::kNothing, "ann", "secret", {kStatusSocketError}},
        {"unknown host", Target::kUnresolvable, "ann", "secret", {kStatusHostNotFound}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<DovecotServer> server;
        MailBox box;
        switch (c.target) {
            case Target::kDovecot:
                server.emplace(std::vector<DovecotUser>{{"ann", "secret", 3}});
                box = MakeMailBox("127.0.0.1", server->Port(), c.user, c.password);
                break;
            case Target::kNothing:
                box = MakeMailBox("127.0.0.1", UnusedPort(), c.user, c.password);
                break;
            case Target::kUnresolvable:
                // An empty label: refused without asking any name server.
                box = MakeMailBox("no..such.host", 110, c.user, c.password);
                break;
        }
        RecordingWindow window(box);
        const int descriptors = OpenDescriptors();
        CheckMailbox(box, window);
        EXPECT_EQ(window.seen, c.refreshes);
        EXPECT_EQ(box.status, c.refreshes.back());
        EXPECT_EQ(WinsockOpenUses(), 0);
        EXPECT_EQ(OpenDescriptors(), descriptors);
    }
}

}  // namespace
