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

# The video libraries are loaded when the intro first plays (engine/video/LibAv.h), never linked:
# a link against them would put their loading back into every start of the game. The sim links
# the same libraries as the game and is built in every configuration the fast tests run in.
add_test(NAME startup.game_does_not_link_video_libraries
         COMMAND sh -c "readelf -d \"$0\" | grep -q NEEDED && ! readelf -d \"$0\" | grep -E 'NEEDED.*lib(avformat|avcodec|swscale|avutil)'"
                 $<TARGET_FILE:skarvelo-sim>)
set_tests_properties(startup.game_does_not_link_video_libraries PROPERTIES LABELS fast TIMEOUT 30)
