#pragma once
// What a screen reader is told about one window: its role, name, value, state and what its
// default action does. Windows of our own classes answer WM_GETOBJECT with these.
#include <windows.h>

#include <oleacc.h>

#include <cstddef>

#include "platform/Text.h"

namespace kelvo::win32 {

struct AccessibleFacts {
  LONG role = ROLE_SYSTEM_CLIENT;
  Text name;
  Text value;
  // Beyond what the window itself shows: invisible, unavailable and focused are added from it.
  LONG state = 0;
  Text defaultAction;  // empty: none
  Text shortcut;
  Text description;  // what else helps: the keys that work there
};

// A part that a window draws and handles itself, without a window of its own: screen readers
// meet it as a child of the window's object.
class AccessiblePart {
 public:
  virtual ~AccessiblePart() = default;
  // Its state is complete: unavailable, hot and pressed as the part knows them.
  virtual AccessibleFacts Facts() const = 0;
  // In the window's client coordinates.
  virtual RECT Bounds() const = 0;
  // Does what a click does; false when it has no default action or is disabled.
  virtual bool DoDefaultAction() = 0;
};

// A window that describes itself to screen readers.
class AccessibleSource {
 public:
  virtual ~AccessibleSource() = default;
  virtual AccessibleFacts Facts() const = 0;
  // Does what a click does; false when the window has no default action.
  virtual bool DoDefaultAction() { return false; }
  // Its windowless parts, the children 1..PartCount() of its object; its child windows follow.
  virtual std::size_t PartCount() const { return 0; }
  virtual AccessiblePart* Part(std::size_t) { return nullptr; }
};

// Finds the source of a window at the moment it is asked: the window may be gone by then.
using AccessibleSourceLookup = AccessibleSource* (*)(HWND window);

// The answer to WM_GETOBJECT (OBJID_CLIENT) for `window`; 0 for any other object id.
LRESULT AnswerGetObject(HWND window, WPARAM wParam, LPARAM lParam, AccessibleSourceLookup lookup);

// Posted by AnswerGetObject's object for a default action (`wParam`: the child id), so that a
// click that opens a modal dialog does not keep the screen reader waiting.
inline constexpr UINT kRunDefaultAction = WM_APP + 3;

// Runs a default action that AnswerGetObject's object posted to the window; false when the
// message is another one.
bool RunPostedDefaultAction(HWND window, UINT message, WPARAM wParam, AccessibleSource* source);

// Sent by a control to its top-level window: nonzero when operator actions may run now (no
// dialog up, no installation run).
inline constexpr UINT kAcceptsOperatorInput = WM_APP + 2;
bool AcceptsOperatorInput(HWND window);

}  // namespace kelvo::win32
