// boxpeek-check: checks every mailbox of a boxpeek settings file once and prints one line per
// mailbox, for terminals, scripts and status bars. It never writes the settings file.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "check/poll_scheduler.h"
#include "net/mailbox_status.h"
#include "store/file_read.h"
#include "store/settings.h"
#include "store/settings_path.h"

namespace {

constexpr char kDefaultFileName[] = "boxpeek.INI";

// Nothing to show between the steps of a check: only its outcome is printed.
class QuietWindow : public CheckWindow {
public:
    bool MainWindowExists() override { return false; }
    void StopTimer() override {}
    void ArmTimer(unsigned) override {}
    void RefreshStatus() override {}
    void ShowNewMail() override {}
};

void PrintHelp() {
    std::printf(
        "Usage: boxpeek-check [SETTINGS-FILE]\n"
        "\n"
        "Checks every mailbox of a boxpeek settings file once, in list order, and prints one\n"
        "line per mailbox: host, a tab, user, a tab, and the status (\"3 messages\",\n"
        "\"Bad Password\", \"Host Not Found\", ...). The settings file is never written.\n"
        "\n"
        "SETTINGS-FILE defaults to %s beside this program, the file the boxpeek window\n"
        "program uses. Each of its lines after the first holds a mailbox: host, port, user\n"
        "and password, separated by spaces.\n"
        "\n"
        "Exit status: 0 when the list was checked, whatever the statuses; 2 when the named\n"
        "file cannot be read or the arguments are wrong.\n",
        kDefaultFileName);
}

std::string DefaultSettingsPath(const char* argv0) {
    return DirectoryOf(ExecutablePathOf(argv0)) + kDefaultFileName;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        PrintHelp();
        return 0;
    }
    if (argc > 2 || (argc == 2 && argv[1][0] == '-' && argv[1][1] != '\0')) {
        std::fprintf(stderr, "Usage: boxpeek-check [SETTINGS-FILE] (see --help)\n");
        return 2;
    }
    std::string path = argc == 2 ? argv[1] : DefaultSettingsPath(argv[0]);
    // A file named on the command line must be there; the default one may not be yet (the
    // window program writes it at its first exit).
    std::string content;
    if (!ReadWholeFile(path.c_str(), &content) && argc == 2) {
        std::fprintf(stderr, "boxpeek-check: cannot read %s: %s\n", path.c_str(),
                     std::strerror(errno));
        return 2;
    }

    int popupNotify = kDefaultPopupNotify;
    short pollMinutes = kDefaultPollMinutes;
    MailBoxList mailBoxes(kMailBoxFirstCapacity, kMailBoxGrowthStep);
    ParseSettings(std::move(content), popupNotify, pollMinutes, mailBoxes);
    if (mailBoxes.Count() == 0) {
        std::fprintf(stderr, "boxpeek-check: no mailboxes in %s\n", path.c_str());
        return 0;
    }

    QuietWindow window;
    for (unsigned i = 0; i < mailBoxes.Count(); ++i) {
        MailBox& box = mailBoxes[i];
        CheckMailbox(box, window);
        std::printf("%s\t%s\t%s\n", box.host, box.user, MailboxStatusText(box.status).c_str());
        std::fflush(stdout);  // a status bar reading a pipe sees each mailbox as it is done
    }
    return 0;
}
