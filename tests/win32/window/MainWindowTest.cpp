// The wizard window in this process: its layout at every DPI the system may announce, and room
// for every label's text in every shipped language.
#include <gtest/gtest.h>

#include <algorithm>

#include "localizer/LanguageRuntime.h"
#include "localizer/Localizer.h"
#include "support/NativeStrings.h"
#include "win32/WideText.h"
#include "win32/controls/Surface.h"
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
  // A label its page draws, found as a screen reader finds it.
  DrawnLabel& Label(std::string_view name) const {
    const auto place = FrmKelvoInstallDefinition().PartPlaceOf(name);
    const int pageId = FrmKelvoInstallDefinition().Find(place->host)->id;
    auto* page = dynamic_cast<Surface*>(Control::FromWindow(::GetDlgItem(Parent(pageId), pageId)));
    return dynamic_cast<DrawnLabel&>(*page->Part(static_cast<std::size_t>(place->child - 1)));
  }
};

// Answers no dialog: a language file that fails to load is counted instead of waiting.
class CountingPresenter : public DialogPresenter {
 public:
  int shown = 0;
  int ShowMessageBox(const MessageBoxSpec&) override { return ++shown, 1; }
  int ShowTaskDialog(const TaskDialogSpec&) override { return ++shown, 0; }
};

// The shipped language files beside the built program, named after this test program.
class LanguageFiles {
 public:
  LanguageFiles() {
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    folder_ = FromWide(temp) + u"kelvo_window_languages";
    ::CreateDirectoryW(Wide(folder_), nullptr);
    wchar_t module[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, module, MAX_PATH);
    Text program = FromWide(module);
    program = program.substr(program.rfind(u'\\') + 1);
    program = program.substr(0, program.rfind(u'.'));
    for (const Text extension : {u"ntv", u"ENG", u"IT"}) {
      const Text from = ProgramFolder() + u"\\..\\bin\\KelvoInstall." + extension + u".lng";
      const Text to = folder_ + u"\\" + program + u"." + extension + u".lng";
      EXPECT_TRUE(::CopyFileW(Wide(from), Wide(to), FALSE)) << "build KelvoInstall first";
      copies_.push_back(to);
    }
  }
  ~LanguageFiles() {
    for (const auto& copy : copies_) ::DeleteFileW(Wide(copy));
    ::RemoveDirectoryW(Wide(folder_));
  }
  LanguageFiles(const LanguageFiles&) = delete;
  LanguageFiles& operator=(const LanguageFiles&) = delete;
  const Text& Folder() const { return folder_; }

 private:
  Text folder_;
  std::vector<Text> copies_;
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
    const RECT label = Label("LMDHTMLLabel2").Bounds();
    EXPECT_EQ(label.right - label.left, MulDiv(631, dpi, 96)) << "label";
    // The strip's buttons lie inside its one-pixel frame.
    const RECT stripClose = window.Part(kCloseButton)->Bounds();
    EXPECT_EQ(stripClose.bottom - stripClose.top, MulDiv(26, dpi, 96) - 2) << "caption strip";
    // The forward button keeps its distance from the bar's right edge.
    EXPECT_EQ(RectOf(1014).right - next.right, MulDiv(805 - 656 - 148, dpi, 96));
    EXPECT_EQ(close.left - RectOf(1014).left, MulDiv(1, dpi, 96)) << "Beenden";
  }
}

// The page draws each label's wrapped text in its place: the text must fit there, and stay
// clear of the windows that lie over a part of it. A window whose top edge lies inside the label,
// under the text's columns, ends its room below; one whose left edge lies inside it, beside the
// text's lines, ends its room at the right; one that begins above and left of it holds it.
TEST_F(WindowFixture, EveryLabelHasRoomForItsTextInEveryLanguage) {
  LanguageFiles shipped;
  CountingPresenter noDialogs;
  Localizer localizer{localizerPlatform, noDialogs, strings};
  localizer.AddForm(form);
  localizer.InitReg({}, shipped.Folder());
  ASSERT_TRUE(localizer.Initialized());
  const FormDefinition& definition = FrmKelvoInstallDefinition();
  const struct {
    Text extension;
    Text languageLabel;  // the language's own text is shown
  } languages[] = {
      {u"ntv", u"Sprache/Language:"}, {u"ENG", u"Language/Sprache:"}, {u"IT", u"Lingua/Language:"}};
  for (const auto& [extension, languageLabel] : languages) {
    SCOPED_TRACE(TextToUtf8(extension));
    localizer.SwitchToExt(extension);
    EXPECT_EQ(Label("Label1").Facts().name, languageLabel);
    const std::vector<std::string_view> pages = definition.Pages();
    for (std::size_t index = 0; index < pages.size(); ++index) {
      window.ShowPage(static_cast<Page>(index));
      const int pageId = definition.Find(pages[index])->id;
      const HWND page = ::GetDlgItem(Parent(pageId), pageId);
      for (const ControlDefinition* part : definition.PartsOn(pages[index])) {
        SCOPED_TRACE(std::string(part->name));
        const DrawnLabel& label = Label(part->name);
        const RECT place = label.Bounds();
        const SIZE text = label.TextSize();
        RECT room{0, 0, place.right - place.left, place.bottom - place.top};
        for (HWND other = ::GetWindow(page, GW_CHILD); other != nullptr;
             other = ::GetWindow(other, GW_HWNDNEXT)) {
          // Its own style: the window itself is never shown here.
          if ((::GetWindowLongW(other, GWL_STYLE) & WS_VISIBLE) == 0) continue;
          RECT cover{};
          ::GetWindowRect(other, &cover);
          ::MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&cover), 2);
          RECT overlap{};
          if (!::IntersectRect(&overlap, &place, &cover)) continue;
          if (cover.top > place.top && cover.left - place.left < text.cx) {
            room.bottom = std::min(room.bottom, cover.top - place.top);
          } else if (cover.left > place.left && cover.top < place.top + text.cy) {
            room.right = std::min(room.right, cover.left - place.left);
          }
        }
        EXPECT_LE(text.cy, room.bottom) << "text cut off or under a control below it";
        EXPECT_LE(text.cx, room.right) << "text under a control beside it";
      }
    }
  }
  EXPECT_EQ(noDialogs.shown, 0);
}

}  // namespace
}  // namespace kelvo::win32
