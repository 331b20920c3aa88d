// The standard controls as objects, each with its part in the record transfer: an edit of text
// length N owns N bytes of text, a check box 4 bytes of state; static texts, push buttons and
// list boxes take no part unless asked.
#pragma once

#include "framework/control.h"

class TEdit : public TControl {
public:
    // textLength N: the field's size; the user can type N - 1 characters.
    TEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
          UINT textLength = 0, bool multiline = false, HINSTANCE module = nullptr);
    TEdit(TWindow* parent, int resourceId, UINT textLength = 0, HINSTANCE module = nullptr);

    UINT GetTextLength() const { return textLength_; }
    UINT Transfer(void* buffer, TTransferDirection direction) override;

protected:
    const char* GetClassName() override;
    void SetupWindow() override;

private:
    UINT textLength_;
};

class TCheckBox : public TControl {
public:
    TCheckBox(TWindow* parent, int id, const char* title, int x, int y, int w, int h,
              HINSTANCE module = nullptr);
    TCheckBox(TWindow* parent, int resourceId, HINSTANCE module = nullptr);

    UINT GetCheck() const;
    void SetCheck(UINT state);
    // The field: a 32-bit unsigned state, 0 unchecked and 1 checked.
    UINT Transfer(void* buffer, TTransferDirection direction) override;

protected:
    const char* GetClassName() override;
};

class TStatic : public TControl {
public:
    TStatic(TWindow* parent, int id, const char* title, int x, int y, int w, int h,
            UINT textLength = 0, HINSTANCE module = nullptr);
    TStatic(TWindow* parent, int resourceId, UINT textLength = 0, HINSTANCE module = nullptr);

    void SetText(const char* text);
    // When transfer is enabled, the field is textLength bytes of text, as for an edit.
    UINT Transfer(void* buffer, TTransferDirection direction) override;

protected:
    const char* GetClassName() override;

private:
    UINT textLength_;
};

class TButton : public TControl {
public:
    TButton(TWindow* parent, int id, const char* title, int x, int y, int w, int h,
            bool isDefault = false, HINSTANCE module = nullptr);
    TButton(TWindow* parent, int resourceId, HINSTANCE module = nullptr);

protected:
    const char* GetClassName() override;
};
