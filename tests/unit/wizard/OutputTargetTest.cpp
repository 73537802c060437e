#include <gtest/gtest.h>

#include "unit/wizard/CaseName.h"
#include "wizard/run/OutputTarget.h"

namespace kelvo::test {
namespace {

// One output path and the problem expected for it against the medium D:\Medium.
struct TargetCase {
  const char* name;
  Text full;
  OutputTargetProblem problem;
};

class OutputTargets : public testing::TestWithParam<TargetCase> {};

TEST_P(OutputTargets, NeverOnTheMediumNorADevice) {
  // D:\Medium2 sits beside the medium, not in it, so matching is by whole folder names. Device
  // names count with an extension or a trailing blank (con.txt, lpt9 .log), but COM10 and console
  // are plain names.
  EXPECT_EQ(CheckOutputTarget(GetParam().full, u"D:\\Medium"), GetParam().problem);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(OutputTarget, OutputTargets, testing::Values(
  TargetCase{"Elsewhere", u"C:\\Temp\\plan.txt", OutputTargetProblem::None},
  TargetCase{"BesideTheMedium", u"D:\\Medium2\\plan.txt", OutputTargetProblem::None},
  TargetCase{"AnInstaller", u"D:\\Medium\\Setup\\Setup.exe", OutputTargetProblem::OnMedium},
  TargetCase{"OtherCase", u"d:\\mEDIUM\\KelvoInstall.ini", OutputTargetProblem::OnMedium},
  TargetCase{"ANewFileInIt", u"D:\\Medium\\plan.txt", OutputTargetProblem::OnMedium},
  TargetCase{"TheFolderItself", u"D:\\Medium", OutputTargetProblem::OnMedium},
  TargetCase{"LongForm", u"\\\\?\\D:\\Medium\\KelvoInstall.exe", OutputTargetProblem::OnMedium},
  TargetCase{"LongFormElsewhere", u"\\\\?\\C:\\Temp\\plan.txt", OutputTargetProblem::None},
  TargetCase{"DeviceNamespace", u"\\\\.\\PhysicalDrive0", OutputTargetProblem::Device},
  TargetCase{"GlobalRoot", u"\\\\?\\GLOBALROOT\\Device\\Null", OutputTargetProblem::Device},
  TargetCase{"Nul", u"C:\\Temp\\NUL", OutputTargetProblem::Device},
  TargetCase{"ConWithExtension", u"C:\\Temp\\con.txt", OutputTargetProblem::Device},
  TargetCase{"Com1", u"C:\\Temp\\COM1", OutputTargetProblem::Device},
  TargetCase{"Lpt9Blank", u"C:\\Temp\\lpt9 .log", OutputTargetProblem::Device},
  TargetCase{"ComputerIsNoDevice", u"C:\\Temp\\COM10", OutputTargetProblem::None},
  TargetCase{"ConsoleIsNoDevice", u"C:\\Temp\\console.txt", OutputTargetProblem::None}),
  CaseName<TargetCase>);
// clang-format on

TEST(OutputTarget, UncMediumAndItsLongForm) {
  // A trailing backslash on the medium and the long UNC form of the target still match.
  EXPECT_EQ(CheckOutputTarget(u"\\\\?\\UNC\\srv\\share\\m\\Setup\\x", u"\\\\srv\\share\\m\\"),
            OutputTargetProblem::OnMedium);
  // The long form on the medium side; m2 is a different folder from m.
  EXPECT_EQ(CheckOutputTarget(u"\\\\srv\\share\\m2\\x", u"\\\\?\\UNC\\srv\\share\\m"),
            OutputTargetProblem::None);
}

}  // namespace
}  // namespace kelvo::test
