#include <atomic>
#include <optional>
#include <vector>

#include "win32/WindowProcedure.h"
#include "win32/accessibility/AccessibleFacts.h"
#include "win32/platform/ShellFunctions.h"

namespace kelvo::win32 {

namespace {

// What VariantInit does, without loading oleaut32 (and ole32 with it) at the start.
void EmptyVariant(VARIANT* variant) {
  variant->vt = VT_EMPTY;
}

std::vector<HWND> ChildWindowsOf(HWND window) {
  std::vector<HWND> children;
  for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  return children;
}

bool IsSelf(const VARIANT& child) {
  return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// COM interfaces have no virtual destructor: the object deletes itself in Release.
#if defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
#endif

// One control as a screen reader sees it. It holds only the window handle and asks the
// window's source on every call, so a client that keeps it past the window gets an error.
class ControlAccessible final : public IAccessible {
 public:
  ControlAccessible(HWND window, AccessibleSourceLookup lookup)
      : window_(window), lookup_(lookup) {}
  ~ControlAccessible() = default;
  ControlAccessible(const ControlAccessible&) = delete;
  ControlAccessible& operator=(const ControlAccessible&) = delete;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) noexcept override {
    if (object == nullptr) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IAccessible) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() noexcept override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() noexcept override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // IDispatch: no type information; clients use the IAccessible methods.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) noexcept override {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) noexcept override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID,
                                          DISPID*) noexcept override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) noexcept override {
    return E_NOTIMPL;
  }

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) noexcept override {
    if (parent == nullptr) return E_POINTER;
    *parent = nullptr;
    if (!::IsWindow(window_)) return RPC_E_DISCONNECTED;
    return shell::AccessibleFromWindow(window_, static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch,
                                       reinterpret_cast<void**>(parent));
  }
  // The windowless parts first, then the child windows.
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) noexcept override {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    const auto parts = PartCount();
    if (!parts) return RPC_E_DISCONNECTED;
    *count = static_cast<LONG>(*parts + ChildWindowsOf(window_).size());
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) noexcept override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    const auto parts = PartCount();
    if (!parts) return RPC_E_DISCONNECTED;
    if (child.vt != VT_I4 || child.lVal <= 0) return E_INVALIDARG;
    const auto index = static_cast<std::size_t>(child.lVal);
    if (index <= *parts) return S_FALSE;  // a simple element: asked through this object
    const std::vector<HWND> windows = ChildWindowsOf(window_);
    if (index - *parts > windows.size()) return E_INVALIDARG;
    return shell::AccessibleFromWindow(windows[index - *parts - 1],
                                       static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch,
                                       reinterpret_cast<void**>(object));
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) noexcept override {
    return TextOf(child, name, [](const AccessibleFacts& facts) { return facts.name; });
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) noexcept override {
    return TextOf(child, value, [](const AccessibleFacts& facts) { return facts.value; });
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) noexcept override {
    return TextOf(child, text, [](const AccessibleFacts& facts) { return facts.description; });
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) noexcept override {
    if (role == nullptr) return E_POINTER;
    EmptyVariant(role);
    AccessibleFacts facts;
    if (const HRESULT result = FactsOf(child, facts); result != S_OK) return result;
    role->vt = VT_I4;
    role->lVal = facts.role;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) noexcept override {
    if (state == nullptr) return E_POINTER;
    EmptyVariant(state);
    AccessibleFacts facts;
    if (const HRESULT result = FactsOf(child, facts); result != S_OK) return result;
    LONG bits = facts.state;
    if (!::IsWindowVisible(window_)) bits |= STATE_SYSTEM_INVISIBLE;
    // A part knows its own state; it never has the keyboard focus.
    if (IsSelf(child)) {
      if (!::IsWindowEnabled(window_)) bits |= STATE_SYSTEM_UNAVAILABLE;
      const HWND focus = ::GetFocus();
      if (focus != nullptr && (focus == window_ || ::IsChild(window_, focus))) {
        bits |= STATE_SYSTEM_FOCUSED;
      }
    }
    state->vt = VT_I4;
    state->lVal = bits;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) noexcept override {
    return TextOf(child, help, [](const AccessibleFacts&) { return Text(); });
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, LONG* topic) noexcept override {
    if (file != nullptr) *file = nullptr;
    if (topic != nullptr) *topic = 0;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child,
                                                    BSTR* shortcut) noexcept override {
    return TextOf(child, shortcut, [](const AccessibleFacts& facts) { return facts.shortcut; });
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) noexcept override {
    if (focus == nullptr) return E_POINTER;
    EmptyVariant(focus);
    const HWND focused = ::GetFocus();
    if (focused != nullptr && (focused == window_ || ::IsChild(window_, focused))) {
      focus->vt = VT_I4;
      focus->lVal = CHILDID_SELF;
    }
    return focus->vt == VT_EMPTY ? S_FALSE : S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) noexcept override {
    if (selection == nullptr) return E_POINTER;
    EmptyVariant(selection);
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) noexcept override {
    return TextOf(child, action, [](const AccessibleFacts& facts) { return facts.defaultAction; });
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) noexcept override {
    AccessibleFacts facts;
    if (const HRESULT result = FactsOf(child, facts); result != S_OK) return result;
    if ((flags & SELFLAG_TAKEFOCUS) == 0 || !IsSelf(child)) return S_FALSE;
    if ((facts.state & STATE_SYSTEM_FOCUSABLE) == 0) return S_FALSE;
    if (!AcceptsOperatorInput(window_)) return E_ACCESSDENIED;
    ::SetFocus(window_);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) noexcept override {
    if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) {
      return E_POINTER;
    }
    RECT area{};
    if (const HRESULT result = ScreenBounds(child, area); result != S_OK) return result;
    *left = area.left;
    *top = area.top;
    *width = area.right - area.left;
    *height = area.bottom - area.top;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG, VARIANT, VARIANT* end) noexcept override {
    if (end != nullptr) EmptyVariant(end);
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) noexcept override {
    if (child == nullptr) return E_POINTER;
    EmptyVariant(child);
    RECT area{};
    ::GetWindowRect(window_, &area);
    if (!::PtInRect(&area, POINT{x, y})) return S_FALSE;
    child->vt = VT_I4;
    child->lVal = CHILDID_SELF;
    // The last drawn lies on top where parts overlap.
    const auto parts = PartCount();
    for (LONG id = parts ? static_cast<LONG>(*parts) : 0; id >= 1; --id) {
      VARIANT part{};
      part.vt = VT_I4;
      part.lVal = id;
      // A hidden part is not there to be found.
      AccessibleFacts facts;
      if (FactsOf(part, facts) != S_OK || (facts.state & STATE_SYSTEM_INVISIBLE) != 0) continue;
      if (ScreenBounds(part, area) == S_OK && ::PtInRect(&area, POINT{x, y})) {
        child->lVal = id;
        break;
      }
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) noexcept override {
    AccessibleFacts facts;
    if (const HRESULT result = FactsOf(child, facts); result != S_OK) return result;
    if (facts.defaultAction.empty()) return DISP_E_MEMBERNOTFOUND;
    if (!IsSelf(child) && (facts.state & STATE_SYSTEM_UNAVAILABLE) != 0) return E_ACCESSDENIED;
    // Not while a dialog or the installation run is up, as for a click.
    if (!AcceptsOperatorInput(window_)) return E_ACCESSDENIED;
    // Later, from the message loop: a click may open a modal dialog, and the client must not
    // wait for the operator's answer to it.
    ::PostMessageW(window_, kRunDefaultAction, static_cast<WPARAM>(child.lVal), 0);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) noexcept override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) noexcept override { return E_NOTIMPL; }

 private:
  AccessibleSource* Source() const { return ::IsWindow(window_) ? lookup_(window_) : nullptr; }

  // The number of windowless parts; none when the window is gone.
  std::optional<std::size_t> PartCount() const noexcept {
    AccessibleSource* source = Source();
    if (source == nullptr) return std::nullopt;
    return Guarded(window_, [&] { return source->PartCount(); });
  }

  // The window's source and, for a part's child id, that part (nullptr: the window itself).
  HRESULT Resolve(const VARIANT& child, AccessibleSource*& source, AccessiblePart*& part) const {
    if (child.vt != VT_I4) return E_INVALIDARG;
    source = Source();
    if (source == nullptr) return RPC_E_DISCONNECTED;
    part = nullptr;
    if (child.lVal == CHILDID_SELF) return S_OK;
    if (child.lVal < 0 || static_cast<std::size_t>(child.lVal) > source->PartCount()) {
      return E_INVALIDARG;
    }
    part = source->Part(static_cast<std::size_t>(child.lVal - 1));
    return part != nullptr ? S_OK : E_INVALIDARG;
  }

  // The control's or part's facts, read through the failure path: a fault in them must never
  // unwind into the client's call.
  HRESULT FactsOf(const VARIANT& child, AccessibleFacts& facts) const noexcept {
    return Guarded(window_,
                   [&]() -> HRESULT {
                     AccessibleSource* source = nullptr;
                     AccessiblePart* part = nullptr;
                     if (const HRESULT result = Resolve(child, source, part); result != S_OK) {
                       return result;
                     }
                     facts = part != nullptr ? part->Facts() : source->Facts();
                     return S_OK;
                   })
        .value_or(E_FAIL);
  }

  HRESULT ScreenBounds(const VARIANT& child, RECT& area) const noexcept {
    return Guarded(window_,
                   [&]() -> HRESULT {
                     AccessibleSource* source = nullptr;
                     AccessiblePart* part = nullptr;
                     if (const HRESULT result = Resolve(child, source, part); result != S_OK) {
                       return result;
                     }
                     if (part == nullptr) {
                       ::GetWindowRect(window_, &area);
                     } else {
                       area = part->Bounds();
                       ::MapWindowPoints(window_, HWND_DESKTOP, reinterpret_cast<POINT*>(&area), 2);
                     }
                     return S_OK;
                   })
        .value_or(E_FAIL);
  }

  template <typename Pick>
  HRESULT TextOf(const VARIANT& child, BSTR* out, Pick pick) const noexcept {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    AccessibleFacts facts;
    if (const HRESULT result = FactsOf(child, facts); result != S_OK) return result;
    return Guarded(window_,
                   [&]() -> HRESULT {
                     const Text text = pick(facts);
                     if (text.empty()) return S_FALSE;
                     *out = shell::AllocateString(reinterpret_cast<const OLECHAR*>(text.data()),
                                                  static_cast<UINT>(text.size()));
                     return *out != nullptr ? S_OK : E_OUTOFMEMORY;
                   })
        .value_or(E_FAIL);
  }

  HWND window_;
  AccessibleSourceLookup lookup_;
  std::atomic<ULONG> references_{1};
};

}  // namespace

LRESULT AnswerGetObject(HWND window, WPARAM wParam, LPARAM lParam, AccessibleSourceLookup lookup) {
  if (static_cast<LONG>(lParam) != OBJID_CLIENT) return 0;
  auto* object = new ControlAccessible(window, lookup);
  const LRESULT result = shell::ResultFromObject(IID_IAccessible, wParam, object);
  object->Release();
  return result;
}

bool AcceptsOperatorInput(HWND window) {
  const HWND root = ::GetAncestor(window, GA_ROOT);
  return root != nullptr && ::IsWindowEnabled(root) &&
         ::SendMessageW(root, kAcceptsOperatorInput, 0, 0) != 0;
}

bool RunPostedDefaultAction(HWND window, UINT message, WPARAM childId, AccessibleSource* source) {
  if (message != kRunDefaultAction || source == nullptr) return false;
  if (!AcceptsOperatorInput(window)) return true;
  if (childId == CHILDID_SELF) {
    source->DoDefaultAction();
  } else if (childId <= source->PartCount()) {
    if (AccessiblePart* part = source->Part(childId - 1)) part->DoDefaultAction();
  }
  return true;
}

}  // namespace kelvo::win32
