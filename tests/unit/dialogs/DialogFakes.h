#pragma once
// A presenter that records what it was asked to show and answers with a chosen code, and a
// string source whose texts name the id and the language they were looked up in.
#include <vector>

#include "dialogs/DialogPresenter.h"
#include "platform/StringSource.h"

namespace kelvo::test {

class RecordingPresenter : public DialogPresenter {
 public:
  int answer = 0;
  std::vector<MessageBoxSpec> boxes;
  std::vector<TaskDialogSpec> tasks;

  int ShowMessageBox(const MessageBoxSpec& shown) override {
    boxes.push_back(shown);
    return answer;
  }
  int ShowTaskDialog(const TaskDialogSpec& shown) override {
    tasks.push_back(shown);
    return answer;
  }
};

class LabelStrings : public StringSource {
 public:
  Text language = u"DEU";
  Text Load(int id) const override { return language + u":" + DecimalText(id); }
};

}  // namespace kelvo::test
