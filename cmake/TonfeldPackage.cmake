# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: what a desktop installs beside the two programs (manual pages, the groups
# file's format page, AppStream metainfo, bash completion, copyright and changelog) and the CPack
# settings of the .deb.
# `scripts/package` runs cpack on the configured build.
include(GNUInstallDirs)

set(pkg_src ${CMAKE_SOURCE_DIR}/packaging)
set(pkg_gz ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${pkg_gz})

# Debian wants manual pages and the changelog compressed, and reproducibly so (gzip -n).
set(compressed "")
foreach(pair "tonfeld.1;tonfeld.1.gz" "tonfeld-cli.1;tonfeld-cli.1.gz"
        "tonfeld-groups.5;tonfeld-groups.5.gz" "changelog;changelog.gz")
    list(GET pair 0 in)
    list(GET pair 1 out)
    add_custom_command(OUTPUT ${pkg_gz}/${out}
        COMMAND gzip -9n -c ${pkg_src}/${in} > ${pkg_gz}/${out}
        DEPENDS ${pkg_src}/${in} VERBATIM)
    list(APPEND compressed ${pkg_gz}/${out})
endforeach()
add_custom_target(packaging_files ALL DEPENDS ${compressed})

install(FILES ${pkg_gz}/tonfeld.1.gz ${pkg_gz}/tonfeld-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${pkg_gz}/tonfeld-groups.5.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man5)
install(FILES ${pkg_src}/tonfeld.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo
        RENAME org.example.tonfeld.metainfo.xml)
install(FILES ${pkg_src}/tonfeld-cli.bash
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions RENAME tonfeld-cli)
install(FILES ${pkg_src}/copyright ${pkg_gz}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/tonfeld)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tonfeld)
set(CPACK_PACKAGE_VENDOR "The Tonfeld developers")
set(CPACK_PACKAGE_CONTACT "The Tonfeld developers <developers@tonfeld.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "workbench for pitch-class set analysis")
set(CPACK_PACKAGE_DESCRIPTION
    "Tonfeld takes pitch classes in a compact notation and gives normal and\n"
    "prime forms, interval vectors, Forte names, Z-relations, common tones,\n"
    "generated hexachords, trichordal generators and the mosaics that fill the\n"
    "twelve-tone aggregate. It also profiles set classes of every size, writes\n"
    "twelve-tone matrices, draws clock faces, reads the sonorities of MusicXML\n"
    "and MIDI scores and spells groups into a LilyPond score. tonfeld-cli gives\n"
    "the same reports on the command line, in text or JSON.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tonfeld.example.org")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libfluidsynth3 comes with the computed Depends. Playing wants a General MIDI SoundFont, but
# the analysis does without one: Recommends, as Debian does for a part most installs want. Any
# SoundFont at the alternatives' default-GM path will do; FluidR3 sounds better but is large.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "timgm6mb-soundfont | sf2-soundfont-gm")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "lilypond, fluid-soundfont-gm")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
