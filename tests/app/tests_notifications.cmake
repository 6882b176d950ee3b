# The notification manager (paper alerts, daily mail, test mail) against
# real aiosmtpd servers on 127.0.0.1, through the application object.
add_executable(tst_app_notifications ${CMAKE_CURRENT_LIST_DIR}/tst_app_notifications.cpp)
set_target_properties(tst_app_notifications PROPERTIES AUTOMOC ON)
# The printer core under the application object links the printer emulator
# in place of libusb; no printer is queried here.
target_link_libraries(tst_app_notifications PRIVATE zov_app zov_net zov_net_testsupport Qt6::Test
)
add_test(NAME tst_app_notifications COMMAND tst_app_notifications)
set_tests_properties(tst_app_notifications PROPERTIES LABELS app
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;no_proxy=127.0.0.1,localhost;NO_PROXY=127.0.0.1,localhost")
