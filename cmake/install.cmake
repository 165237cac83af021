# Installation and the Debian package. `cmake --install` puts the game under
# CMAKE_INSTALL_PREFIX; cpack builds a .deb that installs under /usr. Both lay
# it out as Debian does a game's: the programs in games/, the default level set
# in share/games/tuko, manual pages, desktop entries, metainfo and icons in
# share/ as for any program.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/changelog.cmake)

set(TUKO_INSTALL_GAMESDIR games CACHE STRING
    "Folder of the programs, under the prefix (Debian puts games in games/)")
set(TUKO_INSTALL_GAMEDATADIR ${CMAKE_INSTALL_DATADIR}/games/tuko CACHE STRING
    "Folder of the default level set mups.mp, under the prefix")
# The package's Maintainer field: by default the name and address the project's
# history is signed with; a distribution building the package sets its own
# (README, "Packaging").
set(TUKO_PACKAGE_MAINTAINER
    "Seed 8224f615 maintainers <maintainers@users.noreply.c-seed-8224f615.example>"
    CACHE STRING "The Debian package's Maintainer field: Name <address>")

# The project has no public address yet; a build for a distribution that has one
# names it here, and the metainfo links to it.
set(TUKO_HOMEPAGE "" CACHE STRING "The project's home page, for the metainfo (none by default)")

tuko_read_changelog(${CMAKE_SOURCE_DIR}/packaging/changelog)
set(packaging ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${packaging})

# Debian wants manual pages and the changelog compressed, without a time stamp.
function(tuko_gzip source gzipped)
  add_custom_command(
    OUTPUT ${gzipped}
    COMMAND gzip -9 -n -c ${source} > ${gzipped}
    DEPENDS ${source}
    VERBATIM)
  get_filename_component(name ${gzipped} NAME)
  string(REPLACE "." "_" name ${name})
  add_custom_target(gzip_${name} ALL DEPENDS ${gzipped})
endfunction()

# A manual page, its heading given the version and the month of the release.
function(tuko_man_page name section)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/${name}.${section} ${packaging}/${name}.${section}
                 @ONLY)
  tuko_gzip(${packaging}/${name}.${section} ${packaging}/${name}.${section}.gz)
  install(FILES ${packaging}/${name}.${section}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()

# The metainfo of a program, its releases read from the changelog, installed
# under its component id as AppStream asks.
function(tuko_metainfo name id)
  set(TUKO_RELEASES ${TUKO_RELEASES_XML})
  set(TUKO_HOMEPAGE_XML "")
  if(TUKO_HOMEPAGE)
    set(TUKO_HOMEPAGE_XML "  <url type=\"homepage\">${TUKO_HOMEPAGE}</url>\n")
  endif()
  configure_file(${CMAKE_SOURCE_DIR}/packaging/${name}.metainfo.xml.in
                 ${packaging}/${name}.metainfo.xml @ONLY)
  install(FILES ${packaging}/${name}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
          RENAME ${id}.metainfo.xml)
endfunction()

# The icon of a program in every size a desktop asks for: NAME-SIZE.png of
# assets/, drawn by make-assets.
function(tuko_icons name)
  foreach(size IN LISTS TUKO_ICON_SIZES)
    install(FILES ${CMAKE_SOURCE_DIR}/assets/${name}-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${name}.png)
  endforeach()
endfunction()

# A desktop entry names its program, and the game's its working folder, by the
# paths they are installed at, which are known only at install time (cpack
# installs with its own prefix), hence install(CODE).
function(tuko_desktop_entry name)
  install(CODE "
    set(TUKO_GAMES_DIR \"\${CMAKE_INSTALL_PREFIX}/${TUKO_INSTALL_GAMESDIR}\")
    set(TUKO_DATA_DIR \"\${CMAKE_INSTALL_PREFIX}/${TUKO_INSTALL_GAMEDATADIR}\")
    configure_file(\"${CMAKE_SOURCE_DIR}/packaging/${name}.desktop\"
                   \"${packaging}/installed/${name}.desktop\" @ONLY)
    file(INSTALL \"${packaging}/installed/${name}.desktop\"
         DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
  ")
endfunction()

install(TARGETS tuko-map RUNTIME DESTINATION ${TUKO_INSTALL_GAMESDIR})
tuko_man_page(tuko-map 1)

# The game loads mups.mp from the folder it starts in; its desktop entry starts
# it in the data folder.
if(TARGET tuko)
  install(TARGETS tuko RUNTIME DESTINATION ${TUKO_INSTALL_GAMESDIR})
  install(FILES ${TUKO_DEFAULT_MAP} DESTINATION ${TUKO_INSTALL_GAMEDATADIR})
  tuko_icons(tuko)
  tuko_metainfo(tuko io.github.tuko.tuko)
  tuko_desktop_entry(tuko)
  tuko_man_page(tuko 6)
endif()

# The level editor, with its own desktop entry, metainfo, icon and manual page.
if(TARGET tuko-edit)
  install(TARGETS tuko-edit RUNTIME DESTINATION ${TUKO_INSTALL_GAMESDIR})
  tuko_icons(tuko-edit)
  tuko_metainfo(tuko-edit io.github.tuko.editor)
  tuko_desktop_entry(tuko-edit)
  # .mp files open in the editor: their type, which the desktop entry names.
  # Debian's shared-mime-info picks it up through its trigger.
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/tuko-edit.mime.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME tuko-edit.xml)
  tuko_man_page(tuko-edit 1)
endif()

# The licence and the release history, where Debian keeps them.
tuko_gzip(${CMAKE_SOURCE_DIR}/packaging/changelog ${packaging}/changelog.gz)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${packaging}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tuko)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "box-pushing puzzle game (Тюковик)")
# Lines of the extended description, each at most 80 columns as Debian asks.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Steer a warehouse worker over a small board and push every box onto a goal."
       "Comes with tuko-map, a command-line tool for making level files, and"
       "tuko-edit, a level editor that tells at every edit whether a level can be"
       "solved.")
set(CPACK_PACKAGE_CONTACT ${TUKO_PACKAGE_MAINTAINER})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own buttons and dialogs in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
