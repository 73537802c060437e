/*
 * Checks three helpers. LanguageFilesFor builds a language file's path from the program path and
 * an optional folder, and IsFileNamePart decides whether a language extension may be used inside a
 * file name. EnglishLanguageName picks a display name first by locale abbreviation, then by ISO
 * code, and finally falls back to the extension itself.
 */
#include "localizer/LanguageFiles.h"

#include <gtest/gtest.h>

#include "localizer/LanguageNames.h"
#include "unit/localizer/LocalizerFakes.h"

namespace kelvo {
namespace {

TEST(LanguageFiles, AreNamedAfterTheProgramInItsFolder) {
  struct Case {
    Text program;
    Text folder;
    Text expected;  // the path for "ENG"
  };
  // The rows expect only the part after the last dot to be dropped, whatever its case
  // ("Kelvo.Install.EXE" keeps its inner dot). A name without a dot gets the extension appended,
  // and a folder with or without a trailing backslash gives the same path.
  const Case cases[] = {
      {u"C:\\Medium\\KelvoInstall.exe", u"", u"C:\\Medium\\KelvoInstall.ENG.lng"},
      {u"C:\\Medium\\Kelvo.Install.EXE", u"", u"C:\\Medium\\Kelvo.Install.ENG.lng"},
      {u"C:\\Medium\\KelvoInstall", u"", u"C:\\Medium\\KelvoInstall.ENG.lng"},
      {u"KelvoInstall.exe", u"", u"KelvoInstall.ENG.lng"},
      {u"/opt/medium/KelvoInstall.exe", u"", u"/opt/medium/KelvoInstall.ENG.lng"},
      {u"C:\\Medium\\KelvoInstall.exe", u"D:\\Lang", u"D:\\Lang\\KelvoInstall.ENG.lng"},
      {u"C:\\Medium\\KelvoInstall.exe", u"D:\\Lang\\", u"D:\\Lang\\KelvoInstall.ENG.lng"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LanguageFilesFor(c.program, c.folder).PathFor(u"ENG"), c.expected)
        << TextToUtf8(c.program) << " / " << TextToUtf8(c.folder);
  }
}

TEST(LanguageFiles, ExtensionsStayInsideTheFolder) {
  // A dot inside an extension is accepted. The rejected inputs include empty text, path
  // separators, a drive colon, wildcards, quotes, angle brackets, a bar and a tab.
  for (const Text good : {u"ENG", u"IT", u"eng", u"pt-BR", u"x.y"}) {
    EXPECT_TRUE(IsFileNamePart(good)) << TextToUtf8(good);
  }
  for (const Text bad :
       {u"", u"..\\x", u"../x", u"C:x", u"a*", u"a?", u"a\"", u"a<", u"a|", u"a\tb"}) {
    EXPECT_FALSE(IsFileNamePart(bad)) << TextToUtf8(bad);
  }
}

TEST(LanguageNames, FallBackFromLocaleToIsoCodeToTheExtension) {
  FakeLocalizerPlatform platform;
  platform.localeNames[u"ENG"] = u"English (United Kingdom)";
  platform.localeNames[u"ITA"] = u"Italian (Italy)";
  platform.languageNames[u"IT"] = u"Italian";
  platform.languageNames[u"EN"] = u"English";
  struct Case {
    Text extension;
    Text name;
  };
  // The fake upper-cases keys, so "eng" and "it" find the same names as their upper-case forms.
  // "IT" has no locale entry and falls back to the ISO name, and "QQ" has neither entry, so it
  // shows as the extension.
  const Case cases[] = {
      {u"ENG", u"English (United Kingdom)"},
      {u"eng", u"English (United Kingdom)"},
      {u"ITA", u"Italian (Italy)"},
      {u"IT", u"Italian"},
      {u"it", u"Italian"},
      {u"QQ", u"QQ"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EnglishLanguageName(platform, c.extension), c.name) << TextToUtf8(c.extension);
  }
}

}  // namespace
}  // namespace kelvo
