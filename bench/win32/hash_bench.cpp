// The medium check's hashing: the system's SHA-256 over one large file, as the wizard reads it.
// Prints the best of the rounds in MB/s; the script compares it with sha256sum on the same file.
#include <windows.h>

#include <cstdio>
#include <cwchar>

#include "win32/platform/Win32MediumFiles.h"

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fwprintf(stderr, L"usage: hash_bench <file> <rounds>\n");
    return 2;
  }
  const kelvo::Text path(reinterpret_cast<const char16_t*>(argv[1]));
  const int rounds = static_cast<int>(std::wcstol(argv[2], nullptr, 10));
  const kelvo::win32::Win32MediumFiles files;
  LARGE_INTEGER frequency{};
  ::QueryPerformanceFrequency(&frequency);
  WIN32_FILE_ATTRIBUTE_DATA data{};
  ::GetFileAttributesExW(argv[1], GetFileExInfoStandard, &data);
  const double bytes = static_cast<double>(data.nFileSizeLow) +
                       static_cast<double>(data.nFileSizeHigh) * 4294967296.0;
  double best = 1e30;
  kelvo::Text digest;
  for (int round = 0; round < rounds; ++round) {
    LARGE_INTEGER start{};
    LARGE_INTEGER end{};
    ::QueryPerformanceCounter(&start);
    kelvo::SystemError error;
    const auto result = files.Sha256(
        path, [] {}, error);
    ::QueryPerformanceCounter(&end);
    if (!result) return 1;
    digest = *result;
    const double seconds = static_cast<double>(end.QuadPart - start.QuadPart) /
                           static_cast<double>(frequency.QuadPart);
    if (seconds < best) best = seconds;
  }
  std::printf("%s %.3f %.1f\n", kelvo::TextToUtf8(digest).c_str(), best, bytes / best / 1e6);
  return 0;
}
