# The e-mail alerts tab; the test mail goes to an aiosmtpd server on
# 127.0.0.1 (the server script and its runner come from tests/app).
add_executable(tst_widgets_email ${CMAKE_CURRENT_LIST_DIR}/tst_widgets_email.cpp ${CMAKE_CURRENT_LIST_DIR}/TabTestSupport.h)
set_target_properties(tst_widgets_email PROPERTIES AUTOMOC ON)
target_link_libraries(tst_widgets_email PRIVATE zov_widgets zov_net_testsupport Qt6::Test)
target_compile_definitions(tst_widgets_email PRIVATE ZOV_TEST_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
add_test(NAME tst_widgets_email COMMAND tst_widgets_email)
set_tests_properties(tst_widgets_email PROPERTIES LABELS widgets
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;no_proxy=127.0.0.1,localhost;NO_PROXY=127.0.0.1,localhost")
