# The record beside each prepared print file, and the one order in which a
# print file, its record and its source are put in place.
zov_models_add_test(tst_preparedfilerecord ${CMAKE_CURRENT_LIST_DIR}/tst_preparedfilerecord.cpp)
