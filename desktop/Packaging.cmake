# The Debian package: `cpack -G DEB` in the build folder, or scripts/package.sh.
# The desktop menu, the MIME database and the icon cache pick the new files up through the
# dpkg triggers that desktop-file-utils, shared-mime-info and the icon theme register, so the
# package carries no maintainer scripts of its own.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vexmor)
set(CPACK_PACKAGE_VENDOR "Vexmor developers")
set(CPACK_PACKAGE_CONTACT "Vexmor developers <vexmor@vexmor.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "motorcycle gearing and top-speed calculator")
set(CPACK_PACKAGE_DESCRIPTION
    "Vexmor works out a motorcycle's top speed from its gear ratios, primary ratio,
sprocket teeth, rear tyre size and rev limit, and draws engine speed against
road speed with one line per gear. A second window analyses every gear: speed
per 1000 rpm, rpm at a cruising speed, the drop at each upshift and a shift
chart. Its windows are in Japanese, or in English when asked for. A bike's
gearing is kept in a small .vxm file, which the desktop opens in Vexmor.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VEXMOR_HOME_PAGE}")
# The libraries come from the binary; the rest it needs at run time is no library: the
# window system plug-in, the Japanese dialog font and Qt's own texts in Japanese.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont-gothic, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
