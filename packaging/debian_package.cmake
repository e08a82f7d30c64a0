# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built from the install rules with `cpack -G DEB`, for /usr.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME darvelio)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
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



include(CPack)
