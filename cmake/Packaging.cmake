# A Debian package of what `cmake --install` puts in place: `cpack -G DEB` in the build folder.
# Its library dependencies are read off the program by dpkg-shlibdeps, so they name the
# versions this machine built against; the font is a dependency of its own because the
# program asks fontconfig for it by name and every frame is laid out in its metrics.
set(CPACK_PACKAGE_NAME showcase)
set(CPACK_PACKAGE_VENDOR "The Showcase developers")
set(CPACK_PACKAGE_CONTACT "The Showcase developers <showcase@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sample of custom-drawn user-interface controls")
set(CPACK_PACKAGE_DESCRIPTION
    "One window with a sample of standard controls whose every interaction is echoed in a\nlabel, a panel that can be turned and zoomed, and six stored styles that restyle the\nwhole window.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY showcase)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://git.example.org/showcase/showcase")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-inter")
include(CPack)
