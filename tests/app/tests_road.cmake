# The unattended print road: the folder watcher on its own, and the station
# end to end (start-up, watch folders, crops, jobs, printer choice, print
# queue, archive) on emulated printers linked in place of libusb.
set(_road_test_dir ${CMAKE_CURRENT_LIST_DIR})

add_executable(tst_app_watcher ${_road_test_dir}/tst_app_watcher.cpp)
set_target_properties(tst_app_watcher PROPERTIES AUTOMOC ON)
target_link_libraries(tst_app_watcher PRIVATE zov_app Qt6::Test "$<LINK_LIBRARY:WHOLE_ARCHIVE,zov_usb_emulator>")
add_test(NAME tst_app_watcher COMMAND tst_app_watcher)
set_tests_properties(tst_app_watcher PROPERTIES LABELS app TIMEOUT 120 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
