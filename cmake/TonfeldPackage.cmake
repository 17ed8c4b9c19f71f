# SPDX-License-Identifier: GPL-3.0-or-later
# What an installation holds beside the two programs: manual pages (the groups file's format
# page too), bash completion, and for the GUI the desktop entry, its icons and the AppStream
# metainfo. debian/ splits these between the packages tonfeld-cli and tonfeld; `scripts/package`
# builds them.
# The desktop entry, the metainfo and the icons are named after the application's reverse-DNS
# identifier, as desktops and software centres look them up by it.
include(GNUInstallDirs)

set(TONFELD_APP_ID org.tonfeld.tonfeld)
set(pkg_src ${PROJECT_SOURCE_DIR}/packaging)

install(FILES ${pkg_src}/tonfeld-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${pkg_src}/tonfeld-groups.5 DESTINATION ${CMAKE_INSTALL_MANDIR}/man5)
# The completion is written by the build from the command table (cli/arguments).
install(FILES ${PROJECT_BINARY_DIR}/packaging/tonfeld-cli.bash
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions RENAME tonfeld-cli)

if(TONFELD_GUI)
    install(FILES ${pkg_src}/tonfeld.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${pkg_src}/${TONFELD_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/${TONFELD_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
    set(icons ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/art/icon.svg
            DESTINATION ${icons}/scalable/apps RENAME ${TONFELD_APP_ID}.svg)
    foreach(size 16 32 48 256)
        install(FILES ${PROJECT_SOURCE_DIR}/resources/art/icon${size}.png
                DESTINATION ${icons}/${size}x${size}/apps RENAME ${TONFELD_APP_ID}.png)
    endforeach()
endif()
