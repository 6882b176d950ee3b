# The borders and partial-matte tabs and the border editor; the border part
# of the station end to end on emulated printers.
add_executable(tst_widgets_borders ${CMAKE_CURRENT_LIST_DIR}/tst_widgets_borders.cpp)
set_target_properties(tst_widgets_borders PROPERTIES AUTOMOC ON)
target_link_libraries(tst_widgets_borders PRIVATE zov_widgets Qt6::Test)
add_test(NAME tst_widgets_borders COMMAND tst_widgets_borders)
set_tests_properties(tst_widgets_borders PROPERTIES LABELS widgets ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

add_executable(tst_widgets_borders_road ${CMAKE_CURRENT_LIST_DIR}/tst_widgets_borders_road.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StationTestSupport.h)
set_target_properties(tst_widgets_borders_road PROPERTIES AUTOMOC ON)
target_link_libraries(tst_widgets_borders_road PRIVATE zov_widgets zov_app zov_foundation zov_models Qt6::Test velkfx)
add_test(NAME tst_widgets_borders_road COMMAND tst_widgets_borders_road)
set_tests_properties(tst_widgets_borders_road PROPERTIES LABELS widgets ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
