# What `cmake --install` puts in place: the programs and, on Linux, the menu entry, icons,
# AppStream metadata, manual pages, bash completion and the udev rule for USB serial adapters.
include(GNUInstallDirs)

set(TQ_APPSTREAM_ID "io.github.tq7440.tq7440" CACHE STRING "AppStream component id")
set(TQ_HOMEPAGE "https://github.com/tq7440/tq7440" CACHE STRING "The project's home page")
set(TQ_SCREENSHOT_URL "https://raw.githubusercontent.com/tq7440/tq7440/main/docs/main-window.png"
  CACHE STRING "Where the README's screenshot (docs/main-window.png) is published")
# udev reads /usr/lib/udev/rules.d and /usr/local/lib/udev/rules.d alike.
set(TQ_UDEV_RULES_DIR "lib/udev/rules.d" CACHE STRING "udev rules folder, relative to the prefix")

install(TARGETS tq7440-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET tq7440-radio-sim)
  install(TARGETS tq7440-radio-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

if(TARGET tq7440)
  install(TARGETS tq7440 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The rest is the Linux desktop's and the Linux system's: elsewhere the programs are all.
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()

if(TARGET tq7440)
  install(FILES resources/tq7440.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES resources/icons/tq7440.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES resources/icons/tq7440.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
  configure_file(resources/tq7440.metainfo.xml.in ${TQ_APPSTREAM_ID}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${TQ_APPSTREAM_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

if(WIN32)
  # Windows has none of the rest; the README goes beside the programs.
  install(FILES README.md DESTINATION doc)
  return()
endif()

# Manual pages go in compressed, without a time stamp, as Debian wants them.
set(man_pages)
foreach(page tq7440 tq7440-cli tq7440-radio-sim)
  set(src ${CMAKE_CURRENT_BINARY_DIR}/man/${page}.1)
  set(out ${src}.gz)
  configure_file(resources/man/${page}.1.in ${src} @ONLY)
  add_custom_command(OUTPUT ${out} COMMAND gzip -9nc ${src} > ${out} DEPENDS ${src} VERBATIM)
  list(APPEND man_pages ${out})
endforeach()
add_custom_target(man_pages ALL DEPENDS ${man_pages})
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES resources/completion/tq7440-cli
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES resources/udev/60-tq7440.rules DESTINATION ${TQ_UDEV_RULES_DIR})
