# The menus' road through `skarvelo-sim scenario` (tests/scenarios/menu_*.jsonl).
set(MENU_SCENARIO_DIR ${CMAKE_CURRENT_SOURCE_DIR}/scenarios)

# Splash, main menu, level 0, its failure popup, and back to the garage with the coins shown.
add_test(NAME scenario.menu_road_failed_level0
         COMMAND skarvelo-sim scenario ${MENU_SCENARIO_DIR}/menu_road_failed_level0.jsonl)
set_tests_properties(scenario.menu_road_failed_level0 PROPERTIES LABELS "scenario;slow" TIMEOUT 600)

# The same road through a won level 0: the riding bot to the finish, back to the garage with the
# next level chosen and the reward on the coin label.
add_test(NAME scenario.menu_road_level0
         COMMAND skarvelo-sim scenario ${MENU_SCENARIO_DIR}/menu_road_level0.jsonl)
set_tests_properties(scenario.menu_road_level0 PROPERTIES LABELS "scenario;slow" TIMEOUT 900)

# Keyboard and gamepad: the whole road with keys only, from the main menu through a won level to
# the next one, the garage and back.
add_test(NAME scenario.keyboard_road COMMAND skarvelo-sim scenario ${MENU_SCENARIO_DIR}/keyboard_road.jsonl)
set_tests_properties(scenario.keyboard_road PROPERTIES LABELS "scenario;slow" TIMEOUT 900)
# The same road with a gamepad alone.
add_test(NAME scenario.gamepad_road COMMAND skarvelo-sim scenario ${MENU_SCENARIO_DIR}/gamepad_road.jsonl)
set_tests_properties(scenario.gamepad_road PROPERTIES LABELS "scenario" TIMEOUT 300)
# The garage by gamepad in a mirrored (Arabic) layout.
add_test(NAME scenario.gamepad_garage_mirrored COMMAND skarvelo-sim scenario ${MENU_SCENARIO_DIR}/gamepad_garage_mirrored.jsonl)
set_tests_properties(scenario.gamepad_garage_mirrored PROPERTIES LABELS "scenario" ENVIRONMENT "LANGUAGE=ar" TIMEOUT 300)
# The Controls screen by gamepad alone: a key slot it cannot fill gives way to a pad button.
add_test(NAME scenario.controls_screen_by_pad COMMAND skarvelo-sim scenario ${MENU_SCENARIO_DIR}/controls_screen_by_pad.jsonl)
set_tests_properties(scenario.controls_screen_by_pad PROPERTIES LABELS "scenario" TIMEOUT 300)
