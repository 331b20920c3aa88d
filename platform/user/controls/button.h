// The BUTTON class: push buttons, the default push button, check boxes, radio buttons and
// group boxes. A click (the mouse pressed and released over it, or Space pressed and released
// while it has the focus) tells the parent with BN_CLICKED.
#pragma once

void RegisterButtonClass();
