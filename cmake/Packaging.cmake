# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tolvane developers

# The Debian package, written by CPack's DEB generator (`scripts/dev package` drives it):
# dpkg-shlibdeps finds the shared libraries the binaries need, and the QML modules the QML
# imports need are looked up when the package is built (QmlDepends.cmake), since Debian's QML
# module packages do not depend on one another.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tolvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Tolvane developers <developers@tolvane.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Super Audio CD ripper for the desktop")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tolvane rips Super Audio CDs from an SACD ISO image or from a networked
player, showing before the start whether a disc was found and how many
tracks it holds, then live progress while the extractor sacd_extract writes
DSF files, DSDIFF files, an edit master or an ISO image.

It also repairs disc images written with 2064-byte sectors into standard
2048-byte-sector ISO images.

The extractor itself is not part of this package: Tolvane finds it on PATH.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/lib)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_STRIP_FILES ON)
# Installs into the package with the real prefix, which the D-Bus service file names.
set(CPACK_SET_DESTDIR ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The QML the app loads, and where Qt's QML modules are installed.
set(TOLVANE_QML_SOURCE_DIR ${PROJECT_SOURCE_DIR}/src)
set(TOLVANE_QT_QML_DIR ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_QML})
set(TOLVANE_QMLIMPORTSCANNER ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}/qmlimportscanner)
configure_file(${CMAKE_CURRENT_LIST_DIR}/QmlDepends.cmake.in ${CMAKE_BINARY_DIR}/QmlDepends.cmake
               @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/QmlDepends.cmake)
include(CPack)
