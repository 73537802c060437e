#pragma once
// OLE starts with the first action that needs it, not with the program: the folder chooser
// requires it, and the shell's launches may hand their work to COM components. Starting it
// loads ole32 and what ole32 brings (about 2 MiB), which most runs of the wizard never need.
namespace kelvo::win32 {

// Initialises OLE on the calling thread, the window thread, the first time; OLE is ended when
// the program ends.
void EnsureOle();

}  // namespace kelvo::win32
