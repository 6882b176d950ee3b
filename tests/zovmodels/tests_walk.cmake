# Sequences of printer events walked through the page decisions, the print
# run's phases and the job moves, with printers and a clock of a model.
zov_models_add_test(tst_pagefate_walk ${CMAKE_CURRENT_LIST_DIR}/tst_pagefate_walk.cpp)
# Well under a minute quietly; the ceiling is for a loaded machine.
set_tests_properties(tst_pagefate_walk PROPERTIES TIMEOUT 900)
