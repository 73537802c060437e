/*
 * Drives Localizer with the fake platform and the recording presenter over two registered forms.
 * Each test calls InitReg, which reads the native file, then calls SwitchToExt to apply another
 * language file to every form and to the resource strings. Snapshot records everything a switch
 * can change, so failing cases can prove nothing changed. The applied counter shows how often
 * PropertiesApplied ran. Every failure is expected to surface as one "Localizer Error" message
 * box, never as an exception.
 */
#include "localizer/Localizer.h"

#include <gtest/gtest.h>

#include <new>

#include "dialogs/DialogStrings.h"
#include "icons/IconHolderForm.h"
#include "unit/localizer/LocalizerFakes.h"
#include "wizard/pages/FormModel.h"
#include "wizard/strings/ResourceStrings.h"

namespace kelvo {
namespace {

// Both paths follow the fake's default program path with the ".exe" replaced by the language
// extension and ".lng".
const Text kNativePath = u"C:\\Medium\\KelvoInstall.ntv.lng";
const Text kEnglishPath = u"C:\\Medium\\KelvoInstall.ENG.lng";

// The native file's only entry has an empty msgstr, so native texts come from the form definitions
// and the native strings.
constexpr std::string_view kNativeFile =
    "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
    "msgctxt \"FrmKelvoInstall.btnClose.Caption\"\nmsgid \"Beenden\"\nmsgstr \"\"\n";

// Unknown items come first: skipping them must not stop the rest.
constexpr std::string_view kEnglishFile = R"(msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

msgctxt "FrmKelvoInstall.btnNew.Caption"
msgid "Neu"
msgstr "New"

msgctxt "FrmKelvoInstall.btnClose.Glow"
msgid "1"
msgstr "2"

msgctxt "FrmOther.Caption"
msgid "Andere"
msgstr "Other"

msgctxt "no-dot"
msgid "x"
msgstr "y"

msgctxt "FrmKelvoInstall.Caption"
msgid "Kelvo Installation"
msgstr "Kelvo Setup"

msgctxt "FrmKelvoInstall.btnClose.Caption"
msgid "Beenden"
msgstr "E&xit"

msgctxt "FrmKelvoInstall.btnWelcomeWeiter.Caption"
msgid "Weiter"
msgstr ""

#, fuzzy
msgctxt "FrmKelvoInstall.btnStart.Caption"
msgid "Installieren"
msgstr "Instal"

msgctxt "FrmKelvoInstall.LMDHTMLLabel9.Caption"
msgid ""
"<b>Hinweis:</b><BR>\r\n"
"Der Sys-Admin"
msgstr ""
"<b>Note:</b><BR>\r\n"
"The \"QelBurow\" admin\r\n"

msgctxt "FrmKelvoInstall.rgrpSQLServerVersion.Items"
msgid ""
"<b>32-Bit</b>-Version installieren\n"
"<b>64-Bit</b>-Version installieren"
msgstr ""
"Install the <b>32-bit</b> version\n"
"Install the <b>64-bit</b> version"

msgctxt "FrmKelvoInstall.LMDHTMLLabel3.Height"
msgid "244"
msgstr "280"

msgctxt "xFrmIcons2010.Caption"
msgid "xFrmIcons2010"
msgstr "Icons"

msgctxt "65023"
msgid "Abbrechen?"
msgstr "Cancel?"

#, fuzzy
msgctxt "65001"
msgid "Fehler!"
msgstr "Eror!"

msgctxt "65110"
msgid "&Ja"
msgstr ""
)";

class LocalizerTest : public testing::Test {
 protected:
  // Files and names are seeded before any test body runs. The callback counts each
  // PropertiesApplied call on the wizard form.
  LocalizerTest() {
    platform.files[kNativePath] = kNativeFile;
    platform.files[kEnglishPath] = kEnglishFile;
    platform.localeNames[u"ENG"] = u"English (United Kingdom)";
    platform.languageNames[u"IT"] = u"Italian";
    localizer.AddForm(wizardForm);
    localizer.AddForm(iconForm);
    wizardForm.SetOnApplied([this] { ++applied; });
  }

  void Initialize() {
    // An empty key and folder make the localizer look for the native file beside the program.
    localizer.InitReg({}, {});
    ASSERT_TRUE(localizer.Initialized());
    ASSERT_TRUE(dialogs.boxes.empty());
  }

  const Text& Caption(std::string_view control) const {
    return wizardForm.Control(control).caption;
  }

