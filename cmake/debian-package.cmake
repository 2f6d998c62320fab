# The Debian package that scripts/package-linux.sh makes with `cpack -G DEB`:
# build/deckedit_<version>_amd64.deb, its library dependencies found by
# dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME deckedit)
set(CPACK_PACKAGE_VENDOR "the deckedit developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card deck editor for a MUGEN character")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "the deckedit developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Shows all 14 card decks of one MUGEN character side by side, lets the user raise and lower the card counts, and on Save checks the decks and writes deck.dat and the engine state file cfg.txt.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Tahoma, the window's font, for the editor to look as on Windows; and a
# font with Japanese, for the Japanese translation.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, fonts-noto-cjk | fonts-ipafont-gothic")
include(CPack)
