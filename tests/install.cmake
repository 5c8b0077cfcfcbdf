# Installing: into a temporary prefix (then --help and a short windowed run from there, so it
# needs the display), and the .deb's control fields and contents.
add_test(NAME install.prefix
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
                 -DWORK_DIR=${CMAKE_BINARY_DIR}/test-output/install -P ${CMAKE_CURRENT_SOURCE_DIR}/install/check_install.cmake)
set_tests_properties(install.prefix PROPERTIES LABELS "install;display" TIMEOUT 300 RUN_SERIAL TRUE)
add_test(NAME install.deb
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                 -DWORK_DIR=${CMAKE_BINARY_DIR}/test-output/deb -P ${CMAKE_CURRENT_SOURCE_DIR}/install/check_deb.cmake)
set_tests_properties(install.deb PROPERTIES LABELS "install" TIMEOUT 600)
