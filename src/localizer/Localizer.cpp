#include "localizer/Localizer.h"

#include <initializer_list>
#include <new>

#include "dialogs/DialogStrings.h"
#include "localizer/LanguageNames.h"
#include "localizer/LocalizerStrings.h"

namespace kelvo {

namespace {

struct LocalizerFailure {
  Text message;
};

// Fills each "%s" of the pattern with the next argument.
Text Formatted(TextView pattern, std::initializer_list<TextView> arguments) {
  Text out;
  auto next = arguments.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == u'%' && i + 1 < pattern.size() && pattern[i + 1] == u's' &&
        next != arguments.end()) {
      out += *next++;
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

}  // namespace

Localizer::Localizer(const LocalizerPlatform& platform, DialogPresenter& dialogs,
                     const StringSource& nativeStrings)
    : platform_(platform), dialogs_(dialogs), nativeStrings_(nativeStrings) {}

void Localizer::InitReg(const Text& /*registryKey*/, const Text& languageFolder) {
  ReportingFailures([&] {
    files_ = LanguageFilesFor(platform_.ProgramPath(), languageFolder);
    const Text path = files_.PathFor(kNativeExtension);
    if (!ReadLanguage(path)) {
      throw LocalizerFailure{Formatted(Message(res::kLanguageFileNotFound), {path})};
    }
    initialized_ = true;
  });
}

void Localizer::SwitchToExt(const Text& extension) {
  ReportingFailures([&] {
    if (!initialized_) throw LocalizerFailure{Message(res::kNotInitialized)};
    if (AsciiUpper(extension) == u"NTV") {
      Apply({});
      return;
    }
    auto data = IsFileNamePart(extension) ? ReadLanguage(files_.PathFor(extension)) : std::nullopt;
    if (!data) {
      throw LocalizerFailure{
          Formatted(Message(res::kLanguageNotFound), {EnglishLanguageName(platform_, extension)})};
    }
    Apply(std::move(*data));
  });
}

Text Localizer::Load(int id) const {
  const auto found = strings_.find(id);
  return found != strings_.end() ? found->second : nativeStrings_.Load(id);
}

template <typename Action>
void Localizer::ReportingFailures(Action action) {
  try {
    Text message;
    try {
      action();
      return;
    } catch (LocalizerFailure& failure) {
      message = std::move(failure.message);
    } catch (const std::bad_alloc&) {
      message = u"Not enough memory";
    } catch (const std::exception& error) {
      message = Utf8ToText(error.what());
    } catch (...) {
      message = u"Unknown error";
    }
    failureReported_ = true;
    constexpr int kOk = 1;
    dialogs_.ShowMessageBox({.caption = Message(res::kLocalizerErrorTitle),
                             .text = std::move(message),
                             .icon = DialogIcon::None,
                             .buttons = {{Message(res::kButtonOK), kOk}},
                             .defaultId = kOk,
                             .escapeId = kOk});
  } catch (...) {
    // Not even the error box could be shown; the caller carries on all the same.
  }
}

std::optional<LanguageData> Localizer::ReadLanguage(const Text& path) const {
  FileBytes file = platform_.ReadWholeFile(path, kMaxLanguageFileBytes);
  if (file.status == FileReadStatus::Missing) return std::nullopt;
  if (file.status == FileReadStatus::Unreadable) throw LocalizerFailure{path + u": " + file.error};
  if (file.status == FileReadStatus::TooLarge) {
    throw LocalizerFailure{
        Formatted(Message(res::kLanguageFileTooLarge),
                  {path, DecimalText(static_cast<std::int64_t>(kMaxLanguageFileBytes))})};
  }
  auto parsed = ParsePo(file.bytes);
  if (parsed.error) {
    throw LocalizerFailure{
        Formatted(Message(res::kLanguageFileInvalid),
                  {path, DecimalText(parsed.error->line), Utf8ToText(parsed.error->what)})};
  }
  return ToLanguageData(std::move(parsed.entries));
}

void Localizer::Apply(LanguageData data) {
  strings_ = std::move(data.strings);
  for (auto* form : forms_) {
    form->ResetToDefinition();
    const std::string prefix = std::string(form->FormName()) + '.';
    for (const auto& [path, text] : data.properties) {
      // Unknown components and properties are skipped: a file may be newer than the program.
      if (path.starts_with(prefix))
        form->SetProperty(std::string_view(path).substr(prefix.size()), text);
    }
    form->PropertiesApplied();
  }
}

// The run time's own texts, from the program's strings; built in where those lack them.
Text Localizer::Message(int id) const {
  Text text = Load(id);
  if (!text.empty()) return text;
  for (const auto table : {res::LocalizerStrings(), res::DialogStrings()}) {
    for (const auto& entry : table) {
      if (entry.id == id) return Text(entry.text);
    }
  }
  return text;
}

}  // namespace kelvo