  // Everything a switch can change, to prove that a failed one changed nothing.
  struct Snapshot {
    Text caption, close, label9, icons, cancel;
    std::vector<Text> items;
    int height;
    bool operator==(const Snapshot&) const = default;
  };
  // Reads captions, items, a height and one resource string. A failed switch must leave every one
  // of them equal.
  Snapshot Take() const {
    return {wizardForm.Caption(),
            Caption("btnClose"),
            Caption("LMDHTMLLabel9"),
            iconForm.Caption(),
            localizer.Load(res::kCancelInstruction),
            wizardForm.Control("rgrpSQLServerVersion").items,
            wizardForm.Control("LMDHTMLLabel3").bounds.height};
  }

  // The declaration order matters: platform, dialogs and native are constructed before localizer,
  // which receives references to them. The forms are only used in the constructor body, which runs
  // after every member exists.
  FakeLocalizerPlatform platform;
  RecordingPresenter dialogs;
  test::NativeStrings native;
  Localizer localizer{platform, dialogs, native};
  FormModel wizardForm{FrmKelvoInstallDefinition()};
  IconHolderForm iconForm;
  int applied = 0;
};

// Every failure: the message in a "Localizer Error" box with one OK and no icon.
void ExpectErrorBox(const RecordingPresenter& dialogs, const Text& message) {
  // ASSERT stops before indexing the first box when none or several were shown.
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  const auto& box = dialogs.boxes.front();
  EXPECT_EQ(box.caption, u"Localizer Error");
  EXPECT_EQ(box.text, message);
  EXPECT_EQ(box.icon, DialogIcon::None);
  ASSERT_EQ(box.buttons.size(), 1u);
  EXPECT_EQ(box.buttons[0].caption, u"OK");
  EXPECT_EQ(box.buttons[0].id, 1);
}

// Initialising reads only the native file; no other language file is opened yet.
TEST_F(LocalizerTest, InitFindsTheNativeFileBesideTheProgram) {
  Initialize();
  EXPECT_EQ(platform.reads, std::vector<Text>{kNativePath});
}

TEST_F(LocalizerTest, InitTakesAGivenLanguageFolder) {
  platform.files[u"D:\\Lang\\KelvoInstall.ntv.lng"] = kNativeFile;
  localizer.InitReg(u"Software\\Kelvo", u"D:\\Lang");
  EXPECT_TRUE(localizer.Initialized());
  EXPECT_EQ(platform.reads, std::vector<Text>{u"D:\\Lang\\KelvoInstall.ntv.lng"});
}

// After a failed InitReg, switching reports that the localizer is not initialised, changes nothing
// and triggers no PropertiesApplied.
TEST_F(LocalizerTest, MissingNativeFileReportsItsFullPathAndLeavesSwitchingOff) {
  platform.files.erase(kNativePath);
  localizer.InitReg({}, {});
  EXPECT_FALSE(localizer.Initialized());
  ExpectErrorBox(dialogs, u"Language file \"C:\\Medium\\KelvoInstall.ntv.lng\" is not found");

  dialogs.boxes.clear();
  const auto before = Take();
  localizer.SwitchToExt(u"ENG");
  ExpectErrorBox(dialogs, u"Localizer is not initialized");
  EXPECT_EQ(Take(), before);
  EXPECT_EQ(applied, 0);
}

struct MalformedCase {
  const char* name;
  std::string content;
  Text message;  // after the file's path
};

// Each message is appended to "Language file \"" plus the path in the tests below. "Huge" is one
// byte over kMaxLanguageFileBytes, so the fake returns TooLarge without content.
const MalformedCase kMalformed[] = {
    {"BadSyntax", "msgctxt \"a\"\nmsgid \"x\"\nmsgstr y\n",
     u"\" is not valid: line 3: keyword without a string"},
    {"InvalidUtf8", "msgctxt \"a\"\nmsgid \"\xFF\"\nmsgstr \"\"\n",
     u"\" is not valid: line 2: invalid UTF-8"},
    {"Truncated", "msgctxt \"a\"\nmsgid \"x\"\n",
     u"\" is not valid: line 1: entry without msgstr (file truncated?)"},
    {"Empty", "", u"\" is not valid: line 1: the file is empty"},
    {"Huge", std::string(kMaxLanguageFileBytes + 1, '#'), u"\" is larger than 4194304 bytes"},
};

class LocalizerMalformed : public LocalizerTest,
                           public testing::WithParamInterface<MalformedCase> {};

TEST_P(LocalizerMalformed, NativeFileLeavesSwitchingOff) {
  platform.files[kNativePath] = GetParam().content;
  localizer.InitReg({}, {});
  EXPECT_FALSE(localizer.Initialized());
  ExpectErrorBox(dialogs, u"Language file \"" + kNativePath + GetParam().message);
}

// The first switch succeeds. Replacing the English file's content afterwards makes the second
// switch fail, and the state of the first switch must remain.
TEST_P(LocalizerMalformed, LanguageFileChangesNothing) {
  Initialize();
  localizer.SwitchToExt(u"ENG");
  ASSERT_TRUE(dialogs.boxes.empty());
  const auto before = Take();
  const int appliedBefore = applied;

  platform.files[kEnglishPath] = GetParam().content;
  localizer.SwitchToExt(u"ENG");
  ExpectErrorBox(dialogs, u"Language file \"" + kEnglishPath + GetParam().message);
  EXPECT_EQ(Take(), before);
  EXPECT_EQ(applied, appliedBefore);
}

INSTANTIATE_TEST_SUITE_P(Files, LocalizerMalformed, testing::ValuesIn(kMalformed),
                         [](const auto& test) { return std::string(test.param.name); });

// The English file also holds an unknown property, an unknown form, a context without a dot and an
// unknown resource id. The rows after them still apply. Items split at "\n", and the height text
// "280" becomes the integer 280.
TEST_F(LocalizerTest, SwitchSetsEveryPropertyOfEveryForm) {
  Initialize();
  localizer.SwitchToExt(u"ENG");
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_EQ(applied, 1);

  EXPECT_EQ(wizardForm.Caption(), u"Kelvo Setup");
  EXPECT_EQ(Caption("btnClose"), u"E&xit");
  EXPECT_EQ(Caption("LMDHTMLLabel9"), u"<b>Note:</b><BR>\r\nThe \"QelBurow\" admin\r\n");
  EXPECT_EQ(wizardForm.Control("rgrpSQLServerVersion").items,
            (std::vector<Text>{u"Install the <b>32-bit</b> version",
                               u"Install the <b>64-bit</b> version"}));
  EXPECT_EQ(wizardForm.Control("LMDHTMLLabel3").bounds.height, 280);
  EXPECT_EQ(iconForm.Caption(), u"Icons");
}

TEST_F(LocalizerTest, UntranslatedAndFuzzyItemsShowTheNativeText) {
  Initialize();
  localizer.SwitchToExt(u"ENG");
  EXPECT_EQ(Caption("btnWelcomeWeiter"), u"Weiter");
  EXPECT_EQ(Caption("btnStart"), u"Installieren");
  // The file has no entry for this button, and the control keeps its definition's caption.
  EXPECT_EQ(Caption("AdvMetroButton3"), u"Beenden");  // not in the file at all
}

// Numeric contexts address resource strings by id. A fuzzy entry, an empty msgstr or a missing
// entry each keeps the native text, and switching to "NTV" restores every native text.
TEST_F(LocalizerTest, ResourceStringsFollowTheLanguage) {
  struct Case {
    int id;
    Text native;
    Text english;
  };
  const Case cases[] = {
      {res::kCancelInstruction, u"Abbrechen?", u"Cancel?"},  // translated
      {res::kErrorInstruction, u"Fehler!", u"Fehler!"},      // fuzzy
      {res::kButtonYes, u"&Ja", u"&Ja"},                     // empty msgstr
      {res::kButtonNo, u"&Nein", u"&Nein"},                  // not in the file
  };
  Initialize();
  for (const auto& c : cases) EXPECT_EQ(localizer.Load(c.id), c.native) << c.id;
  localizer.SwitchToExt(u"ENG");
  for (const auto& c : cases) EXPECT_EQ(localizer.Load(c.id), c.english) << c.id;
  localizer.SwitchToExt(u"NTV");
  for (const auto& c : cases) EXPECT_EQ(localizer.Load(c.id), c.native) << c.id;
}

// Three rounds of two switches each give applied == 6. The native extension matches in any case.
TEST_F(LocalizerTest, NativeInAnyCaseResetsEveryForm) {
  Initialize();
  const auto german = Take();
  for (const Text extension : {u"NTV", u"ntv", u"nTv"}) {
    localizer.SwitchToExt(u"ENG");
    ASSERT_NE(Take(), german);
    localizer.SwitchToExt(extension);
    EXPECT_EQ(Take(), german) << TextToUtf8(extension);
  }
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_EQ(applied, 6);
}

// The second switch resets every form to its definition before applying the file. That is why a
// caption the file leaves out reverts to the definition's text and the edited btnClose regains its
// English text.
TEST_F(LocalizerTest, SwitchToTheActiveLanguageDoesTheWholeWorkAgain) {
  Initialize();
  localizer.SwitchToExt(u"ENG");
  const auto english = Take();
  wizardForm.SetProperty("btnClose.Caption", u"changed meanwhile");
  wizardForm.SetProperty("btnZurueckStart.Caption", u"changed meanwhile");
  localizer.SwitchToExt(u"ENG");
  EXPECT_EQ(Take(), english);
  EXPECT_EQ(Caption("btnZurueckStart"), u"Zurück");  // reset, as the file leaves it out
  EXPECT_EQ(applied, 2);
  EXPECT_TRUE(dialogs.boxes.empty());
}

// The state is taken after a successful switch to English. Every failing extension must keep it
// and must not raise applied above 1.
TEST_F(LocalizerTest, MissingLanguageReportsItsEnglishNameAndChangesNothing) {
  struct Case {
    Text extension;
    Text message;
  };
  const Case cases[] = {
      {u"IT", u"Language \"Italian\" is not found"},  // no such abbreviation: ISO 639-1
      {u"XYZ", u"Language \"XYZ\" is not found"},     // no language: the extension itself
      {u"..\\..\\Windows\\win", u"Language \"..\\..\\Windows\\win\" is not found"},
      {u"", u"Language \"\" is not found"},
  };
  Initialize();
  localizer.SwitchToExt(u"ENG");
  const auto before = Take();
  for (const auto& c : cases) {
    dialogs.boxes.clear();
    platform.reads.clear();
    localizer.SwitchToExt(c.extension);
    ExpectErrorBox(dialogs, c.message);
    EXPECT_EQ(Take(), before);
    for (const auto& path : platform.reads) {
      EXPECT_TRUE(path.starts_with(u"C:\\Medium\\KelvoInstall.")) << TextToUtf8(path);
      // "C:\\Medium\\" takes indices 0 to 9, so any backslash from index 10 on means the path left
      // that folder.
      EXPECT_EQ(path.find(u'\\', 10), Text::npos) << "left the folder: " << TextToUtf8(path);
    }
  }
  EXPECT_EQ(applied, 1);
}

TEST_F(LocalizerTest, MissingEnglishFileNamesTheLocale) {
  Initialize();
  platform.files.erase(kEnglishPath);
  localizer.SwitchToExt(u"ENG");
  ExpectErrorBox(dialogs, u"Language \"English (United Kingdom)\" is not found");
}

// Ids 65200 and 65112 supply the caption and button text of the error box. The failing switch to
// "XYZ" therefore shows them in the active XX language.
TEST_F(LocalizerTest, ErrorBoxFollowsTheActiveLanguage) {
  platform.files[u"C:\\Medium\\KelvoInstall.XX.lng"] =
      "msgctxt \"65200\"\nmsgid \"Localizer Error\"\nmsgstr \"Fehler der Sprache\"\n\n"
      "msgctxt \"65112\"\nmsgid \"OK\"\nmsgstr \"Okay\"\n";
  Initialize();
  localizer.SwitchToExt(u"XX");
  localizer.SwitchToExt(u"XYZ");
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].caption, u"Fehler der Sprache");
  EXPECT_EQ(dialogs.boxes[0].buttons.at(0).caption, u"Okay");
}

