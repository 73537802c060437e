#include "win32/controls/HtmlRadioGroup.h"

#include "win32/WideText.h"
#include "win32/ui/BufferedPaint.h"

namespace kelvo::win32 {

void HtmlRadioGroup::Create(HWND parent, int id, const RECT& bounds, const std::vector<Text>& items,
                            bool tabStop) {
  CreateAs(L"KelvoRadioGroup", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, parent,
           id, bounds, caption_);
  for (std::size_t i = 0; i < items.size(); ++i) {
    auto item = std::make_unique<HtmlCheck>(theme_, HtmlCheck::Mode::RadioItem, background_);
    const int index = static_cast<int>(i);
    item->SetHtml(items[i]);
    item->Create(hwnd(), id + 1 + index, ItemBounds(i, items.size()), false, tabStop && i == 0,
                 [this, index] { SetItemIndex(index); });
    item->SetOnArrow([this, index](int step) { Step(index, step); });
    items_.push_back(std::move(item));
  }
}

void HtmlRadioGroup::SetCaption(const Text& caption) {
  UpdateCaption(caption_, caption, caption);
}

void HtmlRadioGroup::SetItems(const std::vector<Text>& items) {
  for (std::size_t i = 0; i < items.size() && i < items_.size(); ++i) items_[i]->SetHtml(items[i]);
}

int HtmlRadioGroup::ItemIndex() const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i]->Checked()) return static_cast<int>(i);
  }
  return -1;
}

void HtmlRadioGroup::SetItemIndex(int index) {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const bool selected = static_cast<int>(i) == index;
    items_[i]->SetChecked(selected);
    // Tab reaches the group through its selected item.
    const LONG_PTR style = ::GetWindowLongPtrW(items_[i]->hwnd(), GWL_STYLE);
    ::SetWindowLongPtrW(items_[i]->hwnd(), GWL_STYLE,
                        selected ? (style | WS_TABSTOP) : (style & ~LONG_PTR{WS_TABSTOP}));
  }
}

void HtmlRadioGroup::EnableItem(int index, bool enabled) {
  if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) return;
  ::EnableWindow(items_[static_cast<std::size_t>(index)]->hwnd(), enabled ? TRUE : FALSE);
}

void HtmlRadioGroup::Step(int from, int step) {
  const int count = static_cast<int>(items_.size());
  int to = from;
  // A disabled item (the 64-bit server on 32-bit Windows) is passed over, as a click cannot
  // pick it either.
  do {
    to = ((to + step) % count + count) % count;
  } while (to != from && !::IsWindowEnabled(items_[static_cast<std::size_t>(to)]->hwnd()));
  if (to == from) return;
  SetItemIndex(to);
  ::SetFocus(items_[static_cast<std::size_t>(to)]->hwnd());
}

AccessibleFacts HtmlRadioGroup::Facts() const {
  AccessibleFacts facts = Control::Facts();
  facts.role = ROLE_SYSTEM_GROUPING;
  return facts;
}

RECT HtmlRadioGroup::ItemBounds(std::size_t index, std::size_t count) const {
  RECT client{};
  ::GetClientRect(hwnd(), &client);
  const int top = theme_.S(18);
  const int i = static_cast<int>(index);
  const int rowHeight = (client.bottom - top - theme_.S(4)) / static_cast<int>(count);
  return {theme_.S(10), top + i * rowHeight, client.right - theme_.S(4), top + (i + 1) * rowHeight};
}

void HtmlRadioGroup::Layout() {
  for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->Place(ItemBounds(i, items_.size()));
}

void HtmlRadioGroup::Paint(HDC dc, const RECT& client) {
  FillSolid(dc, client, background_);
  SelectObjectScope font(dc, theme_.Font());
  TEXTMETRICW metrics{};
  ::GetTextMetricsW(dc, &metrics);
  RECT frame = client;
  frame.top = metrics.tmHeight / 2;
  ::DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
  SIZE extent{};
  ::GetTextExtentPoint32W(dc, Wide(caption_), static_cast<int>(caption_.size()), &extent);
  RECT captionRect{theme_.S(8), 0, theme_.S(8) + extent.cx + theme_.S(4), metrics.tmHeight};
  FillSolid(dc, captionRect, background_);
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, theme_.text.color);
  ::TextOutW(dc, theme_.S(10), 0, Wide(caption_), static_cast<int>(caption_.size()));
}

LRESULT HtmlRadioGroup::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      Layout();
      break;
    default:
      break;
  }
  return Default(message, wParam, lParam);
}

}  // namespace kelvo::win32
