#pragma once
// What the program's own dialogs share: the system's message font, its icons, dialog units and
// the measure of a text, so that every dialog lays itself out to its texts at any DPI.
#include <windows.h>

#include "dialogs/DialogPresenter.h"
#include "win32/dialogs/DialogTemplate.h"

namespace kelvo::win32 {

// The system's message font at the system's DPI, for a dialog template.
DialogTemplate::Font MessageFont();

// The system's picture for the icon; null for DialogIcon::None.
const wchar_t* SystemIcon(DialogIcon icon);

// Dialog units of the dialog's font in pixels, across and down.
int DluX(HWND dialog, int units);
int DluY(HWND dialog, int units);

// The size `text` takes in `font` within `maxWidth` (DrawText's format, without DT_CALCRECT).
SIZE MeasureText(HDC dc, HFONT font, const Text& text, int maxWidth, UINT format);

}  // namespace kelvo::win32
