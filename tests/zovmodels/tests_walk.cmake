# Sequences of printer events walked through the page decisions, the print
# run's phases and the job moves, with printers and a clock of a model.
zov_models_add_test(tst_pagefate_walk ${CMAKE_CURRENT_LIST_DIR}/tst_pagefate_walk.cpp)
# 40,000 sequences of 18 steps: about 105 s of processor time, shared by up
# to four copies of the program (two copies beside a load of 20-30 on 8
# cores: 57 s); the ceiling is that of the shorter walk it replaced.
set_tests_properties(tst_pagefate_walk PROPERTIES TIMEOUT 2100)
