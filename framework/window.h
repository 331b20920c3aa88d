// TWindow: the object behind one window. It holds the attributes the window is created with,
// its child objects in creation order, and the hooks a program overrides: set-up once the
// window and its children exist, clean-up, paint, the close checks and data transfer.
#pragma once

#include <string>
#include <vector>

#include "framework/event_handler.h"

class TApplication;
class TDC;
struct DRAWITEMSTRUCT;
struct MEASUREITEMSTRUCT;
struct DELETEITEMSTRUCT;

enum TTransferDirection { tdGetData, tdSetData, tdSizeData };

struct TWindowAttr {
    DWORD Style = WS_CHILD | WS_VISIBLE;
    DWORD ExStyle = 0;
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
    int Id = 0;          // a child's control id
    int Menu = 0;        // a frame's menu resource
    int AccelTable = 0;  // a frame's accelerator resource
};

class TWindow : public TEventHandler {
public:
    // A top-level window when parent is null; the parent object owns and deletes this one.
    explicit TWindow(TWindow* parent, const char* title = nullptr, HINSTANCE module = nullptr);
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;
    ~TWindow() override;

    DECLARE_RESPONSE_TABLE(TWindow);

    TWindowAttr Attr;

    HWND GetHandle() const { return handle_; }
    // The object of a window, or null.
    static TWindow* FromHandle(HWND window);
    TWindow* GetParent() const { return parent_; }
    HINSTANCE GetModule() const { return module_; }
    const std::vector<TWindow*>& GetChildren() const { return children_; }
    TWindow* ChildWithId(int id) const;
    const std::string& GetTitle() const { return title_; }
    void SetCaption(const char* title);

    // Makes the window, then (in SetupWindow) its children. Throws xmsg when the window
    // cannot be created.
    virtual void Create();
    // Gives an object a window that exists already (a dialog's item), and runs its set-up.
    void Bind(HWND window);
    // Whether the parent's set-up creates this window (dialogs are made when they are run).
    void DisableAutoCreate() { autoCreate_ = false; }
    void EnableAutoCreate() { autoCreate_ = true; }
    // Destroys the window and its children's windows; the objects stay.
    virtual void Destroy(int retVal = 0);

    // The close request: asks CanClose, then destroys.
    virtual void CloseWindow(int retVal = 0);
    // Whether this window and all its children agree to close.
    virtual bool CanClose();

    // Record transfer: the buffer whose fields the transfer-enabled children fill, in the
    // order their objects were created.
    void SetTransferBuffer(void* buffer) { transferBuffer_ = buffer; }
    void* GetTransferBuffer() const { return transferBuffer_; }
    void EnableTransfer() { transferEnabled_ = true; }
    void DisableTransfer() { transferEnabled_ = false; }
    bool IsTransferEnabled() const { return transferEnabled_; }
    // Moves this control's field (at buffer) in direction; returns the field's size.
    virtual UINT Transfer(void* buffer, TTransferDirection direction);
    // Walks the transfer-enabled children over the transfer buffer.
    virtual void TransferData(TTransferDirection direction);

    // The cursor over the client area: a system cursor (null module) or the program's own.
    void SetCursor(HINSTANCE module, LPCSTR cursorId);
    void SetCursor(HINSTANCE module, int cursorId);
    UINT_PTR SetTimer(UINT_PTR id, UINT periodMs);
    void KillTimer(UINT_PTR id);
    void Invalidate(bool erase = true);
    void Show(int command);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // The application loop's filtering, for a message meant for this window or a descendant;
    // true when the message was used up (an accelerator, a dialog key).
    virtual bool PreProcessMsg(MSG& message);
    // Runs when the application's queue is empty; reaches every child.
    virtual void IdleAction();

    TApplication* GetApplication() const;
    bool IsMainWindow() const;

    // What a message gets when no handler takes it: the window class's own procedure, and
    // for the main window the application's handlers first.
    LRESULT DefaultProcessing();
    // Every message of the window comes here first.
    virtual LRESULT ReceiveMessage(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    // The class the window is made of, registered on first use from GetWindowClass.
    virtual const char* GetClassName();
    virtual void GetWindowClass(WNDCLASSA& windowClass);
    // Runs once the window exists: creates the children's windows. Overrides call it first.
    virtual void SetupWindow();
    // Runs as the window is being destroyed.
    virtual void CleanupWindow();
    // Draws the client area; for windows of the framework's own classes (and for controls
    // that asked for it with PaintThroughFramework).
    virtual void Paint(TDC& dc, bool erase, RECT& rect);
    void PaintThroughFramework(bool on) { ownPaint_ = on; }

    // Owner-drawn controls ask their parent. A parent that draws for its control overrides
    // these; by default the request goes on to the child object with the control's id.
    virtual void DrawItem(DRAWITEMSTRUCT& item);
    virtual void MeasureItem(MEASUREITEMSTRUCT& item);
    virtual void DeleteItem(DELETEITEMSTRUCT& item);

    // Command routing of WM_COMMAND: the focus window, its parents up to this one, then the
    // application for the main window.
    virtual bool RouteCommand(UINT id, WPARAM wParam, LPARAM lParam);
    // Runs the command's enablers along the same road; a command nobody knows is disabled.
    void RouteCommandEnable(TCommandEnabler& enabler);

    // Children made from a dialog's items are bound to them, not created.
    void MarkFromResource() { fromResource_ = true; }
    bool IsFromResource() const { return fromResource_; }
    // Makes child this window's child object (a frame's client, a decoration).
    void Adopt(TWindow* child);

    void EvPaint();
    LRESULT EvDrawItem(WPARAM wParam, LPARAM lParam);
    LRESULT EvMeasureItem(WPARAM wParam, LPARAM lParam);
    LRESULT EvDeleteItem(WPARAM wParam, LPARAM lParam);
    void EvClose();
    void EvDestroy();
    LRESULT EvSetCursor(WPARAM wParam, LPARAM lParam);

private:
    static LRESULT WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The object whose window CreateWindowExA is making, so its first messages find it.
    static TWindow* creating_;

    void AddChild(TWindow* child);
    void RemoveChild(TWindow* child);
    void Attach(HWND window);
    void Detach();
    void RegisterClassIfNeeded();
    void CreateChildren();
    LRESULT EvCommand(WPARAM wParam, LPARAM lParam);

    struct Current {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    TWindow* parent_;
    std::vector<TWindow*> children_;
    std::string title_;
    HINSTANCE module_;
    HWND handle_ = nullptr;
    WNDPROC classProc_ = nullptr;  // what DefaultProcessing calls
    bool ownPaint_ = true;
    bool fromResource_ = false;
    bool autoCreate_ = true;
    void* transferBuffer_ = nullptr;
    bool transferEnabled_ = false;
    HCURSOR cursor_ = nullptr;
    bool cursorOwned_ = false;
    Current current_{};
};
