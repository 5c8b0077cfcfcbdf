# Installing like a desktop game: `cmake --install build/release --prefix DIR` lays out
#   DIR/bin/skarvelo
#   DIR/share/skarvelo/content/          (the content folder and the files the build makes)
#   DIR/share/applications/, DIR/share/metainfo/, DIR/share/icons/hicolor/
# and `cpack -G DEB` in the build folder packs the same tree as a .deb.
include(GNUInstallDirs)

set(SKARVELO_APP_ID org.skarvelo.Skarvelo)
set(SKARVELO_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS skarvelo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${SKARVELO_CONTENT_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/skarvelo/content
        PATTERN "authoring" EXCLUDE PATTERN "README.md" EXCLUDE PATTERN "__pycache__" EXCLUDE)
install(DIRECTORY ${SKARVELO_GENERATED_CONTENT_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/skarvelo/content)
install(FILES ${SKARVELO_PACKAGING_DIR}/${SKARVELO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SKARVELO_PACKAGING_DIR}/${SKARVELO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon: one drawing, installed as it is and rendered to the usual sizes at build time.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(SKARVELO_ICON_SVG ${SKARVELO_PACKAGING_DIR}/${SKARVELO_APP_ID}.svg)
install(FILES ${SKARVELO_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
set(SKARVELO_ICON_PNGS)
foreach(size 48 64 128 256 512)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${SKARVELO_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${SKARVELO_ICON_SVG} -o ${png}
    DEPENDS ${SKARVELO_ICON_SVG} VERBATIM)
  list(APPEND SKARVELO_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(icons ALL DEPENDS ${SKARVELO_ICON_PNGS})

# The Debian package: its library dependencies come from the binary (dpkg-shlibdeps); the fonts
# are copied into the content folder at build time, so no font package is needed.
set(CPACK_PACKAGE_NAME skarvelo)
set(CPACK_PACKAGE_VENDOR "The Skarvelo developers")
set(CPACK_PACKAGE_CONTACT "The Skarvelo developers <skarvelo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Physics-driven motorcycle trial game")
set(CPACK_PACKAGE_DESCRIPTION "Ride a dirt bike with a jointed rider through fifteen timed levels,\nflip for coins and buy new bikes in the garage.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The video libraries are opened only when the intro plays, so the binary does not name them:
# declare the ones of the sonames it was built for (libavcodec59 for libavcodec.so.59...).
set(SKARVELO_DLOPENED_PACKAGES)
foreach(library libavformat libavcodec libswscale libavutil)
  string(REGEX MATCH "^[0-9]+" major "${FFMPEG_${library}_VERSION}")
  list(APPEND SKARVELO_DLOPENED_PACKAGES "${library}${major}")
endforeach()
list(JOIN SKARVELO_DLOPENED_PACKAGES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# The release build carries debug information for profiling; the package does not.
set(CPACK_STRIP_FILES ON)
# Drawn through OpenGL: the Mesa drivers make it run on any machine, a software one included.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://skarvelo.invalid/")
set(CPACK_GENERATOR DEB)
include(CPack)
