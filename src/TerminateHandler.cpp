// What ends the program on an exception nobody caught. The standard library's own handler
// demangles the exception's type name and prints it to the console, which a windowed program
// does not have; it and the formatting code it brings are about 75 KB of the exe. The end is
// the same: abort.
#include <cstdlib>
#include <exception>

#if defined(__GLIBCXX__)
namespace __gnu_cxx {

void __verbose_terminate_handler() {
  std::abort();
}

}  // namespace __gnu_cxx
#endif