// A form that fails the way only a lack of memory makes it fail.
class ThrowingForm : public LocalizableForm {
 public:
  std::string_view FormName() const override { return "FrmKelvoInstall"; }
  void ResetToDefinition() override {}
  bool SetProperty(std::string_view, const Text&) override { throw std::bad_alloc(); }
  void PropertiesApplied() override {}
};

class ThrowingPresenter : public RecordingPresenter {
 public:
  // Records the box first, so the test can count it, then throws.
  int ShowMessageBox(const MessageBoxSpec& shown) override {
    RecordingPresenter::ShowMessageBox(shown);
    throw std::runtime_error("no window");
  }
};

// The bad_alloc is caught and shown as "Not enough memory". The second localizer is never
// initialised, and even the presenter's throw while it reports that must not escape SwitchToExt.
TEST_F(LocalizerTest, NoFailureReachesTheCaller) {
  ThrowingForm throwing;
  localizer.AddForm(throwing);
  Initialize();
  EXPECT_NO_THROW(localizer.SwitchToExt(u"ENG"));
  ExpectErrorBox(dialogs, u"Not enough memory");

  ThrowingPresenter failingDialogs;
  Localizer uninitialized{platform, failingDialogs, native};
  EXPECT_NO_THROW(uninitialized.SwitchToExt(u"ENG"));
  EXPECT_EQ(failingDialogs.boxes.size(), 1u);
}

}  // namespace
}  // namespace kelvo
