# cmake --install: the game as bin/marrowby with vidmode beside it, the data folder as
# share/marrowby, and the desktop's entry, metainfo, icons and manual pages.
include(GNUInstallDirs)

set(MARROWBY_DATADIR ${CMAKE_INSTALL_DATADIR}/marrowby)
set(MARROWBY_DIST ${CMAKE_BINARY_DIR}/dist)

# The defaults of the player's files (the name file, the empty score tables, no saves), fresh
# from the generator: the build's game folder holds whatever test runs and play wrote there.
set(PLAYER_DEFAULTS ${MARROWBY_DIST}/player-defaults)
set(DESKTOP_STAMP ${CMAKE_BINARY_DIR}/desktop.stamp)
add_custom_command(OUTPUT ${DESKTOP_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${PLAYER_DEFAULTS} ${MARROWBY_DIST}/icons
  COMMAND $<TARGET_FILE:assetgen> --player-defaults ${PLAYER_DEFAULTS}
  COMMAND $<TARGET_FILE:assetgen> --desktop ${MARROWBY_DIST}
  COMMAND ${CMAKE_COMMAND} -E touch ${DESKTOP_STAMP}
  DEPENDS assetgen
  COMMENT "Generating the desktop icons and the player's default files")
add_custom_target(desktop_files ALL DEPENDS ${DESKTOP_STAMP})

set(MARROWBY_DATADIR_FULL ${CMAKE_INSTALL_FULL_DATADIR}/marrowby)
configure_file(${CMAKE_SOURCE_DIR}/dist/io.marrowby.marrowby.metainfo.xml.in
  ${MARROWBY_DIST}/io.marrowby.marrowby.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/marrowby.6 ${MARROWBY_DIST}/marrowby.6 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/vidmode.1 ${MARROWBY_DIST}/vidmode.1 @ONLY)

install(PROGRAMS $<TARGET_FILE:Qlan> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME marrowby)
install(TARGETS vidmode RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(DIRECTORY ${GAME_DIR}/ DESTINATION ${MARROWBY_DATADIR} USE_SOURCE_PERMISSIONS
  PATTERN Qlan EXCLUDE
  PATTERN vidmode EXCLUDE
  PATTERN SAVE EXCLUDE
  # The player's own files; the pictures of SLI/SCR/BAZ are the game's.
  REGEX "/BIN/BAZ$" EXCLUDE
  PATTERN screenshots EXCLUDE
  PATTERN settings.ini EXCLUDE
  PATTERN *.part EXCLUDE)
install(DIRECTORY ${PLAYER_DEFAULTS}/ DESTINATION ${MARROWBY_DATADIR})
# The launcher script runs the vidmode beside the game folder's root.
file(RELATIVE_PATH VIDMODE_FROM_DATA ${MARROWBY_DATADIR_FULL}
  ${CMAKE_INSTALL_FULL_BINDIR}/vidmode)
install(CODE "file(CREATE_LINK \"${VIDMODE_FROM_DATA}\"
  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${MARROWBY_DATADIR}/vidmode\" SYMBOLIC)")

install(FILES ${CMAKE_SOURCE_DIR}/dist/marrowby.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${MARROWBY_DIST}/io.marrowby.marrowby.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${MARROWBY_DIST}/icons DESTINATION ${CMAKE_INSTALL_DATADIR})
install(FILES ${MARROWBY_DIST}/marrowby.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${MARROWBY_DIST}/vidmode.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
