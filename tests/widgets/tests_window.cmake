# The main window, its printer rows and dialogs, the options dialog's key
# routing and the shared widgets, offscreen, inside a real application object.
add_executable(tst_widgets_window ${CMAKE_CURRENT_LIST_DIR}/tst_widgets_window.cpp)
set_target_properties(tst_widgets_window PROPERTIES AUTOMOC ON)
target_link_libraries(tst_widgets_window PRIVATE zov_widgets zov_resources Qt6::Test)
add_test(NAME tst_widgets_window COMMAND tst_widgets_window)
set_tests_properties(tst_widgets_window PROPERTIES LABELS widgets TIMEOUT 60 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
