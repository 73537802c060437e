#include "wizard/run/LoggedPresenter.h"

namespace kelvo {

namespace {

// The default button, else the first: what Enter would press.
int DefaultAnswer(int defaultId, const std::vector<DialogButton>& buttons) {
  if (defaultId != 0) return defaultId;
  return buttons.empty() ? 1 : buttons.front().id;
}

Text Joined(std::initializer_list<const Text*> parts) {
  Text text;
  for (const Text* part : parts) {
    if (part->empty()) continue;
    if (!text.empty()) text += u"\n";
    text += *part;
  }
  return text;
}

// A caption as the operator reads it: "&" marks the access key, "&&" stands for "&".
Text WithoutAccessMarks(const Text& caption) {
  Text shown;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

// The answer by the text of the button that gave it: a reader of the log never saw its code.
Text AnswerEntry(int answer, const std::vector<DialogButton>& buttons) {
  for (const DialogButton& button : buttons) {
    if (button.id == answer) return u"Answer: " + WithoutAccessMarks(button.caption);
  }
  return Concat({u"Answer: closed without a button (", DecimalText(answer), u")"});
}

}  // namespace

void LoggedPresenter::Tell(const Text& entry) {
  log_.Write(entry);
  if (unattended_ && echo_) echo_(entry);
}

int LoggedPresenter::ShowMessageBox(const MessageBoxSpec& box) {
  Tell(Concat({u"Message [", box.caption, u"]: ", box.text}));
  const int answer =
      unattended_ ? DefaultAnswer(box.defaultId, box.buttons) : shown_.ShowMessageBox(box);
  if (box.buttons.size() > 1) log_.Write(AnswerEntry(answer, box.buttons));
  return answer;
}

int LoggedPresenter::ShowTaskDialog(const TaskDialogSpec& dialog) {
  Tell(Concat(
      {u"Message [", dialog.title, u"]: ",
       Joined({&dialog.instruction, &dialog.content, &dialog.expandedText, &dialog.footer})}));
  const int answer =
      unattended_ ? DefaultAnswer(dialog.defaultId, dialog.buttons) : shown_.ShowTaskDialog(dialog);
  if (dialog.buttons.size() > 1) log_.Write(AnswerEntry(answer, dialog.buttons));
  return answer;
}

}  // namespace kelvo
