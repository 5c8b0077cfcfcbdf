# Installs the build into a fresh temporary prefix and checks it as a player's machine would see
# it: the files in their places, the desktop entry and the AppStream metadata valid, the game
# answering --help and playing a short windowed run from the prefix, reading its content from
# there and not from the source or build folders.
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -P check_install.cmake
set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

function(must)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}\n${err}")
  endif()
  set(last_output "${out}${err}" PARENT_SCOPE)
endfunction()

must(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

set(app org.skarvelo.Skarvelo)
foreach(file bin/skarvelo share/skarvelo/content/Loki/English.xml share/skarvelo/content/levels/level_00.json
             share/skarvelo/content/Fonts/DejaVuSans.ttf share/applications/${app}.desktop
             share/metainfo/${app}.metainfo.xml share/icons/hicolor/scalable/apps/${app}.svg
             share/icons/hicolor/48x48/apps/${app}.png share/icons/hicolor/512x512/apps/${app}.png)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
if(EXISTS ${prefix}/share/skarvelo/content/levels/authoring)
  message(FATAL_ERROR "the level authoring scripts were installed")
endif()

must(desktop-file-validate ${prefix}/share/applications/${app}.desktop)
must(appstreamcli validate --no-net ${prefix}/share/metainfo/${app}.metainfo.xml)

must(${prefix}/bin/skarvelo --help)
if(NOT last_output MATCHES "usage: skarvelo")
  message(FATAL_ERROR "--help printed no usage:\n${last_output}")
endif()

# A short windowed run with its own save folder, so no player's progress is touched.
set(ENV{XDG_DATA_HOME} ${WORK_DIR}/data)
set(ENV{XDG_STATE_HOME} ${WORK_DIR}/state)
must(${prefix}/bin/skarvelo --frames 30 --size 800x600 --no-vsync --screenshot ${WORK_DIR}/shot.png)
if(NOT EXISTS ${WORK_DIR}/shot.png)
  message(FATAL_ERROR "the installed game saved no screenshot:\n${last_output}")
endif()
if(NOT last_output MATCHES "Content: ${prefix}/share/skarvelo/content")
  message(FATAL_ERROR "the installed game did not read its installed content:\n${last_output}")
endif()
string(FIND "${last_output}" "${SOURCE_DIR}/content" source_used)
string(FIND "${last_output}" "${BUILD_DIR}/content" build_used)
if(NOT source_used EQUAL -1 OR NOT build_used EQUAL -1)
  message(FATAL_ERROR "the installed game reads the source or build folders:\n${last_output}")
endif()
message(STATUS "installed and ran from ${prefix}")
