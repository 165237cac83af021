# Installation and the Debian package. `cmake --install` puts the game under
# CMAKE_INSTALL_PREFIX; cpack builds a .deb that installs under /usr.
include(GNUInstallDirs)

install(TARGETS tuko-map RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(TARGET tuko)
  install(TARGETS tuko RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${TUKO_DEFAULT_MAP} DESTINATION ${CMAKE_INSTALL_DATADIR}/tuko)
  install(FILES ${CMAKE_SOURCE_DIR}/assets/icon.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps RENAME tuko.png)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/tuko.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  # The game loads mups.mp from the folder it starts in, so the desktop entry
  # starts it in the installed data folder. That folder is known only at
  # install time (cpack installs with its own prefix), hence install(CODE).
  install(CODE "
    set(TUKO_DATA_DIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/tuko\")
    configure_file(\"${CMAKE_SOURCE_DIR}/packaging/tuko.desktop\"
                   \"${CMAKE_BINARY_DIR}/packaging/tuko.desktop\" @ONLY)
    file(INSTALL \"${CMAKE_BINARY_DIR}/packaging/tuko.desktop\"
         DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
  ")
endif()

# Debian wants manual pages compressed. The folder is made here: not every
# generator makes the folders of a custom command's output.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)
function(tuko_man_page name)
  set(page ${CMAKE_BINARY_DIR}/packaging/${name}.1.gz)
  add_custom_command(
    OUTPUT ${page}
    COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/packaging/${name}.1 > ${page}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${name}.1
    VERBATIM)
  add_custom_target(man_page_${name} ALL DEPENDS ${page})
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
tuko_man_page(tuko-map)

# The level editor, with its own desktop entry, metainfo and manual page.
if(TARGET tuko-edit)
  install(TARGETS tuko-edit RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/tuko-edit.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/tuko-edit.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  # .mp files open in the editor: their type, which the desktop entry names.
  # Debian's shared-mime-info picks it up through its trigger.
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/tuko-edit.mime.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME tuko-edit.xml)
  tuko_man_page(tuko-edit)
endif()

# The licence, where Debian keeps it.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tuko)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tuko)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "box-pushing puzzle game (Тюковик)")
set(CPACK_PACKAGE_DESCRIPTION "Steer a warehouse worker over a small board and push every box \
onto a goal. Comes with tuko-map, a command-line tool for making level files, \
and tuko-edit, a level editor that tells at every edit whether a level can be solved.")
set(CPACK_PACKAGE_CONTACT "Tuko developers <tuko@localhost>")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own buttons and dialogs in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
