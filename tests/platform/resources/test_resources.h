// A resource set for the tests, declared the way the program declares its own: the bug report
// dialog, the main menu and its keys, status hints, a picture, a cursor and an icon.
#pragma once

// Registers the set; the registry keeps it until ResetResources().
void RegisterTestResources();
