# End-to-end runs of the level scene through `skarvelo-sim scenario` (tests/scenarios/).
set(SCENARIO_DIR ${CMAKE_CURRENT_SOURCE_DIR}/scenarios)

# Scenarios that pass by running to the end (their "expect" steps are the checks).
foreach(name pause_stops_game_time timeout_shows_failure_next_frame settings_from_pause crash_without_checkpoint
             back_key_closes_settings_over_pause)
  add_test(NAME scenario.${name} COMMAND skarvelo-sim scenario ${SCENARIO_DIR}/${name}.jsonl)
  set_tests_properties(scenario.${name} PROPERTIES LABELS "scenario" TIMEOUT 300)
endforeach()
# Whole rides of real levels by the riding bot.
foreach(name finish_level_0 finish_level_1 finish_level_2 crash_past_checkpoint_resume respawn_offer respawn_declined
             keyboard_retry_and_pad)
  add_test(NAME scenario.${name} COMMAND skarvelo-sim scenario ${SCENARIO_DIR}/${name}.jsonl)
  set_tests_properties(scenario.${name} PROPERTIES LABELS "scenario;slow" TIMEOUT 600)
endforeach()

# Scenarios that must stop with a non-zero exit and a message naming the fault.
function(add_refused_scenario name pattern)
  add_test(NAME scenario.${name}
           COMMAND sh -c "out=$(\"$0\" scenario \"$1\" 2>&1); code=$?; echo \"$out\"; [ $code -ne 0 ] && echo \"$out\" | grep -q -- \"$2\""
                   $<TARGET_FILE:skarvelo-sim> ${SCENARIO_DIR}/${name}.jsonl "${pattern}")
  set_tests_properties(scenario.${name} PROPERTIES LABELS "scenario" TIMEOUT 60)
endfunction()
add_refused_scenario(bad_step "bad_step.jsonl:4: unknown step")
add_refused_scenario(missing_widget "line 4: no shown widget named \"NoSuchButton\"")
add_refused_scenario(quit_before_the_end "line 7: the game quit before the script's end")

# Screenshots in the window, on a still menu and in a level: the run must reach its end.
add_test(NAME scenario.screenshot_still_screen
         COMMAND skarvelo-sim scenario ${SCENARIO_DIR}/screenshot_still_screen.jsonl --window
         WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(scenario.screenshot_still_screen PROPERTIES LABELS "scenario;display" TIMEOUT 120 RUN_SERIAL TRUE)
