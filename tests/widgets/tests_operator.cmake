# The windows tried as an operator uses them: the wheel over unfocused
# inputs, the import filter, Escape during a manual print (real crops), the
# test mail's failure reason against aiosmtpd servers on 127.0.0.1 (script
# and runner from tests/app), Qt's own translations.
add_executable(tst_widgets_operator ${CMAKE_CURRENT_LIST_DIR}/tst_widgets_operator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrintsTestSupport.h ${CMAKE_CURRENT_LIST_DIR}/TabTestSupport.h)
set_target_properties(tst_widgets_operator PROPERTIES AUTOMOC ON)
target_include_directories(tst_widgets_operator PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tst_widgets_operator PRIVATE zov_widgets zov_app zov_foundation zov_models zov_resources
  zov_net_testsupport Qt6::Test velkfx)
target_compile_definitions(tst_widgets_operator PRIVATE ZOV_TEST_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
add_test(NAME tst_widgets_operator COMMAND tst_widgets_operator)
set_tests_properties(tst_widgets_operator PROPERTIES LABELS widgets
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;no_proxy=127.0.0.1,localhost;NO_PROXY=127.0.0.1,localhost")
