// Help files: plain-text topics tagged with context numbers.
//
// The format is our own, line by line (a trailing CR is ignored):
//   @title Boxpeek Help        the help window's caption; optional, before the first topic
//   @contents 100              the contents topic's context; optional (else the first topic)
//   @# any text                a comment, anywhere
//   @topic 100 Contents        starts a topic: its context number (decimal, or hex after 0x)
//                              and its title; every following line is its body
//   @@text                     a body line that starts with "@text"
// Blank lines at the start and end of a body are dropped. Context numbers are unique, and
// every file has at least one topic.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win_types.h"

struct HelpTopic {
    DWORD context = 0;
    std::string title;
    std::string body;  // lines joined by '\n'
};

class HelpFile {
public:
    // Nothing when the text breaks the format; error (when given) then says which line and why.
    static std::optional<HelpFile> Parse(std::string_view text, std::string* error = nullptr);
    // Nothing when the file cannot be read or breaks the format.
    static std::optional<HelpFile> Load(const std::string& path, std::string* error = nullptr);

    const std::string& Title() const { return title_; }
    const HelpTopic& Contents() const;
    // The topic of that context number, or null.
    const HelpTopic* FindContext(DWORD context) const;
    std::span<const HelpTopic> Topics() const { return topics_; }

private:
    std::string title_;
    std::vector<HelpTopic> topics_;
    size_t contents_ = 0;
};
