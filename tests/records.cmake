# Each level's recorded finishing ride, recorded as a replay and ridden again from its inputs:
# the same finish time and the same poses (`replay verify` exits 1 otherwise).
foreach(level RANGE 0 14)
  if(level LESS 10)
    set(nn "0${level}")
  else()
    set(nn "${level}")
  endif()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/replays/verify_${nn})
  add_test(NAME records.replay_verify_${nn}
           COMMAND sh -c "\"$0\" replay record \"$1\" --out \"$2\" > /dev/null && \"$0\" replay verify \"$2/level_${nn}.skr\""
                   $<TARGET_FILE:skarvelo-sim> ${CMAKE_SOURCE_DIR}/content/levels/tracks/level_${nn}.json ${out})
  set_tests_properties(records.replay_verify_${nn} PROPERTIES LABELS "levels" TIMEOUT 120)
endforeach()

# A damaged replay is refused with its reason and exit status 1, never ridden.
add_test(NAME records.replay_verify_refuses_noise
         COMMAND sh -c "mkdir -p \"$(dirname \"$1\")\" && head -c 200 /dev/urandom > \"$1\"; out=$(\"$0\" replay verify \"$1\"); [ $? -eq 1 ] && echo \"$out\" | grep -q '\"readable\":false'"
                 $<TARGET_FILE:skarvelo-sim> ${CMAKE_CURRENT_BINARY_DIR}/replays/noise.skr)
set_tests_properties(records.replay_verify_refuses_noise PROPERTIES LABELS "levels" TIMEOUT 60)
