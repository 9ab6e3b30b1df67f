#pragma once
// The version of the programs, from the build (the project's version in CMakeLists.txt).

// "1.0"
const char* ProgramVersion();
