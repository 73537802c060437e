#include "support/AccessibleReading.h"

#include <oleacc.h>

namespace kelvo::test {

namespace {

std::wstring Take(BSTR text) {
  std::wstring taken = text != nullptr ? std::wstring(text, ::SysStringLen(text)) : L"";
  ::SysFreeString(text);
  return taken;
}

// The window's client object as a screen reader asks for it, and the id of the object itself.
IAccessible* ClientObjectOf(HWND window) {
  IAccessible* object = nullptr;
  if (FAILED(::AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&object)))) {
    return nullptr;
  }
  return object;
}

VARIANT Self() {
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

}  // namespace

bool ReadControl(HWND window, Read& read) {
  IAccessible* object = ClientObjectOf(window);
  if (object == nullptr) return false;
  const VARIANT self = Self();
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
  object->Release();
  return true;
}

bool DoDefaultAction(HWND window) {
  IAccessible* object = ClientObjectOf(window);
  if (object == nullptr) return false;
  const HRESULT result = object->accDoDefaultAction(Self());
  object->Release();
  return SUCCEEDED(result);
}

}  // namespace kelvo::test
