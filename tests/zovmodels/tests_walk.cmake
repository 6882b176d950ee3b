# Sequences of printer events walked through the page decisions, the print
# run's phases and the job moves, with printers and a clock of a model.
zov_models_add_test(tst_pagefate_walk ${CMAKE_CURRENT_LIST_DIR}/tst_pagefate_walk.cpp)
# About 150 s of processor time, shared by up to four copies of the program;
# beside three busy loops per core a single copy took 680 s: the ceiling is
# three times that.
set_tests_properties(tst_pagefate_walk PROPERTIES TIMEOUT 2100)
