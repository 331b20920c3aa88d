// The one way net/ speaks to the user: a message box that the window program provides.
#pragma once

#include "platform/user/message_box_constants.h"

// Shows text with caption and the MB_ flags, unowned; returns the button pressed (IDOK...).
using UserMessageBoxFunction = int (*)(const char* text, const char* caption, UINT flags);

// The window program installs its message box here; tests install an observer. Until one is
// installed the messages go to standard error, so a program without windows still says them.
void SetUserMessageBox(UserMessageBoxFunction function);

int ShowUserMessage(const char* text, const char* caption, UINT flags);
