#pragma once
// A captioned group of HTML radio items in one column. The items are child windows with the ids
// that follow the group's own.
#include <memory>
#include <vector>

#include "win32/controls/HtmlCheck.h"

namespace kelvo::win32 {

class HtmlRadioGroup : public Control {
 public:
  HtmlRadioGroup(Theme& theme, COLORREF background) : theme_(theme), background_(background) {}

  // The items are child windows with the ids that follow the group's.
  void Create(HWND parent, int id, const RECT& bounds, const std::vector<Text>& items,
              bool tabStop);
  void SetCaption(const Text& caption);
  void SetItems(const std::vector<Text>& items);
  int ItemIndex() const;
  void SetItemIndex(int index);
  // A disabled item is drawn grey and takes no clicks.
  void EnableItem(int index, bool enabled);
  void Layout();

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Paint(HDC dc, const RECT& client) override;
  AccessibleFacts Facts() const override;

 private:
  RECT ItemBounds(std::size_t index, std::size_t count) const;
  // Arrow keys: select and focus the item `step` away, round the group.
  void Step(int from, int step);

  Theme& theme_;
  COLORREF background_;
  Text caption_;
  std::vector<std::unique_ptr<HtmlCheck>> items_;
};

}  // namespace kelvo::win32
