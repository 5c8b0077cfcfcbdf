# Saved progress end to end: scenarios that run on a data folder of their own, emptied before
# each run, so relaunches and the progress file are real.
set(PROGRESS_SCENARIO_DIR ${CMAKE_CURRENT_SOURCE_DIR}/scenarios)
function(add_progress_scenario name)
  set(data ${CMAKE_CURRENT_BINARY_DIR}/scenario-data/${name})
  add_test(NAME scenario.${name}
           COMMAND sh -c "rm -rf \"$1\" && exec \"$0\" scenario \"$2\" --data-dir \"$1\""
                   $<TARGET_FILE:skarvelo-sim> ${data} ${PROGRESS_SCENARIO_DIR}/${name}.jsonl)
  set_tests_properties(scenario.${name} PROPERTIES LABELS "scenario" TIMEOUT 300)
endfunction()
add_progress_scenario(progress_seams)
add_progress_scenario(win_kept_when_leaving_early)

# The data folder sits under a regular file, so it can never be made, even by root.
set(blocked ${CMAKE_CURRENT_BINARY_DIR}/scenario-data/blocker)
add_test(NAME scenario.save_problem_notice
         COMMAND sh -c "rm -rf \"$1\" && mkdir -p \"$(dirname \"$1\")\" && : > \"$1\" && exec \"$0\" scenario \"$2\" --data-dir \"$1/skarvelo\""
                 $<TARGET_FILE:skarvelo-sim> ${blocked} ${PROGRESS_SCENARIO_DIR}/save_problem_notice.jsonl)
set_tests_properties(scenario.save_problem_notice PROPERTIES LABELS "scenario" TIMEOUT 300)

# Best times and replays: a finished level's record, watching and saving its replay.
add_progress_scenario(records_finish_watch_save)

# Keyboard and gamepad: the Controls screen by keys, its bindings across a relaunch, the tilt
# calibration and the hybrid mode.
add_progress_scenario(controls_screen_by_keys)
add_progress_scenario(records_replays_screen)
add_progress_scenario(records_cheated_run_no_best)
add_progress_scenario(records_respawned_run_no_best)
add_progress_scenario(records_replay_bar_by_keys)

# A replay made into a clip: drawn by the renderer, so it runs in the window (label display).
set(clip_data ${CMAKE_CURRENT_BINARY_DIR}/scenario-data/records_export_clip)
add_test(NAME scenario.records_export_clip
         COMMAND sh -c "rm -rf \"$1\" && exec \"$0\" scenario \"$2\" --data-dir \"$1\" --window"
                 $<TARGET_FILE:skarvelo-sim> ${clip_data} ${PROGRESS_SCENARIO_DIR}/records_export_clip.jsonl)
set_tests_properties(scenario.records_export_clip PROPERTIES LABELS "display" TIMEOUT 300 RUN_SERIAL TRUE)
