# The desktop application on Windows: a window program (no console) with its icon, version and
# UTF-8 manifest built in, the Qt libraries and plugins it needs installed beside it, and a
# Start-menu entry in the NSIS installer. Included before Install.cmake and Package.cmake.
if(NOT TARGET tq7440)
  return()
endif()

set_target_properties(tq7440 PROPERTIES WIN32_EXECUTABLE ON)

set(TQ_WIN_ICON ${CMAKE_CURRENT_SOURCE_DIR}/resources/windows/tq7440.ico)
set(TQ_WIN_MANIFEST ${CMAKE_CURRENT_SOURCE_DIR}/resources/windows/tq7440.manifest)

# The version resource wants four numbers: 1.0 is 1,0,0,0.
string(REPLACE "." ";" rc_parts "${PROJECT_VERSION}.0.0.0")
list(SUBLIST rc_parts 0 4 rc_parts)
list(JOIN rc_parts "," TQ_RC_VERSION)

if(MSVC)
  # The linker merges a .manifest source into the manifest it writes itself.
  target_sources(tq7440 PRIVATE ${TQ_WIN_MANIFEST})
  set(TQ_RC_MANIFEST "")
else()
  # MinGW's linker writes none: the resource script carries it (type 24, RT_MANIFEST).
  set(TQ_RC_MANIFEST "1 24 \"${TQ_WIN_MANIFEST}\"")
endif()
configure_file(resources/windows/tq7440.rc.in ${CMAKE_CURRENT_BINARY_DIR}/tq7440.rc @ONLY)
target_sources(tq7440 PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/tq7440.rc)

# `cmake --install` (and so the installer) puts the Qt libraries and plugins the program needs
# beside it, through windeployqt.
qt_generate_deploy_app_script(TARGET tq7440 OUTPUT_SCRIPT tq_deploy_script NO_UNSUPPORTED_PLATFORM_ERROR)
install(SCRIPT ${tq_deploy_script})

# The installer's Start-menu entry "TQ-7440" starts bin\tq7440.exe; Apps & features shows its icon.
set(CPACK_PACKAGE_EXECUTABLES tq7440 "TQ-7440")
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\tq7440.exe")
set(CPACK_NSIS_MUI_ICON ${TQ_WIN_ICON})
set(CPACK_NSIS_MUI_UNIICON ${TQ_WIN_ICON})
set(CPACK_NSIS_MUI_FINISHPAGE_RUN tq7440.exe)
