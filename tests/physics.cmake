# Ten minutes of random riding per bike on the soak track, through `skarvelo-sim ride`: nothing may
# go NaN, no wheel may end up under the ground, no body may be flung (the fastest a bike goes there
# is about 25 m/s) and no hand or foot may come half a metre off its binding. The ride's one JSON
# line carries its fields in a fixed order, so one pattern checks them all.
set(SOAK_PASS "\"highestBodySpeed\":[0-3]?[0-9]\\.[0-9]+,\"nan\":false,\"wheelBelowTerrain\":false,\"riderStayedOn\":(true|false),\"maxJointStretch\":0\\.[0-4]")
foreach(bike RANGE 0 9)
  add_test(NAME physics.soak_bike_${bike}
           COMMAND skarvelo-sim ride --vehicle ${bike} --track soak --input random --seconds 600)
  set_tests_properties(physics.soak_bike_${bike} PROPERTIES
    LABELS slow
    PASS_REGULAR_EXPRESSION "${SOAK_PASS}"
    TIMEOUT 240)
endforeach()
