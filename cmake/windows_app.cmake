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

# `cmake --install` (and so the installer and the zip) puts beside the program the Qt libraries and
# plugins it loads and the MinGW runtime they link. Qt 6.4 has no deploy tool for this target
# (windeployqt comes with qttools), so these are plain install rules of the files named here.
set(tq_qt ${QT6_INSTALL_PREFIX})
set(tq_qt_dlls)
foreach(module Core Gui Widgets PrintSupport)
  list(APPEND tq_qt_dlls ${tq_qt}/${QT6_INSTALL_BINS}/Qt6${module}.dll)
endforeach()
if(NOT MSVC)
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
      OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
      message(FATAL_ERROR "The MinGW runtime has no ${dll}")
    endif()
    # Debian ships them with their symbols (libstdc++ is 23 MB so, 2 MB without).
    set(stripped ${CMAKE_BINARY_DIR}/runtime/${dll})
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/runtime)
    execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded -o ${stripped} ${path} COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND tq_qt_dlls ${stripped})
  endforeach()
endif()
install(FILES ${tq_qt_dlls} DESTINATION bin)
# Every Windows session has a desktop (SessionHasDisplay): the windows platform plugin alone, also
# for --print-to-pdf.
install(FILES ${tq_qt}/${QT6_INSTALL_PLUGINS}/platforms/qwindows.dll DESTINATION plugins/platforms)
install(FILES ${tq_qt}/${QT6_INSTALL_PLUGINS}/styles/qwindowsvistastyle.dll DESTINATION plugins/styles)
# Qt finds its plugins and translations from the folder above the program's.
install(FILES resources/windows/qt.conf DESTINATION bin)
# Qt's own texts (file dialog, message box buttons) in the languages the application speaks,
# from Debian's qt6-translations-l10n.
set(TQ_QT_TRANSLATIONS_DIR /usr/share/qt6/translations CACHE PATH "Where qtbase_*.qm are")
file(GLOB ts_files CONFIGURE_DEPENDS translations/tq7440_*.ts)
set(tq_qt_qm)
foreach(ts ${ts_files})
  string(REGEX REPLACE ".*/tq7440_(.*)\\.ts$" "\\1" code ${ts})
  set(qm ${TQ_QT_TRANSLATIONS_DIR}/qtbase_${code}.qm)
  if(NOT EXISTS ${qm})
    # Qt names some of its files by language alone (qtbase_pt.qm for pt_BR).
    string(REGEX REPLACE "_.*" "" lang ${code})
    set(qm ${TQ_QT_TRANSLATIONS_DIR}/qtbase_${lang}.qm)
  endif()
  if(NOT EXISTS ${qm})
    message(FATAL_ERROR "No Qt translation for ${code} in ${TQ_QT_TRANSLATIONS_DIR} (Debian's qt6-translations-l10n)")
  endif()
  list(APPEND tq_qt_qm ${qm})
endforeach()
install(FILES ${tq_qt_qm} DESTINATION translations)

# The installer's Start-menu entry "TQ-7440" starts bin\tq7440.exe; Apps & features shows its icon.
set(CPACK_PACKAGE_EXECUTABLES tq7440 "TQ-7440")
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\tq7440.exe")
set(CPACK_NSIS_MUI_ICON ${TQ_WIN_ICON})
set(CPACK_NSIS_MUI_UNIICON ${TQ_WIN_ICON})
set(CPACK_NSIS_MUI_FINISHPAGE_RUN tq7440.exe)
