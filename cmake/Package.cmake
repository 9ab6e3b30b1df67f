# The Debian package (tools/package.sh): CPack's DEB generator over the install rules, with the
# Depends worked out by dpkg-shlibdeps and maintainer scripts that reload udev's rules.
set(TQ_MAINTAINER "tq7440 maintainers <maintainers@users.noreply.c-seed-ca6ff683.example>"
  CACHE STRING "The package's maintainer, \"Name <address>\"")

if(WIN32)
  # The Windows installer: CPack's NSIS generator over the same install rules.
  set(CPACK_GENERATOR NSIS)
  set(CPACK_PACKAGE_NAME tq7440)
  set(CPACK_PACKAGE_VENDOR "tq7440")
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programming application for the TQ-7440 VHF FM transceiver")
  set(CPACK_PACKAGE_INSTALL_DIRECTORY "TQ-7440")
  set(CPACK_NSIS_DISPLAY_NAME "TQ-7440")
  set(CPACK_NSIS_PACKAGE_NAME "TQ-7440")
  # One key for every version, so that a newer installer finds the older one and replaces it
  # (CPack's default key holds the version).
  set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "TQ-7440")
  set(tq_uninstall_key "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}")
  # The NSIS lines below reach the script as written here.
  set(CPACK_VERBATIM_VARIABLES ON)
  # A 64-bit installer for the 64-bit programs, into the 64-bit Program Files.
  # The options page's choices are also switches, so that a silent install can make them:
  #   /DESKTOP     the desktop shortcut
  #   /PATH=ALL    tq7440-cli's folder on every user's PATH (/PATH=USER: on this user's only)
  # They preset the page (.onGUIInit) or, with /S, stand for it (before the section reads it).
  set(CPACK_NSIS_DEFINES "Target amd64-unicode
!include FileFunc.nsh
!include LogicLib.nsh
!include WordFunc.nsh
!define MUI_CUSTOMFUNCTION_GUIINIT TqCommandLineOptions
Function TqCommandLineOptions
  \${GetParameters} $R0
  ClearErrors
  \${GetOptions} $R0 \"/DESKTOP\" $R1
  \${IfNot} \${Errors}
    !insertmacro MUI_INSTALLOPTIONS_WRITE \"NSIS.InstallOptions.ini\" \"Field 5\" \"State\" \"1\"
  \${EndIf}
  ClearErrors
  \${GetOptions} $R0 \"/PATH=\" $R1
  \${IfNot} \${Errors}
    \${If} $R1 == \"ALL\"
      StrCpy $R2 \"Field 3\"
    \${ElseIf} $R1 == \"USER\"
      StrCpy $R2 \"Field 4\"
    \${Else}
      MessageBox MB_OK|MB_ICONSTOP \"/PATH= takes ALL or USER, not '$R1'.\" /SD IDOK
      ; The section made the folder (and works in it) before it got here.
      SetOutPath $TEMP
      RMDir $INSTDIR
      SetErrorLevel 2
      Quit
    \${EndIf}
    !insertmacro MUI_INSTALLOPTIONS_WRITE \"NSIS.InstallOptions.ini\" \"Field 2\" \"State\" \"0\"
    !insertmacro MUI_INSTALLOPTIONS_WRITE \"NSIS.InstallOptions.ini\" $R2 \"State\" \"1\"
  \${EndIf}
FunctionEnd")
  # Before a file is copied: the switches (with /S; a wrong one ends the installer with nothing
  # changed), then an older copy is removed by its own uninstaller, in place, as CPack's .onInit
  # would do first (CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL), leaving the user's files.
  # The PATH this installer started with may still name the folder that uninstaller has just
  # taken off the registry's PATH; CPack's AddToPath would take it for there and not put it back.
  set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS "
    \${If} \${Silent}
      Call TqCommandLineOptions
    \${EndIf}
    ReadRegStr $0 HKLM \"${tq_uninstall_key}\" \"UninstallString\"
    \${If} $0 != \"\"
      \${WordReplace} $0 '\"' \"\" \"+\" $0
      \${GetParent} $0 $1
      ClearErrors
      ExecWait '\"$0\" /S _?=$1'
      \${If} \${Errors}
        MessageBox MB_OK|MB_ICONSTOP \"The installed version could not be removed.\" /SD IDOK
        Abort
      \${EndIf}
    \${EndIf}
    ReadEnvStr $0 PATH
    \${WordReplace} \";$0;\" \";$INSTDIR\\bin;\" \";\" \"+\" $1
    \${If} $1 != \";$0;\"
      StrCpy $1 $1 -1 1
      System::Call 'kernel32::SetEnvironmentVariable(t \"PATH\", t r1)'
    \${EndIf}")
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
  set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/resources/debian/copyright)
  set(CPACK_STRIP_FILES TRUE)
  # The options page: the CLI's folder on PATH, and the desktop shortcut (off unless ticked).
  set(CPACK_NSIS_MODIFY_PATH ON)
  if(TARGET tq7440)
    set(CPACK_CREATE_DESKTOP_LINKS tq7440)
  endif()
  # Apps & Features shows the size it is given, in KiB.
  set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
    \${GetSize} \"$INSTDIR\" \"/S=0K\" $0 $1 $2
    IntFmt $0 \"0x%08X\" $0
    WriteRegDWORD SHCTX \"${tq_uninstall_key}\" \"EstimatedSize\" $0")
  # CPack removes its own key but leaves the vendor's key above it.
  # A PATH that is our folder alone was made by the installer where there was none: CPack's
  # RemoveFromPath (after these lines) would leave it there empty; it goes, as it came.
  set(tq_env_system "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment")
  set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
    DeleteRegKey SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}\"
    DeleteRegKey /ifempty SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\"
    \${If} $ADD_TO_PATH_ALL_USERS == 1
      ReadRegStr $0 HKLM \"${tq_env_system}\" PATH
      \${If} $0 == \"$INSTDIR\\bin\"
        DeleteRegValue HKLM \"${tq_env_system}\" PATH
        SendMessage \${HWND_BROADCAST} \${WM_WININICHANGE} 0 \"STR:Environment\" /TIMEOUT=5000
      \${EndIf}
    \${ElseIf} $ADD_TO_PATH_CURRENT_USER == 1
      ReadRegStr $0 HKCU Environment PATH
      \${If} $0 == \"$INSTDIR\\bin\"
        DeleteRegValue HKCU Environment PATH
        SendMessage \${HWND_BROADCAST} \${WM_WININICHANGE} 0 \"STR:Environment\" /TIMEOUT=5000
      \${EndIf}
    \${EndIf}")
  include(CPack)
  return()
endif()

# Debian's changelog and copyright, in the package's documentation folder.
configure_file(resources/debian/changelog.in debian/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz
  COMMAND gzip -9nc ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog > ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz)
install(FILES resources/debian/copyright ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tq7440)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TQ_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programming application for the TQ-7440 VHF FM transceiver")
# CPack indents these lines and turns the empty one into " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Reads the memory of a TQ-7440 transceiver over its serial programming cable,
edits its 505 channels and its radio-wide settings, keeps the memory in data
files and writes it back to the radio; also updates the radio's firmware.

The package holds the desktop application (tq7440), a command-line tool
(tq7440-cli) and a simulated radio for trying both without one
(tq7440-radio-sim), with a udev rule that lets the user at the seat open
common USB serial adapters, keeps ModemManager away from them and sets the
FTDI latency timer to 1 ms.")
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TQ_HOMEPAGE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Japanese needs a CJK font to show; Qt's own dialogs (file dialog, message box buttons) speak the
# user's language with Qt's translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
  ${CMAKE_CURRENT_SOURCE_DIR}/resources/debian/postinst
  ${CMAKE_CURRENT_SOURCE_DIR}/resources/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
