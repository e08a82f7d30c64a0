# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built from the install rules with `cpack -G DEB`, for /usr.
# Its version is the project's with the Debian revision 1: share/doc/darvelio holds the
# project's changelog.gz and, made here for the package alone, changelog.Debian.gz in
# dpkg's format. lintian-overrides holds the tags that don't apply to Darvelio, each
# with its reason.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME darvelio)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_VENDOR "Darvelio Developers")
set(CPACK_PACKAGE_CONTACT "Darvelio Developers <dev@darvelio.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Strip the executable; the debugging information stays in the build tree.
set(CPACK_STRIP_FILES TRUE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "German-Esperanto dictionary / germana-esperanta vortaro")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Darvelio looks a word up in a German-Esperanto and an Esperanto-German
word list at once, as it is typed. Each list shows six neighbouring
headwords, the nearest one selected, and its translation. Esperanto
letters may be typed as they are or in x-notation (cx for ĉ).

Darvelio lives in the system tray where the desktop has one, and can
start there hidden. It comes with a starter dictionary of a few thousand
words.

Darvelio ist ein Deutsch-Esperanto-Wörterbuch: Es sucht schon beim
Tippen, in beiden Richtungen zugleich.

Darvelio estas germana-esperanta vortaro: ĝi serĉas jam dum vi tajpas,
samtempe en ambaŭ direktoj.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${DARVELIO_AUTHOR_WEB_ADDRESS}")
# The libraries' packages come from dpkg-shlibdeps; the window's instructions are set
# in DejaVu Sans Condensed, which is in fonts-dejavu-extra. Qt's Wayland platform
# plugin is a package of its own: without it Qt falls back to XWayland on a Wayland
# desktop, so it is recommended rather than required.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")


# Files that belong to the package and not to a plain `cmake --install`: a component
# left out of the full installation, which CPack installs beside it.
set(DARVELIO_DEBIAN_COMPONENT debian_package)
set(CPACK_INSTALL_CMAKE_PROJECTS
  "${PROJECT_BINARY_DIR};${PROJECT_NAME};ALL;/"
  "${PROJECT_BINARY_DIR};${PROJECT_NAME};${DARVELIO_DEBIAN_COMPONENT};/")

# The Debian changelog: one entry for the package of this version, dated as the newest
# entry of CHANGELOG.md, whose heading reads "## VERSION — YYYY-MM-DD".
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md release_heading REGEX "^## " LIMIT_COUNT 1 ENCODING UTF-8)
if(NOT release_heading MATCHES "^## ([^ ]+) .* ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
  message(FATAL_ERROR "CHANGELOG.md: the newest entry's heading '${release_heading}' is not "
    "'## VERSION — YYYY-MM-DD'")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "CHANGELOG.md: the newest entry is ${CMAKE_MATCH_1}, the project's "
    "version is ${PROJECT_VERSION}")
endif()
set(year ${CMAKE_MATCH_2})
set(day_text ${CMAKE_MATCH_4})
math(EXPR month "${CMAKE_MATCH_3}")
math(EXPR day "${CMAKE_MATCH_4}")
# The day of the week by Zeller's congruence (0 = Saturday), for the RFC 5322 date
# that dpkg's changelog format asks for.
set(zeller_month ${month})
set(zeller_year ${year})
if(month LESS 3)
  math(EXPR zeller_month "${month} + 12")
  math(EXPR zeller_year "${year} - 1")
endif()
math(EXPR weekday "(${day} + (13 * (${zeller_month} + 1)) / 5 + ${zeller_year} % 100 + (${zeller_year} % 100) / 4 + ${zeller_year} / 400 + 5 * (${zeller_year} / 100)) % 7")
set(weekday_names Sat Sun Mon Tue Wed Thu Fri)
list(GET weekday_names ${weekday} weekday_name)
math(EXPR month_index "${month} - 1")
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET month_names ${month_index} month_name)
set(DARVELIO_DEBIAN_CHANGELOG_DATE "${weekday_name}, ${day_text} ${month_name} ${year} 00:00:00 +0000")
set(DARVELIO_DEBIAN_VERSION ${CPACK_PACKAGE_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
configure_file(changelog.Debian.in ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian @ONLY)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz
  COMMAND ${GZIP} -9 -n -k -f ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian
  COMMENT "Compressing changelog.Debian"
  VERBATIM)
add_custom_target(darvelio_debian_changelog ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz DESTINATION ${DARVELIO_INSTALL_DOCDIR}
  COMPONENT ${DARVELIO_DEBIAN_COMPONENT} EXCLUDE_FROM_ALL)
install(FILES lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME darvelio COMPONENT ${DARVELIO_DEBIAN_COMPONENT} EXCLUDE_FROM_ALL)

include(CPack)
