# Software and firmware updates against a local update server
# (update_test_server.py on 127.0.0.1) with archives made by zip and signed
# with keys made by openssl; the firmware on emulated printers.
add_executable(tst_app_updates ${CMAKE_CURRENT_LIST_DIR}/tst_app_updates.cpp ${CMAKE_CURRENT_LIST_DIR}/UpdateTestSupport.h)
set_target_properties(tst_app_updates PROPERTIES AUTOMOC ON)
target_link_libraries(tst_app_updates PRIVATE zov_app zov_foundation zov_models zov_net_testsupport Qt6::Test)
add_test(NAME tst_app_updates COMMAND tst_app_updates)
set_tests_properties(tst_app_updates PROPERTIES LABELS app
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;no_proxy=127.0.0.1,localhost;NO_PROXY=127.0.0.1,localhost")
# The window's longest stall while a 200 MiB update is kept, measured (a
# benchmark).
zov_add_bench(bench_app_updates tst_app_updates)

# The logs export with the real zip.
add_executable(tst_app_logarchive ${CMAKE_CURRENT_LIST_DIR}/tst_app_logarchive.cpp)
set_target_properties(tst_app_logarchive PROPERTIES AUTOMOC ON)
target_link_libraries(tst_app_logarchive PRIVATE zov_app zov_foundation Qt6::Test)
add_test(NAME tst_app_logarchive COMMAND tst_app_logarchive)
set_tests_properties(tst_app_logarchive PROPERTIES LABELS app)
# Measured under load (see tests_road.cmake): 578-682 s; three times that.
set_tests_properties(tst_app_updates PROPERTIES TIMEOUT 2100)
