# The showcase through skarvelo-sim, as a player or CI runs it, and its no-display message.
add_test(NAME render.showcase_sim
  COMMAND skarvelo-sim showcase --frames 20 --screenshot ${CMAKE_BINARY_DIR}/test-output/showcase.png)
set_tests_properties(render.showcase_sim PROPERTIES LABELS display RUN_SERIAL TRUE TIMEOUT 120)

# Without a display: exit code 2 and a message that says how to run it.
add_test(NAME render.showcase_without_display
  COMMAND sh -c "out=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 \"$0\" showcase --frames 1 2>&1); code=$?; echo \"$out\"; [ $code -eq 2 ] && echo \"$out\" | grep -q 'xvfb-run'"
          $<TARGET_FILE:skarvelo-sim>)
set_tests_properties(render.showcase_without_display PROPERTIES LABELS fast)

# A player's run (no frame count) never settles for an invisible offscreen surface.
add_test(NAME render.interactive_without_display
  COMMAND sh -c "out=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 \"$0\" showcase 2>&1); code=$?; echo \"$out\"; [ $code -eq 2 ] && echo \"$out\" | grep -q 'needs a display'"
          $<TARGET_FILE:skarvelo-sim>)
set_tests_properties(render.interactive_without_display PROPERTIES LABELS fast)
