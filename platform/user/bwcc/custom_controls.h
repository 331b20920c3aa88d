// The custom-control classes that the program's dialog templates name, as our own stand-ins
// built on the standard controls: dialog frames ("bordlg", "BorDlg_Gray"), push buttons with
// pictures ("BorBtn"), check boxes and radio buttons ("BorCheck", "BorRadio"), group frames and
// dividing lines ("BorShade") and texts ("BorStatic").
#pragma once

#include "platform/win_types.h"

// "BorBtn": a picture button (the rest of the style as for a push button). It shows bitmap
// resource id + 1000, and id + 2000 while it is pressed or has the focus.
constexpr DWORD BBS_BITMAP = 0x8000;
constexpr int kPictureNormalOffset = 1000;
constexpr int kPicturePressedOffset = 2000;

// "BorShade": what it draws (the low four bits of the style).
constexpr DWORD BSS_GROUP = 0x0001;   // a recessed frame around a group of controls
constexpr DWORD BSS_HDIP = 0x0002;    // a horizontal line cut into the face
constexpr DWORD BSS_VDIP = 0x0003;    // a vertical line cut into the face
constexpr DWORD BSS_HBUMP = 0x0004;   // a horizontal line standing out of the face
constexpr DWORD BSS_VBUMP = 0x0005;   // a vertical line standing out of the face
constexpr DWORD BSS_RGROUP = 0x0006;  // a raised frame around a group of controls
constexpr DWORD BSS_KINDMASK = 0x000F;
// A frame with its window text as a caption in its top edge (without text, the frame alone),
// placed at the left, the centre or the right.
constexpr DWORD BSS_CAPTION = 0x8000;
constexpr DWORD BSS_LEFT = 0x0000;
constexpr DWORD BSS_CENTER = 0x0100;
constexpr DWORD BSS_RIGHT = 0x0200;
constexpr DWORD BSS_ALIGNMASK = 0x0300;

// Registers every custom-control class, on the standard BUTTON and STATIC classes. Afterwards
// message boxes with an owner take the custom look. TRUE when all of them are there (also when
// they were already); call it again after the layer has been reset.
BOOL RegisterCustomControls();
