// Where this checkout keeps the golden files and where it builds: set by CMake
// in one generated file, so no other test object carries the checkout's path.
#pragma once
#include <QString>

namespace test {
QString folder_data();   // tests/data of the checkout
QString folder_build();  // the build folder (the program, the sample database)
}
