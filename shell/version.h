#pragma once
// The version of the programs, from the build (the project's version in CMakeLists.txt).

// "1.03", the version the About box names
const char* ProgramVersion();
