# One executable per test file: tests/<folder>/<subject>_test.cpp links the core and
# GoogleTest; tests/<folder>/ui/<subject>_test.cpp is a Qt Test that links the UI library.
# A cross build has no GoogleTest of its own target: it builds it from source (Debian's
# googletest package puts that in /usr/src/googletest).
set(TQ_GTEST_SOURCE_DIR "" CACHE PATH "GoogleTest's source, built with the tests instead of the installed one")
if(TQ_GTEST_SOURCE_DIR)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(${TQ_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
  find_package(GTest REQUIRED)
endif()

# Tests that need a pseudo-terminal, the simulator or another POSIX interface include a POSIX
# header; they build only where those exist.
set(tq_posix_test_includes
  "#include [<\"](unistd|fcntl|termios|poll|spawn|grp|pwd|pty|sim_process|link/sim_process|sys/[a-z]+|link/[a-z_]+_posix)\\.h[>\"]")

# Whether a test file, or a header of the tests' own that it includes, includes a POSIX header.
# ... or sends a POSIX signal to a process it started.
set(tq_posix_test_calls "::kill\\(")

function(tq_needs_posix src out)
  file(STRINGS ${src} posix_includes REGEX "${tq_posix_test_includes}|${tq_posix_test_calls}")
  if(NOT posix_includes)
    get_filename_component(dir ${src} DIRECTORY)
    file(STRINGS ${src} own REGEX "^#include \"[^\"]+\"")
    foreach(line ${own})
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
      foreach(candidate ${dir}/${header} ${CMAKE_SOURCE_DIR}/tests/${header})
        if(EXISTS ${candidate})
          file(STRINGS ${candidate} posix_includes REGEX "${tq_posix_test_includes}")
          if(posix_includes)
            break()
          endif()
        endif()
      endforeach()
      if(posix_includes)
        break()
      endif()
    endforeach()
  endif()
  if(posix_includes)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# The test programs themselves are built for a quick build, not for speed: at -O2 with full
# debugging information their long test bodies take a third more to compile and the tests gain
# nothing. The code under test, in the libraries, keeps the build's own flags.
set(tq_test_options)
if(NOT MSVC)
  set(tq_test_options $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-Og>)
endif()

function(tq_test_common target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_options(${target} PRIVATE ${tq_test_options})
  get_filename_component(dir ${ARGV1} DIRECTORY)
  target_compile_definitions(${target} PRIVATE
    TQ_TEST_DIR="${dir}"
    TQ_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  add_test(NAME ${target} COMMAND ${target} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  # A desktop-sized screen (the offscreen platform's own is 800 x 600, smaller than the main window
  # is meant to be): the window tests see the layout a user's screen gives.
  set(env QT_QPA_PLATFORM=offscreen:configfile=${TQ_OFFSCREEN_SCREEN})
  if(WIN32 AND CMAKE_CROSSCOMPILING_EMULATOR)
    # Wine hands a program WINEQT_NAME as QT_NAME and no QT_ variable; Qt Test writes to the
    # debugger's output unless told to use stderr. The screen's file by a relative path: a
    # drive letter's colon would end the platform's option.
    list(APPEND env WINEQT_QPA_PLATFORM=offscreen:configfile=tests/offscreen-screen.json
         WINEQT_FORCE_STDERR_LOGGING=1)
  endif()
  set_tests_properties(${target} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
endfunction()

set(TQ_OFFSCREEN_SCREEN ${CMAKE_BINARY_DIR}/tests/offscreen-screen.json)
file(WRITE ${TQ_OFFSCREEN_SCREEN}
  "{ \"screens\": [ { \"name\": \"desktop\", \"x\": 0, \"y\": 0, \"width\": 1920, \"height\": 1200 } ] }\n")

# A laptop's screen, for the window tests that check what fits on one.
file(WRITE ${CMAKE_BINARY_DIR}/tests/screen-1366x768.json
  "{ \"screens\": [ { \"name\": \"laptop\", \"x\": 0, \"y\": 0, \"width\": 1366, \"height\": 768 } ] }\n")

function(tq_add_tests)
  file(GLOB_RECURSE core_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*_test.cpp)
  # Built once, not once per test program.
  file(GLOB test_support CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
  tq_platform_sources(test_support)
  add_library(tq7440testsupport STATIC ${test_support})
  target_include_directories(tq7440testsupport PUBLIC ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(tq7440testsupport PUBLIC tq7440core GTest::gtest)
  target_compile_options(tq7440testsupport PRIVATE ${tq_test_options})
  # The headers every test program includes, parsed once for all of them (one list for the
  # GoogleTest programs, one for the windows' Qt Test programs).
  file(WRITE ${CMAKE_BINARY_DIR}/tq_test_pch.cpp "")
  add_library(tq7440gtestpch OBJECT ${CMAKE_BINARY_DIR}/tq_test_pch.cpp)
  target_link_libraries(tq7440gtestpch PRIVATE tq7440testsupport tq7440core GTest::gtest GTest::gtest_main)
  target_compile_options(tq7440gtestpch PRIVATE ${tq_test_options})
  target_precompile_headers(tq7440gtestpch PRIVATE <gtest/gtest.h> <string> <vector> <filesystem>)
  if(TARGET tq7440ui)
    add_library(tq7440qtestpch OBJECT ${CMAKE_BINARY_DIR}/tq_test_pch.cpp)
    target_link_libraries(tq7440qtestpch PRIVATE tq7440ui Qt6::Test)
    target_compile_options(tq7440qtestpch PRIVATE ${tq_test_options})
    target_precompile_headers(tq7440qtestpch PRIVATE ${tq_qt_pch} <QTest> <QSignalSpy>)
  endif()
  # A full disk for programs under test, loaded with LD_PRELOAD (POSIX only).
  if(NOT WIN32)
    add_library(tq7440diskfull MODULE ${CMAKE_SOURCE_DIR}/tests/files/disk_full_preload.cpp)
    target_link_libraries(tq7440diskfull PRIVATE ${CMAKE_DL_LIBS})
    set_target_properties(tq7440diskfull PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  endif()
  foreach(src ${core_tests})
    get_filename_component(name ${src} NAME_WE)
    get_filename_component(dir ${src} DIRECTORY)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${dir})
    string(REPLACE "/" "_" prefix ${rel})
    set(target ${prefix}_${name})
    # NAME_win_test.cpp and NAME_posix_test.cpp test what only that platform's implementation does.
    if((NOT WIN32 AND name MATCHES "_win_test$") OR (WIN32 AND name MATCHES "_posix_test$"))
      continue()
    endif()
    if(WIN32)
      tq_needs_posix(${src} posix)
      if(posix)
        continue()
      endif()
    endif()
    if(rel MATCHES "/ui$|^ui$")
      if(NOT TARGET tq7440ui)
        continue()
      endif()
      add_executable(${target} ${src})
      set_target_properties(${target} PROPERTIES AUTOMOC ON)
      target_link_libraries(${target} PRIVATE tq7440ui Qt6::Test)
      target_precompile_headers(${target} REUSE_FROM tq7440qtestpch)
    else()
      add_executable(${target} ${src})
      target_link_libraries(${target} PRIVATE tq7440testsupport tq7440core GTest::gtest GTest::gtest_main)
      target_precompile_headers(${target} REUSE_FROM tq7440gtestpch)
    endif()
    tq_test_common(${target} ${src})
    # One that shows real windows says so in its first line; it runs only where a display is given.
    file(STRINGS ${src} first LIMIT_COUNT 1)
    if(first MATCHES "^// Runs on a display")
      set_tests_properties(${target} PROPERTIES LABELS display)
    endif()
    if(TARGET tq7440diskfull)
      target_compile_definitions(${target} PRIVATE TQ_DISK_FULL_PRELOAD="$<TARGET_FILE:tq7440diskfull>")
    endif()
    # Programs a test starts (the simulator, the CLI, the full disk) must be built before it runs.
    foreach(prog tq7440-cli tq7440-radio-sim tq7440 tq7440diskfull)
      if(TARGET ${prog})
        add_dependencies(${target} ${prog})
      endif()
    endforeach()
  endforeach()
  # The settings page table as JSON, for the screen-reader checks (tests/atspi/), which
  # run only where AT-SPI is.
  if(TARGET tq7440ui AND NOT WIN32)
    add_executable(settings_pages_json ${CMAKE_SOURCE_DIR}/tests/atspi/settings_pages_json.cpp)
    target_link_libraries(settings_pages_json PRIVATE tq7440ui)
    set_target_properties(settings_pages_json PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  endif()
  # The screen-reader checks need the application, the simulator and a virtual display: Linux only.
  if(TARGET tq7440 AND TARGET tq7440-radio-sim AND NOT WIN32)
    tq_add_atspi_tests()
  endif()
endfunction()

# One test per module of tests/atspi/ (label atspi): each drives the desktop application over AT-SPI
# on a display, D-Bus session and accessibility bus of its own, so they run side by side. ctest
# does not build: the settings module's table program is built with the application.
function(tq_add_atspi_tests)
  foreach(module main_window editor settings transfers files help)
    set(args)
    if(module STREQUAL "settings")
      set(args --settings-pages $<TARGET_FILE:settings_pages_json>)
    endif()
    add_test(NAME atspi_${module}
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/atspi/run.sh ${module} $<TARGET_FILE:tq7440> ${args})
    # Real windows on Xvfb, whatever platform the other tests are given.
    set_tests_properties(atspi_${module} PROPERTIES LABELS atspi TIMEOUT 900 ENVIRONMENT QT_QPA_PLATFORM=xcb)
  endforeach()
endfunction()
