// The test program has no manifest resource (test folders hold only sources), so it asks for
// version 6 of the common controls, which the task dialog needs, through an activation context
// made at run time from a manifest file, active on the main thread for the whole run.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

constexpr char kManifest[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">
  <dependency><dependentAssembly>
    <assemblyIdentity type="win32" name="Microsoft.Windows.Common-Controls" version="6.0.0.0"
                      processorArchitecture="*" publicKeyToken="6595b64144ccf1df" language="*"/>
  </dependentAssembly></dependency>
</assembly>
)";

class CommonControls6 : public testing::Environment {
 public:
  void SetUp() override {
    wchar_t folder[MAX_PATH];
    ::GetTempPathW(MAX_PATH, folder);
    path_ = std::wstring(folder) + L"kelvo_dialogs_test_" +
            std::to_wstring(::GetCurrentProcessId()) + L".manifest";
    std::ofstream(path_.c_str(), std::ios::binary) << kManifest;

    ACTCTXW context{};
    context.cbSize = sizeof(context);
    context.lpSource = path_.c_str();
    context_ = ::CreateActCtxW(&context);
    ASSERT_NE(context_, INVALID_HANDLE_VALUE) << "no activation context: " << ::GetLastError();
    ASSERT_TRUE(::ActivateActCtx(context_, &cookie_));
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
    ASSERT_TRUE(::InitCommonControlsEx(&controls));
  }

  void TearDown() override {
    if (cookie_ != 0) ::DeactivateActCtx(0, cookie_);
    if (context_ != INVALID_HANDLE_VALUE) ::ReleaseActCtx(context_);
    ::DeleteFileW(path_.c_str());
  }

 private:
  std::wstring path_;
  HANDLE context_ = INVALID_HANDLE_VALUE;
  ULONG_PTR cookie_ = 0;
};

const testing::Environment* const kCommonControls =
    testing::AddGlobalTestEnvironment(new CommonControls6);

}  // namespace
