// The run log's file on the real API, also in a folder beyond MAX_PATH (a deep %TEMP%).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "PlatformFixtures.h"
#include "win32/WideText.h"
#include "win32/platform/Win32FileSystem.h"
#include "win32/platform/Win32RunLog.h"

namespace kelvo::win32 {
namespace {

TEST(RunLogFile, WritesAlsoBeyondTheShortPathLimit) {
  const test::TempFolder temp;
  Win32FileSystem files;
  for (const Text& name : {Text(u"short"), Text(60, u'a') + u"\\" + Text(60, u'b') + u"\\" +
                                               Text(60, u'c') + u"\\" + Text(60, u'd')}) {
    SCOPED_TRACE(name.size());
    Text folder = temp.path();
    for (std::size_t from = 0; from <= name.size();) {
      const std::size_t to = std::min(name.find(u'\\', from), name.size());
      folder += u"\\" + name.substr(from, to - from);
      ASSERT_FALSE(files.CreateOneDirectory(folder));
      from = to + 1;
    }
    const Text path = folder + u"\\KelvoInstall.log";
    {
      Win32LogFile log;
      ASSERT_FALSE(log.Create(path, LogFile::Existing::Replace));
      log.Append("Exit code: 0\r\n");
    }
    std::ifstream file(Wide(LongPathForm(path)), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "Exit code: 0\r\n");
  }
}

// A log never lands on a device, and a new default-named log never takes an existing file.
TEST(RunLogFile, RefusesDevicesAndKeepsWhatIsThereWhenAsked) {
  const test::TempFolder temp;
  const Text path = temp / u"KelvoInstall.log";
  Win32LogFile log;
  const SystemError device = log.Create(u"NUL", LogFile::Existing::Replace);
  EXPECT_TRUE(device);
  EXPECT_FALSE(device.message.empty());
  EXPECT_FALSE(log.Create(path, LogFile::Existing::Keep));
  log.Append("first");
  {
    Win32LogFile second;
    EXPECT_EQ(second.Create(path, LogFile::Existing::Keep).code, DWORD{ERROR_FILE_EXISTS});
    EXPECT_TRUE(second.Create(temp / u"none\\x.log", LogFile::Existing::Replace));
  }
}

}  // namespace
}  // namespace kelvo::win32
