// Where the gallery's main window keeps its standard controls and which ids and commands they
// have: the window lays itself out from these, and the tests that drive it with a real mouse
// find the controls by them.
#pragma once

#include "platform/win_types.h"

constexpr const char* kGalleryCaption = "boxpeek gallery";

// The standard controls on the main window.
constexpr int kNameEditId = 201;
constexpr int kPressButtonId = 202;
constexpr int kPressCountId = 203;
constexpr int kCheckBoxId = 204;
constexpr int kLinesListId = 205;
constexpr int kLinesInList = 40;

// The menu bar: File, View, Edit, Help, in that order.
constexpr int kViewMenuPosition = 1;
// The View menu's commands, in their order on it; each opens one of the gallery's windows.
constexpr UINT kCmShowControls = 4001;
constexpr UINT kCmShowCustomControls = 4002;
constexpr UINT kCmShowCustomControlsGray = 4003;
constexpr UINT kCmShowOwnerDrawList = 4004;
constexpr UINT kCmShowMessageBox = 4005;
constexpr UINT kCmExit = 24310;

// The captions of the windows the View menu opens.
constexpr const char* kControlsCaption = "Standard Controls";
constexpr const char* kCustomControlsCaption = "Custom Controls";
constexpr const char* kCustomControlsGrayCaption = "Custom Controls on Grey";
constexpr const char* kOwnerDrawCaption = "Mailboxes";
constexpr const char* kMessageBoxCaption = "Check Mail Now?";
