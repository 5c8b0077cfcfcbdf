# The real OpenAL backend, played into a wave file by OpenAL Soft's file driver: CI machines have
# no sound card, and this is how the streaming and buffer code still gets run there.
set(SKARVELO_AL_DIR ${CMAKE_BINARY_DIR}/test-output/openal)
file(MAKE_DIRECTORY ${SKARVELO_AL_DIR})
file(WRITE ${SKARVELO_AL_DIR}/alsoft.conf "[general]\ndrivers = wave\n\n[wave]\nfile = ${SKARVELO_AL_DIR}/out.wav\n")
add_test(NAME audio.openal_wave_driver
         COMMAND skarvelo_tests --gtest_filter=OpenALOutputTest.*)
set_tests_properties(audio.openal_wave_driver PROPERTIES
  LABELS audio
  ENVIRONMENT "ALSOFT_CONF=${SKARVELO_AL_DIR}/alsoft.conf;SKARVELO_AL_WAVE_FILE=${SKARVELO_AL_DIR}/out.wav"
  TIMEOUT 60)
