/*
 * Reads the line-based help format into a HelpFile. Parser::Run splits the text into lines, strips
 * a trailing CR, and drops the first '@' of "@@" lines. It hands other '@' lines to Directive and
 * appends the rest to the current topic's body. Directive opens topics, and it accepts the header
 * directives only before the first one. FinishTopic stores the gathered body on the latest topic,
 * both when a new topic starts and at the end. Run then resolves @contents to an index, and
 * HelpFile::Parse moves the results into a HelpFile.
 */
#include "platform/resources/help_file.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace {

// Strips only spaces and tabs. An all-blank string becomes empty.
std::string_view Trim(std::string_view s) {
    size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    size_t last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// A context number at the start of text; rest receives what follows it.
bool ParseContext(std::string_view text, DWORD& value, std::string_view& rest) {
    int base = 10;
    // "0x" alone is too short to switch base, so it fails as a decimal "0" followed by 'x'. "0x1F
    // Title" gives 31 with rest "Title".
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The number must end at the text's end or at a blank, so "100abc" is refused. Empty text, a
    // leading '-', and values past DWORD range all fail through error.
    if (error != std::errc() || (end != text.data() + text.size() && *end != ' ' && *end != '\t')) {
        return false;
    }
    rest = Trim(std::string_view(end, static_cast<size_t>(text.data() + text.size() - end)));
    return true;
}

// Only '\n' is trimmed, so a line holding just spaces at either end stays in the body.
std::string_view TrimBlankLines(std::string_view body) {
    while (!body.empty() && body.front() == '\n') {
        body.remove_prefix(1);
    }
    while (!body.empty() && body.back() == '\n') {
        body.remove_suffix(1);
    }
    return body;
}

// contents is an index into topics, and stays 0 (the first topic) when no @contents is given.
struct ParsedHelp {
    std::string title;
    std::vector<HelpTopic> topics;
    size_t contents = 0;
};

// Holds the state of a single Run: the header values, the topics so far and the body text of the
// last one.
class Parser {
public:
    std::optional<ParsedHelp> Run(std::string_view text, std::string* error);

private:
    // Always returns false, so callers can return Fail(...) directly.
    bool Fail(std::string* error, size_t line, const std::string& why) {
        if (error != nullptr) {
            *error = "line " + std::to_string(line) + ": " + why;
        }
        return false;
    }
    bool Directive(std::string_view line, size_t number, std::string* error);
    void FinishTopic();

    std::string title_;
    std::vector<HelpTopic> topics_;
    std::string body_;
    std::optional<DWORD> contents_;
    // Remembers where @contents appeared, so a context that matches no topic is reported at that
    // line once the whole file has been read.
    size_t contentsLine_ = 0;
};

// Called before each new topic is added and once at the end, so body_ always belongs to
// topics_.back().
void Parser::FinishTopic() {
    if (!topics_.empty()) {
        topics_.back().body = std::string(TrimBlankLines(body_));
    }
    body_.clear();
}

bool Parser::Directive(std::string_view line, size_t number, std::string* error) {
    // The name runs up to the first blank, so "@topic 100 Contents" gives name "@topic" and
    // argument "100 Contents".
    size_t space = line.find_first_of(" \t");
    std::string_view name = line.substr(0, space);
    std::string_view argument =
        space == std::string_view::npos ? std::string_view() : Trim(line.substr(space));
    // Comments are accepted anywhere, before or between topics.
    if (name == "@#") {
        return true;
    }
    if (name == "@topic") {
        HelpTopic topic;
        std::string_view title;
        if (!ParseContext(argument, topic.context, title)) {
            return Fail(error, number, "a topic needs a context number");
        }
        // Each new context is compared with every earlier topic, which keeps context numbers
        // unique.
        for (const HelpTopic& existing : topics_) {
            if (existing.context == topic.context) {
                return Fail(error, number,
                            "context " + std::to_string(topic.context) + " is used twice");
            }
        }
        // The previous topic's body is stored before the new topic is pushed; otherwise it would
        // land on the new one.
        FinishTopic();
        topic.title = std::string(title);
        topics_.push_back(std::move(topic));
        return true;
    }
    // Once a topic has started, any directive other than @# and @topic is an error, so @title and
    // @contents must come first.
    if (!topics_.empty()) {
        return Fail(error, number, std::string(name) + " belongs before the first topic");
    }
    if (name == "@title") {
        title_ = std::string(argument);
        return true;
    }
    if (name == "@contents") {
        DWORD context = 0;
        std::string_view rest;
        // rest must be empty, so "@contents 100 extra" is rejected. A repeated @contents replaces
        // the earlier value.
        if (!ParseContext(argument, context, rest) || !rest.empty()) {
            return Fail(error, number, "@contents needs one context number");
        }
        contents_ = context;
        contentsLine_ = number;
        return true;
    }
    return Fail(error, number, "unknown directive " + std::string(name));
}

std::optional<ParsedHelp> Parser::Run(std::string_view text, std::string* error) {
    size_t number = 0;
    while (!text.empty()) {
        ++number;
        size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        // The last line may lack a newline. A final '\n' ends the loop without adding an empty
        // line.
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // "@@x" becomes the body text "@x". Before the first topic it is then reported as text
        // before the first topic.
        if (line.starts_with("@@")) {
            line.remove_prefix(1);  // a literal '@' in the body
        } else if (line.starts_with('@')) {
            if (!Directive(line, number, error)) {
                return std::nullopt;
            }
            continue;
        }
        // Inside a topic every line is kept, blank ones included. Before the first topic only
        // blank lines are allowed.
        if (!topics_.empty()) {
            body_.append(line);
            body_.push_back('\n');
        } else if (!Trim(line).empty()) {
            Fail(error, number, "text before the first topic");
            return std::nullopt;
        }
    }
    // Stores the last topic's body, which no following @topic closed.
    FinishTopic();
    if (topics_.empty()) {
        Fail(error, number, "the file has no topic");
        return std::nullopt;
    }
    ParsedHelp parsed;
    if (contents_) {
        const HelpTopic* found = nullptr;
        for (const HelpTopic& topic : topics_) {
            if (topic.context == *contents_) {
                found = &topic;
            }
        }
        if (found == nullptr) {
            Fail(error, contentsLine_, "no topic has the contents context");
            return std::nullopt;
        }
        // The pointer difference gives the topic's index, so the third topic yields 2.
        parsed.contents = static_cast<size_t>(found - topics_.data());
    }
    parsed.title = std::move(title_);
    parsed.topics = std::move(topics_);
    return parsed;
}

}  // namespace

std::optional<HelpFile> HelpFile::Parse(std::string_view text, std::string* error) {
    // Each call uses a fresh Parser, so no state carries over between parses.
    std::optional<ParsedHelp> parsed = Parser().Run(text, error);
    if (!parsed) {
        return std::nullopt;
    }
    HelpFile file;
    file.title_ = std::move(parsed->title);
    file.topics_ = std::move(parsed->topics);
    file.contents_ = parsed->contents;
    return file;
}

std::optional<HelpFile> HelpFile::Load(const std::string& path, std::string* error) {
    // Binary mode keeps any CRs, which Run strips itself, so files with either line ending parse
    // the same.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error != nullptr) {
            *error = "cannot open " + path;
        }
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), error);
}

const HelpTopic& HelpFile::Contents() const {
    // For a HelpFile made by Parse or Load, contents_ indexes an existing topic, because Parse
    // requires at least one topic and a resolved @contents.
    return topics_[contents_];
}

// Linear search. Contexts are unique in a parsed file, so at most one topic matches.
const HelpTopic* HelpFile::FindContext(DWORD context) const {
    for (const HelpTopic& topic : topics_) {
        if (topic.context == context) {
            return &topic;
        }
    }
    return nullptr;
}
