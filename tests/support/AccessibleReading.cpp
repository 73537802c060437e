#include "support/AccessibleReading.h"

#include <oleacc.h>

#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

namespace kelvo::test {

namespace {

std::wstring Take(BSTR text) {
  std::wstring taken = text != nullptr ? std::wstring(text, ::SysStringLen(text)) : L"";
  ::SysFreeString(text);
  return taken;
}

// The window's client object as a screen reader asks for it, with a reference for the caller.
// Wine's COM can deadlock when a client releases its last proxy of an object while the server's
// apartment still counts a call in progress (the release waits for it), so each window's object
// is kept, with the thread's apartment, for the life of the test program.
IAccessible* ClientObjectOf(HWND window) {
  thread_local std::map<std::tuple<HWND, DWORD, DWORD>, IAccessible*> kept;
  thread_local const HRESULT apartment = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  (void)apartment;
  DWORD process = 0;
  const DWORD thread = ::GetWindowThreadProcessId(window, &process);
  IAccessible*& object = kept[{window, process, thread}];
  if (object == nullptr &&
      FAILED(::AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&object)))) {
    object = nullptr;
    return nullptr;
  }
  object->AddRef();
  return object;
}

VARIANT Child(LONG id) {
  VARIANT child{};
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

}  // namespace

bool ReadControl(HWND window, Read& read, LONG child) {
  const ComScope com;
  IAccessible* object = ClientObjectOf(window);
  if (object == nullptr) return false;
  const VARIANT self = Child(child);
  VARIANT value{};
  if (SUCCEEDED(object->get_accRole(self, &value)) && value.vt == VT_I4) read.role = value.lVal;
  ::VariantInit(&value);
  if (SUCCEEDED(object->get_accState(self, &value)) && value.vt == VT_I4) read.state = value.lVal;
  BSTR text = nullptr;
  if (object->get_accName(self, &text) == S_OK) read.name = Take(text);
  text = nullptr;
  if (object->get_accValue(self, &text) == S_OK) read.value = Take(text);
  text = nullptr;
  if (object->get_accDefaultAction(self, &text) == S_OK) read.action = Take(text);
  text = nullptr;
  if (object->get_accKeyboardShortcut(self, &text) == S_OK) read.shortcut = Take(text);
  text = nullptr;
  if (object->get_accDescription(self, &text) == S_OK) read.description = Take(text);
  LONG left = 0, top = 0, width = 0, height = 0;
  if (SUCCEEDED(object->accLocation(&left, &top, &width, &height, self))) {
    read.location = {left, top, left + width, top + height};
  }
  object->Release();
  return true;
}

Read ReadPart(HWND window, LONG child) {
  Read read;
  if (!ReadControl(window, read, child) || read.role == 0) {
    throw std::runtime_error("no part " + std::to_string(child));
  }
  return read;
}

LONG ChildCount(HWND window) {
  const ComScope com;
  IAccessible* object = ClientObjectOf(window);
  if (object == nullptr) return 0;
  LONG count = 0;
  object->get_accChildCount(&count);
  object->Release();
  return count;
}

LONG ChildAt(HWND window, POINT screen) {
  const ComScope com;
  IAccessible* object = ClientObjectOf(window);
  if (object == nullptr) return CHILDID_SELF;
  VARIANT found{};
  const HRESULT result = object->accHitTest(screen.x, screen.y, &found);
  object->Release();
  return result == S_OK && found.vt == VT_I4 ? found.lVal : CHILDID_SELF;
}

bool DoDefaultAction(HWND window, LONG child) {
  const ComScope com;
  IAccessible* object = ClientObjectOf(window);
  if (object == nullptr) return false;
  const HRESULT result = object->accDoDefaultAction(Child(child));
  object->Release();
  return SUCCEEDED(result);
}

}  // namespace kelvo::test
