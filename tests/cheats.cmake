# The developer cheat panel's place in the builds: a player's `skarvelo` (SKARVELO_CHEATS off)
# carries none of its classes, texts or its asset's name; a developer build and the sim carry
# them, which also shows the scan finds what it looks for. Not "fast": the sanitizer build makes
# only the tests and the sim.
set(CHEAT_PANEL_TRACES
  CheatsWindow CheatsMover CheatsFactory CheatsStaticData CheatsTempData CheatLocalization
  CheatChangeLanguageWindow CheatLanguageButton OpenCheatsWindowButton CheatsSwitchPlayerControlButton
  "Unlock all levels" "FREE MOVE" "Teleport back")
if(SKARVELO_CHEATS)
  set(CHEATS_IN_GAME present)
else()
  set(CHEATS_IN_GAME absent)
endif()
add_test(NAME cheats.game_binary_${CHEATS_IN_GAME}
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/cheats/scan_binary.sh $<TARGET_FILE:skarvelo> ${CHEATS_IN_GAME} ${CHEAT_PANEL_TRACES})
add_test(NAME cheats.sim_binary_present
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/cheats/scan_binary.sh $<TARGET_FILE:skarvelo-sim> present ${CHEAT_PANEL_TRACES})
set_tests_properties(cheats.game_binary_${CHEATS_IN_GAME} cheats.sim_binary_present PROPERTIES LABELS "cheats" TIMEOUT 60)

# The panel driven through the scenario runner like any widget.
foreach(name cheats_main_menu_window cheats_level_mover cheats_coins_saturate cheats_keyboard)
  add_test(NAME scenario.${name} COMMAND skarvelo-sim scenario ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/${name}.jsonl)
  set_tests_properties(scenario.${name} PROPERTIES LABELS "scenario;cheats" TIMEOUT 300)
endforeach()
