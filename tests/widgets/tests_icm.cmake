# The ICC profiles tab, with real profile files and the real image tool.
add_executable(tst_widgets_icm ${CMAKE_CURRENT_LIST_DIR}/tst_widgets_icm.cpp ${CMAKE_CURRENT_LIST_DIR}/TabTestSupport.h)
set_target_properties(tst_widgets_icm PROPERTIES AUTOMOC ON)
target_link_libraries(tst_widgets_icm PRIVATE zov_widgets Qt6::Test)
target_compile_definitions(tst_widgets_icm PRIVATE ZOV_TEST_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
add_test(NAME tst_widgets_icm COMMAND tst_widgets_icm)
set_tests_properties(tst_widgets_icm PROPERTIES LABELS widgets ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
