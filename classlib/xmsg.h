// The message-carrying exception: the one exception the program reports to its user.
#pragma once

#include <exception>
#include <string>

class xmsg : public std::exception {
public:
    explicit xmsg(std::string message) : message_(std::move(message)) {}

    const std::string& why() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};
