# The progress store's kill test: a writer process is killed at random moments, many times; after
# each kill the file must pass SQLite's integrity check and hold every value the writer reported.
add_executable(store_kill_test ${CMAKE_CURRENT_SOURCE_DIR}/store/StoreKillTest.cpp)
target_link_libraries(store_kill_test PRIVATE engine)
add_test(NAME store.kill COMMAND store_kill_test --runs 40)
set_tests_properties(store.kill PROPERTIES LABELS store TIMEOUT 300)

# The game's multi-key actions under kills: skarvelo-sim is killed right after each commit of a
# scenario of actions, and at random moments; no action may be left half done.
add_executable(action_kill_test ${CMAKE_CURRENT_SOURCE_DIR}/store/ActionKillTest.cpp)
target_link_libraries(action_kill_test PRIVATE engine)
add_test(NAME store.action_kill
         COMMAND action_kill_test $<TARGET_FILE:skarvelo-sim> ${CMAKE_CURRENT_SOURCE_DIR}/store/kill_actions.jsonl --random 12)
set_tests_properties(store.action_kill PROPERTIES LABELS store TIMEOUT 300)
