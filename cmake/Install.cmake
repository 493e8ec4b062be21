# Installing the game like any Linux game, and its Debian package.
#
#   cmake --install build --prefix DIR     the game under DIR (bin/, share/)
#   cpack --config build/CPackConfig.cmake -B build/package   the .deb
#
# The binary finds its content pack at ../share/twinsight from its own folder
# (platform/common/Host.h), so the two destinations below go together and any
# prefix works. The files of the menu entry, the software centre and the
# manual are in dist/.

# This version's release, with the project's version: the metainfo's release,
# the manual's date and the package's changelog say it.
set(TS_RELEASE_DATE 2026-12-25)
set(TS_RELEASE_DATE_RFC2822 "Fri, 25 Dec 2026 12:00:00 +0000")

set(TS_APP_ID com.twinsight.game)
set(TS_HOMEPAGE "https://twinsight.example/" CACHE STRING "the game's home page (metainfo, package)")
set(TS_SCREENSHOT_BASE "https://twinsight.example/screenshots" CACHE STRING
  "where the software centre fetches the screenshots (docs/images/ published there)")
set(TS_PACKAGE_CONTACT "Twinsight developers <packages@twinsight.example>" CACHE STRING
  "the package's maintainer, name and address")

# `twinsight --version` prints the project's version.
target_compile_definitions(twinsight PRIVATE TS_VERSION="${PROJECT_VERSION}")

set(dist ${PROJECT_SOURCE_DIR}/dist)
set(out ${CMAKE_BINARY_DIR}/dist)
configure_file(${dist}/${TS_APP_ID}.metainfo.xml.in ${out}/${TS_APP_ID}.metainfo.xml @ONLY)
configure_file(${dist}/twinsight.6.in ${out}/man/twinsight.6 @ONLY)
configure_file(${dist}/changelog.in ${out}/doc/changelog @ONLY)

# The icon in every size, drawn by the art generator, and the manual and
# changelog compressed as Debian keeps them (gzip -9, no name or time inside).
add_custom_command(
  OUTPUT ${out}/icons.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${out}/icons
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:artgen> --icons ${out}/icons
  COMMAND ${CMAKE_COMMAND} -E touch ${out}/icons.stamp
  DEPENDS artgen
  COMMENT "Drawing the game's icon in each size"
  VERBATIM)
add_custom_command(
  OUTPUT ${out}/man/twinsight.6.gz ${out}/doc/changelog.gz
  COMMAND gzip -9nkf ${out}/man/twinsight.6 ${out}/doc/changelog
  DEPENDS ${out}/man/twinsight.6 ${out}/doc/changelog
  VERBATIM)
add_custom_target(install_files ALL DEPENDS ${out}/icons.stamp ${out}/man/twinsight.6.gz ${out}/doc/changelog.gz)

install(TARGETS twinsight RUNTIME DESTINATION bin)
install(DIRECTORY ${TS_DATA_DIR}/ DESTINATION share/twinsight)
install(FILES ${dist}/${TS_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${out}/${TS_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${out}/icons/ DESTINATION share/icons/hicolor)
install(FILES ${out}/man/twinsight.6.gz DESTINATION share/man/man6)
install(FILES ${dist}/copyright ${out}/doc/changelog.gz DESTINATION share/doc/twinsight)

# The Debian package: the files above under /usr (the binary in /usr/games,
# cmake/DebianLayout.cmake), the libraries it needs found by dpkg-shlibdeps
# from the binary itself.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME twinsight)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Twinsight")
set(CPACK_PACKAGE_CONTACT ${TS_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "spot-the-difference puzzle game")
set(CPACK_PACKAGE_DESCRIPTION "Two copies of a picture stand one above the other, and five differences
hide in each of 300 levels. Tap a difference in either copy to mark it;
three misses lose the attempt. Three hints a level ring a difference not
yet found, and a magnifier shows the same part of both copies at twice the
size.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TS_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Links in the promotion screens open in the browser through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianLayout.cmake)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
include(CPack)
