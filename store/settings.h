// The settings file: the two preferences and the mailbox list, kept between runs.
//
// Read once at start-up, written whole once at shut-down. Neither direction ever reports an
// error: a missing or bad file leaves the defaults, an unwritable one loses the run's changes.
#pragma once

#include <string>

#include "store/mailbox.h"

constexpr int kDefaultPopupNotify = 1;
constexpr short kDefaultPollMinutes = 60;

// Reads into the preferences (which hold their defaults) and appends the mailboxes read.
// A malformed file is read up to its first number that does not parse.
void ReadSettings(const char* path, int& popupNotify, short& pollMinutes, MailBoxList& mailBoxes);

// The same on the file's text, once read.
void ParseSettings(std::string content, int& popupNotify, short& pollMinutes,
                   MailBoxList& mailBoxes);

// The file's text, as ReadSettings expects it. Lines end with CR LF.
std::string FormatSettings(int popupNotify, short pollMinutes, const MailBoxList& mailBoxes);

// Replaces the file with FormatSettings' text; the old file stays as it was on failure.
void WriteSettings(const char* path, int popupNotify, short pollMinutes,
                   const MailBoxList& mailBoxes);
