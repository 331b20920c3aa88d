// The element transfer: a TTDialog keeps one TfElement per control id and moves each control's
// text or check state to and from its element by id, with no record layout. A subclass seeds
// elements through Element before the dialog runs and reads them after it was accepted.
#pragma once

#include <cstdint>
#include <string>

#include "classlib/array.h"
#include "framework/dialog.h"

struct TfElement {
    std::int32_t Id = 0;
    std::string Text;
    std::uint16_t Check = 0;  // 0 unchecked, 1 checked, 2 indeterminate
    // When set, the control's own Transfer moves its data here instead of Text or Check.
    void* Buffer = nullptr;
};

// Owns its elements; ids are unique because elements are only added by Element.
class TTransferArray {
public:
    TTransferArray();
    ~TTransferArray();
    TTransferArray(const TTransferArray&) = delete;
    TTransferArray& operator=(const TTransferArray&) = delete;

    // The element of id, appended (empty, unchecked, no buffer) when there is none yet.
    TfElement& Element(int id);
    unsigned Count() const { return elements_.Count(); }
    unsigned Capacity() const { return elements_.Capacity(); }
    const TfElement& operator[](unsigned index) const { return *elements_[index]; }

private:
    TArrayAsVector<TfElement*> elements_;
};

class TTDialog : public TDialog {
public:
    TTDialog(TWindow* parent, int resourceId, HINSTANCE module = nullptr);

    // Replaces the record transfer: each transfer-enabled child, in creation order, with the
    // element of its id.
    void TransferData(TTransferDirection direction) override;

    TTransferArray Elements;
};
