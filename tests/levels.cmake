# The fifteen completion runs: each level ridden from the start to the finish by its recorded
# track (content/levels/tracks/), inside its countdown. After a tuning change that breaks them,
# `skarvelo-sim track record --all` records them again.
foreach(level RANGE 0 14)
  if(level LESS 10)
    set(nn "0${level}")
  else()
    set(nn "${level}")
  endif()
  add_test(NAME levels.finish_${nn}
           COMMAND skarvelo-sim track play ${CMAKE_SOURCE_DIR}/content/levels/tracks/level_${nn}.json)
  set_tests_properties(levels.finish_${nn} PROPERTIES LABELS "levels" TIMEOUT 120)
endforeach()

# A track that does not finish its level is reported as a failure, not as a pass.
add_test(NAME levels.unfinished_track_fails
         COMMAND sh -c "\"$0\" track play \"$1\" 2>&1 | grep -q 'does not finish the level'"
                 $<TARGET_FILE:skarvelo-sim> ${CMAKE_CURRENT_SOURCE_DIR}/levels/unfinished_track.json)
set_tests_properties(levels.unfinished_track_fails PROPERTIES LABELS "levels" TIMEOUT 60)
