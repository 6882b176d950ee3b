# The export/import, about and firmware update tabs on a station with
# temporary repositories, the zip tools, the local update server and
# emulated printers.
add_executable(tst_widgets_updates ${CMAKE_CURRENT_LIST_DIR}/tst_widgets_updates.cpp)
set_target_properties(tst_widgets_updates PROPERTIES AUTOMOC ON)
target_link_libraries(tst_widgets_updates PRIVATE zov_widgets zov_net_testsupport Qt6::Test)
add_test(NAME tst_widgets_updates COMMAND tst_widgets_updates)
set_tests_properties(tst_widgets_updates PROPERTIES LABELS widgets
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;no_proxy=127.0.0.1,localhost;NO_PROXY=127.0.0.1,localhost")
