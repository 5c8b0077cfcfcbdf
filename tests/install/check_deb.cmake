# Packs the build as a .deb and checks its control fields and contents (installing it
# system-wide is left to a person: apt-get install ./skarvelo_*.deb).
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -P check_deb.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

function(must)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err WORKING_DIRECTORY ${WORK_DIR})
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}\n${err}")
  endif()
  set(last_output "${out}" PARENT_SCOPE)
endfunction()

must(cpack -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR})
file(GLOB debs ${WORK_DIR}/skarvelo_*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one skarvelo_*.deb, found: ${debs}")
endif()

must(dpkg-deb --field ${debs} Package Version Architecture Section Depends)
foreach(field "Package: skarvelo" "Section: games" "Architecture: amd64|Architecture: arm64"
              "Depends:.*libsdl2" "Depends:.*libbullet" "Depends:.*libsqlite3" "Depends:.*libicu"
              "Depends:.*libopenal" "Depends:.*libavcodec" "Depends:.*libc6")
  if(NOT last_output MATCHES "${field}")
    message(FATAL_ERROR "control fields lack '${field}':\n${last_output}")
  endif()
endforeach()

must(dpkg-deb --contents ${debs})
foreach(file ./usr/bin/skarvelo ./usr/share/skarvelo/content/Loki/Arabic.xml
             ./usr/share/applications/org.skarvelo.Skarvelo.desktop
             ./usr/share/metainfo/org.skarvelo.Skarvelo.metainfo.xml
             ./usr/share/icons/hicolor/256x256/apps/org.skarvelo.Skarvelo.png)
  string(FIND "${last_output}" "${file}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks ${file}")
  endif()
endforeach()
message(STATUS "packed ${debs}")
