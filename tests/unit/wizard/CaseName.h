#pragma once
// Names a table row's test after the row's `name`.
#include <gtest/gtest.h>

#include <string>

namespace kelvo::test {

template <class Row>
std::string CaseName(const testing::TestParamInfo<Row>& row) {
  return row.param.name;
}

}  // namespace kelvo::test
