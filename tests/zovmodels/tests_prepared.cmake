# The record beside each prepared print file, and the one order in which a
# print file, its record and its source are put in place.
zov_models_add_test(tst_preparedfilerecord ${CMAKE_CURRENT_LIST_DIR}/tst_preparedfilerecord.cpp)
# A release stopped half way is a child run of the test killed at one step,
# through the library that the settings import's stop tests preload.
target_compile_definitions(tst_preparedfilerecord PRIVATE ZOV_TEST_STOP_SHIM="$<TARGET_FILE:zov_stop_at_step_shim>")
add_dependencies(tst_preparedfilerecord zov_stop_at_step_shim)
# The states of a print file's page, each transition and a stop after it.
zov_models_add_test(tst_pagefate ${CMAKE_CURRENT_LIST_DIR}/tst_pagefate.cpp)
# The free buffers of a unit unlike its model: readings in a row, the
# figure proved and kept across a stop.
zov_models_add_test(tst_bufferfigures ${CMAKE_CURRENT_LIST_DIR}/tst_bufferfigures.cpp)
