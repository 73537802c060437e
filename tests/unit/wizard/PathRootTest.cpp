// Where a path's root ends: what is never created and what counts as a drive's root.
#include "platform/PathRoot.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

TEST(PathRoot, TheRootOfEachFormOfPath) {
  const struct {
    TextView path;
    std::size_t rootLength;
    bool isRoot;
  } cases[] = {
      {u"C:\\Daten", 2, false},
      {u"C:\\", 2, true},
      {u"c:/", 2, true},
      {u"C:", 2, true},
      {u"C:Daten", 2, false},
      {u"\\\\server\\share\\Daten", 14, false},
      {u"\\\\server\\share\\", 14, true},
      {u"//server/share", 14, true},
      {u"\\\\server\\share", 14, true},
      {u"\\\\?\\C:\\Daten", 6, false},
      {u"\\\\?\\C:\\", 6, true},
      {u"\\\\.\\C:\\Daten", 6, false},
      {u"\\\\?\\UNC\\server\\share\\Daten", 20, false},
      {u"\\\\?\\unc\\server\\share\\", 20, true},
      {u"\\\\?\\Volume{1234}\\Daten", 16, false},
      // After "\\?\" a "/" is part of a name.
      {u"\\\\?\\C:/Daten", 12, true},
      {u"\\Daten", 0, false},
      {u"Daten\\Neu", 0, false},
      {u"", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(TextToUtf8(c.path));
    EXPECT_EQ(PathRootLength(c.path), c.rootLength);
    EXPECT_EQ(IsPathRoot(c.path), c.isRoot);
  }
}

}  // namespace
}  // namespace kelvo
