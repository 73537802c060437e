// A full language switch of both forms: English, Italian and back to the native texts, with
// the language files read and parsed from disk each time, as the program does.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>

#include "dialogs/DialogPresenter.h"
#include "icons/IconHolderForm.h"
#include "localizer/Localizer.h"
#include "wizard/pages/FormModel.h"
#include "wizard/strings/ProgramStrings.h"

namespace {

using namespace kelvo;

// Serves the localizer its files from the language folder on disk, whatever folder the requested
// path names; both name lookups find nothing.
class DiskPlatform : public LocalizerPlatform {
 public:
  // The program "lies" in the language folder under a Windows-style name.
  Text ProgramPath() const override { return u"C:\\lang\\KelvoInstall.exe"; }
  FileBytes ReadWholeFile(const Text& path, std::size_t maxBytes) const override {
    // Keeps only the part after the last backslash, so "C:\\lang\\KelvoInstall.exe" becomes
    // "KelvoInstall.exe"; with no backslash, npos + 1 wraps to 0 and the whole path is kept.
    const std::string name = TextToUtf8(path.substr(path.find_last_of(u'\\') + 1));
    // The folder macro is joined to the name without a separator, so it must end with one.
    std::ifstream file(std::string(KELVO_LANGUAGE_FOLDER) + name, std::ios::binary);
    if (!file) return {};
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The check comes after the whole file is read, so an oversized file is read in full and then
    // reported TooLarge with no bytes.
    if (bytes.size() > maxBytes) return {FileReadStatus::TooLarge, {}, {}};
    return {FileReadStatus::Ok, std::move(bytes), {}};
  }
  std::optional<Text> LocaleNameByAbbreviation(const Text&) const override { return {}; }
  std::optional<Text> LanguageNameByIsoCode(const Text&) const override { return {}; }
};

// Any message box shown during a switch throws its text, ending the run instead of waiting for a
// person; task dialogs answer 0.
class FailOnDialog : public DialogPresenter {
 public:
  int ShowMessageBox(const MessageBoxSpec& shown) override {
    throw std::runtime_error(TextToUtf8(shown.text));
  }
  int ShowTaskDialog(const TaskDialogSpec&) override { return 0; }
};

class NativeTable : public StringSource {
 public:
  Text Load(int id) const override { return NativeStringText(id); }
};

void FullLanguageSwitch(benchmark::State& state) {
  DiskPlatform platform;
  FailOnDialog dialogs;
  NativeTable natives;
  Localizer localizer(platform, dialogs, natives);
  localizer.InitReg(u"", u"");
  // Without a working native language file there is nothing to switch back to, so the benchmark is
  // skipped with an error.
  if (!localizer.Initialized()) {
    state.SkipWithError("the native language file was not found");
    return;
  }
  FormModel wizard(FrmKelvoInstallDefinition());
  IconHolderForm icons;
  // Both forms are added before the loop, so every switch retranslates both of them.
  localizer.AddForm(wizard);
  localizer.AddForm(icons);
  // Each iteration is three switches, and each one reads and parses its language file from disk
  // again.
  for (auto _ : state) {
    localizer.SwitchToExt(u"ENG");
    localizer.SwitchToExt(u"IT");
    localizer.SwitchToExt(u"NTV");
    // Using a caption of the wizard keeps the compiler from dropping the switches as unused work.
    benchmark::DoNotOptimize(wizard.Control("btnClose").caption.data());
  }
}
BENCHMARK(FullLanguageSwitch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
