// Reading and writing a dialog's items by their ids.
#include <cctype>
#include <climits>
#include <cstdio>
#include <string>

#include "platform/user/controls/button_styles.h"
#include "platform/user/dialog.h"
#include "platform/user/dialog_manager.h"
#include "platform/user/message_loop.h"
#include "platform/user/window.h"

namespace {

// Leading and trailing blanks are allowed around the number; anything else makes it no number.
bool ReadInteger(const std::string& text, bool isSigned, long long& value) {
    // ReadInteger skips the blanks before the number.
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    bool negative = false;
    // A sign is taken only when isSigned is set; for an unsigned read, "-5" stops at the '-' and
    // has no digits.
    if (isSigned && i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i++] == '-';
    }
    size_t digits = i;
    value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // This cap keeps value from overflowing on long digit strings. UINT_MAX + 1 still lets
        // "-2147483648" through; the final range check decides.
        if (value > static_cast<long long>(UINT_MAX) + 1) {
            return false;
        }
    }
    // A text with no digits, such as "" or " + ", is no number.
    if (i == digits) {
        return false;
    }
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    if (negative) {
        value = -value;
    }
    // Any character left after the trailing blanks fails the read. The range then follows the
    // mode: unsigned "4294967296" fails, and so does signed "3000000000".
    return i == text.size() && (isSigned ? value >= INT_MIN && value <= INT_MAX
                                         : value <= static_cast<long long>(UINT_MAX));
}

}  // namespace

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
    HWND item = GetDlgItem(dialog, id);
    return item ? SetWindowTextA(item, text) : FALSE;
}

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int size) {
    HWND item = GetDlgItem(dialog, id);
    if (!item) {
        // A missing item still leaves the buffer as an empty string.
        if (buffer && size > 0) {
            buffer[0] = '\0';
        }
        return 0;
    }
    return static_cast<UINT>(GetWindowTextA(item, buffer, size));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    char text[16];  // the longest is "-2147483648"
    if (isSigned) {
        // In signed mode the value is printed as an int, so 4294967295 becomes "-1".
        std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    } else {
        std::snprintf(text, sizeof text, "%u", value);
    }
    return SetDlgItemTextA(dialog, id, text);
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    // translated is set to FALSE first, so every early return reports failure.
    if (translated) {
        *translated = FALSE;
    }
    HWND item = GetDlgItem(dialog, id);
    if (!item) {
        return 0;
    }
    long long value = 0;
    if (!ReadInteger(ControlText(item), isSigned != FALSE, value)) {
        return 0;
    }
    if (translated) {
        *translated = TRUE;
    }
    // A negative signed value comes back as the same bits in a UINT: -1 becomes 4294967295.
    return static_cast<UINT>(value);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND item = GetDlgItem(dialog, id);
    if (!item) {
        return FALSE;
    }
    SendMessageA(item, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    HWND item = GetDlgItem(dialog, id);
    return item ? static_cast<UINT>(SendMessageA(item, BM_GETCHECK, 0, 0)) : 0;
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND item = GetDlgItem(dialog, id);
    return item ? SendMessageA(item, message, wParam, lParam) : 0;
}
