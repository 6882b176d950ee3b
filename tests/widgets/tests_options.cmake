# The tab base and the tab factory.
add_executable(tst_widgets_tabfactory ${CMAKE_CURRENT_LIST_DIR}/tst_widgets_tabfactory.cpp)
set_target_properties(tst_widgets_tabfactory PROPERTIES AUTOMOC ON)
target_link_libraries(tst_widgets_tabfactory PRIVATE zov_widgets Qt6::Test)
add_test(NAME tst_widgets_tabfactory COMMAND tst_widgets_tabfactory)
set_tests_properties(tst_widgets_tabfactory PROPERTIES LABELS widgets ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
