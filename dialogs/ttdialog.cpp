/*
 * Moves each transfer-enabled control's data to and from a TfElement found by the control's id, so
 * a dialog keeps its values without a record layout. TTransferArray owns heap-allocated elements
 * and appends one the first time an id is asked for. TTDialog::TransferData walks the children and
 * either hands the element's Buffer to the control's own Transfer, or moves check state or text
 * itself, chosen by the window class name.
 */
#include "dialogs/ttdialog.h"

#include "framework/controls.h"

#include <strings.h>
#include <new>

#include "platform/user/controls/button_styles.h"
#include "platform/user/dialog.h"

namespace {

// Check boxes and radio buttons, standard or custom; "BorBtn" push buttons are text controls.
bool IsButtonClass(const char* name) {
    return strcasecmp(name, "BUTTON") == 0 || strcasecmp(name, "BorRadio") == 0 ||
           strcasecmp(name, "BorCheck") == 0;
}

std::string WholeText(HWND control) {
    int length = GetWindowTextLengthA(control);
    // The scratch buffer holds the whole text; when it cannot be had the text is empty.
    char* scratch = new (std::nothrow) char[static_cast<size_t>(length) + 1];
    if (!scratch) {
        return std::string();
    }
    // The length from GetWindowTextLengthA plus one leaves room for the terminating NUL.
    GetWindowTextA(control, scratch, length + 1);
    std::string text(scratch);
    delete[] scratch;
    return text;
}

}  // namespace

TTransferArray::TTransferArray() : elements_(11, 10) {}

// The array holds owned pointers, so each element is deleted here.
TTransferArray::~TTransferArray() {
    for (unsigned i = 0; i < elements_.Count(); ++i) {
        delete elements_[i];
    }
}

// Linear search by id; a miss appends, so asking twice for id 7 returns the same element.
TfElement& TTransferArray::Element(int id) {
    for (unsigned i = 0; i < elements_.Count(); ++i) {
        if (elements_[i]->Id == id) {
            return *elements_[i];
        }
    }
    auto* added = new TfElement{};
    added->Id = id;
    // When the array cannot grow, the new element is freed before throwing, so nothing leaks and
    // the array is unchanged.
    if (!elements_.Add(added)) {
        delete added;
        throw std::bad_alloc();
    }
    return *added;
}

TTDialog::TTDialog(TWindow* parent, int resourceId, HINSTANCE module)
    : TDialog(parent, resourceId, module) {}

void TTDialog::TransferData(TTransferDirection direction) {
    // Elements are found by id, not laid out in a record, so there is no size to report.
    if (direction == tdSizeData) {
        return;
    }
    HWND dialog = GetHandle();
    for (TWindow* child : GetChildren()) {
        // Windows that are not controls, or have transfer off, keep their state untouched.
        if (!child->IsTransferEnabled() || !dynamic_cast<TControl*>(child)) {
            continue;
        }
        int id = child->Attr.Id;
        TfElement& element = Elements.Element(id);
        if (element.Buffer) {
            child->Transfer(element.Buffer, direction);
            continue;
        }
        char className[20] = "";  // at most 19 characters of the class name
        ::GetClassNameA(child->GetHandle(), className, sizeof className);
        if (IsButtonClass(className)) {
            if (direction == tdSetData) {
                CheckDlgButton(dialog, id, element.Check);
            } else {
                // IsDlgButtonChecked gives 0, 1 or 2, which fits the 16-bit Check.
                element.Check = static_cast<std::uint16_t>(IsDlgButtonChecked(dialog, id));
            }
        } else if (direction == tdSetData) {
            SetWindowTextA(child->GetHandle(), element.Text.c_str());
        } else {
            element.Text = WholeText(child->GetHandle());
        }
    }
}
