# What `cmake --install` puts where on a Linux desktop, and the Debian package
# that CPack builds from it (`cpack -G DEB` in the build folder). The
# translations and the help pages are compiled into the programs; the help
# pages are installed besides as documentation.
include(GNUInstallDirs)
set(AMPELON_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/ampelon)

set(AMPELON_DESKTOP ${PROJECT_SOURCE_DIR}/resources/desktop)
install(FILES ${AMPELON_DESKTOP}/ampelon.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${AMPELON_DESKTOP}/ampelon-analysis.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${AMPELON_DESKTOP}/icons/ampelon-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ampelon.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/images/fan.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ampelon.svg)

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${AMPELON_DOCDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/help/ DESTINATION ${AMPELON_DOCDIR}/help)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/examples/
  DESTINATION ${AMPELON_DOCDIR}/examples FILES_MATCHING PATTERN "*.DMC" PATTERN "README.md")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ampelon)
set(CPACK_PACKAGE_VENDOR VELMORA)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
  "Ampelon shows an HVAC engineer's customer what a variable-speed drive on a fan or a pump saves: the power of every system at every percent of flow, the annual energy, cost, savings and payback, charts and a report. ampelon-cli runs the same analysis without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "VELMORA <ampelon@velmora.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The libraries the programs link come from dpkg-shlibdeps; besides them the
# window needs Qt's platform plugins, the report's faces, Qt's own texts in
# the program's language and the desktop's mail hand-over.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, fonts-wine, fonts-liberation2, qt6-translations-l10n, xdg-utils")
include(CPack)
