// TListBox: a list box control. It takes no part in the record transfer unless a derived
// class gives it one. Its operations speak for the list's selection mode: the single-line
// ones (GetSelIndex, SetSelIndex) act only in a single-selection list, the many-line ones
// (GetSelIndexes, SetSel) only in a multiple- or extended-selection list, so a caller gets
// the same answers whichever mode the style bits chose.
#pragma once

#include "framework/control.h"

class TListBox : public TControl {
public:
    // Child, visible, group and tab stop, with a vertical scroll bar, a border, notifications
    // to the parent and sorted lines.
    TListBox(TWindow* parent, int id, int x, int y, int w, int h, HINSTANCE module = nullptr);
    TListBox(TWindow* parent, int resourceId, HINSTANCE module = nullptr);

    // Lines. An owner-drawn list without LBS_HASSTRINGS keeps no text: the line's item data
    // starts as the pointer given. Indexes, counts and answers as the list's own messages
    // give them (LB_ERR, -1, on failure).
    int AddString(const char* text);
    int DeleteString(int index);
    void ClearList();
    int GetCount() const;
    LPARAM GetItemData(int index) const;
    int SetItemData(int index, LPARAM data);
    void SetHorizontalExtent(int extent);

    // Whether the style lets more than one line be selected (LBS_MULTIPLESEL, LBS_EXTENDEDSEL).
    bool IsMultipleSelection() const;
    // Single selection: the current line, -1 when there is none. Multiple selection: -1.
    int GetSelIndex() const;
    // Single selection: makes the line current and selected; -1 clears the selection.
    // Multiple selection: changes nothing and answers -1.
    int SetSelIndex(int index);
    // Single selection: 1 when a line is current, else 0. Multiple: the selected lines.
    int GetSelCount() const;
    // Multiple selection: fills indexes with up to maxCount selected lines, in ascending
    // order, and answers their number. Single selection: -1, nothing filled.
    int GetSelIndexes(int* indexes, int maxCount) const;
    // Multiple selection: selects or deselects the line (-1: every line). Single selection:
    // -1, nothing changes.
    int SetSel(int index, bool select);

protected:
    const char* GetClassName() override;

private:
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
};
