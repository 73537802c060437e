// The wizard window in this process: its layout at every DPI the system may announce.
#include <gtest/gtest.h>

#include "localizer/LanguageRuntime.h"
#include "support/NativeStrings.h"
#include "win32/dialogs/Win32DialogPresenter.h"
#include "win32/localizer/SystemLocalizerPlatform.h"
#include "win32/platform/ProgramFolder.h"
#include "win32/platform/Win32FileSystem.h"
#include "win32/platform/Win32MachineFacts.h"
#include "win32/platform/Win32MediumFiles.h"
#include "win32/platform/Win32ProcessLauncher.h"
#include "win32/platform/Win32ResumeStore.h"
#include "win32/platform/Win32RunLog.h"
#include "win32/platform/Win32SetupSummaries.h"
#include "win32/platform/Win32Shell.h"
#include "win32/platform/Win32SystemInfo.h"
#include "win32/window/Application.h"
#include "win32/window/MainWindow.h"

namespace kelvo::win32 {
namespace {

class NoLanguages : public LanguageRuntime {
 public:
  bool Initialized() const override { return false; }
  void SwitchToExt(const Text&) override {}
  bool FailureReported() const override { return false; }
};

struct WindowFixture : ::testing::Test {
  Application application;
  Win32DialogPresenter presenter;
  test::NativeStrings strings;
  MessageDialogs dialogs{presenter, strings};
  Win32FileSystem files;
  Win32ProcessLauncher launcher;
  Win32Shell shell;
  Win32SystemInfo system;
  Win32SetupSummaries summaries;
  NoLanguages language;
  Win32LogFile logFile;
  Win32Clock clock;
  RunLog log{logFile, clock};  // never opened: nothing is written
  Win32MediumFiles mediumFiles;
  SystemLocalizerPlatform localizerPlatform;
  ReadRecord reads{localizerPlatform, mediumFiles};
  Win32MachineFacts machine;
  Win32ResumeStore resumeStore;
  FormModel form{FrmKelvoInstallDefinition()};
  MainWindow window{application, form};
  Wizard wizard{{window, files, launcher, shell, dialogs, strings, language, system, summaries, log,
                 mediumFiles, reads, machine, resumeStore, Settings{}, ProgramFolder(),
                 ProgramFile()}};

  WindowFixture() {
    application.Initialize();
    application.SetTitle(u"Kelvo-Installation");
    window.Create(wizard);
  }

  SIZE SizeOf(int id) const {
    RECT bounds{};
    ::GetWindowRect(::GetDlgItem(Parent(id), id), &bounds);
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
  }
  RECT RectOf(int id) const {
    RECT bounds{};
    ::GetWindowRect(::GetDlgItem(Parent(id), id), &bounds);
    return bounds;
  }
  // A bar's button (child 1.. on the bar with that id), drawn by the bar: on the screen.
  RECT BarButtonRect(int bar, std::size_t child) const {
    const HWND barWindow = ::GetDlgItem(Parent(bar), bar);
    RECT bounds = Control::FromWindow(barWindow)->Part(child - 1)->Bounds();
    ::MapWindowPoints(barWindow, HWND_DESKTOP, reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
  }
  HWND Parent(int id) const {
    struct Search {
      int id;
      HWND parent;
    } search{id, nullptr};
    ::EnumChildWindows(
        window.hwnd(),
        [](HWND child, LPARAM data) -> BOOL CALLBACK {
          auto* s = reinterpret_cast<Search*>(data);
          if (::GetDlgCtrlID(child) != s->id) return TRUE;
          s->parent = ::GetParent(child);
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.parent;
  }
};

TEST_F(WindowFixture, ScalesItsLayoutToTheDpiTheSystemAnnounces) {
  // Sizes that fit the test display (the system keeps a window within the screen).
  for (const int dpi : {144, 120, 96}) {
    SCOPED_TRACE(dpi);
    RECT suggested{0, 0, MulDiv(815, dpi, 96), MulDiv(601, dpi, 96)};
    ::SendMessageW(window.hwnd(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                   reinterpret_cast<LPARAM>(&suggested));
    RECT client{};
    ::GetClientRect(window.hwnd(), &client);
    EXPECT_EQ(client.right, MulDiv(815, dpi, 96));
    EXPECT_EQ(client.bottom, MulDiv(601, dpi, 96));
    const RECT close = BarButtonRect(1014, 1);
    const RECT next = BarButtonRect(1014, 2);
    EXPECT_EQ(next.right - next.left, MulDiv(148, dpi, 96)) << "Weiter";
    EXPECT_EQ(next.bottom - next.top, MulDiv(48, dpi, 96));
    EXPECT_EQ(SizeOf(1014).cy, MulDiv(50, dpi, 96)) << "bottom bar";
    EXPECT_EQ(SizeOf(1011).cx, MulDiv(631, dpi, 96)) << "label";
    // The strip's buttons lie inside its one-pixel frame.
    const RECT stripClose = window.Part(kCloseButton)->Bounds();
    EXPECT_EQ(stripClose.bottom - stripClose.top, MulDiv(26, dpi, 96) - 2) << "caption strip";
    // The forward button keeps its distance from the bar's right edge.
    EXPECT_EQ(RectOf(1014).right - next.right, MulDiv(805 - 656 - 148, dpi, 96));
    EXPECT_EQ(close.left - RectOf(1014).left, MulDiv(1, dpi, 96)) << "Beenden";
  }
}

}  // namespace
}  // namespace kelvo::win32
