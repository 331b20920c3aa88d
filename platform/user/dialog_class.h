// The standard dialog class (WC_DIALOG), the class of every dialog whose template names none.
#pragma once

// Registers it unless it is there already.
void RegisterDialogClass();
