/*
 * Reads the language files shipped beside the built program and turns them into what the wizard
 * must show. ShippedFile loads a file's raw bytes, Read parses them as PO data, and WindowTexts
 * keeps only the form's own properties. ExpectWindowShows compares those texts with the running
 * wizard, and StringText looks up one resource string.
 */
#include "e2e/language/ShippedTexts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "localizer/LanguageData.h"
#include "support/Medium.h"
#include "wizard/pages/FormDefinition.h"
#include "wizard/pages/FormModel.h"
#include "wizard/pages/HtmlText.h"

namespace kelvo::test {

namespace {

// A parse error throws instead of yielding partial data, so a test stops at an unreadable file.
LanguageData Read(TextView fileName) {
  auto parsed = ParsePo(ShippedFile(fileName));
  if (parsed.error) throw std::runtime_error("unreadable " + TextToUtf8(Text(fileName)));
  return ToLanguageData(std::move(parsed.entries));
}

}  // namespace

std::string ShippedFile(TextView fileName) {
  const Text path = BuiltProgramFolder() + u"\\" + Text(fileName);
  std::ifstream in(std::filesystem::path(std::u16string(path)), std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + TextToUtf8(path));
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<ShownText> WindowTexts(TextView fileName) {
  const FormDefinition& form = FrmKelvoInstallDefinition();
  const std::string prefix = std::string(form.name) + '.';
  std::vector<ShownText> texts;
  // Only entries named after the form plus a dot count, so "FrmKelvoInstall.btnClose.Caption"
  // leaves the property "btnClose.Caption".
  for (const auto& [path, text] : Read(fileName).properties) {
    if (!path.starts_with(prefix)) continue;
    const std::string property = path.substr(prefix.size());
    if (property == "Caption") {
      texts.push_back({property, 0, text});
      continue;
    }
    const auto dot = property.find('.');
    const ControlDefinition* control = form.Find(std::string_view(property).substr(0, dot));
    if (control == nullptr) throw std::runtime_error("unknown control in " + path);
    const std::string_view what = std::string_view(property).substr(dot + 1);
    if (what == "Caption") {
      texts.push_back({property, control->id, HtmlPlainText(text)});
    } else if (what == "Items") {
      // The items of a radio group are its children, with the ids that follow its own.
      int item = control->id;
      // For a group with id 40 and items A and B, the items get 41 and 42.
      for (const Text& itemText : SplitItems(text)) {
        texts.push_back({property, ++item, HtmlPlainText(itemText)});
      }
    }
  }
  return texts;
}

void ExpectWindowShows(WizardProcess& wizard, TextView fileName) {
  for (const auto& expected : WindowTexts(fileName)) {
    if (expected.control == 0) {
      EXPECT_EQ(TextOfWindow(wizard.Window()), expected.text) << expected.property;
    } else if (wizard.Exists(expected.control)) {
      EXPECT_EQ(wizard.TextOf(expected.control), expected.text) << expected.property;
    }
  }
}

Text StringText(TextView fileName, int id) {
  // The file is read and parsed again on each call.
  const auto strings = Read(fileName).strings;
  const auto found = strings.find(id);
  if (found == strings.end()) throw std::runtime_error("no string " + std::to_string(id));
  return found->second;
}

}  // namespace kelvo::test
