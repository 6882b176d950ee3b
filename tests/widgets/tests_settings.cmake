# The general settings tab.
add_executable(tst_widgets_settings ${CMAKE_CURRENT_LIST_DIR}/tst_widgets_settings.cpp ${CMAKE_CURRENT_LIST_DIR}/TabTestSupport.h)
set_target_properties(tst_widgets_settings PROPERTIES AUTOMOC ON)
target_link_libraries(tst_widgets_settings PRIVATE zov_widgets Qt6::Test)
target_compile_definitions(tst_widgets_settings PRIVATE ZOV_TEST_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
add_test(NAME tst_widgets_settings COMMAND tst_widgets_settings)
set_tests_properties(tst_widgets_settings PROPERTIES LABELS widgets ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
