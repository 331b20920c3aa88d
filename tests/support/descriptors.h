// How many file descriptors this process has open: a leak check for socket code.
#pragma once

int OpenDescriptors();
