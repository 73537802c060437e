#include "wizard/LoggedPresenter.h"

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

Text AnswerEntry(int answer) {
  return u"Answer: " + DecimalText(answer);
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
  if (box.buttons.size() > 1) log_.Write(AnswerEntry(answer));
  return answer;
}

int LoggedPresenter::ShowTaskDialog(const TaskDialogSpec& dialog) {
  Tell(Concat(
      {u"Message [", dialog.title, u"]: ",
       Joined({&dialog.instruction, &dialog.content, &dialog.expandedText, &dialog.footer})}));
  const int answer =
      unattended_ ? DefaultAnswer(dialog.defaultId, dialog.buttons) : shown_.ShowTaskDialog(dialog);
  if (dialog.buttons.size() > 1) log_.Write(AnswerEntry(answer));
  return answer;
}

}  // namespace kelvo
