# Imports of settings archives made to harm the station (altered with
# python's zipfile), and imports and exports that outlive their tab (unzip
# slowed down by a wrapper on the search path).
find_program(ZOV_TEST_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT ZOV_TEST_PYTHON)
  find_program(ZOV_TEST_PYTHON NAMES python3)
endif()
add_executable(tst_widgets_exportimport ${CMAKE_CURRENT_LIST_DIR}/tst_widgets_exportimport.cpp ${CMAKE_CURRENT_LIST_DIR}/TabTestSupport.h)
set_target_properties(tst_widgets_exportimport PROPERTIES AUTOMOC ON)
target_link_libraries(tst_widgets_exportimport PRIVATE zov_widgets Qt6::Test)
target_compile_definitions(tst_widgets_exportimport PRIVATE ZOV_TEST_BIN_DIR="${CMAKE_BINARY_DIR}/bin"
  ZOV_TEST_PYTHON="${ZOV_TEST_PYTHON}")
add_test(NAME tst_widgets_exportimport COMMAND tst_widgets_exportimport)
set_tests_properties(tst_widgets_exportimport PROPERTIES LABELS widgets ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
# The window's longest stall while the largest settings file is imported,
# measured (a benchmark).
zov_add_bench(bench_widgets_exportimport tst_widgets_exportimport)
