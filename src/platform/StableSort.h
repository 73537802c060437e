#pragma once
// A stable insertion sort for the few items of a page: std::stable_sort brings in its buffered
// merge for each element type and order, more code than the exe should carry for a dozen items.
#include <cstddef>
#include <utility>
#include <vector>

namespace kelvo {

template <typename T, typename Less>
void StableSort(std::vector<T>& items, Less less) {
  for (std::size_t i = 1; i < items.size(); ++i) {
    T item = std::move(items[i]);
    std::size_t j = i;
    for (; j > 0 && less(item, items[j - 1]); --j) items[j] = std::move(items[j - 1]);
    items[j] = std::move(item);
  }
}

}  // namespace kelvo
