zov_models_add_test(tst_zovenums ${CMAKE_CURRENT_LIST_DIR}/tst_zovenums.cpp)
